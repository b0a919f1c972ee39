/*
 * Builds the rows of a backup information list for one product from an archived device profile.
 * The product code is looked up across the layout tables. One layout of its family is picked by
 * probed device mode or by archived firmware version, and each row spec becomes a localized label
 * and value text. Unknown products give an empty model, and known products on a non-basic sub-page
 * are only marked hidden.
 */
#include "backup_info_view/BackupInfoList.h"

#include "backup_info_view/BackupInfoLayout.h"

namespace {

const BackupFamilyTable* const kTables[] = {&kBackupLayoutsA, &kBackupLayoutsD};

// Tables are scanned in order, then families in order, and the first family listing the code wins,
// so a duplicated code resolves to the earlier entry.
const BackupFamily* FindFamily(int productCode)
{
    for (const BackupFamilyTable* table : kTables)
        for (int f = 0; f < table->Count; ++f)
            for (int c = 0; c < table->Families[f].CodeCount; ++c)
                if (table->Families[f].Codes[c] == productCode)
                    return &table->Families[f];
    return nullptr;
}

const BackupLayout& ChooseLayout(const BackupFamily& family, const DeviceProfile& archived, IDeviceProbes* probes)
{
    if (family.ByDeviceMode) {
        const bool mode4 = probes != nullptr && probes->ProbeHidDeviceMode() == 4;
        for (int v = 0; v < family.VariantCount; ++v)
            if (family.Variants[v].Mode4 == mode4)
                return family.Variants[v].Layout;
    }
    // Variant 0 is the fallback and its version is never compared. Of the later variants, the last
    // one whose version the archive reaches wins, so variants must be listed in rising version
    // order.
    int chosen = 0;
    for (int v = 1; v < family.VariantCount; ++v)
        if (archived.CompareFirmwareMajorMinor(family.Variants[v].Major, family.Variants[v].Minor) >= 0)
            chosen = v;
    return family.Variants[chosen].Layout;
}

BackupInfoRow MakeRow(const BackupRowSpec& spec, const DeviceProfile& archived, int language)
{
    BackupInfoRow row;
    int value = 0;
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

BackupInfoListModel BuildBackupInfoList(int productCode, const DeviceProfile& archived, int subPageKind,
                                        IDeviceProbes* probes, int language)
{
    BackupInfoListModel model;
    if (language < 0 || language >= LANGUAGE_COUNT)
        language = 0;
    const BackupFamily* family = FindFamily(productCode);
    if (family == nullptr)
        return model;
    model.KnownModel = true;
    if (subPageKind != SUB_PAGE_KIND_BASIC) {
        model.Hide = true;
        return model;
    }
    const BackupLayout& layout = ChooseLayout(*family, archived, probes);
    for (int r = 0; r < layout.Count; ++r)
        model.Rows.push_back(MakeRow(layout.Rows[r], archived, language));
    return model;
}
