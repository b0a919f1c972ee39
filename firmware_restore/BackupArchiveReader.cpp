/*
 * Applies a settings archive to a profile as its bytes arrive. Feed converts only complete lines
 * to wide text and passes them to ApplyText, which applies each finished line and keeps an
 * unfinished tail in PartLine. Finish converts what is left, applies the last line, clamps the FM
 * region and returns the count of stored lines. Call Feed any number of times, then Finish once.
 */
#include "firmware_restore/BackupArchiveReader.h"


#include "firmware_restore/BackupArchiveText.h"
#include "platform/afx/TextConversion.h"

BackupArchiveReader::BackupArchiveReader(DeviceProfile& profile) : Profile(profile)
{
}

void BackupArchiveReader::Feed(std::string_view bytes)
{
    if (Ended)
        return;
    // Only bytes up to the last line feed are converted: for "a=1\nb=", "a=1\n" is converted and
    // "b=" waits.
    const size_t lastFeed = bytes.rfind('\n');
    if (lastFeed == std::string_view::npos) {
        PendingBytes.append(bytes);
        return;
    }
    const std::string_view complete = bytes.substr(0, lastFeed + 1);
    if (PendingBytes.empty()) {
        afx::AnsiToWide(complete, &Text);
    } else {
        PendingBytes.append(complete);
        afx::AnsiToWide(PendingBytes, &Text);
    }
    ApplyText();
    // The tail replaces the pending bytes just converted.
    PendingBytes.assign(bytes.substr(lastFeed + 1));
}

int BackupArchiveReader::Finish()
{
    if (!Ended) {
        afx::AnsiToWide(PendingBytes, &Text);
        ApplyText();
    }
    PendingBytes.clear();
    // The last line has no line feed, so ApplyText never applies it; it is applied here.
    if (!PartLine.empty() && ApplyBackupArchiveLine(PartLine, Profile))
        ++Stored;
    PartLine.clear();
    Ended = true;
    KeepArchivedFmRegionInRange(Profile);
    return Stored;
}

// Lines as ApplyBackupArchiveText splits them; the text after the last line
// feed waits for the next piece.
void BackupArchiveReader::ApplyText()
{
    if (Ended)
        return;
    std::wstring_view rest(Text);
    const size_t zero = rest.find(L'\0');
    if (zero != std::wstring_view::npos) {
        rest = rest.substr(0, zero);
        Ended = true;
    }
    size_t start = 0;
    while (start < rest.size()) {
        // A line feed with a waiting PartLine completes that line instead of being skipped.
        if (rest[start] == L'\n' && PartLine.empty()) {
            ++start; // an empty line
            continue;
        }
        size_t feed = start;
        while (feed < rest.size() && rest[feed] != L'\n')
            ++feed; // a plain loop: lines are short, a library call per line costs more
        if (feed == rest.size())
            break;
        std::wstring_view line = rest.substr(start, feed - start);
        // Joins the tail of the earlier piece, for example "keyE" and "DR=1" become "keyEDR=1".
        if (!PartLine.empty()) {
            PartLine.append(line);
            line = PartLine;
        }
        if (!line.empty() && ApplyBackupArchiveLine(line, Profile))
            ++Stored;
        PartLine.clear();
        start = feed + 1;
    }
    if (start < rest.size())
        PartLine.append(rest.substr(start));
}
