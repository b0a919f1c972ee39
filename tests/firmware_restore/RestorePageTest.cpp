// The FIRMWARE RESTORE page through the real main dialog against the loopback
// server: no archive (also files without a known key), the ready page in two
// languages, lists that do not match or end their lines with CR LF, a server
// that is down, RESTORE's download with its failures, an older headset's EDR
// from the device through the archive to the page, and how the backup list
// aligns its labels.
#include "tests/app/MainDialogFixture.h"
#include "tests/afx/TestFileBytes.h"
#include "tests/guikit/WindowPicture.h"
#include "tests/guikit/PixelCanvas.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>
#include <string>
#include <vector>

#include "backup_info_view/BackupSettingRows.h"
#include "device/model/PsKeys.h"
#include "emulator/DfuRecognitionModels.h"
#include "firmware_update/page/BackupArchive.h"
#include "recognition/DfuRecognition.h"
#include "recognition/RecognitionResult.h"
#include "device/model/ModelCatalogue.h"
#include "emulator/EmulatorBus.h"
#include "emulator/FirmwarePackageBuilder.h"
#include "emulator/FirmwareReceiver.h"
#include "emulator/VendorHidModels.h"
#include "texts/StepTexts.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CStringA.h"
#include "resources/FirmwareRestore_rc.h"
#include "wizard/ServerBaseUrl.h"

namespace {

// Used for both recognised ids. In decimal it is 25697, the keyDeviceRecognized value in ARCHIVE,
// so the archive belongs to this device.
constexpr int MODEL = 0x6461;

// The loopback server's folder under the root named by the environment. When the variable is
// unset, the path starts at the current drive's root.
CString ServerFolder()
{
    const char* root = std::getenv("VELACOR_FWSERVER_ROOT_WIN");
    return CString(root != nullptr ? root : "") + L"\\nuvalobluetoothmanager\\";
}

// Lines end with CR LF. keySpeedDial02 has an empty value, which the ready page shows as "Empty".
// The date is read month first: the German and French cases show the same day first.
const char* const ARCHIVE = "keyManagerVersion=1.0\r\n"
                            "keyDeviceRecognized=25697\r\n"
                            "keyDeviceName=Rider\r\n"
                            "keyDeviceVersion=1.1\r\n"
                            "keyDateArchived=02/03/2014 14:05:09\r\n"
                            "keySpeedDial01=0123456789\r\n"
                            "keySpeedDial02=\r\n";

// Each test writes the archive into the program's IMG folder and a revision list into the server
// folder, enters the restore step, and then reads the page's controls.
class RestorePageTest : public MainDialogTest
{
protected:
    // Removing any Revisions left by an earlier test means a test that never calls WriteRevisions
    // meets a server without a list.
    void BeforeCreate() override
    {
        ::CreateDirectoryW(ServerFolder(), nullptr);
        ::DeleteFileW(ServerFolder() + L"Revisions");
    }

    // Every revision line and the archive's file name start with this model name.
    CString ModelId() const { return GetModelName(MODEL, 1); }
    CString ImageFolder() const { return ProgramFolder() + L"IMG\\"; }
    // The restore step reads the archive from IMG\<model name>.qanrtarch under the program folder,
    // and a restore must leave it byte for byte as written.
    CString ArchivePath() const { return ImageFolder() + ModelId() + L".qanrtarch"; }

    // IMG is created first because one case of FailedDownloadsLeaveRestoreUsable removes it.
    void WriteArchive(const std::string& text = ARCHIVE)
    {
        ::CreateDirectoryW(ImageFolder(), nullptr);
        WriteBytes(ArchivePath(), text);
    }
    // Lines read model:version:file or model:version:language:file.
    void WriteRevisions(const std::string& text) { WriteBytes(ServerFolder() + L"Revisions", text); }
    // For example, Line(":v1.1:English:a.img\n") gives this model's English image at version v1.1.
    std::string Line(const char* rest) const { return std::string(CStringA(ModelId()).GetString()) + rest; }

