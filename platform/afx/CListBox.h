// A list box.
#pragma once

#include "platform/afx/CWnd.h"

// Nearly every inline member sends one LB_ message through Send, which narrows the result to int,
// so LB_ERR (-1) reaches the caller as the failure value.
class CListBox : public CWnd
{
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int AddString(LPCWSTR text) { return Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)); }
    int InsertString(int index, LPCWSTR text)
    {
        return Send(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    }
    // The return value is the number of items left, or LB_ERR for a bad index.
    int DeleteString(UINT index) { return Send(LB_DELETESTRING, index, 0); }
    void ResetContent() { Send(LB_RESETCONTENT, 0, 0); }
    int GetCount() const { return Send(LB_GETCOUNT, 0, 0); }
    int GetCurSel() const { return Send(LB_GETCURSEL, 0, 0); }
    // An index of -1 clears the selection; this applies to single-selection boxes.
    int SetCurSel(int index) { return Send(LB_SETCURSEL, static_cast<WPARAM>(index), 0); }
    int GetSel(int index) const { return Send(LB_GETSEL, static_cast<WPARAM>(index), 0); }
    // LB_SETSEL takes the flag in wParam and the index in lParam, the reverse of the other
    // messages. An index of -1 applies to every item.
    int SetSel(int index, BOOL select = TRUE) { return Send(LB_SETSEL, select, index); }
    int GetTextLen(int index) const { return Send(LB_GETTEXTLEN, static_cast<WPARAM>(index), 0); }
    void GetText(int index, CString& text) const;
    // A startAfter of -1 searches the whole list from the top; otherwise the search wraps past the
    // end back to the start.
    int FindStringExact(int startAfter, LPCWSTR text) const
    {
        return Send(LB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text));
    }
    int SelectString(int startAfter, LPCWSTR text)
    {
        return Send(LB_SELECTSTRING, static_cast<WPARAM>(startAfter), reinterpret_cast<LPARAM>(text));
    }
    DWORD_PTR GetItemData(int index) const
    {
        // Calls SendMessageW directly instead of Send so pointer-sized item data is not cut to
        // int.
        return static_cast<DWORD_PTR>(::SendMessageW(m_hWnd, LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
    }
    int SetItemData(int index, DWORD_PTR data)
    {
        return Send(LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
    }
    int GetTopIndex() const { return Send(LB_GETTOPINDEX, 0, 0); }
    int SetTopIndex(int index) { return Send(LB_SETTOPINDEX, static_cast<WPARAM>(index), 0); }
    int GetItemRect(int index, LPRECT rect) const
    {
        return Send(LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect));
    }
    int SetItemHeight(int index, UINT height)
    {
        // Only the low 16 bits of height reach the control.
        return Send(LB_SETITEMHEIGHT, static_cast<WPARAM>(index), MAKELPARAM(height, 0));
    }
    int GetItemHeight(int index) const { return Send(LB_GETITEMHEIGHT, static_cast<WPARAM>(index), 0); }
    // The item nearest to a client point; outside is TRUE when the point lies outside every item.
    UINT ItemFromPoint(POINT point, BOOL& outside) const;

    // Lets the control handle its own owner-draw messages before the CWnd default.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    // The cast keeps only the low 32 bits of the LRESULT, which is enough for counts, indexes and
    // LB_ERR.
    int Send(UINT message, WPARAM wParam, LPARAM lParam) const
    {
        return static_cast<int>(::SendMessageW(m_hWnd, message, wParam, lParam));
    }
};
