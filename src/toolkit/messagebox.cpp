/*
 * Shows message boxes in either language and builds the failure reports on them. AnswersOf turns a
 * style into rows of buttons, from which MsgBox fills the box and later finds the result of the
 * click. Each ReportFailure ends in a beep and a box; the one for a stored value first lists its
 * file, section and key as details.
 */
#include "toolkit/messagebox.h"

#include "platform/sound.h"
#include "store/text.h"
#include "toolkit/desktop.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

using namespace basDorvik;

namespace {

// Ties a Qt button to its result and its label, so that one row serves both to add the button and
// to recognise it.
struct Answer {
    MsgResult Result;
    QMessageBox::StandardButton Button;
    Wording Caption;
};

constexpr Answer ok{MsgResult::Ok, QMessageBox::Ok, {u"OK", u"OK"}};
constexpr Answer cancel{MsgResult::Cancel, QMessageBox::Cancel, {u"Cancel", u"Abbrechen"}};
constexpr Answer yes{MsgResult::Yes, QMessageBox::Yes, {u"&Yes", u"&Ja"}};
constexpr Answer no{MsgResult::No, QMessageBox::No, {u"&No", u"&Nein"}};

// The first answer becomes the default button, so the order decides what Enter presses at first.
QList<Answer> AnswersOf(MsgStyle style)
{
    if (style == MsgStyle::ExclamationYesNo)
        return {yes, no};
    if (style == MsgStyle::ExclamationOkCancel)
        return {ok, cancel};
    return {ok};
}

// QMessageBox takes Escape and the close box for No, which would throw the user's text away.
class DismissibleBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

private:
    // Passes over QMessageBox's handler, which would click an escape button or refuse to close
    // without one. QDialog's rejects the box with no button clicked.
    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            reject();
        else
            QMessageBox::keyPressEvent(event);
    }
};

} // namespace

MsgResult MsgBox(const QString& text, MsgStyle style, const QString& title, Language language)
{
    DismissibleBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setIcon(style == MsgStyle::Plain ? QMessageBox::NoIcon : QMessageBox::Warning);
    // Otherwise Qt would guess the format, and a stored value that looks like HTML would lose its
    // tags.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    // Qt leaves no room for the title bar's buttons, which would cut the title short over a short text.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->setColumnMinimumWidth(grid->columnCount() - 1, 260);

    const QList<Answer> answers = AnswersOf(style);
    for (const Answer& answer : answers)
        box.addButton(answer.Button)->setText(answer.Caption.In(language));
    box.setDefaultButton(answers.first().Button);
    box.exec();

    for (const Answer& answer : answers) {
        if (box.clickedButton() == box.button(answer.Button))
            return answer.Result;
    }
    // Escape and the close box end here in every style, so a caller that offers Yes and No must
    // expect Cancel as well.
    return MsgResult::Cancel;
}

void Beep()
{
    // On Wayland Qt's beep does nothing.
    if (Desktop::IsX11())
        QApplication::beep();
    else
        basWin32API::PlayBell();
}

void ReportFailedReads(const Settings& settings)
{
    if (!settings.ReadFailed())
        return;
    // Forgotten before the box opens, because its event loop may run code that asks again. A read
    // that fails meanwhile stays noted for the next report.
    settings.ForgetFailedReads();
    ReportFailure(readFailure);
}

void ReportFailure(const QString& text)
{
    Beep();
    MsgBox(text);
}

void ReportFailure(const FailureBox& box, const QString& details)
{
    Beep();
    MsgBox(box.Heading.toString() + CRLF + details, MsgStyle::Exclamation, box.Title.toString());
}

void ReportFailure(const FailureBox& box, const Settings& settings, const EntryPlace& place,
                   const std::optional<QString>& value)
{
    QStringList lines{"File: " + QString::fromStdString(settings.IniFile()), "Section: [" + place.Section + "]",
                      "Key: " + place.Key};
    // The whole of a very long message would push the box's button off the screen.
    constexpr qsizetype mostShown = 1000;
    // No value gives no line, while an empty one still shows its label. Of 1200 characters the
    // first 1000 appear, then an ellipsis.
    if (value)
        lines.append("Value: " + (value->size() > mostShown ? value->first(mostShown) + u'…' : *value));
    ReportFailure(box, lines.join(CRLF));
}
