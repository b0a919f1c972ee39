// A cell with a clickable button rectangle, computed by each concrete cell in
// its Draw: a press inside it runs the cell's click operation.
#pragma once

#include "settings/list/CCellCtrl.h"

class CCellButton : public virtual CCellCtrl
{
public:
    virtual int OnClick(UINT nFlags, int x, int y) = 0;
    // Activates the cell; a press inside the button rectangle (right and bottom
    // edges outside) clicks. Returns 1: the list view processes the press too.
    int OnLButtonDown(UINT nFlags, int x, int y) override;

protected:
    RECT m_buttonRect = {};
};
