/*
 * Compares each press with the last one let through, and reports it when it follows soon, nearby
 * and in a different window.
 */
#include "toolkit/doubleclick.h"

#include <QApplication>
#include <QMouseEvent>

bool DoubleClick::BeganInAnotherWindow(QObject* window, const QMouseEvent& press)
{
    const QPoint place = press.globalPosition().toPoint();
    const bool soon = press.timestamp() - m_stamp < static_cast<quint64>(QApplication::doubleClickInterval());
    const bool near = (place - m_place).manhattanLength() < QApplication::startDragDistance();
    if (soon && near && window != m_window)
        return true;

    // A reported press does not get here, so it cannot become the start of another comparison.
    m_window = window;
    m_place = place;
    m_stamp = press.timestamp();
    return false;
}
