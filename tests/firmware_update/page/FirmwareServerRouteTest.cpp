// The update page's route from the server, through the real main dialog
// against the loopback server: the "Firmware" list of each kind to the page's
// latest version, voice-prompt entries and the new-firmware question; the
// question's YES to the save dialog, the download with its progress and the
// update started by itself; NO, and every failed download, to no update.
#include "tests/app/MainDialogFixture.h"
#include "tests/afx/TestFileBytes.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/guikit/ScriptedUser.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "firmware_update/page/CDialogFirmwareUpdate.h"
#include "platform/afx/CFile.h"
#include "platform/afx/Clock.h"
#include "platform/afx/CStringA.h"
#include "resources/FirmwareUpdate_rc.h"
#include "resources/MessageBox_rc.h"
#include "resources/NewUpdateFound_rc.h"
#include "texts/StepTexts.h"
#include "texts/UpdateInstructions.h"
#include "texts/UpdatePageTexts.h"
#include "texts/UpdateTexts.h"
#include "wizard/ServerBaseUrl.h"

namespace {

constexpr int HID_MODEL = 0x6461; // its list key is "QCCV42"

// Yields only a lone backslash when VELACOR_FWSERVER_ROOT_WIN is unset, which is the value
// BeforeCreate rejects to require the loopback server.
CString ServerRoot()
{
    const char* root = std::getenv("VELACOR_FWSERVER_ROOT_WIN");
    return CString(root != nullptr ? root : "") + L"\\";
}

CString ServerFolder()
{
    return ServerRoot() + L"nuvalobluetoothmanager\\";
}

// Builds a fixed, non-repeating byte pattern so a download can be compared byte for byte: byte i
// is (i*13 + i/253) & 0xFF, so i=1 gives 13 and i=253 gives 3290 & 0xFF = 218.
std::string Image(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 13 + i / 253) & 0xFF);
    return bytes;
}

// What the user does in each window, checked every 30 ms.
struct ServerRouteScriptedUser : guitest::ScriptedUser
{
    // Stays null until EnterUpdateStep sets it, and Act does nothing while it is null, so timer
    // ticks before the dialog is on the update step are ignored.
    HWND Main = nullptr;
    CDialogFirmwareUpdate* Page = nullptr;
    WizardState* State = nullptr;
    // Decides the answer to the new-firmware question: YES sends IDOK and NO sends IDCANCEL.
    bool AnswerYes = false;
    std::wstring SavePath; // empty: cancel the save dialog
    // The counters are never reset by Act; each test or case sets the ones it checks back to zero
    // before entering the step.
    int Questions = 0;
    int FileDialogs = 0;
    int Boxes = 0;
    std::wstring OfferedName;
    std::wstring QuestionNewVersion;
    int QuestionLanguages = 0;
    // Seen while an image was being fetched (stage 2 after the save dialog).
    bool ProgressShownWhileFetching = false;

    // Handles at most one window per tick, in this order: the question, then a save dialog, then a
    // message box; it returns after the first one found, so a question and a file dialog never
    // meet in one tick.
    void Act() override
    {
        if (Main == nullptr)
            return;
        // Counts progress only after a save dialog was answered and while ProgressPercent is not
        // negative; -1 is the value the tests expect once no progress is shown.
        if (FileDialogs > 0 && State->ProgressPercent >= 0 && guitest::IsVisible(Main, IDC_MAIN_PROGRESS))
            ProgressShownWhileFetching = true;
        // The question is recognised by its voice-language combo box, and its version text and
        // entry count are read before it is answered, because the answer closes it.
        if (HWND question = FindDialogWithControl(IDC_NEWFW_VOICE_LANGUAGES)) {
            ++Questions;
            QuestionNewVersion = guitest::GetText(question, IDC_NEWFW_NEW_VERSION);
            QuestionLanguages =
                static_cast<int>(::SendDlgItemMessageW(question, IDC_NEWFW_VOICE_LANGUAGES, CB_GETCOUNT, 0, 0));
            ::SendMessageW(question, WM_COMMAND, AnswerYes ? IDOK : IDCANCEL, 0);
            return;
        }
        if (HWND files = FindFileDialog(Main)) {
            // The callback runs when the name box is found; it counts the dialog and keeps the
            // offered file name. An empty SavePath cancels the dialog.
            AnswerSaveDialog(files, SavePath, [this](HWND name) {
                ++FileDialogs;
                OfferedName = guitest::GetText(name);
            });
            return;
        }
        // Any other box with the message-box text is confirmed with OK and counted.
        if (HWND box = FindDialogWithControl(IDC_MSGBOX_TEXT)) {
            ++Boxes;
            ::SendMessageW(box, WM_COMMAND, IDOK, 0);
        }
    }
};

