// Reads and answers the real message boxes that come up while it lives.
#pragma once

#include "support/bell.h"

#include <QMessageBox>

enum class Reply { Default, Yes, No, Escape, CloseBox };

class Boxes : public QObject {
public:
    Boxes();

    // For the next box only; the others get Enter.
    void ReplyWith(Reply reply) { m_reply = reply; }

    // The boxes since the last call, each as "beep ! Title: text [buttons]", with "|" for a line break. The beep and
    // the exclamation mark are there if the box had them, and the buttons unless there was only OK.
    QStringList Take() { return std::exchange(m_seen, {}); }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Answer(QMessageBox* box);

    Bell m_bell;
    int m_ringsBefore = 0;
    Reply m_reply = Reply::Default;
    QStringList m_seen;
};
