// The connection to the desktop's display, opened only when something is really to be shown.
#pragma once

#include <QApplication>

#include <optional>

class Desktop {
public:
    // Does nothing when it is open. With no display to be had it ends the process: one line on stderr, status 1.
    // That line passes on the failure, if any, that was to be shown.
    void Open(const char* failure = nullptr);

    // Whether the window system is X11, which has a bell and tells what part of a window was uncovered.
    static bool IsX11();

private:
    // Qt is not shown the real command line, from which it would take options of its own.
    char m_name[sizeof "dorvikon"] = "dorvikon";
    char* m_arguments[2] = {m_name, nullptr};
    int m_argumentCount = 1;
    std::optional<QApplication> m_application;
};
