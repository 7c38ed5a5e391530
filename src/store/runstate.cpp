/*
 * Builds the state that a run starts with: the settings in the given folder, the clock, two files
 * beside the program, and the options read through the new Store.
 */
#include "store/runstate.h"

#include "platform/dates.h"
#include "platform/program.h"
#include "store/options.h"

namespace basDorvik {

RunState InitGlobals(const std::filesystem::path& folder)
{
    const std::filesystem::path programFolder = basWin32API::ProgramFolder();
    RunState run{
        .Store = Settings(folder),
        .Today = basWin32API::SystemDate,
        .DrumFile = programFolder / "drum.wav",
        .ClipFile = programFolder / "Dorvik.bin",
    };
    run.CurrentLanguage = ReadLanguage(run.Store);
    run.PlayDrumsFlag = ReadReminderOption(run.Store, ReminderOption::PlayDrums);
    run.ClearOnceOnlyFlag = ReadReminderOption(run.Store, ReminderOption::ClearOnceOnly);
    // Settings remembers a failure across reads, so this has to follow the three reads above to
    // cover them all.
    run.OptionsKnown = !run.Store.ReadFailed();
    // The default would erase an entry that the user may have chosen to keep.
    if (!run.OptionsKnown)
        run.ClearOnceOnlyFlag = false;
    return run;
}

} // namespace basDorvik