// Counts the ACTION commands posted to the main dialog and keeps them from
// running the update (its procedures are tested elsewhere).
struct ActionSpy
{
    static HWND Main;
    static int Actions;
    static bool LetThrough;
    // A WH_GETMESSAGE hook sees each message as it is taken from the queue; only PM_REMOVE is
    // counted, so a message that is only peeked is not counted twice.
    static LRESULT CALLBACK Hook(int code, WPARAM remove, LPARAM lParam)
    {
        MSG* msg = reinterpret_cast<MSG*>(lParam);
        if (code == HC_ACTION && remove == PM_REMOVE && msg->hwnd == Main && msg->message == WM_COMMAND
            && LOWORD(msg->wParam) == IDC_MAIN_ACTION) {
            ++Actions;
            // Turning the message into WM_NULL lets it be dispatched as a no-op, so the ACTION is
            // counted but no update job starts.
            if (!LetThrough)
                msg->message = WM_NULL;
        }
        return ::CallNextHookEx(nullptr, code, remove, lParam);
    }
};
// Every text the program puts into one control, as it puts it there.
struct TextsSet
{
    static HWND Control;
    static std::vector<std::wstring> Texts;
    // A WH_CALLWNDPROC hook sees sent messages before the control's window procedure does, so
    // every WM_SETTEXT is recorded, including texts that are quickly replaced.
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        const CWPSTRUCT* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (code == HC_ACTION && call->hwnd == Control && call->message == WM_SETTEXT)
            Texts.push_back(reinterpret_cast<const wchar_t*>(call->lParam));
        return ::CallNextHookEx(nullptr, code, wParam, lParam);
    }
};
HWND TextsSet::Control = nullptr;
std::vector<std::wstring> TextsSet::Texts;

HWND ActionSpy::Main = nullptr;
int ActionSpy::Actions = 0;
bool ActionSpy::LetThrough = false;

class FirmwareServerRouteTest : public MainDialogTest
{
protected:
    void BeforeCreate() override
    {
        // The whole test stops here when the server root variable is unset.
        ASSERT_FALSE(ServerRoot() == L"\\") << "runs under the loopback server";
        ::CreateDirectoryW(ServerFolder(), nullptr);
        // All five served files hold the same 120000 bytes; they differ only in the per-path rules
        // the loopback server reads from the rules file: a short stall, a connection dropped after
        // 50000 bytes, and a 9000 ms stall.
        Served = Image(120000);
        for (const wchar_t* name : {L"QCCV42_en.img", L"QCCV42_fr.img", L"QCCV42.img", L"Cut.img", L"Stalled.img"})
            WriteBytes(ServerFolder() + name, Served);
        WriteBytes(ServerRoot() + L".fwserver-rules.json",
                   "{\"/nuvalobluetoothmanager/QCCV42.img\": {\"stall_ms\": 400},"
                   " \"/nuvalobluetoothmanager/Cut.img\": {\"drop_after\": 50000},"
                   " \"/nuvalobluetoothmanager/Stalled.img\": {\"stall_ms\": 9000}}");
        ::DeleteFileW(ServerFolder() + L"Firmware");
        // Starts the scripted user on a 30 ms timer before the dialog exists; it stays idle until
        // EnterUpdateStep gives it the windows.
        Timer = guitest::ScriptedUser::Start(&User, 30);
        // The spy's counters are static and outlive a test, so they are reset for each one.
        ActionSpy::Actions = 0;
        ActionSpy::LetThrough = false;
        Hook = ::SetWindowsHookExW(WH_GETMESSAGE, &ActionSpy::Hook, nullptr, ::GetCurrentThreadId());
    }
    void TearDown() override
    {
        // Stops the scripted user before the base teardown, so it no longer acts on the dialog's
        // windows while they are taken down.
        guitest::ScriptedUser::Stop(Timer);
        ::UnhookWindowsHookEx(Hook);
        MainDialogTest::TearDown();
    }

