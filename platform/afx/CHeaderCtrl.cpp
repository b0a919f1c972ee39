/*
 * Wraps the common header control. Each item method forwards its index and structure pointer as
 * the matching HDM_ message to m_hWnd and casts the result.
 */
#include "platform/afx/CHeaderCtrl.h"

BOOL CHeaderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    // WC_HEADERW is the common-controls class; the control is created without window text.
    return CWnd::Create(WC_HEADERW, nullptr, style, rect, parent, id);
}

BOOL CHeaderCtrl::GetItemRect(int index, LPRECT rect) const
{
    return static_cast<BOOL>(
        ::SendMessageW(m_hWnd, HDM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}

BOOL CHeaderCtrl::GetItem(int index, HDITEMW* item) const
{
    return static_cast<BOOL>(
        ::SendMessageW(m_hWnd, HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

BOOL CHeaderCtrl::SetItem(int index, HDITEMW* item)
{
    return static_cast<BOOL>(
        ::SendMessageW(m_hWnd, HDM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

int CHeaderCtrl::InsertItem(int index, HDITEMW* item)
{
    return static_cast<int>(
        ::SendMessageW(m_hWnd, HDM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(item)));
}

BOOL CHeaderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // When ReflectOwnerDraw reports the message as handled, TRUE ends dispatch here; anything else
    // goes on to CWnd::OnChildNotify.
    if (ReflectOwnerDraw(message, lParam, result))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, result);
}
