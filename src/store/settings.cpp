#include "store/settings.h"

#include "platform/profile.h"
#include "store/text.h"

namespace basDorvik {

Settings::Settings(const std::filesystem::path& folder)
    : m_iniFile(folder / "dorvik.ini")
{
}

QString Settings::Read(const EntryPlace& place) const
{
    // The program stores no blanks around a value. One left behind by hand would be taken for the days of notice.
    return TrimBlanks(basWin32API::GetPrivateProfileStringA(place.Section, place.Key, m_iniFile));
}

std::optional<Entry> Settings::ReadEntry(const EntryPlace& place) const
{
    const QString value = Read(place);
    return value.isEmpty() ? std::nullopt : std::optional(ParseEntry(value));
}

bool Settings::Write(const EntryPlace& place, const QString& value) const
{
    return basWin32API::WritePrivateProfileStringA(place.Section, place.Key, value, m_iniFile);
}

} // namespace basDorvik