    // The restore step entered by the user, its list timer run.
    void EnterRestoreStep(int language = 0)
    {
        // Set before the step is shown so the page is built in this language; the cases use 0 for
        // English, 2 for German and 4 for Japanese.
        Dialog->UiLanguage = language;
        RecogniseAndShow(MODEL, MODEL, 1, 1, STEP_FIRMWARE_RESTORE);
        // Status, combo and fields are final only after the page has read the archive and the list
        // fetch has ended with Busy back at 0.
        ASSERT_TRUE(guitest::PumpUntil([this] { return Dialog->RestorePage.ArchiveRead == 1 && Dialog->Busy == 0; }))
            << "the revision timer never ran";
    }
    std::wstring Page(int id) const { return guitest::GetText(Dialog->RestorePage.m_hWnd, id); }
    bool PageShows(int id) const { return guitest::IsVisible(Dialog->RestorePage.m_hWnd, id); }
    // The number of voice-prompt languages the page offers.
    int ComboCount() const
    {
        return static_cast<int>(Dialog->RestorePage.SendDlgItemMessage(IDC_RESTORE_VOICE_LANGUAGES, CB_GETCOUNT));
    }
    std::wstring ComboItem(int i) const
    {
        wchar_t text[128] = {};
        Dialog->RestorePage.SendDlgItemMessage(IDC_RESTORE_VOICE_LANGUAGES, CB_GETLBTEXT, i,
                                               reinterpret_cast<LPARAM>(text));
        return text;
    }
    int ComboSelection() const
    {
        return static_cast<int>(Dialog->RestorePage.SendDlgItemMessage(IDC_RESTORE_VOICE_LANGUAGES, CB_GETCURSEL));
    }
};

// With no archive file, even a list holding the device's version gives the "NO backup firmware"
// status, a disabled action and hidden details.
TEST_F(RestorePageTest, NoArchiveSaysSoAndOffersNothing)
{
    // The list has a matching v1.1 line, so only the missing archive can explain the failure.
    WriteRevisions(Line(":v1.1:English:a.img\n"));
    EnterRestoreStep();
    EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), L"Failed to restore firmware. NO backup firmware");
    EXPECT_FALSE(Enabled(IDC_MAIN_ACTION));
    EXPECT_EQ(Dialog->RestorePage.Job.DetailsVisible, 0);
    EXPECT_FALSE(PageShows(IDC_RESTORE_VERSION));
    EXPECT_FALSE(PageShows(IDC_RESTORE_DATE));
}

// Files in which the reader finds no key it knows are no archive: the page
// says so and offers nothing, although the list holds the device's version.
TEST_F(RestorePageTest, FilesWithoutAKnownKeyAreNoArchive)
{
    // Widens each byte into a little-endian 16-bit unit, with the FF FE mark optional. The key
    // names then have zero bytes between their letters, so a byte reader finds no known key.
    auto utf16 = [](const std::string& text, bool byteOrderMark) {
        std::string out = byteOrderMark ? std::string("\xFF\xFE") : std::string();
        for (char c : text) {
            out += c;
            out += '\0';
        }
        return out;
    };
    std::string binary;
    // 700 bytes from (i*53+7)&0xFF; i=0 gives 7 and i=1 gives 60. No key text forms.
    for (int i = 0; i < 700; ++i)
        binary += static_cast<char>((i * 53 + 7) & 0xFF);
    struct Case
    {
        const char* Name;
        std::string Bytes;
    };
    const Case cases[] = {
        {"UTF-16 with a byte-order mark", utf16(ARCHIVE, true)},
        {"UTF-16 without a byte-order mark", utf16(ARCHIVE, false)},
        {"binary", binary},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        WriteArchive(c.Bytes);
        WriteRevisions(Line(":v1.1:English:a.img\n"));
        EnterRestoreStep();
        EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), L"Failed to restore firmware. NO backup firmware") << c.Name;
        EXPECT_FALSE(Enabled(IDC_MAIN_ACTION)) << c.Name;
        EXPECT_EQ(Dialog->RestorePage.Job.DetailsVisible, 0) << c.Name;
        EXPECT_FALSE(PageShows(IDC_RESTORE_VERSION)) << c.Name;
        EXPECT_FALSE(PageShows(IDC_RESTORE_PAIR_VALUE_1)) << c.Name;
        // Returning to welcome and waiting for idle lets the next case enter the step anew and
        // read its own archive.
        Dialog->ShowWelcomeStep();
        WaitUntilIdle();
    }
}

// A list with CR LF ends and blank lines between its language lines offers
// every language of the group.
TEST_F(RestorePageTest, CrLfListWithBlankLinesOffersEveryLanguage)
{
    WriteArchive();
    // Both languages must be offered in file order, despite the CR before each LF and the blank
    // lines.
    WriteRevisions(Line(":v1.1:English:en.img\r\n\r\n") + Line(":v1.1:Japanese:ja.img\r\n\r\n"));
    EnterRestoreStep();
    EXPECT_TRUE(Enabled(IDC_MAIN_ACTION));
    EXPECT_TRUE(PageShows(IDC_RESTORE_VOICE_LANGUAGES));
    ASSERT_EQ(ComboCount(), 2);
    EXPECT_EQ(ComboItem(0), L"English");
    EXPECT_EQ(ComboItem(1), L"Japanese");
}

