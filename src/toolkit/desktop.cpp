#include "toolkit/desktop.h"

#include "toolkit/inputguard.h"
#include "toolkit/look.h"

#include <QSessionManager>

#include <cstdio>
#include <cstdlib>

namespace {

// With no display Qt writes several warnings, then a fatal message, and aborts as soon as that has been handled.
QtMessageHandler EndWithoutDisplay(const char* failure)
{
    // Qt takes a bare function, which can capture nothing.
    static const char* untold;
    untold = failure;
    return [](QtMsgType type, const QMessageLogContext&, const QString&) {
        if (type != QtFatalMsg)
            return;
        if (untold)
            std::fprintf(stderr, "dorvikon: cannot open a display to say: %s\n", untold);
        else
            std::fputs("dorvikon: cannot open a display to show its window on\n", stderr);
        std::_Exit(EXIT_FAILURE);
    };
}

} // namespace

void Desktop::Open(const char* failure)
{
    if (m_application)
        return;

    QApplication::setDesktopSettingsAware(false);
    QApplication::setDesktopFileName(m_name);
    const QtMessageHandler usualHandler = qInstallMessageHandler(EndWithoutDisplay(failure));
    m_application.emplace(m_argumentCount, m_arguments);
    qInstallMessageHandler(usualHandler);

    // Between the reminder and the editor no window is open.
    QApplication::setQuitOnLastWindowClosed(false);
    // A restored session would start the program with a command line of Qt's, which it does not know.
    for (const auto request : {&QApplication::commitDataRequest, &QApplication::saveStateRequest})
        QObject::connect(&*m_application, request,
                         [](QSessionManager& session) { session.setRestartHint(QSessionManager::RestartNever); });
    m_application->installEventFilter(new InputGuard(&*m_application));
    ApplyLook();
}

bool Desktop::IsX11()
{
    return QApplication::platformName() == "xcb";
}
