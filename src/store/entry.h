// An event's stored value: its message with two backslashes for each line break, ";" and one digit of days of notice.
#pragma once

#include <QString>

#include <optional>

namespace basDorvik {

struct Entry {
    QString Message; // with CR LF between its lines
    int DaysAhead = 0;

    bool operator==(const Entry&) const = default;
};

// The message as it is stored: without the blanks around it, and on one line.
QString StoredMessage(const QString& message);

// The days of notice must be 0 to 15.
QString EntryValue(const Entry& entry);

// A value too short to hold the ";" and the digit gives an empty message and 0 days.
Entry ParseEntry(const QString& value);

// Typed days of notice, a half rounded to the even neighbour. Nothing when they are negative or overflow 16 bits.
[[nodiscard]] std::optional<int> ReadDaysAhead(const QString& typed);

} // namespace basDorvik
