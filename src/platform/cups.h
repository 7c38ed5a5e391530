// The CUPS library, loaded when something is printed. Linked in, it would bring two dozen more libraries to every
// start.
#pragma once

#include <QLibrary>

#include <cups/cups.h>

namespace basWin32API {

// Looks up every function as the object is built. Callers must check IsLoaded before using a
// pointer, since any of them may be null.
class Cups {
public:
    bool IsLoaded() const { return m_complete; }

private:
    QFunctionPointer Resolve(const char* name)
    {
        // The first call also loads the library. A failure yields null, and m_complete then stays
        // false whatever later lookups find.
        const QFunctionPointer function = m_library.resolve(name);
        m_complete = m_complete && function;
        return function;
    }

    // This and m_complete must stay above the function pointers, whose initialisers call Resolve
    // and so use both.
    QLibrary m_library{"cups", 2};
    bool m_complete = true;

public:
// Declares a member with the function's own name and the type given in cups.h, so calls through it
// are checked like direct ones.
#define CUPS_FUNCTION(name) decltype(&::name) const name = reinterpret_cast<decltype(&::name)>(Resolve(#name))
    CUPS_FUNCTION(cupsCancelJob2);
    CUPS_FUNCTION(cupsCopyDestInfo);
    CUPS_FUNCTION(cupsCreateJob);
    CUPS_FUNCTION(cupsEncryption);
    CUPS_FUNCTION(cupsFindDestDefault);
    CUPS_FUNCTION(cupsFinishDocument);
    CUPS_FUNCTION(cupsFreeDestInfo);
    CUPS_FUNCTION(cupsFreeDests);
    CUPS_FUNCTION(cupsGetDestMediaByName);
    CUPS_FUNCTION(cupsGetDestMediaDefault);
    CUPS_FUNCTION(cupsGetNamedDest);
    CUPS_FUNCTION(cupsGetOption);
    CUPS_FUNCTION(cupsLastErrorString);
    CUPS_FUNCTION(cupsServer);
    CUPS_FUNCTION(cupsSetPasswordCB2);
    CUPS_FUNCTION(cupsStartDocument);
    CUPS_FUNCTION(cupsWriteRequestData);
    CUPS_FUNCTION(httpClose);
    CUPS_FUNCTION(httpConnect2);
    CUPS_FUNCTION(httpError);
    CUPS_FUNCTION(httpSetTimeout);
    CUPS_FUNCTION(ippGetString);
    CUPS_FUNCTION(ippPort);
#undef CUPS_FUNCTION
};

} // namespace basWin32API
