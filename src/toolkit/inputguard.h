// Sees to it that a key or a click acts at once, and only on what the user had before their eyes.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

class QKeyEvent;
class QMouseEvent;
class QWindow;

// Watches the whole application, message boxes included.
class InputGuard : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool Repeats(const QKeyEvent& press) const;
    bool EndsDoubleClickOfAnotherWindow(QWindow* window, const QMouseEvent& press);

    bool m_keyRepeats = false;
    int m_lastReleasedKey = 0;
    quint64 m_lastReleaseTime = 0;

    QPointer<QObject> m_lastPressed;
    QPoint m_lastPressPlace;
    quint64 m_lastPressTime = 0;
};
