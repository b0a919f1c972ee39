/*
 * Routes the list view's header events to the owning CConfigListCtrl. Each HDM_LAYOUT first tells
 * the list to repaint and move its cells, and then runs the default layout. A double click on a
 * divider fits that column, and any left press hands the focus to the list.
 */
#include "settings/list/CConfigHeaderCtrl.h"

#include "settings/list/CConfigListCtrl.h"

CConfigListCtrl* CConfigHeaderCtrl::ParentList() const
{
    // Null when the parent has no permanent CConfigListCtrl object, so every caller checks the
    // result before using it.
    return dynamic_cast<CConfigListCtrl*>(CWnd::FromHandlePermanent(::GetParent(m_hWnd)));
}

LRESULT CConfigHeaderCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == HDM_LAYOUT) {
        if (CConfigListCtrl* list = ParentList())
            list->OnHeaderLayout();
        return DefWindowProc(HDM_LAYOUT, 0, lParam);
    }
    return CHeaderCtrl::WindowProc(message, wParam, lParam);
}

void CConfigHeaderCtrl::OnLButtonDblClk(UINT, CPoint point)
{
    HDHITTESTINFO hit = {};
    hit.pt = point;
    ::SendMessageW(m_hWnd, HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    CConfigListCtrl* list = ParentList();
    // A double click away from a divider, or with no list parent, gets the header's default
    // handling.
    if (list != nullptr && (hit.flags == HHT_ONDIVIDER || hit.flags == HHT_ONDIVOPEN)) {
        list->AutoFitColumn(hit.iItem);
        return;
    }
    Default();
}

void CConfigHeaderCtrl::OnLButtonDown(UINT, CPoint)
{
    if (CConfigListCtrl* list = ParentList())
        list->SetFocus();
    Default();
}
