/*
 * Puts a dated heading and an empty line above a listing, whose own text and line ends stay as
 * they are.
 */
#include "list/printout.h"

#include "platform/dates.h"
#include "store/text.h"

namespace basDorvik {

QString PrintoutText(const QString& listing, QDate today, Language language)
{
    constexpr Wording headingPrefix{u"Dorvikon Printout from ", u"Dorvikon Ausdruck vom "};
    return headingPrefix.In(language) + basWin32API::DateText(today) + CRLF + CRLF + listing;
}

} // namespace basDorvik
