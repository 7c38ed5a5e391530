#include "toolkit/straytyping.h"

#include "toolkit/form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

using namespace std::chrono;

namespace {

constexpr milliseconds waitAfterFocus = 500ms;
constexpr milliseconds pauseAfterTyping = 2s;

// The window has no use for one, so whoever types it is looking at another.
bool IsPlainCharacter(const QKeyEvent& press)
{
    const char32_t character = press.text().toUcs4().value(0);
    return QChar::isPrint(character) && !QChar::isSpace(character) &&
           !press.modifiers().testAnyFlags(Qt::AltModifier | Qt::ControlModifier);
}

// These answer nothing, so they need not wait.
bool SelectsOrCopies(const QKeyEvent& press)
{
    return press.matches(QKeySequence::SelectAll) || press.matches(QKeySequence::Copy);
}

} // namespace

void StrayTyping::NoteNewFocus(const QWidget* window)
{
    if (const auto* form = qobject_cast<const Form*>(window); form && form->ComesUnasked()) {
        m_unaskedWindow = form->windowHandle();
        m_focusCame = Moment();
        m_firstKey.reset();
    }
}

bool StrayTyping::Includes(const QObject* window, const QKeyEvent& press)
{
    // A context menu gets its keys by way of the window, and does take letters.
    if (window != m_unaskedWindow || QApplication::activePopupWidget())
        return false;

    const Moment key{.Stamp = static_cast<quint32>(press.timestamp())};
    if (!m_firstKey)
        m_firstKey = key;
    const bool typing = IsPlainCharacter(press) || (m_lastTyped && m_lastTyped->Until(key) < pauseAfterTyping);
    if (typing)
        m_lastTyped = key;
    return (typing || FocusIsNew(key)) && !SelectsOrCopies(press);
}

// A busy program notices its focus late, but it had it by the first key at the latest.
bool StrayTyping::FocusIsNew(const Moment& key) const
{
    return m_focusCame.Until(key) < waitAfterFocus && m_firstKey->Until(key) < waitAfterFocus;
}

// A key may have waited in the queue, as during the drum roll. Its stamp is the low 32 bits of the steady clock, unless
// the display keeps another time, as a remote one does; then it is taken to have waited as long as a sound may last.
milliseconds StrayTyping::Moment::Until(const Moment& key) const
{
    if (Stamp != 0 && key.Stamp != 0)
        return milliseconds(key.Stamp - Stamp);

    const auto stampOfNoticing = duration_cast<milliseconds>(key.Noticed.time_since_epoch()).count();
    const milliseconds waited(key.Stamp != 0 ? static_cast<quint32>(stampOfNoticing - key.Stamp) : 0);
    return duration_cast<milliseconds>(key.Noticed - Noticed) - (waited < 1min ? waited : 3s);
}
