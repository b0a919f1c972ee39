#pragma once
// Fills the general settings page's list for a product code: clears it,
// chooses a layout by the code, the recognised device's firmware and, for a
// few models, a live probe, then builds the rows (help buttons, names, value
// cells with their values, disabled cells, check-box labels).
#include "device/model/DeviceProfile.h"
#include "settings/builder/DeviceProbes.h"
#include "settings/builder/SettingsListSink.h"
#include "settings/builder/SettingsLayout.h"

// The help icon the help buttons show.
constexpr int SETTINGS_HELP_BITMAP = 188;

struct SettingsListInputs
{
    int ProductCode = 0; // the main dialog's target product code
    int Language = 0; // UI language index
    const DeviceProfile* Recognised = nullptr; // main record: only its firmware version is read
    const DeviceProfile* Working = nullptr; // the page's working copy: every value shown
    DeviceProbes* Probes = nullptr;
};

// The layout for the code, or nullptr (a rowless or unknown code, or no line
// holds). Asks the probes only where a tested line names them.
const Layout* SelectSettingsLayout(int productCode, const DeviceProfile& recognised, DeviceProbes& probes);

void BuildSettingsList(SettingsListSink& list, const SettingsListInputs& inputs);

// The rows of one layout on an empty list: the help-button pass, the row pass
// (name, value cell, disable rule) and the label pass.
void BuildLayoutRows(SettingsListSink& list, const Layout& layout, const SettingsListInputs& inputs);
