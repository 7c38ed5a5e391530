#include "platform/pages.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>

namespace basWin32API {
namespace {

constexpr int columns = 80;
constexpr qreal usualPointSize = 10;

// The usual size, or less on paper too narrow for it.
QFont FittingFont(const QPdfWriter& pages)
{
    QFont font("Liberation Mono");
    font.setStyleHint(QFont::Monospace);
    font.setPointSizeF(usualPointSize);
    // The size is rounded to whole device pixels; one spare column takes that up.
    const qreal needed = QFontMetricsF(font, &pages).horizontalAdvance(u'=') * (columns + 1);
    font.setPointSizeF(usualPointSize * std::min(1.0, pages.width() / needed));
    return font;
}

// Qt would scale the distance of its own tab stops by the printer's resolution, which puts the first beyond the paper.
QString WithoutTabs(QString line)
{
    constexpr int tabWidth = 8;
    for (qsizetype tab = line.indexOf(u'\t'); tab >= 0; tab = line.indexOf(u'\t', tab))
        line.replace(tab, 1, QString(tabWidth - tab % tabWidth, u' '));
    return line;
}

void Draw(const QString& text, QPdfWriter& pages)
{
    const QFont font = FittingFont(pages);
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    wrapping.setTextDirection(Qt::LeftToRight);

    QPainter painter(&pages);
    qreal top = 0;
    for (const QString& paragraph : text.split("\r\n")) {
        QTextLayout layout(WithoutTabs(paragraph), font, &pages);
        layout.setTextOption(wrapping);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(pages.width());
        layout.endLayout();

        for (int index = 0; index < layout.lineCount(); ++index) {
            const QTextLine line = layout.lineAt(index);
            // Empty lines at the end of the text are not worth a sheet of their own.
            if (top + line.height() > pages.height() && !paragraph.isEmpty()) {
                pages.newPage();
                top = 0;
            }
            line.draw(&painter, {0, top});
            top += line.height();
        }
    }
}

} // namespace

QByteArray DrawPages(const QString& text, const QPageLayout& paper)
{
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    QPdfWriter pages(&document);
    pages.setPageLayout(paper);
    Draw(text, pages);
    return document.data();
}

} // namespace basWin32API
