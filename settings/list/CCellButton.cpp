/*
 * Runs the cell's click when a left press lands in its button rectangle.
 */
#include "settings/list/CCellButton.h"

int CCellButton::OnLButtonDown(UINT nFlags, int x, int y)
{
    Activate();
    POINT point = {x, y};
    if (::PtInRect(&m_buttonRect, point))
        OnClick(nFlags, x, y);
    return 1;
}
