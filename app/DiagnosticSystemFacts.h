#pragma once
// The seam through which the diagnostic log learns the date and time and the
// Windows version: the system by default, fixed facts in a test, so that the
// report does not change with the machine or the Wine version.
#include "app/DiagnosticLogText.h"
#include "platform/afx/CTime.h"

class DiagnosticSystemFacts
{
public:
    virtual ~DiagnosticSystemFacts() = default;

    virtual CTime Now();
    // The version as the kernel reports it (RtlGetVersion, which no
    // compatibility shim lowers), and the real bitness of system and program.
    virtual WindowsFacts QueryWindows();

    static DiagnosticSystemFacts& Current();
    // Installs facts (NULL restores the system's). The caller keeps ownership.
    static void Install(DiagnosticSystemFacts* facts);
};