    void SetList(const std::string& list) { WriteBytes(ServerFolder() + L"Firmware", list); }

    // Enters FIRMWARE UPDATE with a recognised 0x6461 at 1.0 and waits until the page is idle.
    void EnterUpdateStep()
    {
        // Called again for each case; it sets the pointers every time, and RecogniseAndShow
        // reports firmware 1.0, the version the server list is compared with.
        User.Main = Main();
        User.Page = &Dialog->UpdatePage;
        User.State = Dialog.get();
        ActionSpy::Main = Main();
        RecogniseAndShow(HID_MODEL, HID_MODEL, 1, 0, STEP_FIRMWARE_UPDATE);
        ASSERT_TRUE(WaitForIdle());
    }

    bool WaitForIdle()
    {
        // Idle needs both the busy flag cleared and the job back in its idle stage; it returns
        // false after 20 seconds.
        return guitest::PumpUntil(
            [this] { return Dialog->Busy == 0 && Dialog->UpdatePage.Job.Stage == JOB_STAGE_IDLE; }, 20000);
    }

    int ComboCount() const
    {
        return static_cast<int>(
            ::SendDlgItemMessageW(Dialog->UpdatePage.m_hWnd, IDC_UPDATE_VOICE_LANGUAGES, CB_GETCOUNT, 0, 0));
    }

    std::vector<int> Latest() const
    {
        // Only the first four numbers are compared; for example "v1.0" followed by a "QCCV42:3"
        // line reads as {1, 0, 0, 3}.
        const int* l = Dialog->UpdatePage.Job.LatestVersion;
        return {l[0], l[1], l[2], l[3]};
    }

    std::wstring FilePathField() const { return guitest::GetText(Dialog->UpdatePage.m_hWnd, IDC_UPDATE_FILE_PATH); }

    ServerRouteScriptedUser User;
    UINT_PTR Timer = 0;
    HHOOK Hook = nullptr;
    std::string Served;
};

// Only the two QCCV42 lines belong to the recognised model; the QCCE lines must be skipped.
const char* const TWO_LANGUAGES = "QCCE42:v2.0:English:E42.img\n"
                                  "QCCV42:v1.1:English:QCCV42_en.img\n"
                                  "QCCV42:v1.1:French:QCCV42_fr.img\n"
                                  "QCCE86:v3.0:E86.img\n";

