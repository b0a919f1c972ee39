#pragma once
// The settings archive written before a firmware update of a device in normal
// mode: one key=value line per setting of the device's record, CR LF line
// ends, ANSI text, in the file "IMG\<internal id>.qanrtarch" beside the
// program. The restore page reads it back.
#include <cstdint>

#include "device/model/DeviceProfile.h"
#include "platform/afx/CString.h"

constexpr int BACKUP_ARCHIVE_LINE_COUNT = 62;

// The archive's text for `profile`, archived at `archiveTime` (seconds since
// 1970, shown in local time). CR and LF are removed from text values, so no
// value can end its line early and add or change a key.
CString BuildBackupArchiveText(const DeviceProfile& profile, std::int64_t archiveTime);

// The archive's path in `programFolder` (ends in a backslash) for the model
// of targetProduct: <folder>IMG\<internal id>.qanrtarch.
CString BackupArchivePath(const CString& programFolder, int targetProduct);

// Writes the archive of `profile` for targetProduct, replacing an older one;
// the "IMG" folder is not created. 1 when the file was written and closed; 0
// when it could not be created or written. The record's archive time becomes
// `now` once the file has been created.
int WriteBackupArchiveFile(DeviceProfile& profile, const CString& programFolder, int targetProduct, std::int64_t now);
