/*
 * Builds the button grids for days, weekdays and months, and keeps the one selection that they
 * share. A click only sends a signal; the selection moves when the owner calls one of the Select
 * methods. These store the new value and then repaint, reading the store again for each button of
 * the current kind, so the colours follow the file. The kind of event decides which grid is
 * visible and which part of the selection counts.
 */
#include "editor/calendar.h"

#include "toolkit/look.h"

using namespace basDorvik;

namespace {

constexpr int todayIndex = 0;
constexpr int daysInGrid = 31;

constexpr Wording todayCaption{u"Today", u"Heute"};

struct WeekdayButton {
    int Weekday;
    int Column;
    int Row;
    Wording Caption;
};

// Weekdays are numbered from Sunday as 1 to Saturday as 7, though Monday is shown first. Buttons
// are therefore found by this number and not by their position in the table.
constexpr WeekdayButton weekdayButtons[] = {
    {2, 0, 0, {u"Monday", u"Montag"}},      {3, 0, 1, {u"Tuesday", u"Dienstag"}},
    {4, 0, 2, {u"Wednesday", u"Mittwoch"}}, {5, 0, 3, {u"Thursday", u"Donnerstag"}},
    {6, 0, 4, {u"Friday", u"Freitag"}},     {7, 1, 0, {u"Saturday", u"Samstag"}},
    {1, 1, 1, {u"Sunday", u"Sonntag"}},
};

// The pickers share one grid of square cells. Neighbouring buttons overlap by a pixel.
QRect Cells(int column, int row, int width)
{
    constexpr int cell = 24;
    // A name three cells wide in column 0 spans x from 8 to 80, and the next one starts at 80:
    // that is the shared pixel.
    return {8 + cell * column, 16 + cell * row, cell * width + 1, cell + 1};
}

QRect DayPlace(int day)
{
    // Six days to a row: day 8 is in column 1 of row 1, and day 31 stands alone at the start of
    // row 5. The Today button fills the five cells beside it.
    return Cells((day - 1) % 6, (day - 1) / 6, 1);
}

QRect NamePlace(int column, int row)
{
    return Cells(3 * column, row, 3);
}

// Entries have no year, so February always has its 29th.
int LongestLengthOf(int month)
{
    constexpr int anyLeapYear = 2000;
    return QDate(anyLeapYear, month, 1).daysInMonth();
}

} // namespace

Calendar::Calendar(Ui::frmEvent& ui, const RunState& run)
    : m_run(run)
    , m_selected(CalendarDay::Of(run.Today()))
    , m_days{ui.fraDay}
    , m_monthlyDays{ui.fraMonthlyDay}
    , m_weekdays{ui.fraWeekday}
    , m_months{ui.fraMonth}
{
    for (int day = 1; day <= daysInGrid; ++day) {
        // Both grids send the same signal, so the monthly days report their number plus 31. Within
        // its picker each button is still stored under the plain day.
        for (const auto& [picker, index] : {std::pair(&m_days, day), std::pair(&m_monthlyDays, daysInGrid + day)}) {
            picker->Buttons[day] = AddButton(*picker, "btnDay", index, DayPlace(day), &Calendar::DayClicked);
            picker->Buttons[day]->setText(QString::number(day));
        }
    }
    m_todayButton = AddButton(m_days, "btnDay", todayIndex, Cells(1, 5, 5), &Calendar::DayClicked);

    for (const WeekdayButton& button : weekdayButtons) {
        const QRect place = NamePlace(button.Column, button.Row).translated(0, 8);
        m_weekdays.Buttons[button.Weekday] =
            AddButton(m_weekdays, "btnWeekday", button.Weekday, place, &Calendar::WeekdayClicked);
    }
    for (int month = 1; month <= 12; ++month) {
        const QRect place = NamePlace((month - 1) % 2, (month - 1) / 2);
        m_months.Buttons[month] = AddButton(m_months, "btnMonth", month, place, &Calendar::MonthClicked);
    }

    for (const Picker* picker : {&m_days, &m_monthlyDays, &m_weekdays, &m_months})
        SetTextColor(picker->Frame, ColorDarkBlue);
}

