/*
 * Builds the general settings list. SelectSettingsLayout walks the selection lines of every layout
 * family and returns the first line whose product codes and conditions match. BuildSettingsList
 * clears the sink and hands that layout to BuildLayoutRows, which inserts all rows, then fills
 * names, values and disable states, then labels the check boxes. Only the recognised profile's
 * firmware affects which layout is chosen; every shown value and every master value comes from the
 * working copy. Device probes run only when a condition or disable rule reaches them, so how many
 * probe calls are made depends on the walk.
 */
#include "settings/builder/SettingsListBuilder.h"

#include "settings/builder/LayoutRegistry.h"
#include "texts/SharedWords.h"

namespace {

// Firmware conditions read the recognised record; probe conditions ask the
// device now, so a probe runs only when the walk reaches its line.
bool Holds(const Condition& condition, const DeviceProfile& recognised, DeviceProbes& probes)
{
    // Only the two probe kinds ask the device; every other kind falls through to the firmware test
    // below.
    switch (condition.What) {
    case Condition::ProbeState: return probes.ProbeHidDeviceState() == condition.Value;
    case Condition::ProbeMode: return probes.ProbeHidDeviceMode() == condition.Value;
    default: break;
    }
    // The context is seeded from the major and minor numbers, then its Firmware member is set to
    // the recognised record as a whole.
    ConditionContext context = FirmwareContext(recognised.Firmware.Major, recognised.Firmware.Minor);
    context.Firmware = recognised.Firmware;
    return condition.Holds(context);
}

bool ListsCode(const SelectionLine& line, int productCode)
{
    // This is a linear scan of the line's first CodeCount codes, so a line with CodeCount 0
    // matches no product.
    for (int i = 0; i < line.CodeCount; ++i) {
        if (line.Codes[i] == productCode)
            return true;
    }
    return false;
}

CString ComboText(const ComboItems& items, int language)
{
    CString text;
    const int count = ComboItemCount(items);
    // Items are joined with a line feed between them and none after the last: items A, B and C
    // give "A\nB\nC".
    for (int k = 0; k < count; ++k) {
        if (k > 0)
            text += L"\n";
        text += ComboItemText(items, k, language);
    }
    return text;
}

void BuildValueCell(SettingsListSink& list, int row, const SettingDescriptor& setting, const DeviceProfile& working,
                    int language)
{
    if (setting.Cell == CellKind::Combo) {
        list.SetCombo(row, ComboText(setting.Items, language));
        list.SelectComboItem(row, ReadSetting(setting, working));
        return;
    }
    // ReadSetting returns 1 for enabled, which becomes "0", the first label (Enable, set by the
    // label pass); a stored 0 becomes "1".
    list.SetCheckBox(row, ReadSetting(setting, working) != 0 ? L"0" : L"1");
}

// A rule reads its master's stored value in the working copy, whether or not
// the layout shows the master as a row of its own.
void ApplyDisableRule(SettingsListSink& list, int row, const DisableRule& rule, const DeviceProfile& working,
                      DeviceProbes& probes)
{
    // With no master the stored value counts as 0, so WhenZero disables the cell and WhenNonZero
    // enables it.
    const int stored = rule.Master != nullptr ? ReadStoredValue(rule.Master->Value, working) : 0;
    switch (rule.What) {
    case DisableRule::Never: return;
    case DisableRule::WhenZero: list.DisableValueCell(row, stored == 0 ? 1 : 0); return;
    // The stored value is passed as the flag itself, so any non-zero value, not only 1, disables
    // the cell.
    case DisableRule::WhenNonZero: list.DisableValueCell(row, stored); return;
    case DisableRule::StateProbeOrWhenNonZero:
        // State 0 makes the cell follow the master, state 2 disables it, and any other state
        // leaves the cell as it was. Each test asks the device again.
        if (probes.ProbeHidDeviceState() == 0)
            list.DisableValueCell(row, stored);
        else if (probes.ProbeHidDeviceState() == 2)
            list.DisableValueCell(row, 1);
        return;
    case DisableRule::StateProbeTwice:
        // The cell is disabled only when the probe reports 2; any other state leaves it untouched.
        // The probe may be asked twice here.
        if (probes.ProbeHidDeviceState() != 0 && probes.ProbeHidDeviceState() == 2)
            list.DisableValueCell(row, 1);
        return;
    }
}

} // namespace

const Layout* SelectSettingsLayout(int productCode, const DeviceProfile& recognised, DeviceProbes& probes)
{
    // Rowless codes return before any family is walked, so they never cause a probe.
    if (IsRowlessProductCode(productCode))
        return nullptr;
    const LayoutFamilies families = AllLayoutFamilies();
    // Families and lines are tried in table order and the first full match wins, so moving a line
    // can change which layout a product gets.
    for (int f = 0; f < families.Count; ++f) {
        const LayoutFamily& family = *families.Families[f];
        for (int l = 0; l < family.LineCount; ++l) {
            const SelectionLine& line = family.Lines[l];
            // The order of the tests matters: conditions are checked only on lines that list the
            // code, and AndWhen only after When holds, so probes run no more often than needed.
            if (ListsCode(line, productCode) && Holds(line.When, recognised, probes)
                && Holds(line.AndWhen, recognised, probes))
                return line.Chosen;
        }
    }
    return nullptr;
}

void BuildSettingsList(SettingsListSink& list, const SettingsListInputs& inputs)
{
    // The list is emptied before the layout is chosen, so a null layout leaves it empty instead of
    // keeping the previous product's rows.
    if (list.RowCount() > 0)
        list.DeleteAllRows();
    const Layout* layout = SelectSettingsLayout(inputs.ProductCode, *inputs.Recognised, *inputs.Probes);
    if (layout != nullptr)
        BuildLayoutRows(list, *layout, inputs);
}

void BuildLayoutRows(SettingsListSink& list, const Layout& layout, const SettingsListInputs& inputs)
{
    const int language = inputs.Language;
    // Every row exists, with its help button, before any name or value is set.
    for (int row = 0; row < layout.RowCount; ++row) {
        // Rows are inserted at increasing indices, so row i of the layout is row i of the list.
        list.InsertRow(row);
        if (layout.Rows[row].Help)
            list.SetHelpButton(row, SETTINGS_HELP_BITMAP);
    }
    // Within a row the value comes before the disable rule: both may ask the device.
    for (int row = 0; row < layout.RowCount; ++row) {
        const RowRecipe& recipe = layout.Rows[row];
        list.SetName(row, SettingName(*recipe.Setting, language));
        BuildValueCell(list, row, *recipe.Setting, *inputs.Working, language);
        ApplyDisableRule(list, row, recipe.Disable, *inputs.Working, *inputs.Probes);
    }
    const CString enable = GetTextEnable(language);
    const CString disable = GetTextDisable(language);
    // Combo rows are skipped. The two label texts are fetched once and reused for every check-box
    // row.
    for (int row = 0; row < layout.RowCount; ++row) {
        if (layout.Rows[row].Setting->Cell != CellKind::Combo)
            list.LabelCheckBox(row, enable, disable);
    }
}
