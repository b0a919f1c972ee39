/*
 * Wraps a tooltip popup whose tools are whole windows. ToolInfo builds the one TTTOOLINFOW that
 * AddTool, DelTool, UpdateTipText and GetToolText all send, so each call names a tool the same
 * way. Mouse messages reach the control only through RelayEvent.
 */
#include "platform/afx/CToolTipCtrl.h"

BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style)
{
    return CreateEx(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | style, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, parent != nullptr ? parent->m_hWnd : nullptr, nullptr);
}

TTTOOLINFOW CToolTipCtrl::ToolInfo(CWnd* tool, LPCWSTR text) const
{
    TTTOOLINFOW info = {};
    // The older structure size: common controls 5 (programs without a
    // version-6 manifest) refuse the newer, larger one.
    info.cbSize = TTTOOLINFOW_V2_SIZE;
    info.uFlags = TTF_IDISHWND;
    // A tool is named by its parent plus its own handle, and a window without a parent stands as
    // its own; DelTool and UpdateTipText find the tool only because they rebuild the same pair.
    info.hwnd = tool != nullptr ? ::GetParent(tool->m_hWnd) : nullptr;
    if (info.hwnd == nullptr && tool != nullptr)
        info.hwnd = tool->m_hWnd;
    info.uId = reinterpret_cast<UINT_PTR>(tool != nullptr ? tool->m_hWnd : nullptr);
    info.lpszText = const_cast<LPWSTR>(text);
    return info;
}

BOOL CToolTipCtrl::AddTool(CWnd* tool, LPCWSTR text)
{
    if (tool == nullptr)
        return FALSE;
    TTTOOLINFOW info = ToolInfo(tool, text);
    return static_cast<BOOL>(::SendMessageW(m_hWnd, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::DelTool(CWnd* tool)
{
    TTTOOLINFOW info = ToolInfo(tool, nullptr);
    ::SendMessageW(m_hWnd, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::UpdateTipText(LPCWSTR text, CWnd* tool)
{
    TTTOOLINFOW info = ToolInfo(tool, text);
    ::SendMessageW(m_hWnd, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}

CString CToolTipCtrl::GetToolText(CWnd* tool) const
{
    // The text is copied into this zeroed buffer, whose size in characters goes as wParam, so a
    // failed read gives an empty string.
    wchar_t buffer[1024] = {};
    TTTOOLINFOW info = ToolInfo(tool, buffer);
    ::SendMessageW(m_hWnd, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&info));
    return CString(buffer);
}

void CToolTipCtrl::RelayEvent(MSG* msg)
{
    if (m_hWnd != nullptr)
        ::SendMessageW(m_hWnd, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg));
}
