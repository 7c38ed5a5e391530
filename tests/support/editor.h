// An open editor over a real settings file, with its message boxes answered.
#pragma once

#include "editor/frmevent.h"
#include "support/boxes.h"
#include "support/sandbox.h"
#include "support/user.h"

// The sandbox is the base class so that the folder, the file and Run exist before Window is built
// on Run, and outlive it.
struct Editor : Sandbox {
    explicit Editor(const QByteArray& content = {}, QDate today = testDay)
        : Sandbox(content, today)
    {
        Show(Window);
    }

    // The names of one or more controls, with blanks between them.
    void Click(const QString& names)
    {
        // The global Click has to be named with its colons, since this method hides it.
        for (const QString& name : names.split(' '))
            ::Click(Window, name);
    }

    void ClickCaption(const QString& caption)
    {
        // The ampersand that marks the shortcut is dropped, so "&Yes" is found as "Yes". The first
        // visible match is clicked.
        for (QPushButton* button : Window.findChildren<QPushButton*>()) {
            if (button->isVisible() && button->text().remove('&') == caption)
                return ::Click(button);
        }
        qFatal("no button says %s", qPrintable(caption));
    }

    void Enter(const QString& box, const QString& text)
    {
        // The click moves the focus into the box; only then do Ctrl+A and Delete empty that box
        // and the typed text land in it.
        Click(box);
        Press(Window, Qt::Key_A, Qt::ControlModifier);
        Press(Window, Qt::Key_Delete);
        Type(Window, text);
    }

    QString Text(const QString& name) const { return TextOf(Window, name); }
    QColor Color(const QString& name) const { return ColorOf(Window, name); }
    // The two boxes, as "message;days".
    QString Shown() const { return Text("ebxMessage") + ';' + Text("ebxDays"); }
    bool LooksUnsaved() const
    {
        return Text("fraMessage") == "Dorvik Message (not saved yet)" && Color("ebxMessage") == QColor(255, 255, 192);
    }
    bool LooksSaved() const { return Text("fraMessage") == "Dorvik Message" && Color("ebxMessage") == Qt::white; }

    // Declared before Window, so that boxes are answered from the moment the window is built until
    // it is destroyed.
    Boxes Asked;
    frmEvent Window{Run};
};

// In the form that Boxes::Take returns: a warning box without a beep.
inline const QString saveQuestion =
    "! Dorvikon Information: Do you want to save the changes|you made for the current day? [&Yes &No]";
