#include "platform/dates.h"

#include <QLocale>

namespace basWin32API {
namespace {

QString ShortPattern()
{
    QString pattern = QLocale().dateFormat(QLocale::ShortFormat);
    return pattern.contains("yyyy") ? pattern : pattern.replace("yy", "yyyy");
}

// Leading zeros are optional in what is read.
QString ReadingPattern()
{
    const QString pattern = ShortPattern().replace("dd", "d");
    return pattern.contains("MMM") ? pattern : QString(pattern).replace("MM", "M");
}

// Qt reads every two-digit year as 19xx.
QDate ReadTwoDigitYear(const QString& text, QDate today)
{
    const QDate in1900s = QLocale().toDate(text, ReadingPattern().replace("yyyy", "yy"));
    // An unreadable text may still be 29 February of year 00, which the 1900s lack.
    const int twoDigits = in1900s.isValid() ? in1900s.year() % 100 : 0;
    const int year = (today.year() - twoDigits + 50) / 100 * 100 + twoDigits;
    if (in1900s.isValid())
        return {year, in1900s.month(), in1900s.day()};
    const QDate leapDay(year, 2, 29);
    return text == QLocale().toString(leapDay, ShortPattern().replace("yyyy", "yy")) ? leapDay : QDate();
}

} // namespace

QDate SystemDate()
{
    return QDate::currentDate();
}

int WeekdayNumber(QDate date)
{
    return date.dayOfWeek() % 7 + 1;
}

QString WeekdayName(int weekdayNumber)
{
    return QLocale().dayName(weekdayNumber == 1 ? Qt::Sunday : weekdayNumber - 1);
}

QString DateText(QDate date)
{
    return QLocale().toString(date, u"dd. MMMM yyyy");
}

QString LongDateText(QDate date)
{
    return WeekdayName(WeekdayNumber(date)) + ", " + DateText(date);
}

QString ShortDateText(QDate date)
{
    // In a few scripts Qt cannot read back the digits that it writes.
    const QString text = QLocale().toString(date, ShortPattern());
    return QLocale().toDate(text, ReadingPattern()) == date ? text : date.toString(Qt::ISODate);
}

std::optional<QDate> ReadShortDate(const QString& text, QDate today)
{
    const QString bare = text.trimmed();
    QDate date = QLocale().toDate(bare, ReadingPattern());
    if (!date.isValid())
        date = ReadTwoDigitYear(bare, today);
    for (const char* pattern : {"d.M.yyyy", "M/d/yyyy", "yyyy-M-d", "d MMM yyyy"}) {
        if (!date.isValid())
            date = QLocale::c().toDate(bare, pattern);
    }
    return date.isValid() ? std::optional(date) : std::nullopt;
}

} // namespace basWin32API
