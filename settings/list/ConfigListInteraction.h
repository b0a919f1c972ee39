// What the owner of a settings list does after the list's own handling of a
// click or of a pop-up's report (help boxes, writing values into a settings
// record). The hook may rebuild the whole list: the list touches no cell
// after calling it, and cells removed meanwhile are deleted only once the
// list's handler has returned.
#pragma once

class CConfigListCtrl;

class ConfigListInteraction
{
public:
    virtual ~ConfigListInteraction() = default;
    // A left press at the sub-item (row, column) of the hit test (-1 when none).
    virtual void OnListClicked(CConfigListCtrl& list, int row, int column) = 0;
    // The current cell at (row, column) took a pop-up's report: an item was
    // chosen, or (chosen false) the pop-up was cancelled.
    virtual void OnListPopupClosed(CConfigListCtrl& list, int row, int column, bool chosen) = 0;
};
