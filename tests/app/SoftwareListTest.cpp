// The server lists' line format and the "Software" list (both presets).
#include <gtest/gtest.h>

#include "device/download/DownloadBody.h"
#include "device/download/ServerListFormat.h"
#include "app/SoftwareList.h"
#include "tests/device/download/HostileListPadding.h"

namespace {

// Every line, taken by index or (rest) off the front of the remaining text.
std::vector<std::wstring> AllLines(const std::wstring& text, bool fromRest = false)
{
    std::vector<std::wstring> lines;
    std::wstring rest = text;
    size_t pos = 0;
    std::wstring line;
    // The index form moves pos through the unchanged text; the rest form shrinks rest each time.
    // Both must end having used up the whole input.
    while (fromRest ? TakeServerListLine(&rest, &line) : TakeServerListLine(text, &pos, &line))
        lines.push_back(line);
    if (fromRest)
        EXPECT_EQ(rest, L"");
    else
        EXPECT_EQ(pos, text.size());
    return lines;
}

TEST(ServerListFormat, LinesEndAtLineFeeds)
{
    struct Case
    {
        const char* Name;
        const wchar_t* Text;
        std::vector<std::wstring> Lines;
    };
    // Lines end only at a line feed, so a CR stays in its line. Empty lines between feeds are
    // skipped and not returned: "\n\na\n\nb\n" gives only "a" and "b", and text made only of feeds
    // gives no lines at all.
    const std::vector<Case> cases = {
        {"CR LF keeps the CR", L"a\r\nb\r\n", {L"a\r", L"b\r"}},
        {"last line without end", L"a\nb", {L"a", L"b"}},
        {"empty lines dropped", L"\n\na\n\nb\n", {L"a", L"b"}},
        {"lone line feed ends", L"\n", {}},
        {"feeds only", L"\n\n\n", {}},
        {"line between feeds", L"\n\nab\n\n", {L"ab"}},
        {"empty", L"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AllLines(c.Text), c.Lines) << c.Name;
        // Each case goes through both readers, so the two forms must give the same lines.
        EXPECT_EQ(AllLines(c.Text, true), c.Lines) << c.Name << ", off the front";
    }
}

TEST(ServerListFormat, FieldsSplitFromTheLeft)
{
    struct Case
    {
        const char* Name;
        const wchar_t* Line;
        int Max;
        std::vector<std::wstring> Fields;
    };
    // Splitting stops after Max separators: "A:B:C:D:E" with 3 gives four fields, with "D:E" kept
    // whole. Blanks and the closing CR are trimmed from each field. A colon at the start, or an
    // empty field, ends the split there: ":x:y" stays one field, and "Key::file" gives "Key" and
    // ":file".
    const std::vector<Case> cases = {
        {"two separators", L" Key : v1.2 : Setup.exe \r", 2, {L"Key", L"v1.2", L"Setup.exe"}},
        {"rest keeps further colons", L"Key:v1.2:C:\\x:y", 2, {L"Key", L"v1.2", L"C:\\x:y"}},
        {"three separators", L"A:B:C:D:E", 3, {L"A", L"B", L"C", L"D:E"}},
        {"one separator", L"Key: 3", 2, {L"Key", L"3"}},
        {"no colon", L"plain text", 2, {L"plain text"}},
        {"colon first ends", L":x:y", 2, {L":x:y"}},
        {"empty field ends", L"Key::file", 2, {L"Key", L":file"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitServerListFields(c.Line, c.Max), c.Fields) << c.Name;
}

TEST(SoftwareList, OffersWhatTheKeySays)
{
    struct Case
    {
        const char* Name;
        const wchar_t* Text;
        int Major, Minor, Build;
        const wchar_t* File;
        int Newer;
    };
    // When no version line for the key is read, as for empty text, another product only, or the
    // key in other case, the entry stays at 1.1 build 0, and that is not newer. The same 1.1 with
    // build 1 is newer. A build line counts only right after or right before the version line, and
    // only the first version line is used.
    const Case cases[] = {
        {"version only", L"VelacorDeviceManagerForWindows:v1.2:Setup.exe\n", 1, 2, 0, L"Setup.exe", 1},
        {"build after", L"VelacorDeviceManagerForWindows:v1.2:Setup.exe\r\nVelacorDeviceManagerForWindows:3\r\n", 1, 2,
         3, L"Setup.exe", 1},
        {"CR LF blank line before the build",
         L"VelacorDeviceManagerForWindows:v1.2:Setup.exe\r\n\r\nVelacorDeviceManagerForWindows:3\r\n", 1, 2, 3,
         L"Setup.exe", 1},
        {"blank lines like empty ones", L"VelacorDeviceManagerForWindows:v1.1:S.exe\n \t\nVelacorDeviceManagerForWindows:2\n", 1,
         1, 2, L"S.exe", 1},
        {"build before", L"VelacorDeviceManagerForWindows:4\nVelacorDeviceManagerForWindows:v1.1:S.exe\n", 1, 1, 4,
         L"S.exe", 1},
        {"same version", L"VelacorDeviceManagerForWindows:v1.1:S.exe\n", 1, 1, 0, L"S.exe", 0},
        {"same version build 1", L"VelacorDeviceManagerForWindows:v1.1:S.exe\nVelacorDeviceManagerForWindows:1\n", 1, 1,
         1, L"S.exe", 1},
        {"no letter loses a digit", L"VelacorDeviceManagerForWindows:12:S.exe\n", 0, 0, 0, L"S.exe", 0},
        {"key in other case", L"velacordevicemanagerforwindows:v9.0:S.exe\n", 1, 1, 0, L"S.exe", 0},
        {"other products first", L"Other:v7.0:Other.exe\nVelacorDeviceManagerForWindows:v2.0:Mine.exe\n", 2, 0, 0,
         L"Mine.exe", 1},
        {"scan ends after the line after",
         L"VelacorDeviceManagerForWindows:v1.2:A.exe\nnoise\n"
         L"VelacorDeviceManagerForWindows:5\n",
         1, 2, 0, L"A.exe", 1},
        {"first version line counts",
         L"VelacorDeviceManagerForWindows:v1.3:A.exe\n"
         L"VelacorDeviceManagerForWindows:v3.0:B.exe\n",
         1, 3, 0, L"A.exe", 1},
        {"build not a number", L"VelacorDeviceManagerForWindows:v1.1:A.exe\nVelacorDeviceManagerForWindows:x\n", 1, 1,
         0, L"A.exe", 0},
        {"no key", L"Other:v7.0:Other.exe\n", 1, 1, 0, L"Other.exe", 0},
        {"empty", L"", 1, 1, 0, L"", 0},
        {"older major", L"VelacorDeviceManagerForWindows:v0.9:A.exe\n", 0, 9, 0, L"A.exe", 0},
    };
    for (const Case& c : cases) {
        const SoftwareListEntry e = ParseSoftwareList(c.Text);
        EXPECT_EQ(e.Major, c.Major) << c.Name;
        EXPECT_EQ(e.Minor, c.Minor) << c.Name;
        EXPECT_EQ(e.Build, c.Build) << c.Name;
        EXPECT_EQ(e.InstallerFile, std::wstring(c.File)) << c.Name;
        // Newer is compared as an int, so IsNewerManagerVersion must give exactly 0 or 1.
        EXPECT_EQ(IsNewerManagerVersion(e.Major, e.Minor, e.Build), c.Newer) << c.Name;
    }
}

// The whole size a download may have, almost all of it padding: the key's
// lines at the very end are still found.
TEST(SoftwareList, ReadsAListAtTheDownloadLimit)
{
    // The padding puts the key's two lines at the end of a list that fills the download limit.
    const std::string bytes = HostileListPadding(
        "VelacorDeviceManagerForWindows:v1.2:Setup.exe\nVelacorDeviceManagerForWindows:3\n", DOWNLOAD_MEMORY_LIMIT);
    // Without exactly the limit's size, the test would not reach the case it is named for.
    ASSERT_EQ(bytes.size(), static_cast<size_t>(DOWNLOAD_MEMORY_LIMIT));
    const SoftwareListEntry e = ParseSoftwareList(DecodeServerList(bytes.data(), static_cast<int>(bytes.size())));
    EXPECT_EQ(e.Major, 1);
    EXPECT_EQ(e.Minor, 2);
    EXPECT_EQ(e.Build, 3);
    EXPECT_EQ(e.InstallerFile, L"Setup.exe");
}

TEST(SoftwareList, DecodesTheFetchedBytes)
{
    const char bytes[] = "VelacorDeviceManagerForWindows:v1.2:Setup.exe\n";
    // Only the given count of bytes is decoded, so 10 gives the first ten characters. A null
    // pointer or a negative length gives empty text.
    EXPECT_EQ(DecodeServerList(bytes, 10), L"VelacorDev");
    EXPECT_EQ(DecodeServerList(nullptr, 5), L"");
    EXPECT_EQ(DecodeServerList(bytes, -1), L"");
}

} // namespace