TEST_F(RestorePageTest, ReadyPageShowsTheArchiveInTheUiLanguage)
{
    struct Case
    {
        const char* Name;
        int Language;
        const wchar_t* Date;
        const wchar_t* Version;
        const wchar_t* SpeedDial1Label;
    };
    // German shows the date day first with dots. Its speed-dial label is left null because only
    // the English case checks it.
    const Case cases[] = {
        {"English", 0, L"02/03/2014 14:05:09", L"Version: v1.1", L"Speed Dial 1:"},
        {"German", 2, L"03.02.2014 14:05:09", L"Version: v1.1", nullptr},
    };
    for (const Case& c : cases) {
        WriteArchive();
        // The v1.0 line is another version and must stay out of the combo, so only two entries
        // remain.
        WriteRevisions(Line(":v1.0:English:old.img\n") + Line(":v1.1:English:en.img\n")
                       + Line(":v1.1:Japanese:ja.img\n"));
        EnterRestoreStep(c.Language);
        EXPECT_EQ(Page(IDC_RESTORE_DATE), c.Date) << c.Name;
        // Only the last six characters are compared because the label's prefix is translated.
        EXPECT_EQ(Page(IDC_RESTORE_VERSION_LABEL).substr(Page(IDC_RESTORE_VERSION_LABEL).size() - 6), L": v1.1")
            << c.Name;
        EXPECT_TRUE(Enabled(IDC_MAIN_ACTION)) << c.Name;
        EXPECT_TRUE(PageShows(IDC_RESTORE_VOICE_LANGUAGES)) << c.Name;
        ASSERT_EQ(ComboCount(), 2) << c.Name;
        // The UI language is English in the first case: its line is preselected.
        if (c.Language == 0) {
            EXPECT_EQ(ComboItem(0), L"English") << c.Name;
            EXPECT_EQ(ComboItem(1), L"Japanese") << c.Name;
            EXPECT_EQ(ComboSelection(), 0) << c.Name;
            EXPECT_EQ(Page(IDC_RESTORE_VERSION_LABEL), c.Version) << c.Name;
            EXPECT_EQ(Page(IDC_RESTORE_PAIR_LABEL_1), c.SpeedDial1Label) << c.Name;
            EXPECT_EQ(Page(IDC_RESTORE_PAIR_VALUE_1), L"0123456789") << c.Name;
            // The archive's empty keySpeedDial02 shows as "Empty".
            EXPECT_EQ(Page(IDC_RESTORE_PAIR_VALUE_2), L"Empty") << c.Name;
            EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), L"Press the [RESTORE] button after selecting voice prompt language")
                << c.Name;
        } else {
            EXPECT_NE(ComboItem(0), L"English") << c.Name << ": names are translated";
        }
        // German is not in the list, yet the job still selects en.img as it does in English.
        EXPECT_EQ(CStringA(Dialog->RestorePage.Job.GetSelectedFile()).GetString(), std::string("en.img")) << c.Name;
        Dialog->ShowWelcomeStep();
        WaitUntilIdle();
    }
}

// The backup information list for a model with a layout: read back from the
// real list control after the page's refresh, then hidden off the Basic sub-page.
TEST_F(RestorePageTest, BackupListShowsTheArchivedSettingsOnTheBasicSubPage)
{
    WriteArchive();
    WriteRevisions(Line(":v1.1:English:en.img\n"));
    EnterRestoreStep();
    CDialogFirmwareRestore& page = Dialog->RestorePage;
    // Set after entering the step because the list's layout follows TargetProduct, not MODEL.
    Dialog->TargetProduct = 0x6310;
    page.ArchiveProfile.VoicePrompt = 1;
    // This unit-language value reads "Spanish" in the list.
    page.ArchiveProfile.SetUnitLanguageInWord1(2);
    // Kind 1 is the Basic sub-page, per the test's comment, and the only kind here that fills the
    // list.
    page.SubPageKinds[0] = 1;
    page.SelectedSubPage = 0;
    // Rebuilds the page from the fields just set, so no timer is needed.
    page.RefreshRestorePage();
    const HWND list = ::GetDlgItem(page.m_hWnd, IDC_RESTORE_BACKUP_LIST);
    ASSERT_EQ(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 2);
    // LVM_GETITEMTEXTW copies the text of the given row and column into the buffer.
    auto cell = [list](int row, int column) {
        wchar_t text[128] = {};
        LVITEMW item = {};
        item.iSubItem = column;
        item.pszText = text;
        item.cchTextMax = 128;
        ::SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
        return std::wstring(text);
    };
    // Columns are label, separator and value. VoicePrompt 1 reads "Disabled" here.
    const std::wstring expected[2][3] = {{L"Unit Language", L":", L"Spanish"}, {L"Voice Prompt", L":", L"Disabled"}};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(cell(row, column), expected[row][column]) << "row " << row << " column " << column;

    // Another kind on the selected sub-page empties the list and hides it.
    page.SubPageKinds[0] = 2;
    page.RefreshRestorePage();
    EXPECT_EQ(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0), 0);
    EXPECT_FALSE(PageShows(IDC_RESTORE_BACKUP_LIST));
}

