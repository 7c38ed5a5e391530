/*
 * Checks that a text box hands back exactly what it was given, drops formatting on paste and
 * signals real changes only, and that a message box shows markup literally. Two cases go through
 * the application's shared clipboard.
 */
#include "support/user.h"
#include "toolkit/messagebox.h"
#include "toolkit/textbox.h"

#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QSignalSpy>

class ControlsTest : public QObject {
    Q_OBJECT

private slots:
    void ATextBoxKeepsEveryCharacterAlsoThroughTheClipboard()
    {
        const QString text = "no\u00A0break\ttab\r\n\r\nпривет 🥁 <b>\r\n";
        TextBox box;
        box.SetText(text);
        QCOMPARE(box.Text(), text);
        // Cutting empties the box, so the second comparison holds only if the paste restores the
        // text.
        box.selectAll();
        box.cut();
        box.paste();
        QCOMPARE(box.Text(), text);
    }

    void ATextBoxTakesNoFormatting()
    {
        auto* formatted = new QMimeData;
        formatted->setText("plain");
        formatted->setHtml("<h1>large</h1>");
        // The clipboard takes ownership of the data, so nothing here deletes it.
        QApplication::clipboard()->setMimeData(formatted);
        TextBox box;
        box.paste();
        QCOMPARE(box.Text(), "plain");
    }

    void OnlyADifferentTextIsAChange()
    {
        TextBox box;
        const QSignalSpy changes(&box, &TextBox::Change);
        box.SetText("a\r\nb");
        box.SetText("a\r\nb");
        QCOMPARE(changes.size(), 1);
    }

    void AMessageBoxShowsMarkupAsItIs()
    {
        // Starts as a different format, so the last comparison fails if the action never ran.
        Qt::TextFormat format = Qt::AutoText;
        InNextModalWindow([&](QWidget& box) {
            format = Find<QLabel>(box, "qt_msgbox_label")->textFormat();
            Press(box, Qt::Key_Return);
        });
        QCOMPARE(MsgBox("<b>Value</b>"), MsgResult::Ok);
        QCOMPARE(format, Qt::PlainText);
    }
};

WINDOW_TEST_MAIN(ControlsTest)
#include "controls.moc"
