/*
 * Converts between bytes and text, deciding the encoding afresh for each piece: valid UTF-8 is
 * read as such, anything else as Windows-1252. Encode uses Decode to prove that its result will be
 * read back unchanged.
 */
#include "platform/codepage.h"

#include <QStringDecoder>

namespace basWin32API {
namespace {

// Windows-1252 is Latin-1 but for the 32 bytes from 0x80 on.
constexpr qsizetype firstSpecial = 0x80;
// The position is the byte less 0x80: € is 0x80, Ÿ is 0x9F. The five bytes without a character
// stand for themselves.
constexpr QStringView specials = u"€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8DŽ\x8F\x90‘’“”•–—˜™š›œ\x9DžŸ";
static_assert(specials.size() == 32);

QString FromWindows1252(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        // Signed, so that characters below 0x80 give a negative number and are left alone.
        const qsizetype special = character.unicode() - firstSpecial;
        if (special >= 0 && special < specials.size())
            character = specials[special];
    }
    return text;
}

QByteArray ToWindows1252(QString text)
{
    for (QChar& character : text) {
        if (const qsizetype special = specials.indexOf(character); special >= 0)
            character = static_cast<char16_t>(firstSpecial + special);
    }
    return text.toLatin1();
}

} // namespace

CodePage CodePageOf(QByteArrayView bytes)
{
    // Plain ASCII counts as UTF-8, which makes no difference to the text.
    return bytes.isValidUtf8() ? CodePage::Utf8 : CodePage::Windows1252;
}

QString Decode(QByteArrayView bytes)
{
    if (CodePageOf(bytes) == CodePage::Windows1252)
        return FromWindows1252(bytes);
    // QString::fromUtf8 would take a leading U+FEFF for a byte-order mark and drop it.
    return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom).decode(bytes);
}

QByteArray Encode(const QString& text, CodePage preferred)
{
    if (preferred == CodePage::Windows1252) {
        // Catches two cases. toLatin1 puts a question mark for what it cannot hold, and some text
        // gives bytes that pass for UTF-8: "Ã¤" becomes C3 A4, which would come back as "ä".
        if (const QByteArray bytes = ToWindows1252(text); Decode(bytes) == text)
            return bytes;
    }
    return text.toUtf8();
}

} // namespace basWin32API
