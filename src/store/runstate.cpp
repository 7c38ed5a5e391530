#include "store/runstate.h"

#include "platform/dates.h"
#include "platform/program.h"
#include "store/options.h"

namespace basDorvik {

RunState InitGlobals(const std::filesystem::path& folder)
{
    const Settings settings(folder);
    const std::filesystem::path programFolder = basWin32API::ProgramFolder();
    return {
        .Store = settings,
        .Today = basWin32API::SystemDate,
        .DrumFile = programFolder / "drum.wav",
        .ClipFile = programFolder / "Dorvik.bin",
        .CurrentLanguage = ReadLanguage(settings),
        .PlayDrumsFlag = ReadReminderOption(settings, ReminderOption::PlayDrums),
        .ClearOnceOnlyFlag = ReadReminderOption(settings, ReminderOption::ClearOnceOnly),
    };
}

} // namespace basDorvik
