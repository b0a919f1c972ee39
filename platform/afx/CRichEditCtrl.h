// A rich-edit control of class "RICHEDIT50W" (msftedit.dll, which the
// program loads at start; AfxInitRichEdit5 does it for tests and tools).
// Link clicks reach the parent as EN_LINK notifications once ENM_LINK is in
// the event mask; GetTextRange reads the link's characters.
#pragma once

#include "platform/afx/CWnd.h"

// Loads msftedit.dll once; FALSE when it cannot be loaded.
BOOL AfxInitRichEdit5();

class CRichEditCtrl : public CWnd
{
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    DWORD SetEventMask(DWORD mask)
    {
        return static_cast<DWORD>(::SendMessageW(m_hWnd, EM_SETEVENTMASK, 0, static_cast<LPARAM>(mask)));
    }
    DWORD GetEventMask() const { return static_cast<DWORD>(::SendMessageW(m_hWnd, EM_GETEVENTMASK, 0, 0)); }
    BOOL SetAutoURLDetect(BOOL enable = TRUE) { return ::SendMessageW(m_hWnd, EM_AUTOURLDETECT, enable, 0) == 0; }
    void SetSel(long start, long end);
    void GetSel(long& start, long& end) const;
    void ReplaceSel(LPCWSTR text, BOOL canUndo = FALSE);
    BOOL SetReadOnly(BOOL readOnly = TRUE)
    {
        return static_cast<BOOL>(::SendMessageW(m_hWnd, EM_SETREADONLY, readOnly, 0));
    }
    COLORREF SetBackgroundColor(BOOL useSystemColor, COLORREF color);
    BOOL SetDefaultCharFormat(CHARFORMAT2W& format);
    BOOL SetSelectionCharFormat(CHARFORMAT2W& format);
    // Characters first to last (exclusive), as EM_GETTEXTRANGE gives them.
    CString GetTextRange(long first, long last) const;
    long GetTextLength() const { return static_cast<long>(::SendMessageW(m_hWnd, WM_GETTEXTLENGTH, 0, 0)); }
    int GetLineCount() const { return static_cast<int>(::SendMessageW(m_hWnd, EM_GETLINECOUNT, 0, 0)); }
    int GetFirstVisibleLine() const { return static_cast<int>(::SendMessageW(m_hWnd, EM_GETFIRSTVISIBLELINE, 0, 0)); }
    BOOL LineScroll(int lines, int chars = 0)
    {
        return static_cast<BOOL>(::SendMessageW(m_hWnd, EM_LINESCROLL, static_cast<WPARAM>(chars), lines));
    }
    // Replaces the whole text with RTF (8-bit) markup.
    BOOL SetRtf(const char* rtf);
};
