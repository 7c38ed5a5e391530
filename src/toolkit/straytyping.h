// Recognises typing that is meant for another window, when one that comes unasked has taken the focus.
#pragma once

#include <QPointer>

#include <chrono>
#include <optional>

class QKeyEvent;
class QWidget;

class StrayTyping {
public:
    void NoteNewFocus(const QWidget* window);
    // To be asked once for each press.
    bool Includes(const QObject* window, const QKeyEvent& press);

private:
    struct Moment {
        // The display's time stamp, or 0 where there is none: for the focus, and for a key that fcitx5 has passed on.
        quint32 Stamp = 0;
        std::chrono::steady_clock::time_point Noticed = std::chrono::steady_clock::now();

        std::chrono::milliseconds Until(const Moment& key) const;
    };

    bool FocusIsNew(const Moment& key) const;

    QPointer<QObject> m_unaskedWindow;
    Moment m_focusCame;
    std::optional<Moment> m_firstKey;
    // The last plain character, or the last key that followed it without a pause.
    std::optional<Moment> m_lastTyped;
};
