// The reminder window, which shows the findings of the daily check with a drum roll.
#pragma once

#include "check/findings.h"
#include "store/options.h"
#include "store/runstate.h"
#include "toolkit/form.h"
#include "ui_frmmessage.h"

// OK, the editor button and Escape all close the window, but only OK can clear the once-only
// entry.
class frmMessage : public Form {
public:
    frmMessage(basDorvik::RunState& run, const basDorvik::Findings& findings);

    bool ComesUnasked() const override { return true; }

private:
    void Form_Load();
    void ShowFindings(const basDorvik::Findings& findings);

    void Picture1_Paint();
    void chkDrum_Click(bool ticked);
    void chkClearOnceOnly_Click(bool ticked);
    void btnOk_Click();
    void btnEdit_Click();

    void StoreOption(basDorvik::ReminderOption option, bool ticked);

    basDorvik::RunState& m_run;
    // A copy, so the window does not need the findings once it is built. Empty when no once-only
    // entry is stored for today.
    std::optional<basDorvik::FoundEntry> m_onceOnlyPending;
    Design<Ui::frmMessage> m_ui{this};
};
