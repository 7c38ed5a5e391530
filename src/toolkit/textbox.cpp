/*
 * Works on the document's raw text throughout, so that no-break spaces survive: readers get CR LF
 * between the lines, the clipboard gets bare line feeds, and a change is passed on only when the
 * raw text differs from the one last seen.
 */
#include "toolkit/textbox.h"

#include "store/text.h"
#include "toolkit/look.h"

#include <QMimeData>

#include <utility>

namespace {

// Qt's own conversion to plain text would also turn no-break spaces into blanks.
QString WithLineEnds(QString rawText, QLatin1StringView lineEnd)
{
    return rawText.replace(QChar::ParagraphSeparator, lineEnd).replace(QChar::LineSeparator, lineEnd);
}

} // namespace

TextBox::TextBox(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setLineWrapMode(NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    SetTextColor(this, ColorDarkBlue);

    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // Qt also reports changes of format alone, hence the comparison. The new text is stored
        // before the signal goes out, so a handler that sets the text again is compared with it.
        const QString before = std::exchange(m_lastText, document()->toRawText());
        if (before != m_lastText)
            emit Change();
    });
}

QString TextBox::Text() const
{
    return WithLineEnds(document()->toRawText(), basDorvik::CRLF);
}

void TextBox::changeEvent(QEvent* event)
{
    // Qt lets only the mouse select in a locked box.
    if (event->type() == QEvent::ReadOnlyChange && isReadOnly())
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPlainTextEdit::changeEvent(event);
}

QMimeData* TextBox::createMimeDataFromSelection() const
{
    auto* selection = new QMimeData;
    selection->setText(WithLineEnds(textCursor().selectedText(), QLatin1StringView("\n")));
    return selection;
}
