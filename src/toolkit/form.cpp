/*
 * Builds a window from its border style, shows it, and turns its closing into a signal. ShowModal
 * blocks the other windows, shows the form through ShowModeless and then waits in a local event
 * loop until Unloaded comes. Unload, Escape and the close box all lead to closeEvent, which asks
 * MayUnload first.
 */
#include "toolkit/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

// QDialog is not the base: its Enter presses some default button, and it places itself.
Form::Form(Border border, Escape escape)
    : m_border(border)
    , m_escape(escape)
{
    // CustomizeWindowHint drops the default title bar buttons, so only those named here appear.
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowCloseButtonHint;
    if (border == Border::SizableWithMinimize)
        flags |= Qt::WindowMinimizeButtonHint;
    else if (border == Border::FixedDialog)
        flags |= Qt::Dialog;
    else if (border == Border::FixedTool)
        flags |= Qt::Tool;
    setWindowFlags(flags);
}

void Form::ShowModeless()
{
    // This freezes the present size, so the design must have been applied before.
    if (m_border == Border::FixedDialog || m_border == Border::FixedTool)
        setFixedSize(size());
    show();
    activateWindow();
}

void Form::ShowModal()
{
    setWindowModality(Qt::ApplicationModal);
    // Or the window that this one blocks could be raised over it.
    if (const QWidget* blocked = QApplication::activeWindow(); blocked && blocked->isVisible()) {
        // Until the native window exists, windowHandle() is null.
        create();
        windowHandle()->setTransientParent(blocked->windowHandle());
    }
    ShowModeless();
    WaitUntilUnloaded();
}

void Form::WaitUntilUnloaded()
{
    QEventLoop loop;
    connect(this, &Form::Unloaded, &loop, &QEventLoop::quit);
    // A window closed before this call has already sent its signal, and the loop would never end.
    if (isVisible())
        loop.exec();
}

void Form::CenterOnScreen()
{
    const QWidget* inUse = QApplication::activeWindow();
    const QRect screenArea = (inUse ? inUse->screen() : screen())->geometry();
    // On a screen that starts at 1920 and is 1920 wide, a form 500 wide has 1420 to spare and goes
    // to 1920 + 710 = 2630.
    const QSize room = screenArea.size() - size();
    setGeometry({screenArea.topLeft() + QPoint(room.width() / 2, room.height() / 2), size()});
}

void Form::closeEvent(QCloseEvent* event)
{
    event->setAccepted(MayUnload());
    // A refused close sends nothing, so a waiting ShowModal goes on waiting.
    if (event->isAccepted())
        emit Unloaded();
}

void Form::keyPressEvent(QKeyEvent* event)
{
    auto* focusedButton = qobject_cast<QPushButton*>(focusWidget());
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && focusedButton)
        focusedButton->click();
    else if (event->key() == Qt::Key_Escape && m_escape == Escape::Closes)
        Unload();
    else
        QWidget::keyPressEvent(event);
}
