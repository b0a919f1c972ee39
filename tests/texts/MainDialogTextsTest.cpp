/*
 * Tests main-dialog texts that are assembled from key names, step names, captions and the maker's
 * web site. English is checked word for word, and each language 0 to 12 is checked for the pieces
 * it must contain. The fixture holds the language that the main dialog would pass down, and each
 * test sets it with UseLanguage before calling the text functions. The hold texts also take a
 * product code, which picks the keys they name.
 */
#include "texts/Captions.h"
#include "texts/KeyNames.h"
#include "texts/MainDialogTexts.h"
#include "texts/MakerInfo.h"
#include "texts/SharedWords.h"
#include "texts/StepTexts.h"

#include <gtest/gtest.h>

namespace {

// The language the main dialog would pass down.
class MainDialogTexts : public ::testing::Test
{
protected:
    void UseLanguage(int lang) { Language = lang; }
    // Starts at English (0) until a test calls UseLanguage.
    int Language = 0;
};

struct HoldCase
{
    const char* name;
    int product;
    const wchar_t* one;
    const wchar_t* two;
};

TEST_F(MainDialogTexts, HoldTextsNameTheKeysOfTheTargetModel)
{
    // Product codes that differ pick the one-key and the two-key wording separately: 0x5560 names
    // the [-] Button alone but falls back to Jog Dial and Phone Button for two keys. Code 0 and
    // unknown codes give the Phone Button wordings.
    const HoldCase cases[] = {
        {"no device", 0, L"Phone Button", L"Jog Dial and Phone Button"},
        {"center group", 0x4D20, L"Center Button", L"Center Button and [+] Button"},
        {"minus group", 0x2010, L"[-] Button", L"[+] Button and [-] Button"},
        {"last minus code", 0x6210, L"[-] Button", L"[+] Button and [-] Button"},
        {"0x4040", 0x4040, L"[L] Button", L"[L] Button and [R] Button"},
        {"0x5210", 0x5210, L"Pairing Button", L"PTT Button and Pairing Button"},
        {"0x5560 differs", 0x5560, L"[-] Button", L"Jog Dial and Phone Button"},
        {"0x5562 differs", 0x5562, L"[-] Button", L"Jog Dial and Phone Button"},
        {"0x5520 differs", 0x5520, L"[-] Button", L"Center Button and [+] Button"},
        {"0x6114 differs", 0x6114, L"[-] Button", L"Center Button and [+] Button"},
        {"unknown code", 0x6461, L"Phone Button", L"Jog Dial and Phone Button"},
    };
    UseLanguage(0);
    for (const HoldCase& c : cases) {
        EXPECT_EQ(L"Press and hold the " + CString(c.one) + L" until this message disappears.",
                  GetTextHoldButton(c.product, Language))
            << c.name;
        EXPECT_EQ(L"Press and hold the " + CString(c.two) + L" until this message disappears.",
                  GetTextHoldTwoButtons(c.product, Language))
            << c.name;
    }
}

TEST_F(MainDialogTexts, HoldTextsUseTheUiLanguagesKeyNames)
{
    UseLanguage(1);
    EXPECT_EQ(CString(L"Maintenez la pression sur le Bouton Téléphone jusqu'à ce que ce message disparaisse."),
              GetTextHoldButton(0, Language));
    UseLanguage(10);
    // Finnish (10) wraps the bracketed key letters in its own words and adds its "-painike"
    // suffix.
    EXPECT_NE(-1, GetTextHoldTwoButtons(0x4040, Language).Find(L"[Vasen] -painike ja [Oikea] -painike"));
    for (int lang = 0; lang < 13; ++lang) {
        UseLanguage(lang);
        const CString two = GetTextHoldTwoButtons(0x5210, Language);
        const int first = two.Find(GetKeyNamePttButton(lang));
        const int second = two.Find(GetKeyNamePairingButton(lang));
        ASSERT_NE(-1, first) << lang;
        // The PTT key must appear before the Pairing key in every language, not merely both be
        // present.
        EXPECT_LT(first, second) << "keys in order, " << lang;
    }
}

TEST_F(MainDialogTexts, LanguageOutsideOneToTwelveGivesEnglish)
{
    // 0 is English anyway; -1, 13 and 100 must fall back to it instead of failing.
    for (int outside : {0, -1, 13, 100}) {
        UseLanguage(outside);
        EXPECT_EQ(CString(L"About..."), GetCaptionAbout(Language)) << outside;
        EXPECT_EQ(CString(L"Close"), GetCaptionClose(Language)) << outside;
        EXPECT_EQ(CString(L"Press and hold the Phone Button until this message disappears."),
                  GetTextHoldButton(0, Language))
            << outside;
    }
    // The Dutch Online Help caption is spelt like the English one, so this is the Dutch table
    // entry and not the fallback.
    UseLanguage(7);
    EXPECT_EQ(CString(L"Online Help"), GetCaptionOnlineHelp(Language));
    UseLanguage(2);
    EXPECT_EQ(CString(L"Diagnoseprotokoll"), GetCaptionDiagnosticLog(Language));
}

TEST_F(MainDialogTexts, BackupFailureNoticeIsFilledInTheUiLanguage)
{
    UseLanguage(0);
    // The English notice is pinned word for word, including the web address and the bracketed OK
    // caption.
    EXPECT_EQ(CString(L"Creating a backup file for FIRMWARE RESTORE has failed. For FIRMWARE RESTORE, "
                      L"download the previous firmware file from https://www.velacor.example, and "
                      L"update the file manually using the Device Manager's FIRMWARE UPDATE. To "
                      L"continue, click the [OK] button below."),
              GetTextBackupFileFailed(Language));
    for (int lang = 0; lang < 13; ++lang) {
        UseLanguage(lang);
        const CString text = GetTextBackupFileFailed(Language);
        // A '%' left in the text would mean a placeholder had not been filled.
        EXPECT_EQ(-1, text.Find(L'%')) << lang;
        EXPECT_NE(-1, text.Find(kMakerWebSite)) << lang;
        const int restore = text.Find(GetStepName(4, lang));
        ASSERT_NE(-1, restore) << lang;
        // The restore step name must appear twice: the second search starts just past the first
        // match.
        EXPECT_NE(-1, text.Find(GetStepName(4, lang), restore + 1)) << "restore named twice, " << lang;
        EXPECT_NE(-1, text.Find(GetTextFirmware(lang))) << lang;
        EXPECT_NE(-1, text.Find(GetStepName(3, lang))) << lang;
        // The OK caption must appear inside square brackets, as a button name.
        EXPECT_NE(-1, text.Find(L"[" + GetCaptionOk(lang) + L"]")) << lang;
    }
    // For French, German and Spanish the site address is followed by a language page, while the
    // other languages need only the bare address.
    const struct
    {
        int lang;
        const wchar_t* page;
    } pages[] = {{1, L"/fr"}, {2, L"/de"}, {6, L"/es"}};
    for (const auto& p : pages) {
        UseLanguage(p.lang);
        EXPECT_NE(-1, GetTextBackupFileFailed(Language).Find(CString(kMakerWebSite) + p.page)) << p.lang;
    }
}

} // namespace
