// The program's two languages, and texts that exist in both.
#pragma once

#include <QString>

#include <array>

namespace basDorvik {

enum class Language { English, German };

struct Wording {
    QStringView English;
    QStringView German;

    QString In(Language language) const { return (language == Language::German ? German : English).toString(); }
};

// Indexed by the month, 1 to 12. The English names also name the sections of the settings file.
inline constexpr std::array<Wording, 13> MonthNames{{
    {},
    {u"January", u"Januar"},
    {u"February", u"Februar"},
    {u"March", u"März"},
    {u"April", u"April"},
    {u"May", u"Mai"},
    {u"June", u"Juni"},
    {u"July", u"Juli"},
    {u"August", u"August"},
    {u"September", u"September"},
    {u"October", u"Oktober"},
    {u"November", u"November"},
    {u"December", u"Dezember"},
}};

} // namespace basDorvik
