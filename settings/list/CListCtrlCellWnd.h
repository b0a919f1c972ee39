// Base window of the cells' pop-ups: a borderless top-level window that
// reports to its owning list with WM_CELL_POPUP_CLOSED. The list recognises
// it when the focus moves there.
#pragma once

#include "platform/afx/CWnd.h"

#include <memory>

class CCellCtrl;

class CListCtrlCellWnd : public CWnd
{
public:
    CListCtrlCellWnd();
    ~CListCtrlCellWnd() override;

    virtual BOOL CreatePopup(HWND list, CCellCtrl* cell) = 0;
    // Reports a cancel to the list, releases the mouse and hides. FALSE when
    // the report destroyed this window (its cell was removed meanwhile).
    BOOL CancelPopup();
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags) override;

    HWND GetOwnerList() const { return m_ownerList; }

    // The window is a cell pop-up or a child of one (its scroll bar): presses
    // aimed there belong to the pop-up.
    static bool IsCellPopupWindow(HWND window);

protected:
    // Sends the report; false when this object was deleted while the list handled it.
    bool Report(WPARAM code, LPARAM index);
    void Hide();

    HWND m_ownerList = nullptr;

private:
    // Cleared by the destructor, so that a handler still on the stack can tell.
    std::shared_ptr<bool> m_alive;
};
