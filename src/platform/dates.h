// Dates as the user's locale writes them, and weekdays counted from Sunday.
#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace basWin32API {

QDate SystemDate();

// 1 for Sunday to 7 for Saturday.
int WeekdayNumber(QDate date);
QString WeekdayName(int weekdayNumber);

// "05. March 2001"
QString DateText(QDate date);
// "Monday, 05. March 2001"
QString LongDateText(QDate date);

// The locale's short form, always with a four-digit year.
QString ShortDateText(QDate date);

// Reads the locale's short form, where a two-digit year is the one nearest `today`. Files move between machines, so
// the forms of other locales are tried next; of several such readings, the latest that is not after `today` holds.
[[nodiscard]] std::optional<QDate> ReadShortDate(const QString& text, QDate today);

} // namespace basWin32API
