/*
 * Wraps a rich-edit control of MSFTEDIT_CLASS. That class exists only once the library loaded by
 * AfxInitRichEdit5 is in the process, so Create fails before it. The other members pass selection
 * ranges, character formats and text through EM_ messages with the structures those messages
 * expect.
 */
#include "platform/afx/CRichEditCtrl.h"

#include "platform/afx/SystemLibrary.h"

#include <vector>

// From the system folder only, never a DLL of that name beside the program.
BOOL AfxInitRichEdit5()
{
    // The function-local static loads the library once per process, on the first call; later calls
    // only report whether that load worked.
    static const SystemLibrary library(L"msftedit.dll");
    return library.IsLoaded();
}

BOOL CRichEditCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create(MSFTEDIT_CLASS, nullptr, style, rect, parent, id);
}

void CRichEditCtrl::SetSel(long start, long end)
{
    CHARRANGE range = {start, end};
    ::SendMessageW(m_hWnd, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

void CRichEditCtrl::GetSel(long& start, long& end) const
{
    CHARRANGE range = {0, 0};
    ::SendMessageW(m_hWnd, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    start = range.cpMin;
    end = range.cpMax;
}

void CRichEditCtrl::ReplaceSel(LPCWSTR text, BOOL canUndo)
{
    ::SendMessageW(m_hWnd, EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text));
}

COLORREF CRichEditCtrl::SetBackgroundColor(BOOL useSystemColor, COLORREF color)
{
    return static_cast<COLORREF>(::SendMessageW(m_hWnd, EM_SETBKGNDCOLOR, useSystemColor, color));
}

BOOL CRichEditCtrl::SetDefaultCharFormat(CHARFORMAT2W& format)
{
    // cbSize is set here so callers need not; the control reads it to know it has a CHARFORMAT2W.
    format.cbSize = sizeof(CHARFORMAT2W);
    return static_cast<BOOL>(::SendMessageW(m_hWnd, EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format)));
}

BOOL CRichEditCtrl::SetSelectionCharFormat(CHARFORMAT2W& format)
{
    format.cbSize = sizeof(CHARFORMAT2W);
    return static_cast<BOOL>(
        ::SendMessageW(m_hWnd, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format)));
}

CString CRichEditCtrl::GetTextRange(long first, long last) const
{
    if (last < first)
        return CString();
    // EM_GETTEXTRANGE writes last - first characters plus a terminator, hence one extra slot: 10
    // to 15 needs 6. first == last gives an empty string.
    std::vector<wchar_t> buffer(static_cast<size_t>(last - first) + 1, L'\0');
    TEXTRANGEW range = {{first, last}, buffer.data()};
    ::SendMessageW(m_hWnd, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&range));
    return CString(buffer.data());
}

BOOL CRichEditCtrl::SetRtf(const char* rtf)
{
    // ST_DEFAULT replaces the whole text. CP_ACP makes the control read the bytes in the ANSI code
    // page, and it recognises RTF by the markup's header.
    SETTEXTEX options = {ST_DEFAULT, CP_ACP};
    return static_cast<BOOL>(
        ::SendMessageW(m_hWnd, EM_SETTEXTEX, reinterpret_cast<WPARAM>(&options), reinterpret_cast<LPARAM>(rtf)));
}
