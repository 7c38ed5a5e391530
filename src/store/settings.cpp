#include "store/settings.h"

#include "platform/profile.h"
#include "store/text.h"

namespace basDorvik {
namespace {

// A blank or a tab left behind a value by hand would be taken for the days of notice. A tab before it is the message's.
QString Bare(QStringView value)
{
    while (value.endsWith(u' ') || value.endsWith(u'\t'))
        value.chop(1);
    return TrimBlanks(value);
}

std::optional<Entry> EntryOf(const QString& value)
{
    return value.isEmpty() ? std::nullopt : std::optional(ParseEntry(value));
}

} // namespace

Settings::Settings(const std::filesystem::path& folder)
    : m_iniFile(folder / "dorvik.ini")
{
}

QString Settings::Read(const EntryPlace& place) const
{
    const std::optional<QString> value = basWin32API::GetPrivateProfileStringA(place.Section, place.Key, m_iniFile);
    m_readFailed = m_readFailed || !value;
    return Bare(value.value_or(QString()));
}

std::optional<Entry> Settings::ReadEntry(const EntryPlace& place) const
{
    return EntryOf(Read(place));
}

bool Settings::Write(const EntryPlace& place, const QString& value) const
{
    return basWin32API::WritePrivateProfileStringA(place.Section, place.Key, value, m_iniFile);
}

bool Settings::ClearIfStill(const EntryPlace& place, const Entry& entry) const
{
    const auto isTheEntry = [&](const QString& stored) { return EntryOf(Bare(stored)) == entry; };
    return basWin32API::WritePrivateProfileStringA(place.Section, place.Key, {}, m_iniFile, isTheEntry);
}

} // namespace basDorvik
