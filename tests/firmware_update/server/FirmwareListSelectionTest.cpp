// The "Firmware" list read for one model: latest version, voice-prompt
// entries, the chosen image and where the model's block ends (both presets).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/download/DownloadBody.h"
#include "device/download/ServerListFormat.h"
#include "firmware_update/server/FirmwareListSelection.h"
#include "tests/device/download/HostileListPadding.h"

namespace {

// Interface-language numbers as FirmwareListRequest.UiLanguage takes them, used by the cases
// below.
constexpr int GERMAN = 2;
constexpr int FRENCH_UI = 1;

// The defaults are English as the saved firmware language, interface 0, the interface language not
// applied to the firmware, and product 0x6460.
FirmwareListRequest Request(const wchar_t* key, const wchar_t* firmwareLanguage = L"English", int ui = 0, int apply = 0,
                            int productCode = 0x6460)
{
    FirmwareListRequest r;
    r.ModelKey = key;
    r.ProductCode = productCode;
    r.FirmwareLanguage = firmwareLanguage;
    r.UiLanguage = ui;
    r.ApplyLanguageToFirmware = apply;
    return r;
}

// Copies each revision's file into a std::wstring, so whole lists compare with EXPECT_EQ and print
// in full on failure.
std::vector<std::wstring> Files(const FirmwareListSelection& s)
{
    std::vector<std::wstring> files;
    for (const FirmwareListRevision& r : s.Revisions)
        files.push_back(static_cast<const wchar_t*>(r.File));
    return files;
}

std::vector<std::wstring> ComboTexts(const FirmwareListSelection& s)
{
    std::vector<std::wstring> texts;
    for (const FirmwareListRevision& r : s.Revisions)
        texts.push_back(static_cast<const wchar_t*>(r.ComboText));
    return texts;
}

// When the model's block is a single image without a language, Files is empty and Selection is -1.
// Selected still names that image.
struct Case
{
    const char* Name;
    const wchar_t* List;
    FirmwareListRequest Req;
    std::vector<int> Latest;
    std::vector<std::wstring> Files;
    int Selection;
    const wchar_t* Selected;
};

// Three language entries of one model at one version. Their order fixes the indices 0, 1 and 2
// that Selection expects.
const wchar_t* const THREE_LANGUAGES = L"V42:v2.3:English:V42_en.img\n"
                                       L"V42:v2.3:French:V42_fr.img\n"
                                       L"V42:v2.3:Spanish:V42_es.img\n";

TEST(FirmwareListSelection, ReadsTheModelsBlock)
{
    const std::vector<Case> cases = {
        {"single image",
         L"E86:v1.0:E86.img\nV42:v4.3:V42_v4.3.img\nE86:2\n",
         Request(L"V42"),
         {4, 3, 0, 0},
         {},
         -1,
         L"V42_v4.3.img"},
        {"number line gives the fourth part",
         L"V42:v4.3:V42.img\nV42:2\n",
         Request(L"V42"),
         {4, 3, 0, 2},
         {},
         -1,
         L"V42.img"},
        {"another model's number line stops without a fourth part",
         L"V42:v4.3:V42.img\nE86:7\nV42:9\n",
         Request(L"V42"),
         {4, 3, 0, 0},
         {},
         -1,
         L"V42.img"},
        {"number line before the block is skipped",
         L"V42:5\nV42:v4.3:V42.img\n",
         Request(L"V42"),
         {4, 3, 0, 0},
         {},
         -1,
         L"V42.img"},
        {"language line after the single image stops",
         L"V42:v4.3:V42.img\nV42:v4.4:French:V42_fr.img\n",
         Request(L"V42"),
         {4, 3, 0, 0},
         {},
         -1,
         L"V42.img"},
        {"three languages, first chosen",
         THREE_LANGUAGES,
         Request(L"V42"),
         {2, 3, 0, 0},
         {L"V42_en.img", L"V42_fr.img", L"V42_es.img"},
         0,
         L"V42_en.img"},
        {"saved preference chosen",
         THREE_LANGUAGES,
         Request(L"V42", L"French"),
         {2, 3, 0, 0},
         {L"V42_en.img", L"V42_fr.img", L"V42_es.img"},
         1,
         L"V42_fr.img"},
        {"saved preference of another case",
         THREE_LANGUAGES,
         Request(L"V42", L"sPANISH"),
         {2, 3, 0, 0},
         {L"V42_en.img", L"V42_fr.img", L"V42_es.img"},
         2,
         L"V42_es.img"},
        {"preference found in a French interface",
         THREE_LANGUAGES,
         Request(L"V42", L"Spanish", FRENCH_UI),
         {2, 3, 0, 0},
         {L"V42_en.img", L"V42_fr.img", L"V42_es.img"},
         2,
         L"V42_es.img"},
        {"interface language not offered keeps the choice",
         THREE_LANGUAGES,
         Request(L"V42", L"French", GERMAN, 1),
         {2, 3, 0, 0},
         {L"V42_en.img", L"V42_fr.img", L"V42_es.img"},
         1,
         L"V42_fr.img"},
        {"interface language wins over the preference",
         THREE_LANGUAGES,
         Request(L"V42", L"English", FRENCH_UI, 1),
         {2, 3, 0, 0},
         {L"V42_en.img", L"V42_fr.img", L"V42_es.img"},
         1,
         L"V42_fr.img"},
        {"repeated language kept once",
         L"V42:v2.3:English:a.img\nV42:v2.3:English:b.img\n",
         Request(L"V42"),
         {2, 3, 0, 0},
         {L"a.img"},
         0,
         L"a.img"},
        {"other models only",
         L"E86:v1.0:E86.img\nV42X:v9.9:x.img\nv42:v9.9:y.img\n",
         Request(L"V42"),
         {0, 0, 0, 0},
         {},
         -1,
         L""},
        {"wrong case of the key", L"v42:v9.9:English:a.img\n", Request(L"V42"), {0, 0, 0, 0}, {}, -1, L""},
        {"another model after the languages stops",
         L"V42:v2.3:English:a.img\nE86:v1:English:e.img\n"
         L"V42:v2.3:French:b.img\n",
         Request(L"V42"),
         {2, 3, 0, 0},
         {L"a.img"},
         0,
         L"a.img"},
        {"gaps of blank and CR LF lines",
         L"\r\n  \nV42:v2.3:English:a.img\r\n\r\n\nV42:v2.3:French:b.img\r\nV42:4\r\n",
         Request(L"V42"),
         {2, 3, 0, 4},
         {L"a.img", L"b.img"},
         0,
         L"a.img"},
        {"plain text line ends the block",
         L"V42:v2.3:English:a.img\nnotes\nV42:v2.3:French:b.img\n",
         Request(L"V42"),
         {2, 3, 0, 0},
         {L"a.img"},
         0,
         L"a.img"},
        {"plain text before the block is skipped",
         L"# list\nV42:v2.3:x.img\n",
         Request(L"V42"),
         {2, 3, 0, 0},
         {},
         -1,
         L"x.img"},
        {"file keeps further colons",
         L"V42:v2.3:English:sub:a.img\n",
         Request(L"V42"),
         {2, 3, 0, 0},
         {L"sub:a.img"},
         0,
         L"sub:a.img"},
        {"empty list", L"", Request(L"V42"), {0, 0, 0, 0}, {}, -1, L""},
        {"empty key matches no blank model",
         L" :v2.3:x.img\n:v1.0:English:y.img\n",
         Request(L""),
         {0, 0, 0, 0},
         {},
         -1,
         L""},
        {"malformed version", L"V42:v4:V42.img\n", Request(L"V42"), {0, 0, 0, 0}, {}, -1, L"V42.img"},
        {"version without its v", L"V42:4.3:V42.img\n", Request(L"V42"), {0, 0, 0, 0}, {}, -1, L"V42.img"},
        {"number line not a number", L"V42:v4.3:V42.img\nV42:x7\n", Request(L"V42"), {4, 3, 0, 0}, {}, -1, L"V42.img"},
        {"camera four-part version",
         L"CAM:v1.2.3.4:cam.img\n",
         Request(L"CAM", L"English", 0, 0, 0x3020),
         {3, 4, 1, 2},
         {},
         -1,
         L"cam.img"},
    };
    // Each case parses afresh. LatestVersion is a four-int array, copied into a vector so it
    // compares whole.
    for (const Case& c : cases) {
        const FirmwareListSelection s = ParseFirmwareList(c.List, c.Req);
        EXPECT_EQ(std::vector<int>(s.LatestVersion, s.LatestVersion + 4), c.Latest) << c.Name;
        EXPECT_EQ(Files(s), c.Files) << c.Name;
        EXPECT_EQ(s.ComboSelection, c.Selection) << c.Name;
        EXPECT_STREQ(static_cast<const wchar_t*>(s.SelectedFile), c.Selected) << c.Name;
    }
}

TEST(FirmwareListSelection, ComboShowsLanguagesInTheInterfaceLanguage)
{
    // With the GERMAN interface, the combo texts are the translated language names, while Language
    // keeps the list's own spelling.
    const FirmwareListSelection s = ParseFirmwareList(THREE_LANGUAGES, Request(L"V42", L"English", GERMAN));
    EXPECT_EQ(ComboTexts(s), (std::vector<std::wstring>{L"Englisch", L"Französisch", L"Spanisch"}));
    EXPECT_STREQ(static_cast<const wchar_t*>(s.Revisions[1].Language), L"French");
}

TEST(FirmwareListSelection, FindsRevisionLanguageWithoutRegardToCase)
{
    // The lookup ignores case and returns the revision's index. It returns -1 for a language that
    // is not offered and for an empty selection.
    const FirmwareListSelection s = ParseFirmwareList(THREE_LANGUAGES, Request(L"V42"));
    EXPECT_EQ(s.FindRevisionLanguage(L"english"), 0);
    EXPECT_EQ(s.FindRevisionLanguage(L"SPANISH"), 2);
    EXPECT_EQ(s.FindRevisionLanguage(L"German"), -1);
    EXPECT_EQ(FirmwareListSelection().FindRevisionLanguage(L"English"), -1);
}

// The whole size a download may have, almost all of it padding: the model's
// block at the very end is still read.
TEST(FirmwareListSelection, ReadsAListAtTheDownloadLimit)
{
    // Pads the two-language block to exactly DOWNLOAD_MEMORY_LIMIT bytes, leaving the block at the
    // end.
    const std::string bytes = HostileListPadding("V42:v2.3:English:a.img\nV42:v2.3:French:b.img\nV42:4\n",
                                                 DOWNLOAD_MEMORY_LIMIT);
    // Checks the premise: a shorter buffer would not reach the limit.
    ASSERT_EQ(bytes.size(), static_cast<size_t>(DOWNLOAD_MEMORY_LIMIT));
    const FirmwareListSelection s =
        ParseFirmwareList(DecodeServerList(bytes.data(), static_cast<int>(bytes.size())), Request(L"V42", L"French"));
    // The trailing "V42:4" still sets the fourth part, so the block was read all the way past the
    // padding.
    EXPECT_EQ(std::vector<int>(s.LatestVersion, s.LatestVersion + 4), (std::vector<int>{2, 3, 0, 4}));
    EXPECT_EQ(Files(s), (std::vector<std::wstring>{L"a.img", L"b.img"}));
    // The French preference picks index 1 of the two entries.
    EXPECT_EQ(s.ComboSelection, 1);
    EXPECT_STREQ(s.SelectedFile.GetString(), L"b.img");
}

} // namespace
