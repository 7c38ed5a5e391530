#include "check/dailycheck.h"

#include "check/findings.h"
#include "check/frmmessage.h"
#include "store/options.h"
#include "toolkit/messagebox.h"

namespace basDorvik {

void CheckEvents(RunState& run, Desktop& desktop)
{
    const Findings findings = GatherEvents(run.Store, run.Today(), run.CurrentLanguage);
    run.TodayEventDay = findings.TodayEventDay();

    // With no display the run ends here, before the day is recorded: the passed events are then told next time.
    if (findings.FoundAny())
        desktop.Open();

    if (!WriteLastCheck(run.Store, findings.Today)) {
        desktop.Open();
        ReportFailure("Error writing last check date.");
    }

    if (findings.FoundAny())
        frmMessage(run, findings).ShowModal();
}

} // namespace basDorvik