// The ready page of a headset whose archive fills the backup list, in English
// and in Japanese: the real list holds the rows of its layout in the UI
// language, and the page is pictured for the run's record.
TEST_F(RestorePageTest, ReadyPageWithItsBackupListIsPicturedInEnglishAndJapanese)
{
    struct Case
    {
        const char* Name;
        int Language;
        const char* Picture;
    };
    const Case cases[] = {{"English", 0, "restore_backup_list_english.bmp"},
                          {"Japanese", 4, "restore_backup_list_japanese.bmp"}};
    std::wstring englishLabel;
    for (const Case& c : cases) {
        WriteArchive();
        WriteRevisions(Line(":v1.1:English:en.img\n") + Line(":v1.1:Japanese:ja.img\n"));
        EnterRestoreStep(c.Language);
        CDialogFirmwareRestore& page = Dialog->RestorePage;
        // The archived fields below are set for this product's layout before the refresh.
        Dialog->TargetProduct = 0x5622;
        DeviceProfile& archive = page.ArchiveProfile;
        archive.HandsfreeVox = 1;
        archive.IntercomVox = 0;
        archive.VoicePrompt = 0;
        archive.BitpoolRate = 1;
        archive.Hushwell = 1;
        archive.Values[SLOT_AUDIO_BOOST] = 0;
        archive.Values[SLOT_SMART_VOLUME] = 2;
        archive.Values[SLOT_HD_INTERCOM] = 1;
        archive.Values[SLOT_VOX_SENSITIVITY] = 3;
        page.SubPageKinds[0] = 1;
        page.SelectedSubPage = 0;
        page.RefreshRestorePage();
        EXPECT_TRUE(Enabled(IDC_MAIN_ACTION)) << c.Name << ": the page is ready";
        EXPECT_TRUE(PageShows(IDC_RESTORE_BACKUP_LIST)) << c.Name;

        // The expected rows come from the program's own row builder, called with the same product,
        // archive and language. The test thus checks that the list copies those rows, not their
        // wording.
        const BackupSettingRows expected = BuildBackupSettingRows(0x5622, archive, 1, nullptr, c.Language);
        ASSERT_EQ(expected.Rows.size(), 9u) << c.Name << ": archived at 1.1";
        // The real control must hold exactly the nine rows that were built.
        ASSERT_EQ(guitest::ListViewRowCount(page.m_hWnd, IDC_RESTORE_BACKUP_LIST), 9) << c.Name;
        for (int row = 0; row < 9; ++row) {
            EXPECT_EQ(guitest::ListViewCell(page.m_hWnd, IDC_RESTORE_BACKUP_LIST, row, 0),
                      expected.Rows[row].Label.GetString())
                << c.Name << " row " << row;
            EXPECT_EQ(guitest::ListViewCell(page.m_hWnd, IDC_RESTORE_BACKUP_LIST, row, 1), L":")
                << c.Name << " row " << row;
            EXPECT_EQ(guitest::ListViewCell(page.m_hWnd, IDC_RESTORE_BACKUP_LIST, row, 2),
                      expected.Rows[row].Value.GetString())
                << c.Name << " row " << row;
        }
        const std::wstring firstLabel = guitest::ListViewCell(page.m_hWnd, IDC_RESTORE_BACKUP_LIST, 0, 0);
        if (c.Language == 0) {
            EXPECT_EQ(firstLabel, L"Audio Boost");
            EXPECT_EQ(guitest::ListViewCell(page.m_hWnd, IDC_RESTORE_BACKUP_LIST, 5, 2), L"High");
            // The English case runs first, so its first label is kept for the Japanese case to
            // differ from.
            englishLabel = firstLabel;
        } else {
            EXPECT_NE(firstLabel, englishLabel) << "labels in Japanese";
        }
        // The saved picture's returned size must exceed 10000, showing the window was captured.
        EXPECT_GT(guitest::SaveWindowPicture(Main(), c.Picture), 10000L) << c.Name;
        Dialog->ShowWelcomeStep();
        WaitUntilIdle();
    }
}

// What the restore page and the frame show of it.
struct RestoreView
{
    std::wstring Title, Date, VersionLabel, Status, Action;
    std::vector<std::wstring> Entries;
    // Stays -1 until read; CB_GETCURSEL also returns -1 when nothing is selected.
    int Selected = -1;
    bool VersionShown = false, ComboShown = false, ActionEnabled = false;
};

// Reads only through window handles, so it can run inside the timer callback as well as after it.
RestoreView ViewOf(HWND main, HWND page)
{
    RestoreView view;
    view.Title = guitest::GetText(page, IDC_RESTORE_TITLE);
    view.Date = guitest::GetText(page, IDC_RESTORE_DATE);
    view.VersionLabel = guitest::GetText(page, IDC_RESTORE_VERSION_LABEL);
    view.Status = guitest::GetText(main, IDC_MAIN_STATUS_TEXT);
    view.Action = guitest::GetText(main, IDC_MAIN_ACTION);
    const int count = static_cast<int>(::SendDlgItemMessageW(page, IDC_RESTORE_VOICE_LANGUAGES, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t entry[64] = {};
        ::SendDlgItemMessageW(page, IDC_RESTORE_VOICE_LANGUAGES, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry));
        view.Entries.push_back(entry);
    }
    view.Selected = static_cast<int>(::SendDlgItemMessageW(page, IDC_RESTORE_VOICE_LANGUAGES, CB_GETCURSEL, 0, 0));
    view.VersionShown = guitest::IsVisible(page, IDC_RESTORE_VERSION_LABEL);
    view.ComboShown = guitest::IsVisible(page, IDC_RESTORE_VOICE_LANGUAGES);
    view.ActionEnabled = guitest::IsEnabled(main, IDC_MAIN_ACTION);
    return view;
}