TEST_F(FirmwareServerRouteTest, EachListGivesItsLatestVersionEntriesAndQuestion)
{
    struct Case
    {
        const char* Name;
        const char* List; // null: no list on the server
        const wchar_t* Base; // null: the loopback server's base address
        std::vector<int> Latest;
        const wchar_t* Line; // the latest-version line after its title; null: no version known
        int Entries;
        int Questions;
        const wchar_t* Selected;
    };
    const CString base = TestServerBaseUrl();
    // The server's _delay path holds the reply for 1500 ms, and the list must still be read.
    const CString slow = CString(std::getenv("VELACOR_FWSERVER_URL")) + L"_delay/1500/nuvalobluetoothmanager/";
    // Nothing listens on port 1, so the connection fails at once.
    const wchar_t* const down = L"http://127.0.0.1:1/nuvalobluetoothmanager/";
    const char* const gaps =
        "\r\n\r\nQCCV42:v1.1:English:QCCV42_en.img\r\n\r\n  \r\nQCCV42:v1.1:French:QCCV42_fr.img\r\n";
    // A line without a language field gives a version and file but no combo entry.
    const char* const single = "QCCV42:v1.1:QCCV42.img\n";
    // clang-format off
    const Case cases[] = {
        {"other models only", "QCCE42:v2.0:E42.img\nQCCE86:v3.0:E86.img\nQCCE86:4\n", nullptr, {0, 0, 0, 0}, nullptr, 0, 0, L""},
        {"two language lines", TWO_LANGUAGES, nullptr, {1, 1, 0, 0}, L": v1.1", 2, 1, L"QCCV42_en.img"},
        {"gaps and CR LF", gaps, nullptr, {1, 1, 0, 0}, L": v1.1", 2, 1, L"QCCV42_en.img"},
        {"wrong case of the model", "qccv42:v1.1:QCCV42.img\n", nullptr, {0, 0, 0, 0}, nullptr, 0, 0, L""},
        {"fourth number", "QCCV42:v1.0:QCCV42.img\nQCCV42:3\n", nullptr, {1, 0, 0, 3}, L": v1.0.3 (QCCV42.img)", 0, 1, L"QCCV42.img"},
        {"up to date", "QCCV42:v1.0:QCCV42.img\n", nullptr, {1, 0, 0, 0}, L": v1.0 (QCCV42.img)", 0, 0, L"QCCV42.img"},
        {"empty list", "", nullptr, {0, 0, 0, 0}, nullptr, 0, 0, L""},
        {"no list (404)", nullptr, nullptr, {0, 0, 0, 0}, nullptr, 0, 0, L""},
        {"server down", single, down, {0, 0, 0, 0}, nullptr, 0, 0, L""},
        {"slow server", single, slow, {1, 1, 0, 0}, L": v1.1 (QCCV42.img)", 0, 1, L"QCCV42.img"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // A null list removes the file, so the server answers 404.
        if (c.List)
            SetList(c.List);
        else
            ::DeleteFileW(ServerFolder() + L"Firmware");
        SetServerBaseUrl(c.Base ? CString(c.Base) : base);
        User.Questions = 0;
        User.AnswerYes = false;
        EnterUpdateStep();
        EXPECT_EQ(Latest(), c.Latest) << c.Name;
        // Each case without a known version, including a list with only other models or an empty
        // list, expects the same cannot-connect line as a server that is down.
        const std::wstring line =
            c.Line ? std::wstring(GetTextLatestVersion(0)) + c.Line : std::wstring(GetTextCannotConnectServer(0));
        EXPECT_EQ(guitest::GetText(Dialog->UpdatePage.m_hWnd, IDC_UPDATE_LATEST_VERSION), line) << c.Name;
        EXPECT_EQ(ComboCount(), c.Entries) << c.Name;
        // The combo box appears only with two or more language entries; a single entry does not
        // show it.
        EXPECT_EQ(guitest::IsVisible(Dialog->UpdatePage.m_hWnd, IDC_UPDATE_VOICE_LANGUAGES), c.Entries >= 2) << c.Name;
        EXPECT_EQ(User.Questions, c.Questions) << c.Name;
        EXPECT_STREQ(Dialog->UpdatePage.Job.GetSelectedFile(), c.Selected) << c.Name;
        // Every question in these cases is answered NO, so no download may stay pending.
        EXPECT_EQ(Dialog->UpdatePage.NewFirmwareDownload.load(), 0) << c.Name << ": NO leaves nothing pending";
        EXPECT_EQ(User.FileDialogs, 0) << c.Name;
        EXPECT_EQ(ActionSpy::Actions, 0) << c.Name;
    }
    // Restores the loopback base address, which the cases changed.
    SetServerBaseUrl(base);
}

TEST_F(FirmwareServerRouteTest, YesDownloadsWithProgressAndStartsTheUpdate)
{
    SetList("QCCV42:v1.1:QCCV42.img\n");
    const CString path = ProgramFolder() + L"latest.img";
    User.AnswerYes = true;
    User.SavePath = static_cast<const wchar_t*>(path);
    EnterUpdateStep();
    ASSERT_TRUE(guitest::PumpUntil([] { return ActionSpy::Actions > 0; }, 20000)) << "ACTION follows the download";
    EXPECT_EQ(User.Questions, 1);
    // The question shows the version without its "v".
    EXPECT_EQ(User.QuestionNewVersion, L"1.1");
    EXPECT_EQ(User.FileDialogs, 1);
    EXPECT_EQ(User.OfferedName, L"QCCV42.img");
    EXPECT_TRUE(User.ProgressShownWhileFetching);
    EXPECT_TRUE(ReadBytes(path) == Served) << "the whole image at the chosen path";
    EXPECT_EQ(FilePathField(), std::wstring(path));
    // The folder of the chosen path is kept as the dialog's current folder.
    EXPECT_EQ(Dialog->CurrentPath, ProgramFolder()) << "the chosen folder is remembered";
    EXPECT_EQ(Dialog->Busy.load(), 0);
    EXPECT_EQ(Dialog->ProgressPercent.load(), -1);
    EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), std::wstring(GetTextStepActivity(STEP_FIRMWARE_UPDATE, HID_MODEL, 0)));
    // Pumps 200 ms more so that a second ACTION, if one were posted, would be counted.
    guitest::PumpFor(200);
    EXPECT_EQ(ActionSpy::Actions, 1) << "exactly one ACTION";
}

