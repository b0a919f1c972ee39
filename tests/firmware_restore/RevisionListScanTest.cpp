// The "Revisions" list scan: which lines match the connected model and the
// archived version, which languages are offered, which file is chosen.
#include <gtest/gtest.h>

#include <string>

#include "device/download/DownloadBody.h"
#include "device/download/ServerListFormat.h"
#include "firmware_restore/RevisionListScan.h"
#include "tests/device/download/HostileListPadding.h"

namespace {

// Every query is for model key "HIDV42". With the default empty firmware language, a case tests
// the fallback to the first offered language: Query(1, 1) on the English and French lines picks
// a.img.
RevisionListQuery Query(int major, int minor, const wchar_t* firmwareLanguage = L"")
{
    RevisionListQuery q;
    q.ModelKey = L"HIDV42";
    q.Archived.Major = major;
    q.Archived.Minor = minor;
    q.FirmwareLanguage = firmwareLanguage;
    return q;
}

// Flattens the offered revisions into "Language=File;" in scan order, so one string comparison
// checks the order, the languages and which file each one maps to. A scan with no offered
// revisions gives "".
std::wstring Languages(const RevisionListScan& scan)
{
    std::wstring out;
    for (const RevisionEntry& r : scan.Revisions)
        out += r.Language + L"=" + r.File + L";";
    return out;
}

// Each case gives a list, a query and all four outputs. SelectedRevision stays -1 whenever no
// language line is offered, even where a plain line sets SelectedFile ("plain.img" with -1).
TEST(RevisionListScan, ListsToSelections)
{
    struct Case
    {
        const char* Name;
        const wchar_t* List;
        RevisionListQuery Query;
        int DetailsVisible;
        const wchar_t* SelectedFile;
        const wchar_t* Revisions;
        int SelectedRevision;
    };
    // The cases show these rules. The model key must match in case ("hidv42" finds nothing), while
    // languages compare without case (ENGLISH repeats English, so b.img is dropped). The first
    // line that fails to match after the group began ends the group. A plain line of another
    // version still sets SelectedFile but leaves DetailsVisible 0.
    const Case cases[] = {
        {"language lines of the archived version", L"HIDV42:v1.1:English:a.img\nHIDV42:v1.1:French:b.img\n",
         Query(1, 1), 1, L"a.img", L"English=a.img;French=b.img;", 0},
        {"CR LF, empty lines and no final feed",
         L"\r\n\nOTHER:v1.1:English:x.img\r\n\r\nHIDV42:v1.1:English:a.img\r\n\nHIDV42:v1.1:German:c.img", Query(1, 1),
         1, L"a.img", L"English=a.img;German=c.img;", 0},
        {"CR LF with blank lines inside the group",
         L"HIDV42:v1.1:English:a.img\r\n\r\nHIDV42:v1.1:French:b.img\r\n \t\r\n\r\nHIDV42:v1.1:German:c.img\r\n\r\n",
         Query(1, 1), 1, L"a.img", L"English=a.img;French=b.img;German=c.img;", 0},
        {"CR LF blank line before a plain line of the version", L"OTHER:v1.1:o.img\r\n\r\nHIDV42:v1.1:p.img\r\n",
         Query(1, 1), 1, L"p.img", L"", -1},
        {"model differs in letter case", L"hidv42:v1.1:English:a.img\n", Query(1, 1), 0, L"", L"", -1},
        {"other models only", L"ABC:v1.1:English:a.img\nDEF:v1.1:x.img\n", Query(1, 1), 0, L"", L"", -1},
        {"another version", L"HIDV42:v1.0:English:a.img\nHIDV42:v1.2:English:b.img\n", Query(1, 1), 0, L"", L"", -1},
        {"same language twice: the first file", L"HIDV42:v1.1:English:a.img\nHIDV42:v1.1:ENGLISH:b.img\n", Query(1, 1),
         1, L"a.img", L"English=a.img;", 0},
        {"a line of another model ends the group",
         L"HIDV42:v1.1:English:a.img\nOTHER:v1.1:French:x.img\nHIDV42:v1.1:French:b.img\n", Query(1, 1), 1, L"a.img",
         L"English=a.img;", 0},
        {"a line without separators ends the group", L"HIDV42:v1.1:English:a.img\ngarbage\nHIDV42:v1.1:French:b.img\n",
         Query(1, 1), 1, L"a.img", L"English=a.img;", 0},
        {"the firmware language wins over the first",
         L"HIDV42:v1.1:English:a.img\nHIDV42:v1.1:French:b.img\nHIDV42:v1.1:German:c.img\n", Query(1, 1, L"french"), 1,
         L"b.img", L"English=a.img;French=b.img;German=c.img;", 1},
        {"plain line of the version", L"HIDV42:v1.1:plain.img\n", Query(1, 1), 1, L"plain.img", L"", -1},
        {"plain line of another version is chosen but not offered", L"HIDV42:v2.0:plain.img\n", Query(1, 1), 0,
         L"plain.img", L"", -1},
        {"file names may hold ':'", L"HIDV42:v1.1:English:C:a.img\n", Query(1, 1), 1, L"C:a.img", L"English=C:a.img;",
         0},
        {"empty list", L"", Query(1, 1), 0, L"", L"", -1},
        {"a version that does not parse", L"HIDV42:vX:English:a.img\nHIDV42::English:b.img\n", Query(0, 0), 0, L"", L"",
         -1},
    };
    for (const Case& c : cases) {
        const RevisionListScan scan = ScanRevisionList(c.List, c.Query);
        EXPECT_EQ(scan.DetailsVisible, c.DetailsVisible) << c.Name;
        EXPECT_EQ(scan.SelectedFile, c.SelectedFile) << c.Name;
        EXPECT_EQ(Languages(scan), c.Revisions) << c.Name;
        EXPECT_EQ(scan.SelectedRevision, c.SelectedRevision) << c.Name;
    }
}

// HasLatestVersion follows any line of the queried model, even one whose version (2.3) is not the
// archived 1.1. A list holding only other models leaves it false.
TEST(RevisionListScan, LatestVersionOfTheLineTaken)
{
    const RevisionListScan plain = ScanRevisionList(L"HIDV42:v2.3:p.img\n", Query(1, 1));
    EXPECT_TRUE(plain.HasLatestVersion);
    EXPECT_EQ(plain.LatestVersion.Major, 2);
    EXPECT_EQ(plain.LatestVersion.Minor, 3);
    const RevisionListScan none = ScanRevisionList(L"OTHER:v2.3:p.img\n", Query(1, 1));
    EXPECT_FALSE(none.HasLatestVersion);
}

TEST(RevisionListScan, CameraVersionsHaveFourParts)
{
    RevisionListQuery q = Query(3, 4);
    q.ModelKey = L"CAM";
    q.FourPartVersion = true;
    q.Archived.Type = 1;
    q.Archived.Build = 2;
    // a.b.c.d is type a, build b, major c, minor d.
    const RevisionListScan match = ScanRevisionList(L"CAM:v1.2.3.4:English:cam.img\n", q);
    EXPECT_EQ(match.DetailsVisible, 1);
    EXPECT_EQ(match.SelectedFile, L"cam.img");
    EXPECT_EQ(match.LatestVersion.Major, 3);
    EXPECT_EQ(match.LatestVersion.Minor, 4);
    EXPECT_EQ(match.LatestVersion.Type, 1);
    EXPECT_EQ(match.LatestVersion.Build, 2);
    EXPECT_EQ(ScanRevisionList(L"CAM:v1.3.3.4:English:cam.img\n", q).DetailsVisible, 0) << "another build";
    EXPECT_EQ(ScanRevisionList(L"CAM:v1.2:English:cam.img\n", q).DetailsVisible, 0) << "two parts only";
}

// Returns the index of the first entry whose language equals the name without regard to case, or
// -1 when none does.
TEST(RevisionListScan, FindRevisionLanguageIgnoresCase)
{
    const std::vector<RevisionEntry> revisions = {{L"a.img", L"English"}, {L"b.img", L"Japanese"}};
    EXPECT_EQ(FindRevisionLanguage(revisions, L"japanese"), 1);
    EXPECT_EQ(FindRevisionLanguage(revisions, L"ENGLISH"), 0);
    EXPECT_EQ(FindRevisionLanguage(revisions, L"Korean"), -1);
}

// The whole size a download may have, almost all of it padding: the archived
// version's lines at the very end are still found.
TEST(RevisionListScan, ReadsAListAtTheDownloadLimit)
{
    // The size assertion makes sure the padding really fills DOWNLOAD_MEMORY_LIMIT, so the scan is
    // tried on a list of the largest size a download may have.
    const std::string bytes = HostileListPadding("HIDV42:v1.1:English:a.img\nHIDV42:v1.1:French:b.img\n",
                                                 DOWNLOAD_MEMORY_LIMIT);
    ASSERT_EQ(bytes.size(), static_cast<size_t>(DOWNLOAD_MEMORY_LIMIT));
    const RevisionListScan scan =
        ScanRevisionList(DecodeServerList(bytes.data(), static_cast<int>(bytes.size())), Query(1, 1, L"French"));
    EXPECT_EQ(scan.DetailsVisible, 1);
    EXPECT_EQ(Languages(scan), L"English=a.img;French=b.img;");
    // French is the firmware language and the second offered line, so both the index (1) and the
    // file (b.img) follow it rather than the first line.
    EXPECT_EQ(scan.SelectedRevision, 1);
    EXPECT_EQ(scan.SelectedFile, L"b.img");
}

} // namespace
