/*
 * Counts bell events on an X connection of its own, asking the server for them through the XKB
 * extension.
 */
#include "support/bell.h"

#include <X11/XKBlib.h>

Bell::Bell()
    : m_display(XOpenDisplay(nullptr))
{
    XkbSelectEvents(m_display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    XSync(m_display, False);
}

Bell::~Bell()
{
    XCloseDisplay(m_display);
}

int Bell::Rings()
{
    // The round trip brings in the events of rings the server has already handled, before XPending
    // looks at the queue.
    XSync(m_display, False);
    while (XPending(m_display)) {
        XkbEvent event;
        XNextEvent(m_display, &event.core);
        // Extension events are numbered above the core ones, and only for them does xkb_type mean
        // anything.
        m_rings += event.type >= LASTEvent && event.any.xkb_type == XkbBellNotify;
    }
    return m_rings;
}
