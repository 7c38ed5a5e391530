/*
 * Translates each option between its text in the section "Options" and a typed value. Reading goes
 * through Settings::Read, which gives the empty text for a missing or unreadable value, so each
 * reader's fallback also covers a failed read. The writers pass on whether Settings::Write
 * succeeded.
 */
#include "store/options.h"

#include "platform/dates.h"
#include "store/text.h"

#include <utility>

namespace basDorvik {
namespace {

EntryPlace Option(const char* key)
{
    return {"Options", key};
}

} // namespace

EntryPlace PlaceOf(ReminderOption option)
{
    return Option(option == ReminderOption::PlayDrums ? "PlayDrums" : "ClearOnceOnly");
}

bool ReadReminderOption(const Settings& settings, ReminderOption option)
{
    return settings.Read(PlaceOf(option)).toUpper() != "NO";
}

bool WriteReminderOption(const Settings& settings, ReminderOption option, bool on)
{
    return settings.Write(PlaceOf(option), on ? "YES" : "NO");
}

Language ReadLanguage(const Settings& settings)
{
    // The upper case lets the "gr" that WriteLanguage stores match. Any other text, even none,
    // means English.
    return settings.Read(Option("Language")).toUpper() == "GR" ? Language::German : Language::English;
}

bool WriteLanguage(const Settings& settings, Language language)
{
    return settings.Write(Option("Language"), language == Language::German ? "gr" : "us");
}

EventTypeCode ReadPeriod(const Settings& settings)
{
    const double period = LeadingNumber(settings.Read(Option("Period")));
    for (const EventKind& kind : EventKinds) {
        // Text without a leading number counts as 0. A number that equals no kind's code falls
        // through to Yearly.
        if (period == PeriodCode(kind.Code))
            return kind.Code;
    }
    return EventTypeCode::Yearly;
}

bool WritePeriod(const Settings& settings, EventTypeCode kind)
{
    return settings.Write(Option("Period"), QString::number(PeriodCode(kind)));
}

QDate ReadLastCheck(const Settings& settings, QDate today)
{
    const QDate stored = basWin32API::ReadShortDate(settings.Read(Option("LastCheck")), today).value_or(today);
    // The distance must fit into 16 bits: a date 32767 days back is kept, one 32768 days back
    // becomes today.
    return std::in_range<qint16>(stored.daysTo(today)) ? stored : today;
}

bool WriteLastCheck(const Settings& settings, QDate today)
{
    return settings.Write(Option("LastCheck"), basWin32API::ShortDateText(today));
}

} // namespace basDorvik
