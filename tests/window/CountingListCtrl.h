// Owner-drawn report list for the test: fixed row height from MeasureItem,
// rows drawn through the reflected DrawItem are remembered.
#pragma once

#include "platform/afx/CDC.h"
#include "platform/afx/CListCtrl.h"

#include <vector>

class CountingListCtrl : public CListCtrl
{
public:
    static constexpr UINT kRowHeight = 23;

    void MeasureItem(LPMEASUREITEMSTRUCT measureItem) override
    {
        ++measureCalls;
        measureItem->itemHeight = kRowHeight;
    }

    void DrawItem(LPDRAWITEMSTRUCT drawItem) override
    {
        drawnRows.push_back(drawItem->itemID);
        CDC* dc = CDC::FromHandle(drawItem->hDC);
        dc->FillSolidRect(&drawItem->rcItem, RGB(255, 255, 255));
        CRect cell;
        GetSubItemRect(static_cast<int>(drawItem->itemID), 1, LVIR_LABEL, cell);
        dc->DrawText(GetItemText(static_cast<int>(drawItem->itemID), 1), cell,
                     DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
    }

    int measureCalls = 0;
    std::vector<UINT> drawnRows;
};
