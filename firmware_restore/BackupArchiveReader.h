#pragma once
// The settings archive read from its bytes as they come from the file, a
// piece at a time: each piece is converted from the ANSI code page and its
// lines applied at once, so an archive of megabytes is never held whole
// (bytes and text of a large file would cost more to allocate than to read).
#include <string>
#include <string_view>

#include "device/model/DeviceProfile.h"

class BackupArchiveReader
{
public:
    explicit BackupArchiveReader(DeviceProfile& profile);

    // The next bytes of the file; a piece may end anywhere, inside a line or
    // inside a character.
    void Feed(std::string_view bytes);

    // Applies the last line (one without a line feed) and keeps the FM region
    // in range. Returns what ApplyBackupArchiveText returns for the whole text.
    int Finish();

private:
    void ApplyText(); // Text, just converted

    DeviceProfile& Profile;
    // Bytes after the last line feed, converted once their line is complete:
    // a line feed byte is never part of a double-byte character, so the
    // conversion of the pieces is that of the whole.
    std::string PendingBytes;
    std::wstring Text; // the piece's text, its storage kept from piece to piece
    // Text after the last line feed of the converted text.
    std::wstring PartLine;
    bool Ended = false; // a zero character ends the text
    int Stored = 0;
};