// French chosen in the real language dialog on the ready page: the archive's
// version, date and voice-prompt entries stay on the page, in French, and
// RESTORE stays usable while the list is read again for the voice prompt to
// follow the language; the status line's instruction names the button that
// can be pressed.
TEST_F(RestorePageTest, LanguageChosenInTheDialogKeepsThePageReadyInIt)
{
    WriteArchive();
    WriteRevisions(Line(":v1.1:English:en.img\n") + Line(":v1.1:French:fr.img\n"));
    EnterRestoreStep();
    // With this set, choosing a language also makes the page read the list again so the voice
    // prompt follows.
    Dialog->ApplyLanguageToFirmware = 1;
    ASSERT_TRUE(Enabled(IDC_MAIN_ACTION)) << "ready in English";
    const HWND page = Dialog->RestorePage.m_hWnd;
    RestoreView beforeRefetch;
    // Runs just before the page's list-fetch timer fires and captures the page as the language
    // change left it.
    BeforeTimer before(page, TIMER_FETCH_REVISIONS, [&] { beforeRefetch = ViewOf(Main(), page); });
    // Index 1 is French in the language dialog, as the expected texts show.
    ASSERT_TRUE(ChooseLanguageInDialog(Main(), 1));
    // Waits up to 10000 for the timer to have fired and the wizard to be idle; PumpFor then lets
    // the last repaints land.
    EXPECT_TRUE(guitest::PumpUntil([&] { return before.Seen() > 0 && Dialog->Busy == 0; }, 10000));
    guitest::PumpFor(100);

    const struct
    {
        const char* Name;
        RestoreView View;
        int Selected;
    } cases[] = {{"before the list is read again", beforeRefetch, 0}, {"after", ViewOf(Main(), page), 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.View.Title, L"Info. micrologiciel de sauvegarde") << c.Name;
        EXPECT_EQ(c.View.Date, L"03/02/2014 14:05:09") << c.Name << ": day first in French";
        EXPECT_TRUE(c.View.VersionShown) << c.Name;
        EXPECT_NE(c.View.VersionLabel.find(L"v1.1"), std::wstring::npos) << c.Name;
        EXPECT_EQ(c.View.Entries, (std::vector<std::wstring>{L"Anglais", L"Français"})) << c.Name;
        EXPECT_EQ(c.View.Selected, c.Selected) << c.Name << ": French once the list is read again";
        EXPECT_TRUE(c.View.ComboShown) << c.Name;
        EXPECT_TRUE(c.View.ActionEnabled) << c.Name << ": RESTORE usable";
        // The translated button text in brackets must appear in the status, so the instruction
        // names the real button.
        EXPECT_NE(c.View.Status.find(L"[" + c.View.Action + L"]"), std::wstring::npos)
            << c.Name << ": the instruction names the button";
        EXPECT_EQ(c.View.Status.find(L"Press the"), std::wstring::npos) << c.Name << ": in French";
    }
    EXPECT_EQ(CStringA(Dialog->RestorePage.Job.GetSelectedFile()).GetString(), std::string("fr.img"));
}

// The instruction asks for a voice-prompt language only where the page offers
// a choice of one, which it does from two languages on.
TEST_F(RestorePageTest, InstructionAsksForALanguageOnlyWhereTheChoiceShows)
{
    struct Case
    {
        const char* Name;
        std::string List;
        bool ChoiceShown;
        const wchar_t* Status;
    };
    // A line without a language field is one image. The choice, and the "after selecting"
    // instruction, appear only from two languages on.
    const Case cases[] = {
        {"one image", Line(":v1.1:one.img\n"), false, L"Press the [RESTORE] button"},
        {"one language", Line(":v1.1:English:en.img\n"), false, L"Press the [RESTORE] button"},
        {"two languages", Line(":v1.1:English:en.img\n") + Line(":v1.1:French:fr.img\n"), true,
         L"Press the [RESTORE] button after selecting voice prompt language"},
    };
    for (const Case& c : cases) {
        WriteArchive();
        WriteRevisions(c.List);
        EnterRestoreStep();
        EXPECT_TRUE(Enabled(IDC_MAIN_ACTION)) << c.Name;
        EXPECT_EQ(PageShows(IDC_RESTORE_VOICE_LANGUAGES), c.ChoiceShown) << c.Name;
        EXPECT_EQ(PageShows(IDC_RESTORE_VOICE_LABEL), c.ChoiceShown) << c.Name;
        EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), c.Status) << c.Name;
        Dialog->ShowWelcomeStep();
        WaitUntilIdle();
    }
}

