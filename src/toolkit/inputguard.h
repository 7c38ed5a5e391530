// Sees to it that a key or a click acts at once, and only on what the user had before their eyes.
#pragma once

#include "toolkit/doubleclick.h"
#include "toolkit/heldkeys.h"
#include "toolkit/straytyping.h"

#include <QObject>

// Watches the whole application, message boxes included.
class InputGuard : public QObject {
public:
    using QObject::QObject;

private:
    enum class Key { New, Held, Stray };

    bool eventFilter(QObject* watched, QEvent* event) override;
    Key Judge(const QObject* window, const QKeyEvent& press);

    HeldKeys m_heldKeys;
    StrayTyping m_strayTyping;
    DoubleClick m_doubleClick;
    // The key that is on its way from the window to a control.
    Key m_key = Key::New;
};
