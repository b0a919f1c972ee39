/*
 * Wraps the list view. Each method fills an LVCOLUMNW, LVITEMW, RECT or hit-test structure from
 * its arguments and sends the matching LVM_ message. Several rectangle queries place their input
 * inside the output structure before sending. GetItemText retries with ever larger buffers. Item
 * data and item insertion go through the LVITEMW overloads of SetItem and InsertItem.
 */
#include "platform/afx/CListCtrl.h"
#include "platform/afx/CHeaderCtrl.h"
#include "platform/afx/CImageList.h"

#include <vector>

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(WC_LISTVIEWW, nullptr, style, rect, parent, id);
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const
{
    // A null handle means the view has no header window, so no wrapper is made.
    HWND header = reinterpret_cast<HWND>(Send(LVM_GETHEADER, 0, 0));
    return header != nullptr ? FromHandleAs<CHeaderCtrl>(header) : nullptr;
}

int CListCtrl::InsertColumn(int column, LPCWSTR heading, int format, int width, int subItem)
{
    LVCOLUMNW info = {};
    info.mask = LVCF_FMT | LVCF_TEXT;
    info.fmt = format;
    info.pszText = const_cast<LPWSTR>(heading);
    // -1 means "leave unset": the width and subitem mask bits are added only for real values.
    if (width != -1) {
        info.mask |= LVCF_WIDTH;
        info.cx = width;
    }
    if (subItem != -1) {
        info.mask |= LVCF_SUBITEM;
        info.iSubItem = subItem;
    }
    // The result is the new column's index, or -1 on failure.
    return static_cast<int>(Send(LVM_INSERTCOLUMNW, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&info)));
}

int CListCtrl::InsertItem(int index, LPCWSTR text)
{
    // Inserts text only; state, image and lParam are left at zero.
    return InsertItem(LVIF_TEXT, index, text, 0, 0, 0, 0);
}

int CListCtrl::InsertItem(UINT mask, int index, LPCWSTR text, UINT state, UINT stateMask, int image, LPARAM lParam)
{
    LVITEMW item = {};
    item.mask = mask;
    item.iItem = index;
    item.pszText = const_cast<LPWSTR>(text);
    item.state = state;
    item.stateMask = stateMask;
    item.iImage = image;
    item.lParam = lParam;
    return InsertItem(&item);
}

BOOL CListCtrl::SetItem(int index, int subItem, UINT mask, LPCWSTR text, int image, UINT state, UINT stateMask,
                        LPARAM lParam)
{
    LVITEMW item = {};
    item.mask = mask;
    item.iItem = index;
    item.iSubItem = subItem;
    item.pszText = const_cast<LPWSTR>(text);
    item.iImage = image;
    item.state = state;
    item.stateMask = stateMask;
    item.lParam = lParam;
    return SetItem(&item);
}

BOOL CListCtrl::SetItemText(int index, int subItem, LPCWSTR text)
{
    LVITEMW item = {};
    item.iSubItem = subItem;
    item.pszText = const_cast<LPWSTR>(text);
    // LVM_SETITEMTEXTW reads only iSubItem and pszText, so no mask is set.
    return static_cast<BOOL>(Send(LVM_SETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

CString CListCtrl::GetItemText(int index, int subItem) const
{
    // The control copies at most the buffer's size; grow until the text fits.
    for (size_t size = 256; size <= 65536; size *= 4) {
        std::vector<wchar_t> buffer(size, L'\0');
        LVITEMW item = {};
        item.iSubItem = subItem;
        item.pszText = buffer.data();
        item.cchTextMax = static_cast<int>(size);
        int length =
            static_cast<int>(Send(LVM_GETITEMTEXTW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
        // A length of size - 1 means the text may have been cut, so only a shorter length is taken
        // as complete.
        if (length < static_cast<int>(size) - 1)
            return CString(buffer.data());
    }
    return CString();
}

BOOL CListCtrl::SetItemData(int index, DWORD_PTR data)
{
    LVITEMW item = {};
    item.mask = LVIF_PARAM;
    item.iItem = index;
    item.lParam = static_cast<LPARAM>(data);
    return SetItem(&item);
}

DWORD_PTR CListCtrl::GetItemData(int index) const
{
    LVITEMW item = {};
    item.mask = LVIF_PARAM;
    item.iItem = index;
    // Only lParam is asked for, through the LVIF_PARAM mask; the message's own result is not
    // checked.
    Send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
    return static_cast<DWORD_PTR>(item.lParam);
}

BOOL CListCtrl::SetItemState(int index, UINT state, UINT stateMask)
{
    LVITEMW item = {};
    item.state = state;
    item.stateMask = stateMask;
    // An index of -1 applies the change to every item: SetItemState(-1, 0, LVIS_SELECTED) clears
    // the whole selection.
    return static_cast<BOOL>(Send(LVM_SETITEMSTATE, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)));
}

BOOL CListCtrl::GetItemRect(int index, LPRECT rect, UINT area) const
{
    // LVM_GETITEMRECT reads the area code (LVIR_BOUNDS, LVIR_LABEL, ...) from rect->left on input,
    // so rect must not be null.
    rect->left = static_cast<LONG>(area);
    return static_cast<BOOL>(Send(LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect)));
}

BOOL CListCtrl::GetSubItemRect(int index, int subItem, int area, RECT& rect) const
{
    // LVM_GETSUBITEMRECT takes the subitem in top and the area code in left, then overwrites the
    // whole rectangle.
    rect.top = subItem;
    rect.left = area;
    return static_cast<BOOL>(Send(LVM_GETSUBITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect)));
}

int CListCtrl::HitTest(POINT point, UINT* flags) const
{
    LVHITTESTINFO info = {};
    info.pt = point;
    // The result is -1 when no item lies under the point. info.flags tells which part of the view
    // was hit.
    int index = static_cast<int>(Send(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&info)));
    if (flags != nullptr)
        *flags = info.flags;
    return index;
}

HIMAGELIST CListCtrl::SetImageList(CImageList* images, int listType)
{
    // The result is the previously set list for that type, and null removes the list.
    return reinterpret_cast<HIMAGELIST>(
        Send(LVM_SETIMAGELIST, static_cast<WPARAM>(listType),
             reinterpret_cast<LPARAM>(images != nullptr ? images->GetSafeHandle() : nullptr)));
}

BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Owner-draw messages are tried first, as in the other controls.
    if (ReflectOwnerDraw(message, lParam, result))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, result);
}