TEST_F(FirmwareServerRouteTest, ActionAfterTheDownloadRunsTheUpdateJob)
{
    SetList("QCCV42:v1.1:QCCV42.img\n");
    const CString path = ProgramFolder() + L"run.img";
    User.AnswerYes = true;
    User.SavePath = static_cast<const wchar_t*>(path);
    // Lets the ACTION run the real update this time.
    ActionSpy::LetThrough = true;
    EnterUpdateStep();
    ASSERT_TRUE(guitest::PumpUntil([] { return ActionSpy::Actions > 0; }, 20000));
    // No device is plugged in: the job starts on the downloaded file and ends with its failure.
    const std::wstring failed = std::wstring(GetTextStepFailed(STEP_FIRMWARE_UPDATE, HID_MODEL, 0));
    ASSERT_TRUE(
        guitest::PumpUntil([&] { return Text(IDC_MAIN_STATUS_TEXT).compare(0, failed.size(), failed) == 0; }, 20000))
        << "status: " << CStringA(Text(IDC_MAIN_STATUS_TEXT).c_str()).GetString();
    EXPECT_STREQ(Dialog->UpdatePage.Job.GetFirmwarePath(), path);
}

TEST_F(FirmwareServerRouteTest, ChosenVoicePromptIsTheDownloadedImage)
{
    SetList(TWO_LANGUAGES);
    // The saved preference in a German interface that does not pass its own language on.
    Dialog->UiLanguage = 2;
    Dialog->ApplyLanguageToFirmware = 0;
    Dialog->FirmwareLanguage = L"French";
    const CString path = ProgramFolder() + L"voice.img";
    User.AnswerYes = true;
    User.SavePath = static_cast<const wchar_t*>(path);
    EnterUpdateStep();
    ASSERT_TRUE(guitest::PumpUntil([] { return ActionSpy::Actions > 0; }, 20000));
    EXPECT_EQ(User.QuestionLanguages, 2);
    EXPECT_EQ(User.OfferedName, L"QCCV42_fr.img") << "the preference is found by language";
    EXPECT_TRUE(ReadBytes(path) == Served);
}

