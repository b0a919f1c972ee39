#pragma once
// A click on a value check box of the general settings list: the box has
// already switched to the half clicked; its state goes into the working
// record through the row's setting, the rows that depend on it are enabled or
// disabled, and the few settings that exclude each other are settled.
#include "settings/interaction/ClickFlagRules.h"
#include "settings/interaction/SettingsListCells.h"
#include "settings/interaction/SettingsPageHost.h"
#include "settings/builder/SettingsLayout.h"

// Returns whether the click counts as a change (the caller then refreshes the
// page and the main dialog). After a rebuild of the list it touches no cell.
bool ApplyCheckBoxClick(SettingsListCells& list, SettingsPageHost& host, const Layout& layout, int row,
                        ClickFlagRule rule);
