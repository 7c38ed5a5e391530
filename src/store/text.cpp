/*
 * Reads numbers and trims blanks without rejecting malformed text; only a hexadecimal number that
 * is too large gives nothing.
 */
#include "store/text.h"

#include <QRegularExpression>

#include <limits>

namespace basDorvik {

QString TrimBlanks(QStringView text)
{
    while (text.startsWith(u' '))
        text = text.sliced(1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text.toString();
}

double LeadingNumber(QString text)
{
    const QRegularExpression number(R"(^[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?)");
    // "1 2.5x" becomes "12.5x" and gives 12.5. Without a match the captured text is empty, which
    // converts to 0.
    return number.match(text.remove(u' ')).captured().toDouble();
}

std::optional<qint16> HexToInt(QStringView digits)
{
    constexpr QStringView alphabet = u"0123456789ABCDEF";
    qsizetype value = 0;
    for (const QChar digit : digits) {
        value = value * 16 + std::max<qsizetype>(alphabet.indexOf(digit), 0);
        // Checked at each digit, so that long input cannot overflow value itself: "7FFF" gives
        // 32767, "8000" nothing.
        if (value > std::numeric_limits<qint16>::max())
            return std::nullopt;
    }
    return static_cast<qint16>(value);
}

} // namespace basDorvik
