// Small conversions between typed or stored text and numbers.
#pragma once

#include <QString>

#include <optional>

namespace basDorvik {

inline constexpr QLatin1StringView CRLF("\r\n");

// Takes only blanks off both ends, unlike QString::trimmed: tabs and line breaks are the user's text.
QString TrimBlanks(QStringView text);

// The number that a text starts with, or 0. Blanks are skipped, and the decimal separator is always a point.
double LeadingNumber(QString text);

// Any character but an upper-case hexadecimal digit counts as 0. Nothing when the result overflows.
[[nodiscard]] std::optional<qint16> HexToInt(QStringView digits);

} // namespace basDorvik
