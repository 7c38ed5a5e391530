#include "toolkit/heldkeys.h"

#include <QKeyEvent>

#include <utility>

namespace {

// Desktops repeat a key 20 to 30 times a second.
constexpr std::chrono::milliseconds longestRepeatGap(100);

} // namespace

HeldKeys::Trace::Trace(const QKeyEvent& event)
    : Keys(event.keyCombination())
    , Stamp(event.timestamp())
    , RepeatDue(longestRepeatGap)
{
}

void HeldKeys::NoteRelease(const QKeyEvent& release)
{
    m_last.emplace(release);
}

bool HeldKeys::Repeats(const QKeyEvent& press)
{
    const std::optional<Trace> last = std::exchange(m_last, Trace(press));
    if (!last || last->Keys != press.keyCombination())
        return false;
    // A key repeats as a release and a press at the same time. Qt misses that when the two do not arrive together.
    if (press.timestamp() != 0 && press.timestamp() - last->Stamp <= 1)
        return true;
    // The key may have been let go in another program, and Qt would still call this press a repeat.
    if (last->BeforeTheFocus)
        return false;
    // fcitx5 stamps every key in a text box with 0, which leaves only the time of arrival.
    return press.isAutoRepeat() || (press.timestamp() == 0 && !last->RepeatDue.hasExpired());
}

void HeldKeys::NoteNewFocus()
{
    m_pressedHere.clear();
    if (m_last)
        m_last->BeforeTheFocus = true;
}

void HeldKeys::NoteNewPress(const QKeyEvent& press)
{
    m_pressedHere.insert(press.nativeScanCode());
}

bool HeldKeys::WasPressedHere(const QKeyEvent& repeat) const
{
    return m_pressedHere.contains(repeat.nativeScanCode());
}
