// Main dialog: the configuration file, read at start-up and written at close.
#include "app/CUpdaterDlg.h"

#include "app/ConfigurationFile.h"
#include "wizard/ProgramFolder.h"
#include "resources/MainDialog_rc.h"

void CUpdaterDlg::LoadConfig()
{
    ResetSharedState();
    HWND progress = Item(IDC_MAIN_PROGRESS);
    ::SendMessageW(progress, PBM_SETRANGE32, 0, 100);
    ::SendMessageW(progress, PBM_SETSTEP, 1, 0);
    ::SendMessageW(progress, PBM_SETPOS, 0, 0);
    ShowItem(IDC_MAIN_PROGRESS, false);
    ShowItem(IDC_MAIN_PROGRESS_NUMBER, false);
    ShowItem(IDC_MAIN_PERCENT_SIGN, false);

    CString folder;
    if (!GetProgramFolder(&folder))
        return;
    ConfigurationValues values;
    values.FirmwareLanguage = FirmwareLanguage;
    // A missing or unreadable file leaves the start values, silently.
    if (!ReadConfigurationFile(ConfigurationFilePath(folder), &values))
        return;
    UiLanguage = values.UiLanguage;
    ApplyLanguageToFirmware = values.ApplyLanguageToFirmware;
    TargetProduct = values.TargetProduct;
    FirmwareLanguage = values.FirmwareLanguage;
    CurrentPath = values.CurrentPath;
}

int CUpdaterDlg::SaveConfig()
{
    if (Busy || SubPageListOpen)
        return 0;
    CloseHidHandles();
    CString folder;
    if (!GetProgramFolder(&folder))
        return 1;
    ConfigurationValues values;
    values.UiLanguage = UiLanguage;
    values.ApplyLanguageToFirmware = ApplyLanguageToFirmware;
    values.TargetProduct = TargetProduct;
    values.FirmwareLanguage = FirmwareLanguage;
    values.CurrentPath = CurrentPath;
    // Closing goes on whether or not the file could be written.
    WriteConfigurationFile(ConfigurationFilePath(folder), values);
    return 1;
}
