#pragma once
// The general settings list in memory, as the real list holds it (the
// builder tests' recording list), with the reading side the list's handling
// uses: check states, disabled cells, combo selections and whole redraws.
#include "settings/interaction/SettingsListCells.h"
#include "tests/settings/builder/RecordingList.h"

class MemoryListCells : public RecordingList<SettingsListCells>
{
public:
    int redrawAllCalls = 0;

    bool IsCheckBox(int row) const override;
    bool GetCheck(int row) const override;
    void SetCheck(int row, bool second) override;
    bool IsValueCellDisabled(int row) const override;
    int ComboSelection(int row) const override;
    void RedrawAll() override { ++redrawAllCalls; }
};
