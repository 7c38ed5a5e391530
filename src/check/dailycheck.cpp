#include "check/dailycheck.h"

#include "check/findings.h"
#include "check/frmmessage.h"
#include "store/options.h"
#include "toolkit/messagebox.h"

namespace basDorvik {
namespace {

void RecordCheck(const Settings& settings, QDate today, Desktop& desktop)
{
    if (!WriteLastCheck(settings, today)) {
        desktop.Open();
        ReportFailure("Error writing last check date.");
    }
}

} // namespace

void CheckEvents(RunState& run, Desktop& desktop)
{
    const Findings findings = GatherEvents(run.Store, run.Today(), run.CurrentLanguage);
    run.TodayEventDay = findings.TodayEventDay();

    // After a failed read, or with no display, the day is not recorded: the passed events are then told next time.
    if (run.Store.ReadFailed()) {
        desktop.Open(readFailure);
        ReportFailedReads(run.Store);
    } else {
        if (findings.FoundAny())
            desktop.Open();
        RecordCheck(run.Store, findings.Today, desktop);
    }

    if (findings.FoundAny())
        frmMessage(run, findings).ShowModal();
}

} // namespace basDorvik
