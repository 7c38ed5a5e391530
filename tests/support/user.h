// What a user does to a window and sees of it. Input enters at the window, so hidden or covered controls miss it.
#pragma once

#include "toolkit/desktop.h"
#include "toolkit/form.h"

#include <QTest>

#define WINDOW_TEST_MAIN(Test)                                                                                         \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        Desktop desktop;                                                                                               \
        desktop.Open();                                                                                                \
        Test test;                                                                                                     \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

template <typename Control = QWidget>
Control* Find(const QWidget& window, const QString& name)
{
    auto* control = window.findChild<Control*>(name);
    if (!control)
        qFatal("there is no control %s", qPrintable(name));
    return control;
}

void AwaitActive(QWidget& window);
void Show(Form& window);

void Click(QWidget* control);
void Click(const QWidget& window, const QString& name);
void ClickCloseBox(QWidget& window);
void Press(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
// To the control that has the focus. "\n" is the Enter key.
void Type(QWidget& window, const QString& text);

// The caption or text of a control.
QString TextOf(const QWidget& window, const QString& name);
// The colour that is really drawn in a corner of its face.
QColor ColorOf(const QWidget& window, const QString& name);
QString Focused(const QWidget& window);
// The controls that the Tab key visits, from the focused one on, with blanks between their names.
QString TabOrder(QWidget& window);
// The visible controls whose caption does not fit, and text boxes that the eye or a screen reader cannot read.
QStringList Blemishes(const QWidget& window);
bool IsCentered(const QWidget& window);

// Runs `action` in the next modal window that opens. The action must close it.
void InNextModalWindow(const std::function<void(QWidget&)>& action);