TEST_F(RestorePageTest, ListsWithoutTheArchivedVersionOfferNothing)
{
    struct Case
    {
        const char* Name;
        // "<down>" is a marker checked below and is never written as a list.
        std::string List; // "<down>": the list is not on the server
        const wchar_t* Status;
    };
    const std::string id = CStringA(ModelId()).GetString();
    const Case cases[] = {
        {"other models only", "OTHER:v1.1:English:a.img\n",
         L"Failed to restore firmware. No backup firmware on the server"},
        {"another version", id + ":v1.2:English:a.img\n",
         L"Failed to restore firmware. No backup firmware on the server"},
        {"wrong-case id", "x" + id.substr(1) + ":v1.1:English:a.img\n",
         L"Failed to restore firmware. No backup firmware on the server"},
        {"no list", "<down>", L"Failed to restore firmware. Cannot connect to the server"},
    };
    for (const Case& c : cases) {
        WriteArchive();
        // Without a list the server answers as if it were down, giving "Cannot connect to the
        // server".
        if (c.List == "<down>")
            ::DeleteFileW(ServerFolder() + L"Revisions");
        else
            WriteRevisions(c.List);
        EnterRestoreStep();
        EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), c.Status) << c.Name;
        EXPECT_FALSE(Enabled(IDC_MAIN_ACTION)) << c.Name;
        EXPECT_FALSE(PageShows(IDC_RESTORE_VERSION)) << c.Name;
        Dialog->ShowWelcomeStep();
        WaitUntilIdle();
    }
}

TEST_F(RestorePageTest, RestoreDownloadsTheChosenImageIntoImg)
{
    WriteArchive();
    WriteRevisions(Line(":v1.1:English:en.img\n") + Line(":v1.1:Japanese:ja.img\n"));
    // 70000 bytes the test compares after the download; the value itself plays no part.
    const std::string image(70000, '\x5A');
    WriteBytes(ServerFolder() + L"ja.img", image);
    EnterRestoreStep();
    // Index 1 is Japanese, the second list line, and is selected before RESTORE is pressed.
    Dialog->RestorePage.SendDlgItemMessage(IDC_RESTORE_VOICE_LANGUAGES, CB_SETCURSEL, 1);
    Command(IDC_MAIN_ACTION);
    // The download is stored as IMG\<model name>.img, not under the server's name ja.img.
    const CString imagePath = ImageFolder() + ModelId() + L".img";
    ASSERT_TRUE(guitest::PumpUntil([&] { return ReadBytes(imagePath) == image; })) << "the image never arrived";
    EXPECT_EQ(CStringA(Dialog->FirmwareLanguage).GetString(), std::string("Japanese"));
    EXPECT_EQ(CStringA(Dialog->RestorePage.Job.GetFirmwarePath()).GetString(),
              std::string(CStringA(imagePath).GetString()));
    // The update page takes the job over, and a restore job writes no archive.
    ASSERT_TRUE(guitest::PumpUntil([this] {
        return Dialog->RestorePage.Job.GetMessageText(0).Find(L"about to download backup firmware") < 0;
    })) << "the update page never took the job";
    EXPECT_EQ(ReadBytes(ArchivePath()), ARCHIVE);
}

// The whole route on an emulated headset: RESTORE fetches the archived
// version's package, the update page flashes it without writing an archive,
// and recognition brings the page back with the restore's success.
TEST_F(RestorePageTest, RestoreFlashesTheArchivedFirmwareAndEndsWithItsSuccess)
{
    EmulatorBus bus;
    bus.Install();
    auto headset = bus.PlugHid(MakeVendorHidModel(MODEL));
    // The receiver records every image the headset is sent, for the checks at the end.
    auto receiver = AttachFirmwareReceiver(*headset, FirmwareReceiverOptions());
    WriteArchive();
    // A single line with no language field, so the page needs no choice before RESTORE.
    WriteRevisions(Line(":v1.1:restore.img\n"));
    const std::vector<uint8_t> image = MakeImageBytes(3000, MODEL);
    FirmwarePackageBuilder builder(MODEL);
    builder.AddImage(image);
    // The package is published under the name the list gives.
    ASSERT_TRUE(WritePackageFile(ServerFolder() + L"restore.img", builder.Build()));
    EnterRestoreStep();
    ASSERT_TRUE(Enabled(IDC_MAIN_ACTION));
    Command(IDC_MAIN_ACTION);
    const std::wstring success = GetTextStepSucceeded(STEP_FIRMWARE_RESTORE, MODEL, 0).GetString();
    // Waits up to 60000 until the wizard is idle, back on the restore step, and showing the
    // restore's success text.
    ASSERT_TRUE(guitest::PumpUntil(
        [&] {
            return Dialog->Busy == 0 && Dialog->WizardStep == STEP_FIRMWARE_RESTORE
                && Text(IDC_MAIN_STATUS_TEXT).find(success) != std::wstring::npos;
        },
        60000))
        << "status: " << testing::PrintToString(Text(IDC_MAIN_STATUS_TEXT)) << ", step " << Dialog->WizardStep;
    ASSERT_EQ(receiver->CompleteImages().size(), 1u);
    // The flashed bytes must equal the packaged image, compared by MD5.
    EXPECT_EQ(Md5Hex(receiver->CompleteImages()[0].Bytes), Md5Hex(image));
    EXPECT_EQ(ReadBytes(ArchivePath()), ARCHIVE) << "a restore writes no archive";
    // Closes the dialog's device handles before the local bus leaves scope.
    Dialog->CloseHidHandles();
}

