// The two encodings that a settings file may hold, even side by side: UTF-8 and Windows-1252.
#pragma once

#include <QByteArray>
#include <QString>

namespace basWin32API {

enum class CodePage { Utf8, Windows1252 };

// Accented Windows-1252 text is next to never valid UTF-8, which tells the two apart.
CodePage CodePageOf(QByteArrayView bytes);

QString Decode(QByteArrayView bytes);

// In the preferred code page when Decode gives the same text back, else in UTF-8.
QByteArray Encode(const QString& text, CodePage preferred);

} // namespace basWin32API
