#include "platform/afx/CBitmapButton.h"
#include "platform/afx/CDC.h"

BOOL CBitmapButton::LoadBitmaps(UINT released, UINT pushed, UINT focused, UINT disabled)
{
    m_bitmap.DeleteObject();
    m_bitmapSel.DeleteObject();
    m_bitmapFocus.DeleteObject();
    m_bitmapDisabled.DeleteObject();
    if (!m_bitmap.LoadBitmap(released))
        return FALSE;
    BOOL all = TRUE;
    if (pushed != 0 && !m_bitmapSel.LoadBitmap(pushed))
        all = FALSE;
    if (focused != 0 && !m_bitmapFocus.LoadBitmap(focused))
        all = FALSE;
    if (disabled != 0 && !m_bitmapDisabled.LoadBitmap(disabled))
        all = FALSE;
    return all;
}

void CBitmapButton::SizeToContent()
{
    SIZE size = m_bitmap.GetSize();
    if (size.cx > 0)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    CBitmap* bitmap = &m_bitmap;
    UINT state = drawItem->itemState;
    if ((state & ODS_SELECTED) && m_bitmapSel.m_hObject != nullptr)
        bitmap = &m_bitmapSel;
    else if ((state & ODS_FOCUS) && m_bitmapFocus.m_hObject != nullptr)
        bitmap = &m_bitmapFocus;
    else if ((state & ODS_DISABLED) && m_bitmapDisabled.m_hObject != nullptr)
        bitmap = &m_bitmapDisabled;
    if (bitmap->m_hObject == nullptr)
        return;

    CDC* dc = CDC::FromHandle(drawItem->hDC);
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(bitmap);
    const RECT& rc = drawItem->rcItem;
    dc->BitBlt(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
}
