#include "toolkit/inputguard.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

bool AnswersAWindow(const QKeyEvent& press, const QObject* receiver)
{
    const bool enter = press.key() == Qt::Key_Return || press.key() == Qt::Key_Enter;
    return press.key() == Qt::Key_Escape || (enter && qobject_cast<const QAbstractButton*>(receiver));
}

} // namespace

bool InputGuard::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::WindowActivate:
        if (const auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow()) {
            m_heldKeys.NoteNewFocus();
            m_strayTyping.NoteNewFocus(widget);
        }
        return false;

    case QEvent::ShortcutOverride:
        // This comes before every key, also an access key, whose own event does not tell whether it is merely held.
        if (watched->isWindowType())
            m_key = Judge(watched, *static_cast<QKeyEvent*>(event));
        return m_key == Key::Stray;

    case QEvent::Shortcut:
        // Qt would click a tenth of a second later, when Clear may find another day selected.
        if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
            if (m_key == Key::New)
                button->click();
            return true;
        }
        return false;

    case QEvent::KeyPress:
        // A held key may type, but it presses a button only once.
        return m_key == Key::Stray || (m_key == Key::Held && AnswersAWindow(*static_cast<QKeyEvent*>(event), watched));

    case QEvent::KeyRelease:
        if (watched->isWindowType())
            m_heldKeys.NoteRelease(*static_cast<QKeyEvent*>(event));
        return false;

    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The editor's Exit appears just where the reminder's Start Editor was.
        return watched->isWindowType() &&
               m_doubleClick.BeganInAnotherWindow(watched, *static_cast<QMouseEvent*>(event));

    default:
        return false;
    }
}

InputGuard::Key InputGuard::Judge(const QObject* window, const QKeyEvent& press)
{
    const bool repeats = m_heldKeys.Repeats(press);
    if (m_strayTyping.Includes(window, press))
        return Key::Stray;
    if (repeats)
        return m_heldKeys.WasPressedHere(press) ? Key::Held : Key::Stray;
    m_heldKeys.NoteNewPress(press);
    return Key::New;
}
