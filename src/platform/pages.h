// Plain text set in a fixed-pitch font on pages of a given paper.
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>

namespace basWin32API {

// A PDF in which 80 characters fit a line. CR LF ends a line, and longer lines wrap.
QByteArray DrawPages(const QString& text, const QPageLayout& paper);

} // namespace basWin32API
