#include "platform/dates.h"

#include <QLocale>
#include <QRegularExpression>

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

int NearestYear(int twoDigits, QDate today)
{
    return (today.year() - twoDigits + 50) / 100 * 100 + twoDigits;
}

// Qt reads every two-digit year as 19xx.
QDate ReadTwoDigitYear(const QString& text, QDate today)
{
    const QDate in1900s = QLocale().toDate(text, ReadingPattern().replace("yyyy", "yy"));
    // An unreadable text may still be 29 February of year 00, which the 1900s lack.
    const int year = NearestYear(in1900s.isValid() ? in1900s.year() % 100 : 0, today);
    if (in1900s.isValid())
        return {year, in1900s.month(), in1900s.day()};
    const QDate leapDay(year, 2, 29);
    return text == QLocale().toString(leapDay, ShortPattern().replace("yyyy", "yy")) ? leapDay : QDate();
}

// Of the dates that three numbers may stand for, the latest that is not after today.
QDate ReadInAnyOrder(const QString& text, QDate today)
{
    QDate latest;
    for (const char* order : {"D_M_Y", "M_D_Y", "Y_M_D"}) {
        const QString pattern = QString(order)
                                    .replace("D", "(?<day>[0-9]{1,2})")
                                    .replace("M", "(?<month>[0-9]{1,2})")
                                    .replace("Y", "(?<year>[0-9]{2}|[0-9]{4})")
                                    .replace("_", "[-./ ]+");
        // Some locales end a date with a point or a word.
        const QRegularExpressionMatch match = QRegularExpression('^' + pattern + "[^0-9]*$").match(text);
        const int year = match.captured("year").toInt();
        const QDate date(year < 100 ? NearestYear(year, today) : year, match.captured("month").toInt(),
                         match.captured("day").toInt());
        if (date.isValid() && date <= today)
            latest = std::max(latest, date);
    }
    return latest;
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
    if (!date.isValid())
        date = ReadInAnyOrder(bare, today);
    if (!date.isValid())
        date = QLocale::c().toDate(bare, "d MMM yyyy");
    return date.isValid() ? std::optional(date) : std::nullopt;
}

} // namespace basWin32API