TEST_F(FirmwareServerRouteTest, NoOrCancelLeavesTheUpdateToTheUser)
{
    struct Case
    {
        const char* Name;
        bool Yes;
        int FileDialogs;
    };
    const Case cases[] = {{"NO", false, 0}, {"YES, then the save dialog cancelled", true, 1}};
    SetList("QCCV42:v1.1:QCCV42.img\n");
    for (const Case& c : cases) {
        User.AnswerYes = c.Yes;
        // An empty save path makes the scripted user cancel the save dialog.
        User.SavePath.clear();
        User.FileDialogs = 0;
        EnterUpdateStep();
        // The result is not checked; the pump then waits 300 ms more, so a late ACTION or file
        // dialog is still seen.
        guitest::PumpUntil([&] { return User.FileDialogs >= c.FileDialogs && Dialog->Busy == 0; }, 10000);
        guitest::PumpFor(300);
        EXPECT_EQ(User.FileDialogs, c.FileDialogs) << c.Name;
        EXPECT_EQ(Dialog->UpdatePage.NewFirmwareDownload.load(), 0) << c.Name;
        EXPECT_EQ(Dialog->Busy.load(), 0) << c.Name;
        EXPECT_EQ(FilePathField(), L"") << c.Name;
        EXPECT_EQ(ActionSpy::Actions, 0) << c.Name;
    }
}

TEST_F(FirmwareServerRouteTest, FailedDownloadNeverStartsTheUpdate)
{
    struct Case
    {
        const char* Name;
        const char* List;
        const wchar_t* Target;
        bool LockTarget; // a folder where the partial file would go
        const wchar_t* Reason;
    };
    const Case cases[] = {
        {"image missing (404)", "QCCV42:v1.1:Missing.img\n", L"missing.img", false, L"Cannot connect to the server"},
        {"cut mid-body", "QCCV42:v1.1:Cut.img\n", L"cut.img", false, L"Cannot connect to the server"},
        {"file cannot be written", "QCCV42:v1.1:QCCV42.img\n", L"locked.img", true, L"Cannot open file"},
        // Nothing arrives after the headers for longer than the page waits.
        {"server stops sending", "QCCV42:v1.1:Stalled.img\n", L"stalled.img", false, L"Cannot connect to the server"},
    };
    // The page's wait for a download that receives nothing passes in under a second.
    Clock::SetSpeedup(100);
    for (const Case& c : cases) {
        SetList(c.List);
        const CString path = ProgramFolder() + c.Target;
        // The old content must still be there afterwards, so a failed download never replaces the
        // file.
        WriteBytes(path, "earlier image");
        if (c.LockTarget) {
            // A folder in place of the partial file makes it impossible to create, which the page
            // reports as "Cannot open file".
            ASSERT_TRUE(::CreateDirectoryW(path + L".part", nullptr)) << c.Name;
        }
        User.AnswerYes = true;
        User.SavePath = static_cast<const wchar_t*>(path);
        User.FileDialogs = 0;
        EnterUpdateStep();
        // Each case expects exactly one save dialog and a cleared busy flag before the result is
        // checked.
        ASSERT_TRUE(guitest::PumpUntil([&] { return User.FileDialogs == 1 && Dialog->Busy == 0; }, 20000)) << c.Name;
        guitest::PumpFor(300);
        EXPECT_EQ(ActionSpy::Actions, 0) << c.Name;
        EXPECT_EQ(ReadBytes(path), "earlier image") << c.Name;
        EXPECT_EQ(FilePathField(), L"") << c.Name << ": the field keeps its text";
        EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), L"Failed to download latest firmware. " + std::wstring(c.Reason))
            << c.Name;
        // Zero means the status is shown in the error colour.
        EXPECT_EQ(Dialog->StatusIsNormal, 0) << c.Name << ": in the error colour";
        EXPECT_EQ(Dialog->UpdatePage.NewFirmwareDownload.load(), 0) << c.Name;
        EXPECT_EQ(Dialog->ProgressPercent.load(), -1) << c.Name;
    }
}

