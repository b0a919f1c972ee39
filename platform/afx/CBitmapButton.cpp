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
    // A state that names the released picture draws that one (DrawItem falls
    // back to it), so it is not loaded again: pages with many help buttons
    // would otherwise load four copies of one picture per button at start.
    const auto loadOther = [released](CBitmap& bitmap, UINT id) {
        return id == 0 || id == released || bitmap.LoadBitmap(id);
    };
    BOOL all = TRUE;
    if (!loadOther(m_bitmapSel, pushed))
        all = FALSE;
    if (!loadOther(m_bitmapFocus, focused))
        all = FALSE;
    if (!loadOther(m_bitmapDisabled, disabled))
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
