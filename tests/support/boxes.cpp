/*
 * Notes what each message box shows and then answers it as a user would, with keys and clicks. A
 * filter on the whole application sees a box appear and queues Answer for it.
 */
#include "support/boxes.h"

#include "support/user.h"

#include <QAbstractButton>
#include <QTimer>

Boxes::Boxes()
{
    qApp->installEventFilter(this);
}

bool Boxes::eventFilter(QObject* watched, QEvent* event)
{
    // Answer has to wait for the event loop, since the box is only being shown at this point. The
    // timer belongs to the box and so dies with it.
    if (auto* box = qobject_cast<QMessageBox*>(watched); box && event->type() == QEvent::Show)
        QTimer::singleShot(0, box, [this, box] { Answer(box); });
    return false;
}

void Boxes::Answer(QMessageBox* box)
{
    AwaitActive(*box);
    const int rings = m_bell.Rings();
    // Storing the new total leaves each box only the rings since the one before: from 2 to 3 is
    // one beep.
    QString seen = QString("beep ").repeated(rings - std::exchange(m_ringsBefore, rings));
    seen += box->icon() == QMessageBox::Warning ? "! " : "";
    seen += box->windowTitle() + ": " + box->text().replace("\r\n", "|");
    QStringList buttons;
    for (const QAbstractButton* button : box->buttons())
        buttons.append(button->text());
    m_seen.append(buttons == QStringList{"OK"} ? seen : seen + " [" + buttons.join(' ') + "]");

    // Taking the reply puts Default back, so it serves a single box.
    switch (std::exchange(m_reply, Reply::Default)) {
    case Reply::Default:
        return Press(*box, Qt::Key_Return);
    case Reply::Yes:
        return Click(box->button(QMessageBox::Yes));
    case Reply::No:
        return Click(box->button(QMessageBox::No));
    case Reply::Escape:
        return Press(*box, Qt::Key_Escape);
    case Reply::CloseBox:
        return ClickCloseBox(*box);
    }
}
