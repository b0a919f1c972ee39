#include "firmware_update/page/BackupArchive.h"

#include "firmware_update/job/SettingsArchiveWriter.h"
#include "platform/afx/CTime.h"
#include "wizard/ProgramFolder.h"

int WriteBackupArchive(DeviceConnection& main)
{
    CString folder;
    if (!GetProgramFolder(&folder))
        return 0;
    return WriteSettingsArchive(main.MainProfile, folder, main.TargetProduct, CTime::GetCurrentTime().GetTime());
}