TEST_F(FirmwareServerRouteTest, DownloadButtonLeavesTheUpdateToTheUser)
{
    // This entry answers the question NO; the download is then started from the page's own button.
    SetList(TWO_LANGUAGES);
    EnterUpdateStep();
    ASSERT_EQ(User.Questions, 1) << "answered NO";
    // Index 1 is the French entry of TWO_LANGUAGES.
    ASSERT_TRUE(guitest::SelectComboItem(Dialog->UpdatePage.m_hWnd, IDC_UPDATE_VOICE_LANGUAGES, 1));
    const CString path = ProgramFolder() + L"chosen.img";
    // The path is set only after the question was answered, so it applies to the save dialog the
    // Download button opens.
    User.SavePath = static_cast<const wchar_t*>(path);
    ASSERT_TRUE(guitest::Click(Dialog->UpdatePage.m_hWnd, IDC_UPDATE_DOWNLOAD));
    ASSERT_TRUE(guitest::PumpUntil([this] { return User.FileDialogs == 1 && FilePathField() != L""; }, 20000));
    EXPECT_EQ(User.OfferedName, L"QCCV42_fr.img") << "the file of the chosen entry";
    EXPECT_TRUE(ReadBytes(path) == Served);
    EXPECT_EQ(FilePathField(), std::wstring(path));
    // After a download started from the button, the user is asked to press update, and no ACTION
    // is posted.
    EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), std::wstring(GetTextPressUpdate(0)));
    guitest::PumpFor(300);
    EXPECT_EQ(ActionSpy::Actions, 0);
    EXPECT_EQ(Dialog->Busy.load(), 0);
}

TEST_F(FirmwareServerRouteTest, RefetchAfterALanguageChangeAsksNothing)
{
    SetList(TWO_LANGUAGES);
    EnterUpdateStep();
    ASSERT_EQ(User.Questions, 1);
    // With the interface language passed on to the firmware, the French interface selects the
    // French voice prompt.
    Dialog->ApplyLanguageToFirmware = 1;
    Dialog->UiLanguage = 1; // French
    // Starts the list fetch again; the wait below watches for the combo box to be filled again and
    // the busy flag to clear.
    Dialog->UpdatePage.OnLanguageChanged(1);
    ASSERT_TRUE(guitest::PumpUntil([this] { return ComboCount() == 2 && Dialog->Busy == 0; }, 10000));
    guitest::PumpFor(300);
    EXPECT_EQ(User.Questions, 1) << "the refetch asks nothing";
    EXPECT_STREQ(Dialog->UpdatePage.Job.GetSelectedFile(), L"QCCV42_fr.img") << "the interface language applies";
    // A new entry into the step asks the question again, even though the refetch did not.
    EnterUpdateStep();
    EXPECT_EQ(User.Questions, 2) << "the next entry asks again";
}

// What the update page shows of itself.
struct UpdatePageView
{
    std::wstring FileCaption, Browse, Download, Line, VoiceCaption;
    std::vector<std::wstring> Entries;
    // -1 is also what CB_GETCURSEL returns when nothing is selected.
    int Selected = -1;
    bool ComboShown = false;
};

