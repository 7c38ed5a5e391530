// The editor's message and days boxes. Typed text counts as unsaved until it is on disk or the user has given it up.
#pragma once

#include "store/eventkind.h"
#include "store/runstate.h"
#include "ui_frmevent.h"

class EntryForm : public QObject {
public:
    EntryForm(Ui::frmEvent& ui, const basDorvik::RunState& run);

    // Save and Clear then write to this place, whatever the calendar goes on to show.
    void LoadEvent(basDorvik::EventTypeCode kind, const basDorvik::EntryPlace& place);

    bool MessageChanged() const { return m_messageChanged; }
    // Asks about unsaved changes, if there are any. False: they are still there, and the caller must leave them be.
    [[nodiscard]] bool AskSaveChanges();

private:
    enum class State { Saved, Unsaved };

    void btnSave_Click();
    void btnClear_Click();
    void ebxMessage_Change() { SetState(State::Unsaved); }

    void Save(const QString& message, int daysAhead);
    void ReportSaveError();
    void ShowEntry(const basDorvik::Entry& entry);
    void SetState(State state);

    Ui::frmEvent& m_ui;
    const basDorvik::RunState& m_run;
    basDorvik::EventTypeCode m_eventType = basDorvik::EventTypeCode::Yearly;
    basDorvik::EntryPlace m_place;
    bool m_messageChanged = false;
};
