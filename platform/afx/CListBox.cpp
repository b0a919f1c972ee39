/*
 * Sends list box messages to m_hWnd. GetText sizes its buffer from LB_GETTEXTLEN, and
 * ItemFromPoint unpacks the two halves of the result.
 */
#include "platform/afx/CListBox.h"

#include <vector>

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(L"LISTBOX", nullptr, style, rect, parent, id);
}

void CListBox::GetText(int index, CString& text) const
{
    int length = GetTextLen(index);
    // A bad index gives a negative length (LB_ERR), which becomes empty text.
    if (length < 0) {
        text = L"";
        return;
    }
    std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1, L'\0');
    Send(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    text = buffer.data();
}

UINT CListBox::ItemFromPoint(POINT point, BOOL& outside) const
{
    // MAKELPARAM keeps only 16 bits of each coordinate. The low word of the result is the item
    // index; a nonzero high word means the point lies outside every item.
    DWORD result = static_cast<DWORD>(::SendMessageW(m_hWnd, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y)));
    outside = HIWORD(result) != 0;
    return LOWORD(result);
}

BOOL CListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (ReflectOwnerDraw(message, lParam, result))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, result);
}
