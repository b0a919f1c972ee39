/*
 * Default behaviour shared by every cell. Init stores the list window, the pointer to the list's
 * enabled flag and the text, then builds the cell font. The base input handlers do nothing and
 * return 1, so the list view handles those messages itself; OnLButtonDown also marks the cell
 * active. The helpers measure text in the cell font and invalidate the list window, but skip the
 * invalidation while the list is filling.
 */
#include "settings/list/CCellCtrl.h"

#include "settings/list/CConfigListCtrl.h"
#include "settings/list/CellStyles.h"

CCellCtrl::~CCellCtrl() = default;

void CCellCtrl::Init(HWND list, int* listEnabled, LPCWSTR text)
{
    m_listWindow = list;
    m_listEnabled = listEnabled;
    // A null text is stored as the empty text.
    m_text = text != nullptr ? text : L"";
    LOGFONTW logFont = {};
    // A negative height asks for a 12-pixel character height, not a cell height.
    logFont.lfHeight = -12;
    logFont.lfWeight = FW_BOLD;
    // Frees the font of an earlier Init, so a second Init builds a fresh one.
    m_font.DeleteObject();
    m_font.CreateFontIndirect(&logFont);
}

void CCellCtrl::Deactivate()
{
    m_active = 0;
}
void CCellCtrl::Activate()
{
    m_active = 1;
}
void CCellCtrl::OnLayoutChanged() {}
void CCellCtrl::Reposition(RECT) {}
void CCellCtrl::SetCellRect(RECT*) {}
int CCellCtrl::OnChar(UINT, UINT, UINT)
{
    return 1;
}
int CCellCtrl::OnKeyDown(UINT, UINT, UINT)
{
    return 1;
}
int CCellCtrl::OnKeyUp(UINT, UINT, UINT)
{
    return 1;
}

int CCellCtrl::OnLButtonDown(UINT, int, int)
{
    // The base press only activates the cell and leaves the press to the list view.
    Activate();
    return 1;
}

int CCellCtrl::OnLButtonUp(UINT, int, int)
{
    return 1;
}
int CCellCtrl::OnTimer(UINT_PTR)
{
    return 1;
}
int CCellCtrl::OnVScroll(UINT, UINT, CScrollBar*)
{
    return 1;
}
int CCellCtrl::OnHScroll(UINT, UINT, CScrollBar*)
{
    return 1;
}
int CCellCtrl::OnMouseWheel(UINT, short, int, int)
{
    return 1;
}
int CCellCtrl::OnMouseMove(UINT, int, int)
{
    return 1;
}
int CCellCtrl::OnRButtonDown(UINT, int, int)
{
    return 1;
}
BOOL CCellCtrl::OnCommand(WPARAM, LPARAM)
{
    return 1;
}
void CCellCtrl::OnKillFocus(CWnd*) {}
void CCellCtrl::OnSetFocus(CWnd*) {}
void CCellCtrl::OnAfterClick(UINT, int, int) {}
void CCellCtrl::OnPopupClosed(WPARAM, LPARAM) {}
void CCellCtrl::OnThemeChanged() {}

bool CCellCtrl::IsDisabledLook() const
{
    // A null enabled pointer counts as enabled, so only the style bit can gray the cell.
    return (m_listEnabled != nullptr && *m_listEnabled == 0) || (m_style & CELL_STYLE_DISABLED) != 0;
}

int CCellCtrl::TextWidth(const CString& text)
{
    // A width of 0 is returned when no device context can be obtained.
    HDC dc = ::GetDC(m_listWindow);
    if (dc == nullptr)
        return 0;
    // Selects the cell font so measured widths match the drawn text, and restores the old font
    // before releasing the context.
    HGDIOBJ old = ::SelectObject(dc, static_cast<HFONT>(m_font));
    SIZE size = {};
    ::GetTextExtentPoint32W(dc, text.GetString(), text.GetLength(), &size);
    ::SelectObject(dc, old);
    ::ReleaseDC(m_listWindow, dc);
    return size.cx;
}

void CCellCtrl::InvalidateList(const RECT* rect, BOOL erase)
{
    // A cell without a list window has nothing to invalidate.
    if (m_listWindow == nullptr)
        return;
    // While the list's redraw is off (a fill) it repaints as a whole afterwards.
    auto* list = dynamic_cast<CConfigListCtrl*>(CWnd::FromHandlePermanent(m_listWindow));
    // When no CConfigListCtrl object is attached to the handle, the list is invalidated anyway.
    if (list != nullptr && list->IsUpdating())
        return;
    ::InvalidateRect(m_listWindow, rect, erase);
}
