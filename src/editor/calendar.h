// The editor's calendar: the day, weekday and month buttons, the selection, and the colours that show both.
#pragma once

#include "store/eventkind.h"
#include "store/runstate.h"
#include "toolkit/buttongroup.h"
#include "ui_frmevent.h"

#include <array>

class Calendar : public QObject {
    Q_OBJECT

public:
    // Builds the buttons in the window's four pickers.
    Calendar(Ui::frmEvent& ui, const basDorvik::RunState& run);

    const basDorvik::EventKind& Kind() const { return KindOf(m_eventType); }
    basDorvik::EntryPlace SelectedPlace() const { return Kind().PlaceOn(m_selected); }

    // Each of these also marks the days that have an entry, read afresh.
    void ShowKind(basDorvik::EventTypeCode kind);
    void SelectToday();
    void SelectDay(int index);
    void SelectMonth(int month);
    void SelectWeekday(int weekday);

    void SetCaptions(basDorvik::Language language);

signals:
    // A click selects nothing by itself, since the window may have a question to ask first.
    void DayClicked(int index); // 0 is Today, 1 to 31 the days beside the months, 32 to 62 the monthly days
    void MonthClicked(int month);
    void WeekdayClicked(int weekday);

private:
    struct Picker {
        QGroupBox* Frame;
        ButtonGroup Group{};
        std::array<QPushButton*, 32> Buttons{}; // indexed by day, weekday or month
    };

    QPushButton* AddButton(Picker& picker, const char* arrayName, int index, const QRect& place,
                           void (Calendar::*clicked)(int));
    Picker& PickerOfKind();
    void MarkEventDays();
    void MarkTodayButton();

    const basDorvik::RunState& m_run;
    basDorvik::EventTypeCode m_eventType = basDorvik::EventTypeCode::Yearly;
    basDorvik::CalendarDay m_selected;

    Picker m_days;
    Picker m_monthlyDays;
    Picker m_weekdays;
    Picker m_months;
    QPushButton* m_todayButton = nullptr;
};
