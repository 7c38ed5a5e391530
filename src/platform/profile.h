// Profile strings: one value of an INI file per call, with the file read afresh each time.
//
// Names match in any letter case and with blanks around them; of doubled sections or keys the first counts. A value is
// all that follows the first "=" of its line, with no quoting and no trimming.
#pragma once

#include <QString>

#include <filesystem>
#include <functional>
#include <optional>

namespace basWin32API {

// The whole value, or the empty text when the file, the section or the key is not there. Nothing when the file
// cannot be read.
[[nodiscard]] std::optional<QString> GetPrivateProfileStringA(const QString& section, const QString& key,
                                                              const std::filesystem::path& file);

using Condition = std::function<bool(const QString& storedValue)>;

// Changes or adds the key's line and keeps every other byte. A value with CR, LF or NUL is refused.
// `onlyIf` is asked while no other writer can come between. When it says no, nothing is written and that is a success.
[[nodiscard]] bool WritePrivateProfileStringA(const QString& section, const QString& key, const QString& value,
                                              const std::filesystem::path& file, const Condition& onlyIf = {});

} // namespace basWin32API
