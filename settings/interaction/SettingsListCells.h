#pragma once
// The general settings list as its click and choice handling sees it: the
// builder's operations (to set a row's cells again) plus reading and changing
// the value cells of column 2. The program's list is ConfigListCells; the host
// tests keep the cells in memory.
#include "settings/builder/SettingsListSink.h"

class SettingsListCells : public SettingsListSink
{
public:
    // Whether the value cell of the row is a check box.
    virtual bool IsCheckBox(int row) const = 0;
    // True while a check box shows its second half ("Disable"); false for any other cell.
    virtual bool GetCheck(int row) const = 0;
    // Shows the second half (true) or the first, without a redraw of its own.
    virtual void SetCheck(int row, bool second) = 0;
    virtual bool IsValueCellDisabled(int row) const = 0;
    // The selected index of a combo value cell; -1 without a selection or a combo.
    virtual int ComboSelection(int row) const = 0;
    // Redraws the whole list (with erasing).
    virtual void RedrawAll() = 0;
};