TEST_F(RestorePageTest, FailedDownloadsLeaveRestoreUsable)
{
    struct Case
    {
        const char* Name;
        bool RemoveImg;
        const wchar_t* Status;
    };
    const Case cases[] = {
        {"image not on the server", false, L"Failed to download latest firmware. Cannot connect to the server"},
        {"IMG folder gone", true, L"Failed to download latest firmware. Cannot open file"},
    };
    for (const Case& c : cases) {
        WriteArchive();
        // The list names an image that the next line removes from the server.
        WriteRevisions(Line(":v1.1:missing.img\n"));
        ::DeleteFileW(ServerFolder() + L"missing.img");
        EnterRestoreStep();
        ASSERT_TRUE(Enabled(IDC_MAIN_ACTION)) << c.Name;
        // The archive is deleted so IMG is empty and RemoveDirectoryW can succeed. The image is
        // then published, so the download fails at writing the file rather than at the server.
        if (c.RemoveImg) {
            ::DeleteFileW(ArchivePath());
            ASSERT_TRUE(::RemoveDirectoryW(ImageFolder())) << c.Name;
            WriteBytes(ServerFolder() + L"missing.img", "abc");
        }
        Command(IDC_MAIN_ACTION);
        // Busy back at 0 means the download attempt has ended.
        ASSERT_TRUE(guitest::PumpUntil([this] { return Dialog->Busy == 0; })) << c.Name;
        EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), c.Status) << c.Name;
        EXPECT_TRUE(Enabled(IDC_MAIN_ACTION)) << c.Name << ": RESTORE can be pressed again";
        ::DeleteFileW(ServerFolder() + L"missing.img");
        Dialog->ShowWelcomeStep();
        WaitUntilIdle();
    }
}

// EDR of an older persistent-store headset from the device to the restore
// page: recognition reads the stored mask, the update's archive keeps the
// value, and the page shows the setting as the device had it.
TEST_F(RestorePageTest, ArchivedEdrOfAnOlderHeadsetShowsAsTheDeviceHadIt)
{
    constexpr int CODE = 0x4D10;
    struct Case
    {
        const char* Name;
        const unsigned char* Mask;
        const wchar_t* Shown;
    };
    const Case cases[] = {{"EDR off", PS_EDR_MASK_OFF, L"Disabled"}, {"EDR on", PS_EDR_MASK_ON, L"Enabled"}};
    for (const Case& c : cases) {
        // Waits until the wizard has a step, then returns to welcome if needed, so recognition
        // starts from there.
        ASSERT_TRUE(guitest::PumpUntil([this] { return Dialog->WizardStep != STEP_NONE; }));
        WaitUntilIdle();
        if (Dialog->WizardStep != STEP_WELCOME)
            Dialog->ShowWelcomeStep();
        WaitForWelcome();
        EmulatorBus bus;
        bus.Install();
        auto device = bus.PlugDfu(MakeDfuDeviceOfCode(CODE, CODE, 39, 0x100000, "KVT42"));
        // The device's LMP features key gets the 8-byte mask of this case.
        device->SetKey(PS_KEY_LMP_FEATURES, std::vector<uint8_t>(c.Mask, c.Mask + 8));
        device->RemoveKey(PS_KEY_VERSION_ALT);
        int followUp = 0;
        RecognitionContext context(*Dialog, followUp, nullptr);
        DfuRecognition recognition(context);
        // Only CODE is accepted, so recognition succeeds only for this device.
        recognition.SetAcceptedProductIds({CODE});
        ASSERT_EQ(recognition.Run(), RECOGNITION_OK) << c.Name;
        ASSERT_EQ(Dialog->TargetProduct, CODE) << c.Name;
        // Recognition must report firmware 3.9, which the list line below names.
        ASSERT_EQ(Dialog->MainProfile.Firmware.Major, 3) << c.Name;
        ASSERT_EQ(Dialog->MainProfile.Firmware.Minor, 9) << c.Name;
        ::CreateDirectoryW(ImageFolder(), nullptr);
        // Returns 1 once the archive is written into the IMG folder created above.
        ASSERT_EQ(WriteBackupArchive(*Dialog), 1) << c.Name;
        // The record now says the opposite: only the archive can give the page its value.
        Dialog->MainProfile.Edr = Dialog->MainProfile.Edr == 0 ? 1 : 0;
        // The list line names the recognised version, so the page becomes ready.
        WriteRevisions(std::string(CStringA(GetModelName(CODE, 1)).GetString()) + ":v3.9:kvt.img\n");
        Dialog->DeviceRecognized = 1;
        Dialog->GoToStep(STEP_FIRMWARE_RESTORE);
        ASSERT_TRUE(guitest::PumpUntil([this] { return Dialog->RestorePage.ArchiveRead == 1 && Dialog->Busy == 0; }))
            << c.Name << ": the revision timer never ran";
        ASSERT_TRUE(Enabled(IDC_MAIN_ACTION)) << c.Name << ": the page is ready";
        // The third pair row shows EDR for this product.
        EXPECT_TRUE(PageShows(IDC_RESTORE_PAIR_VALUE_3)) << c.Name;
        EXPECT_EQ(Page(IDC_RESTORE_PAIR_LABEL_3), L"EDR (Enhanced Data Rate):") << c.Name;
        EXPECT_EQ(Page(IDC_RESTORE_PAIR_VALUE_3), c.Shown) << c.Name;
        Dialog->ShowWelcomeStep();
        WaitUntilIdle();
    }
}

