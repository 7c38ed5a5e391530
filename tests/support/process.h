// Other processes: tools, and the built program as it is driven from outside with xdotool.
#pragma once

#include <QProcess>

struct Outcome {
    int Status; // -1 after a crash, or when it did not end
    QString Output;
    QString Errors;
};

// "NAME=value" words before the program set its environment, and "-u NAME" unsets, as with env(1).
Outcome RunTool(const QStringList& command, const QString& folder = {});

// A command under env(1) that runs beside the test, and is killed if it outlives this.
class Process {
public:
    Process(const QStringList& command, const QString& folder);
    ~Process();

    Outcome Finish(int patienceInSeconds = 30);

private:
    QProcess m_process;
};

// Waits until the focused window has a title that matches the pattern as a whole.
[[nodiscard]] bool AwaitWindow(const QString& titlePattern);
// Waits for the reminder, and then for the half second after which it takes keys.
[[nodiscard]] bool AwaitReminder();
QString Xdotool(const QStringList& arguments);
void SendKeys(const QString& keys);
// Sends the keys and waits until the window that had the focus has gone.
[[nodiscard]] bool CloseWith(const QString& keys);
// At a point of the focused window.
void SendClick(int x, int y);
// All the text in the text box that has the focus, by way of the clipboard.
QString CopyAll();

inline const QString reminderTitle = "Dorvikon (Message - Today is|Nachricht - Heute ist) .*";
inline const QString editorTitle = "Dorvikon";
