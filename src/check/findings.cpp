/*
 * Collects what the settings file holds for a day and turns it into the texts of the reminder.
 * Entries for today are read directly, passed ones by walking the days since the last check, and
 * upcoming ones by walking the days ahead. Each lookup turns a date into the place of an entry for
 * one kind of event, and a place without an entry adds nothing to the text.
 */
#include "check/findings.h"

#include "platform/dates.h"
#include "store/eventkind.h"
#include "store/options.h"
#include "store/text.h"

namespace basDorvik {
namespace {

using enum EventTypeCode;

constexpr Wording daysAgo{u" (%1 days ago):", u" (vor %1 Tagen):"};
constexpr Wording inDays{u" (in %1 days):", u" (in %1 Tagen):"};

EntryPlace PlaceOn(EventTypeCode kind, QDate date)
{
    return KindOf(kind).PlaceOn(CalendarDay::Of(date));
}

QString EntryText(const Entry& entry)
{
    return entry.Message + CRLF;
}

QString DueText(const Settings& settings, EventTypeCode kind, QDate today)
{
    const std::optional<Entry> entry = settings.ReadEntry(PlaceOn(kind, today));
    return entry ? EntryText(*entry) : QString();
}

QString Block(QDate date, const QString& distance, const Entry& entry)
{
    return basWin32API::LongDateText(date) + distance + CRLF + QString(64, u'-') + CRLF + EntryText(entry) + CRLF +
           CRLF + CRLF;
}

QString PassedText(const Settings& settings, QDate today, Language language)
{
    QString text;
    // Only yearly events are told afterwards. If the last check is given as 10 May and today is 12
    // May, the 10th and the 11th are looked up, as 2 days and 1 day ago. If it is today, the text
    // stays empty.
    for (QDate date = ReadLastCheck(settings, today); date < today; date = date.addDays(1)) {
        if (const std::optional<Entry> entry = settings.ReadEntry(PlaceOn(Yearly, date)))
            text += CRLF + Block(date, daysAgo.In(language).arg(date.daysTo(today)), *entry);
    }
    return text;
}

QString UpcomingText(const Settings& settings, QDate today, Language language)
{
    QString text;
    // The yearly limit bounds the walk for all four kinds, so it must stay the largest; a kind
    // with a higher one would be cut off here.
    for (int dayOffset = 1; dayOffset <= KindOf(Yearly).MostDaysAhead; ++dayOffset) {
        const QDate date = today.addDays(dayOffset);
        for (const EventTypeCode kind : {Yearly, OnceOnly, Monthly, Weekly}) {
            if (dayOffset > KindOf(kind).MostDaysAhead)
                continue;
            const std::optional<Entry> entry = settings.ReadEntry(PlaceOn(kind, date));
            // An entry with 3 days' notice is told 3, 2 and 1 days before. The day itself belongs
            // to the texts for today.
            if (entry && entry->DaysAhead >= dayOffset)
                text += Block(date, inDays.In(language).arg(dayOffset), *entry);
        }
    }
    return text;
}

} // namespace

bool Findings::FoundAny() const
{
    // The pending once-only entry needs no test of its own, because its text is part of Yearly.
    return !(Yearly.isEmpty() && Monthly.isEmpty() && Weekly.isEmpty() && Passed.isEmpty() && Upcoming.isEmpty());
}

Findings GatherEvents(const Settings& settings, QDate today, Language language)
{
    const EntryPlace oncePlace = PlaceOn(OnceOnly, today);
    // Read once and used twice, so the entry that OK may clear is the very one whose text is
    // shown.
    const std::optional<Entry> onceOnly = settings.ReadEntry(oncePlace);
    return {
        .Today = today,
        .Yearly = DueText(settings, Yearly, today) + (onceOnly ? EntryText(*onceOnly) : QString()),
        .Monthly = DueText(settings, Monthly, today),
        .Weekly = DueText(settings, Weekly, today),
        .Passed = PassedText(settings, today, language),
        .Upcoming = UpcomingText(settings, today, language),
        .OnceOnlyPending = onceOnly ? std::optional(FoundEntry{oncePlace, *onceOnly}) : std::nullopt,
    };
}

} // namespace basDorvik
