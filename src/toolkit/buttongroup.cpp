/*
 * Filters the events of each added button and moves the focus by where the buttons lie. A button
 * that gains the focus or becomes checked goes to SetTabStop, which leaves it alone reachable by
 * Tab. For an arrow key, Neighbour measures the way to each button with DistanceBy and picks the
 * nearest enabled one.
 */
#include "toolkit/buttongroup.h"

#include <QKeyEvent>

#include <algorithm>
#include <optional>

namespace {

using Distance = std::pair<int, int>;

// Left and right go in reading order; up and down go to the next row and stay in the column as far as they can.
// Nothing when `to` does not lie that way.
std::optional<Distance> DistanceBy(int arrowKey, const QRect& from, const QRect& to)
{
    const int sign = arrowKey == Qt::Key_Right || arrowKey == Qt::Key_Down ? 1 : -1;
    const int rows = sign * (to.top() - from.top());
    if (arrowKey == Qt::Key_Left || arrowKey == Qt::Key_Right) {
        // Pairs compare by row first. For Right, from a button at left 100, top 0 to one at left
        // 0, top 20, this is (20, -100), which is more than (0, 0), so the next row follows on.
        // The button itself gives (0, 0) and drops out.
        const Distance distance(rows, sign * (to.left() - from.left()));
        return distance > Distance() ? std::optional(distance) : std::nullopt;
    }
    const int column = from.center().x();
    // 0 when the centre lies above or below `to`, else the gap to its nearer edge: centre 50 and a
    // button from 60 to 90 give 10.
    const Distance distance(rows, std::abs(column - std::clamp(column, to.left(), to.right())));
    return rows > 0 ? std::optional(distance) : std::nullopt;
}

} // namespace

void ButtonGroup::Add(QAbstractButton* button)
{
    m_buttons.append(button);
    button->installEventFilter(this);
    connect(button, &QAbstractButton::toggled, this, [this, button] {
        // The option that is switched off sends toggled too, and must not take the stop.
        if (button->isChecked())
            SetTabStop(button);
    });
}

void ButtonGroup::SetTabStop(const QAbstractButton* stop)
{
    if (!stop->isEnabled())
        stop = m_buttons.first();
    for (QAbstractButton* button : m_buttons)
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

bool ButtonGroup::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        SetTabStop(static_cast<QAbstractButton*>(watched));
    if (event->type() != QEvent::KeyPress)
        return false;

    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    if (QAbstractButton* next = Neighbour(static_cast<QAbstractButton*>(watched), key)) {
        // The focus goes first, so that the option's handler may send it elsewhere.
        next->setFocus(Qt::TabFocusReason);
        if (next->isCheckable())
            next->click();
    }
    // Swallowed even without a neighbour, or the button's own arrow handling would move the focus.
    return true;
}

QAbstractButton* ButtonGroup::Neighbour(const QAbstractButton* from, int arrowKey) const
{
    QAbstractButton* nearest = nullptr;
    Distance least;
    for (QAbstractButton* button : m_buttons) {
        const std::optional<Distance> distance = DistanceBy(arrowKey, from->geometry(), button->geometry());
        // Of two equally near buttons, the one added first wins.
        if (button->isEnabled() && distance && (!nearest || *distance < least)) {
            nearest = button;
            least = *distance;
        }
    }
    return nearest;
}
