#pragma once
// What the restore page's backup information list shows for an archive: a
// pure function of the target product code, the archived profile, the kind of
// the selected settings sub-page, the device's mode and the UI language.
#include <vector>

#include "device/model/DeviceProfile.h"
#include "platform/afx/CString.h"
#include "settings/catalogue/SettingDescriptor.h"
#include "settings/builder/DeviceProbes.h"

struct BackupSettingRow
{
    CString Label;
    CString Value;
    const SettingDescriptor* Setting = nullptr; // the catalogue setting shown, where the row has one
};

struct BackupSettingRows
{
    bool KnownModel = false; // false: the list stays empty, its visibility untouched
    bool Hide = false; // a known model on a sub-page other than Basic
    std::vector<BackupSettingRow> Rows;
};

constexpr int SUB_PAGE_KIND_BASIC = 1;

// probes may be null: the device mode then counts as a failed probe (3).
BackupSettingRows BuildBackupSettingRows(int productCode, const DeviceProfile& archived, int subPageKind,
                                        DeviceProbes* probes, int language);

// Every product code that has a layout family (in table order).
std::vector<int> BackupSettingRowCodes();
