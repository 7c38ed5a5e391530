// The five options of the settings file: how each is written, and what a missing or odd value means.
#pragma once

#include "store/eventkind.h"
#include "store/language.h"
#include "store/settings.h"

#include <QDate>

namespace basDorvik {

// The two check boxes of the reminder window. Each is on unless it is stored as "NO".
enum class ReminderOption { PlayDrums, ClearOnceOnly };

EntryPlace PlaceOf(ReminderOption option);
bool ReadReminderOption(const Settings& settings, ReminderOption option);
[[nodiscard]] bool WriteReminderOption(const Settings& settings, ReminderOption option, bool on);

Language ReadLanguage(const Settings& settings);
[[nodiscard]] bool WriteLanguage(const Settings& settings, Language language);

// The kind that the editor showed last.
EventTypeCode ReadPeriod(const Settings& settings);
[[nodiscard]] bool WritePeriod(const Settings& settings, EventTypeCode kind);

// Today when no date is stored, or one too far away to be believed.
QDate ReadLastCheck(const Settings& settings, QDate today);
[[nodiscard]] bool WriteLastCheck(const Settings& settings, QDate today);

} // namespace basDorvik
