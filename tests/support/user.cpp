/*
 * Acts on the program's windows as a user would and reads what they show. Mouse and key actions
 * first wait in AwaitActive until the window has the focus, both for Qt and for the X server, so
 * that input does not go astray. Controls are found by object name. Further checks look at the
 * layout and the drawn pixels, and InNextModalWindow reaches windows that block their caller.
 */
#include "support/user.h"

#include "support/focus.h"
#include "toolkit/textbox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

bool CaptionFits(const QWidget* control)
{
    // The width is measured without the ampersand of the shortcut, and 6 pixels are left for the
    // button's edges.
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() + 6 <= button->width();
    if (const auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->fontMetrics().horizontalAdvance(frame->title()) + 16 <= frame->width();
    const auto* label = qobject_cast<const QLabel*>(control);
    // A label that wraps can grow only downwards, so its height at the present width decides.
    if (label && label->wordWrap())
        return label->heightForWidth(label->width()) <= label->height();
    if (qobject_cast<const QAbstractButton*>(control) || (label && !label->text().isEmpty()))
        return control->sizeHint().width() <= control->width();
    return true;
}

// Some of what is drawn inside its frame stands out from the ground, and is wider than the caret.
bool ShowsInk(QWidget* box)
{
    const auto* scrolling = qobject_cast<TextBox*>(box);
    const QRect inside = scrolling ? scrolling->viewport()->geometry() : box->rect();
    // Three pixels are cut off on each side, so that the box's own frame does not count as ink.
    const QImage face = box->grab(inside.adjusted(3, 3, -3, -3)).toImage();
    // The bottom right corner is taken as the ground, so text must not reach that pixel.
    const int ground = qGray(face.pixel(face.rect().bottomRight()));
    QSet<int> inkedColumns;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            if (qAbs(qGray(face.pixel(x, y)) - ground) > 80)
                inkedColumns.insert(x);
        }
    }
    // Columns are counted and not pixels, so a caret two pixels wide gives 2 however tall it is,
    // and is not enough.
    return inkedColumns.size() > 2;
}

bool IsReadable(QWidget* box)
{
    // A box without text needs no ink, but it still needs an accessible name.
    const bool isBlank = TextOf(*box->window(), box->objectName()).trimmed().isEmpty();
    return !box->accessibleName().isEmpty() && (isBlank || ShowsInk(box));
}

} // namespace

// Qt calls a window active as soon as it has asked for the focus. If a box is answered before the window manager has
// acted, the focus never leaves the window beneath, and so nothing tells Qt that this one is active again.
void AwaitActive(QWidget& window)
{
    const auto isActive = [&] { return QApplication::activeWindow() == &window && HasInputFocus(window.winId()); };
    if (!QTest::qWaitFor(isActive, 30'000))
        qFatal("the window %s does not become active", qPrintable(window.windowTitle()));
}

void Show(Form& window)
{
    window.ShowModeless();
    AwaitActive(window);
}

void Click(QWidget* control)
{
    QWidget* window = control->window();
    AwaitActive(*window);
    // The click goes to the window at the control's centre, and Qt finds the widget there itself.
    // If something covers the control, that gets the click.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, control->rect().center()));
}

void Click(const QWidget& window, const QString& name)
{
    Click(Find(window, name));
}

void ClickCloseBox(QWidget& window)
{
    AwaitActive(window);
    window.windowHandle()->close();
}

void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    AwaitActive(window);
    QTest::keyClick(window.focusWidget(), key, modifiers);
}

void Type(QWidget& window, const QString& text)
{
    AwaitActive(window);
    for (const QChar character : text) {
        // A line break is pressed as Return. Other characters are sent as text without a key code,
        // one event each, to whichever widget has the focus by then.
        if (character == u'\n')
            Press(window, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, window.focusWidget(), Qt::Key_unknown, QString(character), {});
    }
}

QString TextOf(const QWidget& window, const QString& name)
{
    const QWidget* control = Find(window, name);
    if (const auto* box = qobject_cast<const TextBox*>(control))
        return box->Text();
    // A group box keeps its caption in "title". A control without the property gives an empty
    // string.
    return control->property(qobject_cast<const QGroupBox*>(control) ? "title" : "text").toString();
}

QColor ColorOf(const QWidget& window, const QString& name)
{
    const QWidget* control = Find(window, name);
    const QPoint corner = qobject_cast<const QGroupBox*>(control) ? QPoint(3, 2) : QPoint(4, 2);
    // The pixel comes from a picture of the whole window, so a control that paints no ground of
    // its own shows the colour beneath it.
    return control->window()->grab().toImage().pixelColor(control->mapTo(&window, corner));
}

QString Focused(const QWidget& window)
{
    return window.focusWidget()->objectName();
}

QString TabOrder(QWidget& window)
{
    QStringList names;
    // The round ends at the first name seen before. Controls without a name all look alike here,
    // so a second one would end it early.
    while (!names.contains(Focused(window))) {
        names.append(Focused(window));
        Press(window, Qt::Key_Tab);
    }
    return names.join(' ');
}

QStringList Blemishes(const QWidget& window)
{
    QStringList names;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const bool isBox = qobject_cast<const TextBox*>(control) || qobject_cast<const QLineEdit*>(control);
        // Boxes are judged by their drawn text and other controls by the room for their caption;
        // hidden ones are passed over.
        if (control->isVisible() && !(isBox ? IsReadable(control) : CaptionFits(control)))
            names.append(control->objectName());
    }
    return names;
}

bool IsCentered(const QWidget& window)
{
    // Two pixels in all, across and down together, are allowed for rounding.
    return (window.geometry().center() - window.screen()->geometry().center()).manhattanLength() <= 2;
}

void InNextModalWindow(const std::function<void(QWidget&)>& action)
{
    auto* watch = new QTimer;
    // Call this before opening the window: the timer then fires inside that window's own event
    // loop while its caller is blocked. A modal window that is already open is remembered in
    // before and does not count.
    QObject::connect(watch, &QTimer::timeout, [watch, action, before = QApplication::activeModalWidget()] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || window == before)
            return;
        // AwaitActive and the action can run the event loop, where a timer still running would
        // start the action a second time.
        watch->stop();
        AwaitActive(*window);
        action(*window);
        // Deleting the timer at once would destroy this lambda while it is running.
        watch->deleteLater();
    });
    watch->start(5);
}
