// An up-down control with its buddy window, range, position and accelerators.
#pragma once

#include "platform/afx/CWnd.h"

class CSpinButtonCtrl : public CWnd
{
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    CWnd* SetBuddy(CWnd* buddy);
    CWnd* GetBuddy() const;
    void SetRange(int lower, int upper) { ::SendMessageW(m_hWnd, UDM_SETRANGE32, static_cast<WPARAM>(lower), upper); }
    void SetRange32(int lower, int upper) { SetRange(lower, upper); }
    void GetRange(int& lower, int& upper) const;
    int SetPos(int pos) { return static_cast<int>(::SendMessageW(m_hWnd, UDM_SETPOS32, 0, pos)); }
    // The position; *error (when given) is TRUE when the buddy's text is not a number in range.
    int GetPos(BOOL* error = nullptr) const;
    BOOL SetAccel(int count, UDACCEL* accel)
    {
        return static_cast<BOOL>(
            ::SendMessageW(m_hWnd, UDM_SETACCEL, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(accel)));
    }
    UINT GetAccel(int count, UDACCEL* accel) const
    {
        return static_cast<UINT>(
            ::SendMessageW(m_hWnd, UDM_GETACCEL, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(accel)));
    }
    int SetBase(int base)
    {
        return static_cast<int>(::SendMessageW(m_hWnd, UDM_SETBASE, static_cast<WPARAM>(base), 0));
    }
};
