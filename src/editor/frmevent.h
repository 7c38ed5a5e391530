// The editor window. It joins the calendar to the entry form, and opens the other windows.
#pragma once

#include "editor/calendar.h"
#include "editor/entryform.h"
#include "store/runstate.h"
#include "toolkit/buttongroup.h"
#include "toolkit/form.h"
#include "ui_frmevent.h"

// A declaration is enough here, since the header uses the class only by reference.
class QSessionManager;

class frmEvent : public Form {
public:
    explicit frmEvent(basDorvik::RunState& run);

private:
    void Form_Initialize();
    void Form_Load();
    // Answers false while unsaved text remains, which keeps the window open. After BtnDone_Click
    // has had its yes, there is nothing left to ask about.
    bool MayUnload() override { return m_entry.AskSaveChanges(); }
    void AskBeforeLogout(QSessionManager& session);

    void btnDay_Click(int index) { Select(&Calendar::SelectDay, index); }
    void btnMonth_Click(int index) { Select(&Calendar::SelectMonth, index); }
    void btnWeekday_Click(int index) { Select(&Calendar::SelectWeekday, index); }
    void optKind_Click(basDorvik::EventTypeCode kind);
    void btnShowAll_Click();
    void btnLanguage_Click();
    void btnLegend_Click();
    void btnAbout_Click();
    void BtnDone_Click();

    // Takes the calendar method as a pointer, so that days, months and weekdays share one order of
    // ask, move and load.
    void Select(void (Calendar::*select)(int), int index);
    void ShowKind(basDorvik::EventTypeCode kind);
    void StoreKind();
    void ShowLanguage();
    void StoreLanguage();
    void LoadSelection();
    QRadioButton* OptionOf(basDorvik::EventTypeCode kind) const;

    basDorvik::RunState& m_run;
    // Members are built in the order of declaration. The calendar and the entry form both receive
    // m_ui and m_run, so these two must stay above them.
    Design<Ui::frmEvent> m_ui{this};
    Calendar m_calendar{m_ui, m_run};
    EntryForm m_entry{m_ui, m_run};
    ButtonGroup m_kindOptions;
};
