/*
 * Draws a push-button cell inset within its sub-item and posts a message when it is clicked. Draw
 * rebuilds m_buttonRect each time, and CCellButton::OnLButtonDown tests it, so a press only clicks
 * after a Draw. The message is posted on the press, not on the release. Press and release set
 * m_active, which picks the pressed or raised look. Without text the face shows the bitmap set by
 * SetBitmapId.
 */
#include "settings/list/CCellPushButton.h"

#include "platform/afx/CBitmap.h"
#include "platform/afx/CBrush.h"
#include "platform/afx/CDC.h"
#include "settings/list/CellStyles.h"

namespace {

// The button sits this far inside its sub-item.
constexpr int kInset = 15;

} // namespace

CCellPushButton::CCellPushButton(HWND target, UINT message, WPARAM wParam, LPARAM lParam)
    : m_target(target), m_message(message), m_wParam(wParam), m_lParam(lParam)
{
    m_style = CELL_STYLE_ALIGN_CENTER;
}

CCellPushButton* CCellPushButton::SetBitmapId(int bitmapId)
{
    m_bitmapId = bitmapId;
    return this;
}

int CCellPushButton::OnClick(UINT, int, int)
{
    // Posting queues the message for the target; a null target means no message.
    if (m_target != nullptr)
        ::PostMessageW(m_target, m_message, m_wParam, m_lParam);
    return 1;
}

int CCellPushButton::OnLButtonDown(UINT nFlags, int x, int y)
{
    m_active = 1;
    CCellButton::OnLButtonDown(nFlags, x, y);
    // Returns 0, so the list view does not process the press.
    return 0;
}

int CCellPushButton::OnLButtonUp(UINT, int, int)
{
    m_active = 0;
    // Repaints the button so it draws raised again.
    InvalidateList(&m_buttonRect, FALSE);
    return 0;
}

int CCellPushButton::GetContentWidth()
{
    // A textless button is 20 pixels wide; with text it adds the text width plus an "i" margin.
    if (m_text.IsEmpty())
        return 20;
    return 20 + TextWidth(m_text + L"i");
}

DWORD CCellPushButton::GetStyle()
{
    return 0 | m_style;
}

void CCellPushButton::Draw(CDC* dc, RECT* rect, UINT)
{
    int saved = dc->SaveDC();
    ::SetRectEmpty(&m_buttonRect);
    // Draw shrinks the caller's rectangle in place, so the original is kept for placing the
    // bitmap.
    RECT passed = *rect;
    ::InflateRect(rect, -kInset, -kInset);
    if (rect->right < rect->left || rect->bottom < rect->top)
        ::SetRectEmpty(rect);
    m_cellRect = *rect;
    bool disabled = IsDisabledLook();
    CBrush background;
    background.CreateSolidBrush(::GetSysColor(disabled ? COLOR_BTNFACE : COLOR_WINDOW));
    dc->SetTextColor(::GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    dc->SetBkMode(TRANSPARENT);
    dc->FillRect(rect, &background);
    dc->SelectObject(&m_font);
    m_buttonRect = *rect;
    // The face stops one edge width short of the right side.
    m_buttonRect.right -= ::GetSystemMetrics(SM_CXEDGE);
    if (::IsRectEmpty(&m_buttonRect))
        ::SetRectEmpty(&m_buttonRect);
    CBrush face;
    face.CreateSolidBrush(::GetSysColor(COLOR_BTNFACE));
    CBrush* oldBrush = dc->SelectObject(&face);
    // Fills the face with the button colour and outlines it in the current pen.
    dc->Rectangle(&m_buttonRect);
    dc->SelectObject(oldBrush);
    if (!m_text.IsEmpty())
        DrawCaption(dc, disabled);
    else
        DrawBitmap(dc, passed);
    dc->RestoreDC(saved);
}

// Pressed: an etched edge and the caption one border lower right; raised otherwise
// (also while a disabled button is active).
void CCellPushButton::DrawCaption(CDC* dc, bool disabled)
{
    RECT textRect = m_cellRect;
    // The pressed look needs both an active cell and an enabled look.
    if (m_active && !disabled) {
        dc->DrawEdge(&m_buttonRect, EDGE_ETCHED, BF_RECT);
        ::OffsetRect(&textRect, ::GetSystemMetrics(SM_CXBORDER), ::GetSystemMetrics(SM_CYBORDER));
    } else {
        dc->DrawEdge(&m_buttonRect, EDGE_RAISED, BF_RECT);
    }
    // The caption is centred on the inset rectangle and moves with it when pressed.
    dc->DrawText(m_text, &textRect, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_CENTER);
}

// The bitmap at its own size, (3, 2) from the sub-item's corner; white shows the background.
void CCellPushButton::DrawBitmap(CDC* dc, const RECT& cell)
{
    CBitmap bitmap;
    // If the bitmap cannot be loaded, nothing is drawn and the plain face stays.
    if (!bitmap.LoadBitmap(static_cast<UINT>(m_bitmapId & 0xFFFF)))
        return;
    SIZE size = bitmap.GetSize();
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(&bitmap);
    dc->TransparentBlt(cell.left + 3, cell.top + 2, size.cx, size.cy, &memory, 0, 0, size.cx, size.cy,
                       RGB(255, 255, 255));
    // Puts the old bitmap back before the memory context and the bitmap are destroyed.
    memory.SelectObject(old);
}
