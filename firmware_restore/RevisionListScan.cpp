/*
 * Walks the server's revision list line by line, looking for the connected model's archived
 * firmware. A line with two separators names one image for a version. A line with three names an
 * image per voice-prompt language. Matching language lines are gathered into Revisions, and the
 * first of them is selected unless a later one equals the firmware's language. Once a match has
 * been found, the first line that does not continue the group stops the scan.
 */
#include "firmware_restore/RevisionListScan.h"

#include "device/download/ServerListFormat.h"
#include "device/model/VersionCompare.h"
#include "platform/afx/CString.h"

namespace {

bool EqualNoCase(const std::wstring& a, const std::wstring& b)
{
    return CString(a.c_str()).CompareNoCase(b.c_str()) == 0;
}

// The version field after its leading 'v'; false when it does not parse.
bool ParseListVersion(const std::wstring& field, bool fourPart, VersionQuad* version)
{
    // Drops the first character, taken to be the 'v', so "v2.10" is parsed as "2.10". An empty
    // field parses from empty text.
    const CString text(field.empty() ? L"" : field.c_str() + 1);
    if (!fourPart)
        return ParseVersion2(text, &version->Major, &version->Minor) != 0;
    // a.b.c.d of the camera is type a, build b, major c, minor d.
    return ParseVersion4(text, &version->Type, &version->Build, &version->Major, &version->Minor) != 0;
}

bool SameMajorMinor(const VersionQuad& a, const VersionQuad& b)
{
    return a.Major == b.Major && a.Minor == b.Minor;
}

// Major and minor must be equal. For four-part versions the type and build must also equal the
// archived ones.
bool VersionMatches(const VersionQuad& listed, const RevisionListQuery& query)
{
    if (!SameMajorMinor(listed, query.Archived))
        return false;
    return !query.FourPartVersion || (listed.Type == query.Archived.Type && listed.Build == query.Archived.Build);
}

void AddRevision(RevisionListScan& scan, const std::wstring& language, const std::wstring& file)
{
    scan.Revisions.push_back({file, language});
}

// A language line of the model and the archived version.
void TakeLanguageLine(RevisionListScan& scan, bool& found, const VersionQuad& version, const std::wstring& language,
                      const std::wstring& file, const RevisionListQuery& query)
{
    if (FindRevisionLanguage(scan.Revisions, language) >= 0)
        return; // the first line of a language wins
    AddRevision(scan, language, file);
    // Index of the entry just appended, used below as the selection.
    const int added = static_cast<int>(scan.Revisions.size()) - 1;
    // The first matching line sets the latest version and selects index 0. A later line takes the
    // selection only when its language equals the firmware's language, ignoring case. Example:
    // English, German and French lines with firmware language German end with SelectedRevision 1.
    if (!found) {
        found = true;
        scan.DetailsVisible = 1;
        scan.Ended = 1;
        scan.HasLatestVersion = true;
        scan.LatestVersion = version;
        scan.SelectedRevision = 0;
        scan.SelectedFile = file;
    } else if (EqualNoCase(language, query.FirmwareLanguage)) {
        scan.SelectedRevision = added;
        scan.SelectedFile = file;
    }
}

} // namespace

// Returns the first index whose language matches, so duplicates are never reached.
int FindRevisionLanguage(const std::vector<RevisionEntry>& revisions, const std::wstring& language)
{
    for (size_t i = 0; i < revisions.size(); ++i) {
        if (EqualNoCase(revisions[i].Language, language))
            return static_cast<int>(i);
    }
    return -1;
}

RevisionListScan ScanRevisionList(const std::wstring& list, const RevisionListQuery& query)
{
    RevisionListScan scan;
    bool found = false;
    size_t pos = 0;
    std::wstring line;
    while (TakeServerListLine(list, &pos, &line)) {
        // A line of nothing but blanks (the CR of an empty CR LF line among
        // them) is a gap, like an empty line, and ends no group.
        if (TrimServerListField(line).empty())
            continue;
        const std::vector<std::wstring> fields = SplitServerListFields(line, 3);
        const size_t separators = fields.size() - 1;
        // A line with fewer than two separators is not an entry. After a group has been found,
        // such a line ends the scan.
        if (separators < 2) {
            if (found)
                break;
            continue;
        }
        const bool sameModel = fields[0] == query.ModelKey;
        VersionQuad version;
        const bool parsed = ParseListVersion(fields[1], query.FourPartVersion, &version);
        // A plain line that follows a found group ends the scan. Before that, each plain line of
        // the model overwrites the latest version and file. Only a major.minor match stops the
        // scan there, even for four-part versions: archived 3.2 with "id:v3.2:file" stops with
        // DetailsVisible 1.
        if (separators == 2) {
            if (found) {
                scan.DetailsVisible = 1;
                scan.Ended = 1;
                break;
            }
            if (!sameModel)
                continue;
            scan.HasLatestVersion = parsed;
            scan.LatestVersion = version;
            scan.SelectedFile = fields[2];
            if (parsed && SameMajorMinor(query.Archived, version)) {
                scan.DetailsVisible = 1;
                scan.Ended = 1;
                break;
            }
            continue;
        }
        // A language line of another model, with an unparsed version or with a different version,
        // ends a found group; before a match it is skipped.
        if (!sameModel || !parsed || !VersionMatches(version, query)) {
            if (found)
                break;
            continue;
        }
        TakeLanguageLine(scan, found, version, fields[2], fields[3], query);
    }
    return scan;
}
