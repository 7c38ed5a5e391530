/*
 * A kind's row and a day give an entry's section and key: yearly on 5 March is "March" and "5".
 */
#include "store/eventkind.h"

#include "platform/dates.h"
#include "store/language.h"

namespace basDorvik {
namespace {

constexpr QLatin1StringView monthMark("{month}");

} // namespace

CalendarDay CalendarDay::Of(QDate date)
{
    return {date.month(), date.day(), basWin32API::WeekdayNumber(date)};
}

bool EventKind::HasSectionPerMonth() const
{
    return Section.contains(monthMark);
}

EntryPlace EventKind::PlaceOn(const CalendarDay& day) const
{
    return PlaceOf(day.Month, day.*Key);
}

EntryPlace EventKind::PlaceOf(int month, int key) const
{
    // MonthNames is indexed even for a kind without the mark, so month must be 0 to 12 there too.
    return {Section.toString().replace(monthMark, MonthNames[month].In(Language::English)), QString::number(key)};
}

} // namespace basDorvik
