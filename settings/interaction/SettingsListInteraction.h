#pragma once
// The per-model half of the general settings list's clicks and pop-up
// choices: a help button opens its row's help box, a value check box writes
// its new state into the page's working record, and a combo's choice writes
// its item through the row's setting. The list control does the generic half
// (current cell, the cell's own click) before calling in.
#include "settings/interaction/SettingsListCells.h"
#include "settings/interaction/SettingsPageHost.h"

class SettingsListInteraction
{
public:
    explicit SettingsListInteraction(SettingsPageHost& host) : m_host(host) {}

    // A click at (row, column) of the hit test, -1 where it hit nothing.
    void OnClick(SettingsListCells& list, int row, int column);
    // The current cell at (row, column) took its pop-up's report: an item
    // was chosen, or the pop-up was cancelled.
    void OnPopupClosed(SettingsListCells& list, int row, int column, bool chosen);

private:
    void ShowRowHelp(int row);
    void ShowClassicHelp(int row);
    bool ChangeCheckBox(SettingsListCells& list, int row);

    SettingsPageHost& m_host;
};

constexpr int HELP_COLUMN = 0;
constexpr int VALUE_COLUMN = 2;
