#pragma once
// The settings archive's text (key=value lines, as the update route writes them
// before it flashes) read back into a DeviceProfile. Portable: the restore page
// streams the file through BackupArchiveReader, which reads it line by line
// here, and the host build fuzzes it.
#include <cstdint>
#include <string_view>

#include "device/model/DeviceProfile.h"

// Applies every line of `text` to `profile`. A key the archive format does not
// know, a numbered key whose number names no slot and a line without a key are
// ignored; a later line of a key overwrites an earlier one. The FM region ends
// inside 0..5. Fields whose keys the text lacks keep what `profile` held.
// Returns the number of lines whose value was stored: 0 for a text in which
// no key is known (a file in another encoding, binary or empty).
int ApplyBackupArchiveText(const CString& text, DeviceProfile& profile);

// One line of the archive, without its line feed, applied as above; true when
// its value was stored.
bool ApplyBackupArchiveLine(std::wstring_view line, DeviceProfile& profile);

// Sets an FM region outside 0..5 to 0, as every read of an archive ends.
void KeepArchivedFmRegionInRange(DeviceProfile& profile);

// The archive's date ("%m/%d/%Y %H:%M:%S", read by position) as local time in
// seconds since 1970; 0 when the text is shorter than the pattern or a field
// lies outside its range.
std::int64_t ParseBackupArchiveDate(const CString& value);

// False for the models and firmware versions whose archive cannot be restored.
bool BackupArchiveAllowsRestore(const DeviceProfile& archived);
