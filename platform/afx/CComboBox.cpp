/*
 * Creates COMBOBOX controls, copies item text into a CString and reflects owner-draw messages.
 */
#include "platform/afx/CComboBox.h"

#include <vector>

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(L"COMBOBOX", nullptr, style, rect, parent, id);
}

void CComboBox::GetLBText(int index, CString& text) const
{
    int length = GetLBTextLen(index);
    // CB_GETLBTEXTLEN returns CB_ERR, which is negative, for an index out of range, so the text
    // becomes empty.
    if (length < 0) {
        text = L"";
        return;
    }
    // The extra element holds the terminating null that CB_GETLBTEXT writes after the text.
    std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1, L'\0');
    Send(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
    text = buffer.data();
}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (ReflectOwnerDraw(message, lParam, result))
        return TRUE;
    return CWnd::OnChildNotify(message, wParam, lParam, result);
}
