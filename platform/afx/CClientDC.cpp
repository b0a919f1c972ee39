/*
 * Holds a window's DC from GetDC until destruction. A null window means the screen's DC.
 */
#include "platform/afx/CClientDC.h"
#include "platform/afx/CWnd.h"

CClientDC::CClientDC(CWnd* wnd) : m_hWnd(wnd != nullptr ? wnd->m_hWnd : nullptr)
{
    Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC()
{
    ::ReleaseDC(m_hWnd, Detach());
}
