// An edit control (read-only and number styles are ES_READONLY / ES_NUMBER).
#pragma once

#include "platform/afx/CWnd.h"

// Each inline member sends one message to m_hWnd, so the control must already exist when they are
// called.
class CEdit : public CWnd
{
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    // The start is packed in the low word and the end in the high word, so positions above 65535
    // are cut off; the overload with references gives the full values.
    DWORD GetSel() const { return static_cast<DWORD>(::SendMessageW(m_hWnd, EM_GETSEL, 0, 0)); }
    void ReplaceSel(LPCWSTR text, BOOL canUndo = FALSE);
    BOOL SetReadOnly(BOOL readOnly = TRUE)
    {
        return static_cast<BOOL>(::SendMessageW(m_hWnd, EM_SETREADONLY, readOnly, 0));
    }
    void SetLimitText(UINT maxChars) { ::SendMessageW(m_hWnd, EM_SETLIMITTEXT, maxChars, 0); }
    // Passing 0 asks the control for its largest limit rather than for no text at all.
    void LimitText(int maxChars = 0) { ::SendMessageW(m_hWnd, EM_LIMITTEXT, static_cast<WPARAM>(maxChars), 0); }
    UINT GetLimitText() const { return static_cast<UINT>(::SendMessageW(m_hWnd, EM_GETLIMITTEXT, 0, 0)); }
    int GetLineCount() const { return static_cast<int>(::SendMessageW(m_hWnd, EM_GETLINECOUNT, 0, 0)); }
    // EM_LINESCROLL takes the horizontal count in wParam and the line count in lParam, so the
    // arguments appear here in the reverse order.
    void LineScroll(int lines, int chars = 0)
    {
        ::SendMessageW(m_hWnd, EM_LINESCROLL, static_cast<WPARAM>(chars), lines);
    }
    void ScrollCaret() { ::SendMessageW(m_hWnd, EM_SCROLLCARET, 0, 0); }
    void SetMargins(UINT left, UINT right);
    // The flag is set by edits the user makes and cleared with SetModify(FALSE).
    BOOL GetModify() const { return static_cast<BOOL>(::SendMessageW(m_hWnd, EM_GETMODIFY, 0, 0)); }
    void SetModify(BOOL modified = TRUE) { ::SendMessageW(m_hWnd, EM_SETMODIFY, modified, 0); }
    void Clear() { ::SendMessageW(m_hWnd, WM_CLEAR, 0, 0); }
    void Copy() { ::SendMessageW(m_hWnd, WM_COPY, 0, 0); }
    void Cut() { ::SendMessageW(m_hWnd, WM_CUT, 0, 0); }
    void Paste() { ::SendMessageW(m_hWnd, WM_PASTE, 0, 0); }
    BOOL Undo() { return static_cast<BOOL>(::SendMessageW(m_hWnd, EM_UNDO, 0, 0)); }
};
