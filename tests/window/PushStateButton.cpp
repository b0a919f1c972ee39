/*
 * Records every requested itemState. It fills the item with kPushedColor and a sunken edge while
 * ODS_SELECTED is set, and kReleasedColor with a raised edge otherwise.
 */
#include "tests/window/PushStateButton.h"
#include "platform/afx/CDC.h"

void PushStateButton::DrawItem(LPDRAWITEMSTRUCT drawItem)
{
    drawnStates.push_back(drawItem->itemState);
    CDC* dc = CDC::FromHandle(drawItem->hDC);
    bool pushed = (drawItem->itemState & ODS_SELECTED) != 0;
    dc->FillSolidRect(&drawItem->rcItem, pushed ? kPushedColor : kReleasedColor);
    CRect edge(drawItem->rcItem);
    dc->DrawEdge(edge, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
}
