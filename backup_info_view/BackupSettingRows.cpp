/*
 * Turns an archived device profile into the label and value rows of the backup information list.
 * BuildBackupSettingRows finds the product code's family in the four layout tables. It then picks
 * one row layout either from the device's probed mode or from the archived firmware version.
 * MakeRow prints each row, formatting the archived value through BackupValueText or, for Item
 * rows, through the setting's combo items. BackupSettingRowCodes walks the same tables in the same
 * order.
 */
#include "backup_info_view/BackupSettingRows.h"

#include "backup_info_view/BackupInfoLayout.h"

namespace {

// Search order: the first table, and within it the first family, that lists a code wins.
const BackupFamilyTable* const kTables[] = {&kBackupLayoutsA, &kBackupLayoutsB, &kBackupLayoutsC, &kBackupLayoutsD};

const BackupFamily* FindFamily(int productCode)
{
    for (const BackupFamilyTable* table : kTables)
        for (int f = 0; f < table->Count; ++f)
            for (int c = 0; c < table->Families[f].CodeCount; ++c)
                if (table->Families[f].Codes[c] == productCode)
                    return &table->Families[f];
    return nullptr;
}

// A missing or failed probe counts as mode 3.
int DeviceMode(DeviceProbes* probes)
{
    return probes != nullptr ? probes->ProbeHidDeviceMode() : 3;
}

// mode: the device's answer, for a family chosen by it.
const BackupLayout& ChooseLayout(const BackupFamily& family, const DeviceProfile& archived, int mode)
{
    // For mode families, the first variant whose Mode4 flag equals mode == 4 wins. If none
    // matches, selection falls through to the version rule.
    if (family.ByDeviceMode) {
        const bool mode4 = mode == 4;
        for (int v = 0; v < family.VariantCount; ++v)
            if (family.Variants[v].Mode4 == mode4)
                return family.Variants[v].Layout;
    }
    // Variant 0 is the fallback and its version is never compared. Each later variant whose
    // version the archived firmware reaches overrides the choice, so the last one reached wins.
    int chosen = 0;
    for (int v = 1; v < family.VariantCount; ++v)
        if (archived.CompareFirmwareMajorMinor(family.Variants[v].Major, family.Variants[v].Minor) >= 0)
            chosen = v;
    return family.Variants[chosen].Layout;
}

BackupSettingRow MakeRow(const BackupRowSpec& spec, const DeviceProfile& archived, int language)
{
    BackupSettingRow row;
    row.Setting = spec.Setting;
    int value = 0;
    if (spec.Setting != nullptr && spec.Form == BackupValueForm::Item) {
        // As the settings list shows it: the item its combo selects, or an
        // empty cell for a value that selects none.
        row.Label = SettingName(*spec.Setting, language);
        row.Value = ComboItemText(spec.Setting->Items, ReadSetting(*spec.Setting, archived), language);
        return row;
    }
    // Descriptor rows read the stored value through the setting. Slot rows take their label from a
    // per-language table and their value from archived.Values.
    if (spec.Setting != nullptr) {
        row.Label = SettingName(*spec.Setting, language);
        value = ReadStoredValue(spec.Setting->Value, archived);
    } else {
        row.Label = spec.Label[language];
        value = archived.Values[spec.Slot];
    }
    row.Value = BackupValueText(spec.Form, value, language, spec.Bit);
    return row;
}

} // namespace

BackupSettingRows BuildBackupSettingRows(int productCode, const DeviceProfile& archived, int subPageKind,
                                        DeviceProbes* probes, int language)
{
    BackupSettingRows model;
    // Out-of-range languages fall back to 0 before any table is indexed by language.
    if (language < 0 || language >= LANGUAGE_COUNT)
        language = 0;
    const BackupFamily* family = FindFamily(productCode);
    if (family == nullptr)
        return model;
    model.KnownModel = true;
    // The device is asked on every fill, before the sub-page test, so also
    // when the list then stays hidden.
    const int mode = family->ByDeviceMode ? DeviceMode(probes) : 3;
    if (subPageKind != SUB_PAGE_KIND_BASIC) {
        model.Hide = true;
        return model;
    }
    const BackupLayout& layout = ChooseLayout(*family, archived, mode);
    for (int r = 0; r < layout.Count; ++r)
        model.Rows.push_back(MakeRow(layout.Rows[r], archived, language));
    return model;
}

std::vector<int> BackupSettingRowCodes()
{
    std::vector<int> codes;
    for (const BackupFamilyTable* table : kTables)
        for (int f = 0; f < table->Count; ++f)
            codes.insert(codes.end(), table->Families[f].Codes,
                         table->Families[f].Codes + table->Families[f].CodeCount);
    return codes;
}
