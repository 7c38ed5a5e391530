/*
 * Turns the stored events into text, block by block. A listing selects its blocks; BlockText
 * writes the heading and decides whether to go through the months, Lines tries each key for each
 * kind, and LeadText and ListEntryText form the single line. Nothing is kept between calls.
 * Headings appear even when a block has no entries.
 */
#include "list/listing.h"

#include "platform/dates.h"
#include "store/eventkind.h"
#include "store/text.h"

#include <vector>

namespace basDorvik {
namespace {

using enum EventTypeCode;

// What a line begins with. A block of dates goes through the twelve months; the others go through their keys once.
enum class Lead { Date, Day, Weekday };

// A heading and the lines below it.
struct Block {
    Wording Title;
    Lead LineLead;
    // Needs at least one kind, and all of them must share a key range, because Lines takes the
    // last key from the first.
    std::vector<EventTypeCode> Kinds; // in the order of their lines within one day
};

const Block ListYearly{{u"YEARLY EVENTS", u"JÄHRLICHE EREIGNISSE"}, Lead::Date, {Yearly}};
const Block ListMonthly{{u"MONTHLY EVENTS", u"MONATLICHE EREIGNISSE"}, Lead::Day, {Monthly}};
const Block ListWeekly{{u"WEEKLY EVENTS", u"WÖCHENTLICHE EREIGNISSE"}, Lead::Weekday, {Weekly}};
const Block ListOnceOnly{{u"ONCE ONLY EVENTS", u"EINMALIGE EREIGNISSE"}, Lead::Date, {OnceOnly}};
// Monthly events stand in a block of dates here, so they are looked up again for each of the
// twelve months.
const Block ListAllByDate{{u"ALL EVENTS BY DATE AND WEEKDAY", u"ALLE EREIGNISSE NACH DATUM UND WOCHENTAG"},
                          Lead::Date,
                          {Monthly, Yearly, OnceOnly}};

// In the order of Listing.
const std::vector<const Block*> blocksOfListing[] = {
    {&ListYearly},
    {&ListMonthly},
    {&ListWeekly},
    {&ListOnceOnly},
    {&ListYearly, &ListMonthly, &ListWeekly, &ListOnceOnly},
    {&ListAllByDate, &ListWeekly},
};

// A line of 80 equal characters, 82 with its line end.
QString Rule(QChar character)
{
    return QString(80, character) + CRLF;
}

QString LeadText(Lead lead, int month, int key, Language language)
{
    // Weekday keys run from 1 for Sunday to 7 for Saturday.
    if (lead == Lead::Weekday)
        return basWin32API::WeekdayName(key);
    // Key 5 gives "05. ", and a block of dates adds the month's name. Only then is month used as
    // an index.
    const QString day = QString::number(key).rightJustified(2, u'0') + ". ";
    return lead == Lead::Date ? day + MonthNames[month].In(language) : day;
}

QString ListEntryText(Entry entry)
{
    // Keeps an entry on one line: a message of two lines, "Cake" and "Candles", becomes "Cake;
    // Candles". The entry is passed by value because replace changes it in place.
    return entry.Message.replace(CRLF, "; ");
}

QString Lines(const Settings& settings, const Block& block, int month, Language language)
{
    QString lines;
    for (int key = 1; key <= KindOf(block.Kinds.front()).LastKey; ++key) {
        for (const EventTypeCode kind : block.Kinds) {
            // A place without an entry adds nothing, so a key needs no check that the month really
            // has such a day.
            if (const std::optional<Entry> entry = settings.ReadEntry(KindOf(kind).PlaceOf(month, key)))
                lines += LeadText(block.LineLead, month, key, language) + " --> " + ListEntryText(*entry) + CRLF;
        }
    }
    return lines;
}

QString BlockText(const Settings& settings, const Block& block, Language language)
{
    QString text = Rule(u'=') + block.Title.In(language) + CRLF + Rule(u'=');
    // Month 0 stands for no month, which is allowed because LeadText does not look up a month name
    // for these leads.
    if (block.LineLead != Lead::Date)
        return text + Lines(settings, block, 0, language);

    for (int month = 1; month <= 12; ++month) {
        // A month without entries leaves no trace, not even its closing rule.
        if (const QString lines = Lines(settings, block, month, language); !lines.isEmpty())
            text += lines + Rule(u'-');
    }
    return text;
}

} // namespace

QString ListingText(const Settings& settings, Listing listing, Language language)
{
    QString text;
    // The enum value is the index, so a new Listing needs its row at the same position.
    for (const Block* block : blocksOfListing[static_cast<int>(listing)])
        text += BlockText(settings, *block, language);
    return text;
}

} // namespace basDorvik