// The leftmost and rightmost x of the dark (text) pixels the list drew in
// rect (its client coordinates); {-1, -1} when there are none.
std::pair<int, int> DarkPixelSpan(HWND list, const RECT& rect)
{
    // The rect is in the list's client coordinates; width and height size the canvas.
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    guitest::PixelCanvas canvas(width, height);
    // Copies what the list has drawn on screen, so the list must be painted first.
    HDC listDc = ::GetDC(list);
    ::BitBlt(canvas.Dc(), 0, 0, width, height, listDc, rect.left, rect.top, SRCCOPY);
    ::ReleaseDC(list, listDc);
    std::pair<int, int> span(-1, -1);
    const DWORD* pixels = canvas.Pixels();
    // If the canvas has no pixels, the span stays {-1, -1}.
    for (int y = 0; pixels != nullptr && y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each pixel is 0x00RRGGBB. A channel sum below 300 counts as dark: black sums to 0
            // and white to 765, so both are decided, and mid-grey at 128 each sums to 384 and is
            // not dark.
            const DWORD p = pixels[y * width + x];
            if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) >= 300)
                continue;
            // x is shifted back by rect.left, so both ends are list client x values.
            if (span.first < 0 || rect.left + x < span.first)
                span.first = rect.left + x;
            span.second = std::max(span.second, static_cast<int>(rect.left + x));
        }
    }
    return span;
}

// On FIRMWARE RESTORE the backup list draws its labels against the right
// edge of their column; the separator and the values stay flush left.
TEST_F(RestorePageTest, BackupListLabelsAreDrawnRightAligned)
{
    WriteArchive();
    WriteRevisions(Line(":v1.1:English:en.img\n"));
    EnterRestoreStep();
    CDialogFirmwareRestore& page = Dialog->RestorePage;
    Dialog->TargetProduct = 0x6310;
    page.ArchiveProfile.VoicePrompt = 1;
    page.SubPageKinds[0] = 1;
    page.SelectedSubPage = 0;
    page.RefreshRestorePage();
    const HWND list = ::GetDlgItem(page.m_hWnd, IDC_RESTORE_BACKUP_LIST);
    ASSERT_TRUE(PageShows(IDC_RESTORE_BACKUP_LIST));
    // Row 1 is Voice Prompt, the row the pixels are taken from.
    ASSERT_EQ(guitest::ListViewCell(page.m_hWnd, IDC_RESTORE_BACKUP_LIST, 1, 0), L"Voice Prompt");
    ::RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    guitest::PumpPending();

    // Column 0, the label column, must be 322 wide for the edge checks below.
    const int labelWidth = static_cast<int>(::SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0));
    ASSERT_EQ(labelWidth, 322);
    RECT row = {};
    // LVM_GETITEMRECT takes the kind of rectangle in left and returns the row's bounds.
    row.left = LVIR_BOUNDS;
    ASSERT_TRUE(::SendMessageW(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row)));
    // Covers only the label column of row 1.
    const RECT labelColumn = {0, row.top, labelWidth, row.bottom};
    const std::pair<int, int> label = DarkPixelSpan(list, labelColumn);
    ASSERT_GE(label.first, 0) << "the label was drawn";
    // The label's rightmost dark pixel must lie within 12 pixels of the column's right edge.
    EXPECT_GE(label.second, labelWidth - 12) << "the label ends at its column's right edge";
    // Its leftmost dark pixel must lie in the column's right half.
    EXPECT_GE(label.first, labelWidth / 2) << "nothing of the label near the left edge";
    // "Disabled" starts at the left of its own column.
    RECT valueCell = {};
    // LVM_GETSUBITEMRECT takes the column in top and the kind in left; column 2 holds the value.
    valueCell.top = 2;
    valueCell.left = LVIR_LABEL;
    ASSERT_TRUE(::SendMessageW(list, LVM_GETSUBITEMRECT, 1, reinterpret_cast<LPARAM>(&valueCell)));
    const std::pair<int, int> value = DarkPixelSpan(list, valueCell);
    ASSERT_GE(value.first, 0) << "the value was drawn";
    // The value's first dark pixel must lie within 12 pixels of its cell's left edge.
    EXPECT_LE(value.first, valueCell.left + 12) << "the value stays flush left";
}

} // namespace
