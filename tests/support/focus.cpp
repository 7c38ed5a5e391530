/*
 * Compares a window's X11 number with the one the server reports as focused; it needs a
 * QGuiApplication that runs on X11.
 */
#include "support/focus.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

bool HasInputFocus(unsigned long window)
{
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->display(), &focus, &revertTo);
    return focus == window;
}
