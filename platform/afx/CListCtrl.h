// A list view (the program uses report views, some owner-drawn with fixed
// row height: DrawItem and MeasureItem are reflected to the object).
#pragma once

#include "platform/afx/CWnd.h"

// CListCtrl.h refers to CHeaderCtrl only through pointers, so a forward declaration is enough
// here.
class CHeaderCtrl;
class CImageList;

// Every inline member is one synchronous SendMessageW to the list view through Send, with the
// LRESULT cast to the type that message defines. No state is kept here besides the inherited
// m_hWnd.
class CListCtrl : public CWnd
{
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int GetItemCount() const { return static_cast<int>(Send(LVM_GETITEMCOUNT, 0, 0)); }
    CHeaderCtrl* GetHeaderCtrl() const;
    // A zero wParam makes LVM_SETEXTENDEDLISTVIEWSTYLE apply every bit of style, so this replaces
    // the whole extended style rather than adding to it; read GetExtendedStyle first to change
    // single bits. Returns the previous styles.
    DWORD SetExtendedStyle(DWORD style)
    {
        return static_cast<DWORD>(Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style)));
    }
    DWORD GetExtendedStyle() const { return static_cast<DWORD>(Send(LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0)); }

    int InsertColumn(int column, LPCWSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    BOOL DeleteColumn(int column) { return static_cast<BOOL>(Send(LVM_DELETECOLUMN, static_cast<WPARAM>(column), 0)); }
    BOOL SetColumnWidth(int column, int width)
    {
        // The width travels in the low word of lParam, so it must fit in 16 bits.
        return static_cast<BOOL>(Send(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), MAKELPARAM(width, 0)));
    }
    int GetColumnWidth(int column) const
    {
        return static_cast<int>(Send(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
    }
    // The caller sets info->mask, and for the heading also pszText and cchTextMax, before the
    // call; the control fills only the requested fields.
    BOOL GetColumn(int column, LVCOLUMNW* info) const
    {
        return static_cast<BOOL>(Send(LVM_GETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(info)));
    }
    BOOL SetColumn(int column, const LVCOLUMNW* info)
    {
        return static_cast<BOOL>(Send(LVM_SETCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(info)));
    }

    // Returns the new item's index, which can differ from iItem in a sorted list, or -1 on
    // failure.
    int InsertItem(const LVITEMW* item)
    {
        return static_cast<int>(Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(item)));
    }
    int InsertItem(int index, LPCWSTR text);
    int InsertItem(UINT mask, int index, LPCWSTR text, UINT state, UINT stateMask, int image, LPARAM lParam);
    BOOL SetItem(const LVITEMW* item)
    {
        return static_cast<BOOL>(Send(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(item)));
    }
    BOOL SetItem(int index, int subItem, UINT mask, LPCWSTR text, int image, UINT state, UINT stateMask, LPARAM lParam);
    BOOL SetItemText(int index, int subItem, LPCWSTR text);
    CString GetItemText(int index, int subItem) const;
    BOOL SetItemData(int index, DWORD_PTR data);
    DWORD_PTR GetItemData(int index) const;
    BOOL SetItemState(int index, UINT state, UINT stateMask);
    // Only the bits in stateMask come back, e.g. LVIS_SELECTED alone to test whether a row is
    // selected.
    UINT GetItemState(int index, UINT stateMask) const
    {
        return static_cast<UINT>(Send(LVM_GETITEMSTATE, static_cast<WPARAM>(index), static_cast<LPARAM>(stateMask)));
    }
    // Items after index move up by one, so remove several items from the highest index down.
    BOOL DeleteItem(int index) { return static_cast<BOOL>(Send(LVM_DELETEITEM, static_cast<WPARAM>(index), 0)); }
    BOOL DeleteAllItems() { return static_cast<BOOL>(Send(LVM_DELETEALLITEMS, 0, 0)); }
    // start -1 searches from the first item, and flags such as LVNI_SELECTED choose what matches.
    // -1 comes back when nothing is left, which ends a loop that passes each result back as start.
    int GetNextItem(int start, int flags) const
    {
        return static_cast<int>(Send(LVM_GETNEXTITEM, static_cast<WPARAM>(start), MAKELPARAM(flags, 0)));
    }
    UINT GetSelectedCount() const { return static_cast<UINT>(Send(LVM_GETSELECTEDCOUNT, 0, 0)); }

    // area: LVIR_BOUNDS, LVIR_ICON, LVIR_LABEL.
    BOOL GetItemRect(int index, LPRECT rect, UINT area) const;
    BOOL GetSubItemRect(int index, int subItem, int area, RECT& rect) const;
    int HitTest(POINT point, UINT* flags = nullptr) const;
    // The caller fills info->pt in client coordinates. The control sets iItem, iSubItem and flags,
    // and returns the item index or -1 when the point is on no item.
    int SubItemHitTest(LPLVHITTESTINFO info)
    {
        return static_cast<int>(Send(LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(info)));
    }
    BOOL EnsureVisible(int index, BOOL partialOk)
    {
        return static_cast<BOOL>(Send(LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), partialOk));
    }
    int GetTopIndex() const { return static_cast<int>(Send(LVM_GETTOPINDEX, 0, 0)); }
    int GetCountPerPage() const { return static_cast<int>(Send(LVM_GETCOUNTPERPAGE, 0, 0)); }
    // In report view the vertical amount is rounded to whole rows.
    BOOL Scroll(SIZE size) { return static_cast<BOOL>(Send(LVM_SCROLL, static_cast<WPARAM>(size.cx), size.cy)); }
    BOOL RedrawItems(int first, int last)
    {
        // Only invalidates rows first to last; they are repainted at the next WM_PAINT.
        return static_cast<BOOL>(Send(LVM_REDRAWITEMS, static_cast<WPARAM>(first), last));
    }
    BOOL SetBkColor(COLORREF color) { return static_cast<BOOL>(Send(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(color))); }
    BOOL SetTextColor(COLORREF color)
    {
        return static_cast<BOOL>(Send(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(color)));
    }
    BOOL SetTextBkColor(COLORREF color)
    {
        return static_cast<BOOL>(Send(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(color)));
    }
    // listType: LVSIL_NORMAL, LVSIL_SMALL or LVSIL_STATE. Returns the previous list's handle.
    HIMAGELIST SetImageList(CImageList* images, int listType);

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    // SendMessageW returns only after the control has handled the message, so structures passed by
    // pointer are filled when the wrapper returns.
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) const
    {
        return ::SendMessageW(m_hWnd, message, wParam, lParam);
    }
};
