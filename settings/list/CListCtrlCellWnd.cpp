/*
 * Gives each cell pop-up a shared liveness flag. The flag is set at construction and cleared by
 * the destructor. Report copies it before the synchronous send to the list, so afterwards the
 * pop-up can tell that the list deleted it and must touch no members. F4 cancels the pop-up.
 */
#include "settings/list/CListCtrlCellWnd.h"

#include "settings/list/CellMessages.h"

CListCtrlCellWnd::CListCtrlCellWnd() : m_alive(std::make_shared<bool>(true)) {}

CListCtrlCellWnd::~CListCtrlCellWnd()
{
    *m_alive = false;
}

bool CListCtrlCellWnd::IsCellPopupWindow(HWND window)
{
    // Climbs parents only through child windows and stops at the first top-level one.
    for (HWND hwnd = window; hwnd != nullptr; hwnd = ::GetParent(hwnd)) {
        if (dynamic_cast<CListCtrlCellWnd*>(CWnd::FromHandlePermanent(hwnd)) != nullptr)
            return true;
        if ((::GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) == 0)
            break;
    }
    return false;
}

bool CListCtrlCellWnd::Report(WPARAM code, LPARAM index)
{
    std::shared_ptr<bool> alive = m_alive;
    ::SendMessageW(m_ownerList, WM_CELL_POPUP_CLOSED, code, index);
    return *alive;
}

void CListCtrlCellWnd::Hide()
{
    ::ReleaseCapture();
    ShowWindow(SW_HIDE);
}

BOOL CListCtrlCellWnd::CancelPopup()
{
    if (!Report(CELL_POPUP_CANCELLED, 0))
        return FALSE;
    Hide();
    return TRUE;
}

void CListCtrlCellWnd::OnKeyDown(UINT key, UINT, UINT)
{
    if (key == VK_F4 && !CancelPopup())
        return;
    Default();
}
