/*
 * Looks up the program folder, then writes main's profile archive stamped with the current time.
 * Returns 0 without writing when the folder is missing.
 */
#include "firmware_update/page/BackupArchive.h"

#include "firmware_update/job/BackupArchiveWriter.h"
#include "platform/afx/CTime.h"
#include "wizard/ProgramFolder.h"

int WriteBackupArchive(DeviceConnection& main)
{
    CString folder;
    if (!GetProgramFolder(&folder))
        return 0;
    return WriteBackupArchiveFile(main.MainProfile, folder, main.TargetProduct, CTime::GetCurrentTime().GetTime());
}
