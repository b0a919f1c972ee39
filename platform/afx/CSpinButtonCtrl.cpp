/*
 * Creates an up-down control, and uses the 32-bit UDM_*32 messages so range and position are not
 * limited to 16 bits. Buddy windows come back as CWnd wrappers from FromHandle.
 */
#include "platform/afx/CSpinButtonCtrl.h"

BOOL CSpinButtonCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(UPDOWN_CLASSW, nullptr, style, rect, parent, id);
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy)
{
    // UDM_SETBUDDY returns the previous buddy's handle, so this returns a wrapper for the old
    // buddy, not the new one.
    return FromHandle(reinterpret_cast<HWND>(
        ::SendMessageW(m_hWnd, UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy != nullptr ? buddy->m_hWnd : nullptr), 0)));
}

CWnd* CSpinButtonCtrl::GetBuddy() const
{
    return FromHandle(reinterpret_cast<HWND>(::SendMessageW(m_hWnd, UDM_GETBUDDY, 0, 0)));
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    ::SendMessageW(m_hWnd, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}

int CSpinButtonCtrl::GetPos(BOOL* error) const
{
    return static_cast<int>(::SendMessageW(m_hWnd, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(error)));
}
