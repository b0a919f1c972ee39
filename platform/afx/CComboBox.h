// A combo box (the program uses drop lists).
#pragma once

#include "platform/afx/CWnd.h"

// Each member sends one CB_ message to m_hWnd and returns the control's answer, which is narrowed
// to int by Send.
class CComboBox : public CWnd
{
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Returns the new item's index, which is its sorted place in a CBS_SORT box, or CB_ERR or
    // CB_ERRSPACE.
    int AddString(LPCWSTR text) { return Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)); }
    // An index of -1 appends at the end, and no sorting applies.
    int InsertString(int index, LPCWSTR text)
    {
        return Send(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    }
    int DeleteString(UINT index) { return Send(CB_DELETESTRING, index, 0); }
    void ResetContent() { Send(CB_RESETCONTENT, 0, 0); }
    int GetCount() const { return Send(CB_GETCOUNT, 0, 0); }
    int GetCurSel() const { return Send(CB_GETCURSEL, 0, 0); }
    // Passing -1 clears the selection.
    int SetCurSel(int index) { return Send(CB_SETCURSEL, static_cast<WPARAM>(index), 0); }
    int GetLBTextLen(int index) const { return Send(CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0); }
    void GetLBText(int index, CString& text) const;
    // Searches from after startAfter, with -1 meaning from the start, and wraps round. Matching is
    // by prefix and ignores case. Returns CB_ERR when nothing matches.
    int FindString(int startAfter, LPCWSTR text) const
    {
        return Send(CB_FINDSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text));
    }
    int FindStringExact(int startAfter, LPCWSTR text) const
    {
        return Send(CB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text));
    }
    // Selects the first prefix match after startAfter and returns its index. With no match it
    // returns CB_ERR and leaves the selection as it was.
    int SelectString(int startAfter, LPCWSTR text)
    {
        return Send(CB_SELECTSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text));
    }
    // SendMessageW is called directly rather than through Send so that a pointer-sized item value
    // is not cut to int.
    DWORD_PTR GetItemData(int index) const
    {
        return static_cast<DWORD_PTR>(::SendMessageW(m_hWnd, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
    }
    int SetItemData(int index, DWORD_PTR data)
    {
        return Send(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
    }
    void ShowDropDown(BOOL show = TRUE) { Send(CB_SHOWDROPDOWN, show, 0); }
    BOOL GetDroppedState() const { return Send(CB_GETDROPPEDSTATE, 0, 0); }
    // An index of -1 sets the height of the selection field. Other indexes set the height of list
    // items.
    int SetItemHeight(int index, UINT height) { return Send(CB_SETITEMHEIGHT, static_cast<WPARAM>(index), height); }
    int GetItemHeight(int index) const { return Send(CB_GETITEMHEIGHT, static_cast<WPARAM>(index), 0); }
    BOOL LimitText(int maxChars) { return Send(CB_LIMITTEXT, static_cast<WPARAM>(maxChars), 0); }
    int SetDroppedWidth(UINT width) { return Send(CB_SETDROPPEDWIDTH, width, 0); }

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    // Narrowing the LRESULT to int suits counts, indexes and error codes.
    int Send(UINT message, WPARAM wParam, LPARAM lParam) const
    {
        return static_cast<int>(::SendMessageW(m_hWnd, message, wParam, lParam));
    }
};
