// Shows the wait cursor for the lifetime of the object.
#pragma once

#include "platform/afx/AfxWinIncludes.h"

class CWaitCursor
{
public:
    CWaitCursor() { m_previous = ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT)); }
    ~CWaitCursor() { ::SetCursor(m_previous); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    // Shows the wait cursor again (after a message box replaced it).
    void Restore() { ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT)); }

private:
    HCURSOR m_previous = nullptr;
};
