// Profile strings: one value of an INI file per call, with the file read afresh each time.
//
// Names match in any letter case and with blanks around them; of doubled sections or keys the first counts. A value is
// all that follows the first "=" of its line, with no quoting and no trimming.
#pragma once

#include <QString>

#include <filesystem>

namespace basWin32API {

// The whole value, or the empty text when the file, the section or the key is not there.
[[nodiscard]] QString GetPrivateProfileStringA(const QString& section, const QString& key,
                                               const std::filesystem::path& file);

// Changes or adds the key's line and keeps every other byte. A value with CR, LF or NUL is refused.
[[nodiscard]] bool WritePrivateProfileStringA(const QString& section, const QString& key, const QString& value,
                                              const std::filesystem::path& file);

} // namespace basWin32API
