// Recognises a double click whose first half has put another window under the pointer.
#pragma once

#include <QPoint>
#include <QPointer>

class QMouseEvent;

class DoubleClick {
public:
    // To be asked once for each press.
    bool BeganInAnotherWindow(QObject* window, const QMouseEvent& press);

private:
    // Those of the last press that was let through.
    QPointer<QObject> m_window;
    QPoint m_place;
    quint64 m_stamp = 0;
};
