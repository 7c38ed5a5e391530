// Tells the repeats of a held key from new presses, and knows which keys were pressed in the window that has the focus.
#pragma once

#include <QDeadlineTimer>
#include <QSet>

#include <optional>

class QKeyEvent;

class HeldKeys {
public:
    void NoteRelease(const QKeyEvent& release);
    // To be asked once for each press.
    bool Repeats(const QKeyEvent& press);

    void NoteNewFocus();
    void NoteNewPress(const QKeyEvent& press);
    bool WasPressedHere(const QKeyEvent& repeat) const;

private:
    struct Trace {
        explicit Trace(const QKeyEvent& event);

        QKeyCombination Keys;
        quint64 Stamp;
        QDeadlineTimer RepeatDue;
        bool BeforeTheFocus = false;
    };

    // The last release or press: on a busy machine the input method fcitx5 passes them on in either order.
    std::optional<Trace> m_last;
    // By scan code, which Shift does not change.
    QSet<quint32> m_pressedHere;
};
