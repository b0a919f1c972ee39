// The header of a CConfigListCtrl: a double click on a divider fits the
// column to its content, a press gives the list the focus, and every layout
// of the header moves the list's cells with it.
#pragma once

#include "platform/afx/CHeaderCtrl.h"

class CConfigListCtrl;

class CConfigHeaderCtrl : public CHeaderCtrl
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;

private:
    CConfigListCtrl* ParentList() const;
};
