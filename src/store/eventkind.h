// The four kinds of event, and where each keeps its entries in the settings file.
#pragma once

#include "store/settings.h"

#include <QDate>

#include <array>

namespace basDorvik {

enum class EventTypeCode { Yearly = 1, Monthly, Weekly, OnceOnly };

// A day as entries are filed: without a year, and not always one that exists, such as 31 April.
struct CalendarDay {
    int Month = 0;
    int Day = 0;
    int Weekday = 0; // 1 for Sunday to 7 for Saturday

    static CalendarDay Of(QDate date);
};

struct EventKind {
    EventTypeCode Code;
    QStringView Section; // "{month}" stands for the English name of the month
    int CalendarDay::*Key;
    int LastKey;
    int MostDaysAhead;

    bool HasSectionPerMonth() const;
    EntryPlace PlaceOn(const CalendarDay& day) const;
    // The place of any key, 1 to LastKey. The month matters only to the kinds with a section for each.
    EntryPlace PlaceOf(int month, int key) const;
};

inline constexpr std::array<EventKind, 4> EventKinds{{
    {EventTypeCode::Yearly, u"{month}", &CalendarDay::Day, 31, 15},
    {EventTypeCode::Monthly, u"Monthly", &CalendarDay::Day, 31, 15},
    {EventTypeCode::Weekly, u"Weekly", &CalendarDay::Weekday, 7, 6},
    {EventTypeCode::OnceOnly, u"{month}(once)", &CalendarDay::Day, 31, 15},
}};

// The row of a kind in any table of the four, which is also how the option Period stores it.
constexpr int PeriodCode(EventTypeCode code)
{
    return static_cast<int>(code) - 1;
}

constexpr const EventKind& KindOf(EventTypeCode code)
{
    return EventKinds[PeriodCode(code)];
}

} // namespace basDorvik
