// Sees to it that a key or a click acts at once, and only on what the user had before their eyes.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSet>

#include <chrono>
#include <optional>

class QKeyEvent;
class QMouseEvent;
class QWidget;
class QWindow;

// Watches the whole application, message boxes included.
class InputGuard : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void StartAfreshIn(const QWidget* window);
    bool IsMeantForThisWindow(const QKeyEvent& press);
    bool FollowsAPause(const QKeyEvent& press);
    bool Repeats(const QKeyEvent& press) const;
    bool EndsDoubleClickOfAnotherWindow(QWindow* window, const QMouseEvent& press);

    // The keys that were pressed in the window that has the focus, by scan code.
    QSet<quint32> m_ownKeys;
    // Set while that window waits for a pause: when it got the focus, and the time stamp of the last key since.
    std::optional<std::chrono::steady_clock::time_point> m_waitingSince;
    std::optional<quint32> m_lastTyped;

    bool m_keyIsStray = false;
    bool m_keyRepeats = false;
    int m_lastReleasedKey = 0;
    quint64 m_lastReleaseTime = 0;

    QPointer<QObject> m_lastPressed;
    QPoint m_lastPressPlace;
    quint64 m_lastPressTime = 0;
};
