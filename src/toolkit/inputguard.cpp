#include "toolkit/inputguard.h"

#include "toolkit/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include <utility>

using namespace std::chrono;

namespace {

constexpr milliseconds typingPause(500);

// A key may have waited in the queue, as during the drum roll. Its stamp is the low 32 bits of the steady clock, unless
// the display keeps another time, as a remote one does; then it is taken to have waited as long as a sound may last.
steady_clock::time_point TimeOf(const QKeyEvent& press)
{
    const steady_clock::time_point now = steady_clock::now();
    const auto stampOfNow = duration_cast<milliseconds>(now.time_since_epoch()).count();
    const milliseconds age(static_cast<quint32>(stampOfNow - press.timestamp()));
    return now - (age < 1min ? age : 3s);
}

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
        if (const auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow())
            StartAfreshIn(widget);
        return false;

    case QEvent::ShortcutOverride:
        // This comes before every key, also an access key, whose own event does not tell whether it is merely held.
        m_keyRepeats = Repeats(*static_cast<QKeyEvent*>(event));
        m_keyIsStray = watched->isWindowType() && !IsMeantForThisWindow(*static_cast<QKeyEvent*>(event));
        return m_keyIsStray;

    case QEvent::Shortcut:
        // Qt would click a tenth of a second later, when Clear may find another day selected.
        if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
            if (!m_keyIsStray && !m_keyRepeats)
                button->click();
            return true;
        }
        return false;

    case QEvent::KeyPress: {
        // A held key may type, but it presses a button only once.
        const auto& press = *static_cast<QKeyEvent*>(event);
        return m_keyIsStray || (Repeats(press) && AnswersAWindow(press, watched));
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

void InputGuard::StartAfreshIn(const QWidget* window)
{
    const auto* form = qobject_cast<const Form*>(window);
    m_waitingSince = form && form->ComesUnasked() ? std::optional(steady_clock::now()) : std::nullopt;
    m_lastTyped.reset();
    m_ownKeys.clear();
}

// Neither typing that was under way when the window came, nor a key that is still held from the window before.
bool InputGuard::IsMeantForThisWindow(const QKeyEvent& press)
{
    if (m_waitingSince && !FollowsAPause(press))
        return false;
    m_waitingSince.reset();
    if (!Repeats(press))
        m_ownKeys.insert(press.nativeScanCode());
    return m_ownKeys.contains(press.nativeScanCode());
}

bool InputGuard::FollowsAPause(const QKeyEvent& press)
{
    const quint32 stamp = press.timestamp();
    const std::optional<quint32> before = std::exchange(m_lastTyped, stamp);
    const auto quiet = before ? milliseconds(stamp - *before) : TimeOf(press) - *m_waitingSince;
    // The wait before a held key starts to repeat is no pause.
    return quiet >= typingPause && !Repeats(press);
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
