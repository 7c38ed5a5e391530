#include "toolkit/inputguard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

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
    case QEvent::ShortcutOverride:
        // This comes before every access key, whose own event does not tell whether the key is merely held.
        m_keyRepeats = Repeats(*static_cast<QKeyEvent*>(event));
        return false;

    case QEvent::Shortcut:
        // Qt would click a tenth of a second later, when Clear may find another day selected.
        if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
            if (!m_keyRepeats)
                button->click();
            return true;
        }
        return false;

    case QEvent::KeyPress: {
        // A key still held from the window before must not answer this one unread.
        const auto& press = *static_cast<QKeyEvent*>(event);
        return Repeats(press) && AnswersAWindow(press, watched);
    }

    case QEvent::KeyRelease:
        if (watched->isWindowType()) {
            m_lastReleasedKey = static_cast<QKeyEvent*>(event)->key();
            m_lastReleaseTime = static_cast<QKeyEvent*>(event)->timestamp();
        }
        return false;

    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The editor's Exit appears just where the reminder's Start Editor was.
        return watched->isWindowType() &&
               EndsDoubleClickOfAnotherWindow(static_cast<QWindow*>(watched), *static_cast<QMouseEvent*>(event));

    default:
        return false;
    }
}

// X11 repeats a key as a release and a press at the same time. Qt misses that when the two do not arrive together.
bool InputGuard::Repeats(const QKeyEvent& press) const
{
    return press.isAutoRepeat() || (press.key() == m_lastReleasedKey && press.timestamp() - m_lastReleaseTime <= 1);
}

bool InputGuard::EndsDoubleClickOfAnotherWindow(QWindow* window, const QMouseEvent& press)
{
    const QPoint place = press.globalPosition().toPoint();
    const bool soon = press.timestamp() - m_lastPressTime < static_cast<quint64>(QApplication::doubleClickInterval());
    const bool near = (place - m_lastPressPlace).manhattanLength() < QApplication::startDragDistance();
    if (soon && near && window != m_lastPressed)
        return true;

    m_lastPressed = window;
    m_lastPressPlace = place;
    m_lastPressTime = press.timestamp();
    return false;
}
