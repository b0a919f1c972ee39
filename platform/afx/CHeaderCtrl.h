// The header control of a list view (or a stand-alone one).
#pragma once

#include "platform/afx/CWnd.h"

// Every member sends a message to m_hWnd, so the control must exist as a window before any call.
class CHeaderCtrl : public CWnd
{
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetItemCount() const { return static_cast<int>(::SendMessageW(m_hWnd, HDM_GETITEMCOUNT, 0, 0)); }
    BOOL GetItemRect(int index, LPRECT rect) const;
    BOOL GetItem(int index, HDITEMW* item) const;
    BOOL SetItem(int index, HDITEMW* item);
    // HDM_INSERTITEMW gives the new item's index, or -1 on failure.
    int InsertItem(int index, HDITEMW* item);
    BOOL DeleteItem(int index)
    {
        return static_cast<BOOL>(::SendMessageW(m_hWnd, HDM_DELETEITEM, static_cast<WPARAM>(index), 0));
    }
    // HDM_LAYOUT fills the structure's WINDOWPOS with the size and place the header should take in
    // the given rectangle.
    BOOL Layout(HDLAYOUT* layout)
    {
        return static_cast<BOOL>(::SendMessageW(m_hWnd, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(layout)));
    }

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
