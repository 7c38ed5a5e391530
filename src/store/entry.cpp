/*
 * Turns an entry into its one-line stored text and back, and reads typed days of notice.
 */
#include "store/entry.h"

#include "store/text.h"

#include <cmath>
#include <limits>

namespace basDorvik {
namespace {

constexpr QLatin1StringView storedBreak(R"(\\)");

} // namespace

QString StoredMessage(const QString& message)
{
    // CR LF goes first, or the loop would make two breaks of it.
    QString stored = TrimBlanks(message).replace(CRLF, storedBreak);
    for (const QChar lineBreak :
         {QChar::CarriageReturn, QChar::LineFeed, QChar::LineSeparator, QChar::ParagraphSeparator})
        stored.replace(lineBreak, storedBreak);
    return stored;
}

QString EntryValue(const Entry& entry)
{
    return StoredMessage(entry.Message) + u';' + QString::number(entry.DaysAhead, 16).toUpper();
}

Entry ParseEntry(const QString& value)
{
    if (value.size() < 2)
        return {};
    // Counting from the end lets the message itself hold ";": "a;b;A" gives "a;b" and 10 days.
    const QString aheadDigit = value.last(1);
    return {value.chopped(2).replace(storedBreak, CRLF), HexToInt(aheadDigit).value_or(0)};
}

std::optional<int> ReadDaysAhead(const QString& typed)
{
    const double days = std::nearbyint(LeadingNumber(typed));
    // A double beyond int must not reach the cast.
    if (days < 0 || days > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<int>(days);
}

} // namespace basDorvik