UpdatePageView ViewOf(HWND page)
{
    UpdatePageView view;
    view.FileCaption = guitest::GetText(page, IDC_UPDATE_FILE_CAPTION);
    view.Browse = guitest::GetText(page, IDC_UPDATE_BROWSE);
    view.Download = guitest::GetText(page, IDC_UPDATE_DOWNLOAD);
    view.Line = guitest::GetText(page, IDC_UPDATE_LATEST_VERSION);
    view.VoiceCaption = guitest::GetText(page, IDC_UPDATE_VOICE_CAPTION);
    const int count = static_cast<int>(::SendDlgItemMessageW(page, IDC_UPDATE_VOICE_LANGUAGES, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // A 64-character buffer, zeroed, for each combo entry's text.
        wchar_t entry[64] = {};
        ::SendDlgItemMessageW(page, IDC_UPDATE_VOICE_LANGUAGES, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(entry));
        view.Entries.push_back(entry);
    }
    view.Selected = static_cast<int>(::SendDlgItemMessageW(page, IDC_UPDATE_VOICE_LANGUAGES, CB_GETCURSEL, 0, 0));
    view.ComboShown = guitest::IsVisible(page, IDC_UPDATE_VOICE_LANGUAGES);
    return view;
}

// French chosen in the real language dialog on the page: the page reads in
// French at once, with the server's version and voice-prompt entries it has,
// until the list read again (for the voice prompt to follow the language)
// replaces them; the version line never claims that the server cannot be
// reached while it is being asked.
TEST_F(FirmwareServerRouteTest, LanguageChosenInTheDialogShowsThePageInIt)
{
    SetList(TWO_LANGUAGES);
    TextsSet::Texts.clear();
    // The recorder is installed before the step is entered, so the texts of the first fetch are
    // recorded as well.
    HHOOK recorder = ::SetWindowsHookExW(WH_CALLWNDPROC, &TextsSet::Hook, nullptr, ::GetCurrentThreadId());
    TextsSet::Control = ::GetDlgItem(Dialog->UpdatePage.m_hWnd, IDC_UPDATE_LATEST_VERSION);
    EnterUpdateStep();
    ASSERT_EQ(User.Questions, 1) << "answered NO";
    Dialog->ApplyLanguageToFirmware = 1;
    const HWND page = Dialog->UpdatePage.m_hWnd;
    UpdatePageView beforeRefetch;
    // Takes a snapshot of the page just before the list-fetch timer fires, that is, after the
    // language change but before the list is read again.
    BeforeTimer before(page, TIMER_FETCH_FIRMWARE_LIST, [&] { beforeRefetch = ViewOf(page); });
    // The scripted user would take the language dialog for a file dialog
    // (one of its radio buttons has the file name box's number).
    guitest::ScriptedUser::Active = nullptr;
    const bool chosen = ChooseLanguageInDialog(Main(), 1);
    guitest::ScriptedUser::Active = &User;
    ASSERT_TRUE(chosen);
    // Waits until the refetch timer has fired and the page is idle again.
    EXPECT_TRUE(guitest::PumpUntil([&] { return before.Seen() > 0 && WaitForIdle(); }, 10000));
    ::UnhookWindowsHookEx(recorder);

    const struct
    {
        const char* Name;
        UpdatePageView View;
        int Selected;
    } cases[] = {{"before the list is read again", beforeRefetch, 0}, {"after", ViewOf(page), 1}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.View.FileCaption, L"Micrologiciel à mettre à jour") << c.Name;
        EXPECT_EQ(c.View.Browse, L"Explorer...") << c.Name;
        EXPECT_EQ(c.View.Download, L"Télécharger...") << c.Name;
        EXPECT_EQ(c.View.Line, L"Dernière version: v1.1") << c.Name;
        EXPECT_EQ(c.View.Entries, (std::vector<std::wstring>{L"Anglais", L"Français"})) << c.Name;
        EXPECT_EQ(c.View.Selected, c.Selected) << c.Name << ": French once the list is read again";
        EXPECT_TRUE(c.View.ComboShown) << c.Name;
    }
    EXPECT_STREQ(Dialog->UpdatePage.Job.GetSelectedFile(), L"QCCV42_fr.img");
    EXPECT_EQ(User.Questions, 1) << "the list read again asks nothing";
    ASSERT_FALSE(TextsSet::Texts.empty());
    // Checks every recorded version text, including ones already replaced, so a short-lived
    // cannot-connect text during the fetch would also fail the test.
    for (const std::wstring& line : TextsSet::Texts) {
        EXPECT_NE(line, L"Cannot connect to the server") << "while the list was being fetched";
        EXPECT_EQ(line.find(L"connect"), std::wstring::npos) << "while the list was being fetched";
    }
}

} // namespace