QPushButton* Calendar::AddButton(Picker& picker, const char* arrayName, int index, const QRect& place,
                                 void (Calendar::*clicked)(int))
{
    auto* button = new QPushButton(picker.Frame);
    button->setObjectName(QString("%1(%2)").arg(arrayName).arg(index));
    button->setGeometry(place);
    picker.Group.Add(button);
    // The signal to send and its number are copied into the handler, since both are gone when
    // AddButton returns. The button itself belongs to the frame.
    connect(button, &QPushButton::clicked, this, [this, clicked, index] { emit(this->*clicked)(index); });
    return button;
}

void Calendar::ShowKind(EventTypeCode kind)
{
    // Must come first: Kind and PickerOfKind, used below, both go by this member.
    m_eventType = kind;
    for (const Picker* picker : {&m_days, &m_monthlyDays, &m_weekdays})
        picker->Frame->setVisible(picker == &PickerOfKind());
    m_months.Frame->setVisible(Kind().HasSectionPerMonth());

    // Yearly and once-only events share their pickers; the darker ground tells them apart.
    const bool yearly = kind == EventTypeCode::Yearly;
    for (const Picker* picker : {&m_days, &m_months})
        SetBackColor(picker->Frame, yearly ? ColorButtonShadow : ColorButtonFace);

    if (yearly)
        MarkTodayButton();
    MarkEventDays();
}

void Calendar::SelectToday()
{
    m_selected = CalendarDay::Of(m_run.Today());
    // Day and weekday are already set, so this one call repaints everything for the new selection.
    SelectMonth(m_selected.Month);
}

void Calendar::SelectDay(int index)
{
    if (index == todayIndex)
        return SelectToday();

    const bool monthly = index > daysInGrid;
    // Index 40 is day 9 of the monthly grid, index 9 the same day beside the months. Both grids
    // share the selected day.
    m_selected.Day = monthly ? index - daysInGrid : index;
    if (!monthly)
        MarkTodayButton();
    MarkEventDays();
}

// A selected day that the month lacks stays selected: that is the only way to an entry stored under it.
void Calendar::SelectMonth(int month)
{
    m_selected.Month = month;
    for (int each = 1; each <= 12; ++each)
        SetBackColor(m_months.Buttons[each], each == month ? ColorSelected : ColorNormalDay);
    m_months.Group.SetTabStop(m_months.Buttons[month]);
    // Only these two can be missing from a month, as February counts 29 days. April switches off
    // 31, February both.
    for (const int day : {30, 31})
        m_days.Buttons[day]->setEnabled(day <= LongestLengthOf(month));

    MarkTodayButton();
    MarkEventDays();
}

void Calendar::SelectWeekday(int weekday)
{
    m_selected.Weekday = weekday;
    MarkEventDays();
}

void Calendar::SetCaptions(Language language)
{
    m_todayButton->setText(todayCaption.In(language));
    for (const WeekdayButton& button : weekdayButtons)
        m_weekdays.Buttons[button.Weekday]->setText(button.Caption.In(language));
    for (int month = 1; month <= 12; ++month)
        m_months.Buttons[month]->setText(MonthNames[month].In(language));
}

Calendar::Picker& Calendar::PickerOfKind()
{
    if (Kind().HasSectionPerMonth())
        return m_days;
    return m_eventType == EventTypeCode::Weekly ? m_weekdays : m_monthlyDays;
}

void Calendar::MarkEventDays()
{
    Picker& picker = PickerOfKind();
    for (int key = 1; key <= Kind().LastKey; ++key) {
        // The month is passed for every kind, but matters only to those with a section per month.
        const bool hasEntry = m_run.Store.ReadEntry(Kind().PlaceOf(m_selected.Month, key)).has_value();
        SetBackColor(picker.Buttons[key], hasEntry ? ColorEventDay : ColorNormalDay);
    }
    // Key points to the member of the selection that this kind goes by, such as the day or the
    // weekday. The button is painted after the loop, so the selected colour covers the one for a
    // stored entry.
    QPushButton* selected = picker.Buttons[m_selected.*Kind().Key];
    SetBackColor(selected, ColorSelected);
    picker.Group.SetTabStop(selected);
}

void Calendar::MarkTodayButton()
{
    const QDate today = m_run.Today();
    // The year plays no part, since the selection has none.
    const bool isToday = m_selected.Month == today.month() && m_selected.Day == today.day();
    SetBackColor(m_todayButton, isToday ? ColorToday : ColorNormalDay);
}
