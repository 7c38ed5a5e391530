// What lives for a whole run of the program. Main owns it and hands it to the check and the windows.
#pragma once

#include "store/language.h"
#include "store/settings.h"

#include <QDate>

#include <filesystem>
#include <functional>

namespace basDorvik {

struct RunState {
    Settings Store;
    // Asked at each use, since the editor may stay open past midnight.
    std::function<QDate()> Today;
    std::filesystem::path DrumFile;
    std::filesystem::path ClipFile;

    // The options as they were at start; only the language changes during a run.
    Language CurrentLanguage = Language::English;
    bool PlayDrumsFlag = true;
    bool ClearOnceOnlyFlag = true;
    // False after a failed read: they may be mere defaults then, which must not replace what is stored.
    bool OptionsKnown = true;

    // Today's day of the month when the check found a yearly or once-only entry for it, else 0.
    int TodayEventDay = 0;
    // Set by the editor's Exit: no further window opens in this run.
    bool ProgramEnded = false;
};

// The state at the start of a run whose settings file lies in `folder`.
RunState InitGlobals(const std::filesystem::path& folder);

} // namespace basDorvik
