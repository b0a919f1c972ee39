// The backup information list: one row per archived setting of the target
// model, built by backup_info_view and written into list 1202.
#include "backup_info_view/BackupSettingRows.h"
#include "firmware_restore/CDialogFirmwareRestore.h"
#include "resources/FirmwareRestore_rc.h"
#include "settings/builder/HidDeviceProbeProvider.h"
#include "wizard/WizardHost.h"

// Rebuilds the list's rows from ArchiveProfile for the selected sub-page and does nothing when
// there is no host. Old rows are cleared, then BuildBackupSettingRows produces the rows for the
// host's target product using HID probes. A Hide result hides the list, but its rows are still
// filled. The first pass inserts every row with ":" in column 1, and the second writes labels into
// column 0 and values into column 2.
void CDialogFirmwareRestore::FillBackupInfoList()
{
    WizardHost* host = Host();
    if (!host)
        return;
    if (BackupList.GetItemCount() > 0)
        BackupList.DeleteAllSettingRows();
    HidDeviceProbeProvider probes(*host);
    const BackupSettingRows model =
        BuildBackupSettingRows(host->TargetProduct, ArchiveProfile, SelectedKind(), &probes, UiLanguage());
    if (model.Hide)
        ShowItem(IDC_RESTORE_BACKUP_LIST, false);
    const int count = static_cast<int>(model.Rows.size());
    for (int row = 0; row < count; ++row) {
        BackupList.InsertSettingRow(row, L"");
        BackupList.SetTextItem(row, 1, LVIF_TEXT, L":", 0, 0, 0, 0);
    }
    for (int row = 0; row < count; ++row) {
        BackupList.SetTextItem(row, 0, LVIF_TEXT, model.Rows[row].Label.GetString(), 0, 0, 0, 0);
        BackupList.SetTextItem(row, 2, LVIF_TEXT, model.Rows[row].Value.GetString(), 0, 0, 0, 0);
    }
}
