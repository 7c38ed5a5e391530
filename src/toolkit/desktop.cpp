#include "toolkit/desktop.h"

#include "toolkit/inputguard.h"
#include "toolkit/look.h"

#include <cstdio>
#include <cstdlib>

namespace {

// With no display Qt writes several warnings, then a fatal message, and aborts as soon as that has been handled.
void EndWithoutDisplay(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg)
        return;
    std::fputs("dorvikon: cannot open a display to show its window on\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void Desktop::Open()
{
    if (m_application)
        return;

    QApplication::setDesktopSettingsAware(false);
    QApplication::setDesktopFileName(m_name);
    const QtMessageHandler usualHandler = qInstallMessageHandler(EndWithoutDisplay);
    m_application.emplace(m_argumentCount, m_arguments);
    qInstallMessageHandler(usualHandler);

    // Between the reminder and the editor no window is open.
    QApplication::setQuitOnLastWindowClosed(false);
    m_application->installEventFilter(new InputGuard(&*m_application));
    ApplyLook();
}

bool Desktop::IsX11()
{
    return QApplication::platformName() == "xcb";
}
