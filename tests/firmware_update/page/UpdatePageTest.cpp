// The FIRMWARE UPDATE page in the real main dialog under Wine: its captions in
// every language, Browse with the real file dialog, ACTION while busy, and
// jobs run through the real start, worker thread, watcher and device return.
#include "tests/app/MainDialogFixture.h"
#include "tests/app/ShellTestSupport.h"

#include <atomic>
#include <cstdlib>
#include <string>
#include <fstream>

#include "emulator/EmulatorBus.h"
#include "emulator/VendorHidModels.h"
#include "firmware_update/page/BackupArchive.h"
#include "firmware_update/job/UpdateJobMessages.h"
#include "firmware_update/workers/UpdateProcedureTable.h"
#include "resources/FirmwareUpdate_rc.h"
#include "resources/MessageBox_rc.h"
#include "texts/LanguageNames.h"
#include "texts/MainDialogTexts.h"
#include "texts/SettingNames.h"
#include "texts/StepTexts.h"
#include "texts/UpdateInstructions.h"
#include "texts/UpdatePageTexts.h"
#include "texts/UpdateTexts.h"

namespace {

class UpdatePageTest : public MainDialogTest
{
protected:
    // Every helper reads the page's controls through its window handle, so a test must show the
    // page with RecogniseAndShow before it calls them.
    CDialogFirmwareUpdate& Page() { return Dialog->UpdatePage; }
    std::wstring PageText(int id) { return guitest::GetText(Page().m_hWnd, id); }
    bool PageVisible(int id) { return guitest::IsVisible(Page().m_hWnd, id); }
    bool PageEnabled(int id) { return guitest::IsEnabled(Page().m_hWnd, id); }
    // CreateDirectoryW fails when the folder already exists, so a test makes the IMG folder once;
    // DfuBackupStep removes it between cases before making it again.
    void MakeImageFolder() { ASSERT_TRUE(::CreateDirectoryW(ProgramFolder() + L"IMG", nullptr)); }
    CString MakeImage(const wchar_t* name)
    {
        const CString path = ProgramFolder() + L"IMG\\" + name;
        // The temporary stream is closed at the end of this statement, so the file holds its five
        // bytes before the path is returned; only the path matters to the page.
        std::ofstream(std::wstring(path.GetString()).c_str(), std::ios::binary) << "image";
        return path;
    }
    // Opens a job as ACTION does and hands it to `worker` on the page's worker thread.
    void StartScriptedJob(UpdateWorkerEntry worker)
    {
        // Sets up a job the way ACTION does: stage STARTING, Busy raised, messages opened for the
        // update step with the dialog's USB status, then the worker and the watch; WaitForJobEnd
        // relies on the watcher to lower Busy and return the stage to IDLE.
        FirmwareJobStatus& job = Page().Job;
        job.Stage = JOB_STAGE_STARTING;
        Dialog->Busy = 1;
        OpenJobMessages(job, STEP_FIRMWARE_UPDATE, Dialog->UsbStatus);
        Page().StartWorker(worker, job);
        Page().StartJobWatch();
    }
    // Waits (bounded) until the job watcher has ended the job.
    void WaitForJobEnd(DWORD timeoutMs = 20000)
    {
        // PumpUntil keeps pumping messages so that the watcher's timer can run on this thread;
        // both conditions must hold, because the job has ended only once Busy is 0 and the stage
        // is IDLE.
        ASSERT_TRUE(
            guitest::PumpUntil([this] { return Dialog->Busy == 0 && Page().Job.Stage == JOB_STAGE_IDLE; }, timeoutMs))
            << "the job did not end";
    }
};

TEST_F(UpdatePageTest, CaptionsInEveryLanguage)
{
    RecogniseAndShow(0x6461, 0x6461, 1, 0, STEP_FIRMWARE_UPDATE);
    // ApplyLanguage re-captions the page without showing it again, so each pass checks the
    // captions that a language switch leaves behind, for every index from 0 to LANGUAGE_COUNT - 1.
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
        Dialog->ApplyLanguage(lang, 0);
        EXPECT_EQ(PageText(IDC_UPDATE_FILE_CAPTION), std::wstring(GetTextFirmwareToUpdate(lang))) << lang;
        EXPECT_EQ(PageText(IDC_UPDATE_BROWSE), std::wstring(GetCaptionBrowse(lang))) << lang;
        EXPECT_EQ(PageText(IDC_UPDATE_DOWNLOAD), std::wstring(GetCaptionDownload(lang))) << lang;
        // Without a server the line says so, and there is nothing to download.
        EXPECT_EQ(PageText(IDC_UPDATE_LATEST_VERSION), std::wstring(GetTextCannotConnectServer(lang))) << lang;
        // No latest version is known without the server, so Download stays disabled while Browse
        // stays usable.
        EXPECT_FALSE(PageEnabled(IDC_UPDATE_DOWNLOAD)) << lang;
        EXPECT_TRUE(PageEnabled(IDC_UPDATE_BROWSE)) << lang;
        for (int hidden : {IDC_UPDATE_VOICE_LANGUAGES, IDC_UPDATE_VOICE_CAPTION, IDC_UPDATE_INSTRUCTION})
            EXPECT_FALSE(PageVisible(hidden)) << lang << ", control " << hidden;
    }
}

TEST_F(UpdatePageTest, LatestVersionLineAndVoicePromptChoice)
{
    RecogniseAndShow(0x6461, 0x6461, 1, 0, STEP_FIRMWARE_UPDATE);
    FirmwareJobStatus& job = Page().Job;
    // Index 0 and index 1 give "v1.5"; once index 3 is set to 3, the line gains a third part,
    // "v1.5.3", while index 2 is left at 0.
    job.LatestVersion[0] = 1;
    job.LatestVersion[1] = 5;
    job.SetSelectedFile(L"V42_v1.5.img");
    Page().RefreshUpdatePageLabels();
    EXPECT_EQ(PageText(IDC_UPDATE_LATEST_VERSION), L"Latest Version: v1.5 (V42_v1.5.img)");
    job.LatestVersion[3] = 3;
    Page().RefreshUpdatePageLabels();
    EXPECT_EQ(PageText(IDC_UPDATE_LATEST_VERSION), L"Latest Version: v1.5.3 (V42_v1.5.img)");
    EXPECT_TRUE(PageEnabled(IDC_UPDATE_DOWNLOAD));
    // Download's screen position is taken before any choice exists, so the check at the end can
    // see it move down.
    RECT row = {};
    ::GetWindowRect(::GetDlgItem(Page().m_hWnd, IDC_UPDATE_DOWNLOAD), &row);

    // Three languages: the choice shows, translated, and Download moves a row down.
    for (const wchar_t* language : {L"English", L"French", L"German"}) {
        // A revision has to be added both to the job and to the combo box, because the test fills
        // the page without going through the server's list.
        job.AddRevision(L"V42_v1.5.img", language);
        Page().SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(language));
    }
    // Index 1 selects "French", the second string added.
    Page().SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_SETCURSEL, 1);
    Dialog->ApplyLanguage(2, 0);
    // With more than one revision offered, the line no longer ends with the file name in
    // parentheses.
    EXPECT_EQ(PageText(IDC_UPDATE_LATEST_VERSION), std::wstring(GetTextLatestVersion(2) + L": v1.5.3"));
    EXPECT_TRUE(PageVisible(IDC_UPDATE_VOICE_LANGUAGES));
    EXPECT_EQ(PageText(IDC_UPDATE_VOICE_CAPTION), std::wstring(SettingNameVoicePrompt[2]));
    EXPECT_EQ(guitest::GetComboSelection(Page().m_hWnd, IDC_UPDATE_VOICE_LANGUAGES), 1) << "the choice stays";
    EXPECT_EQ(PageText(IDC_UPDATE_VOICE_LANGUAGES), std::wstring(TranslateLanguageName(L"French", 2)));
    RECT lower = {};
    ::GetWindowRect(::GetDlgItem(Page().m_hWnd, IDC_UPDATE_DOWNLOAD), &lower);
    EXPECT_GT(lower.top, row.top);
}

// The Download button's row: the voice-prompt choice's row while no choice
// shows, the row below it when one does, and never under another control.
TEST_F(UpdatePageTest, DownloadKeepsItsRowClearOfTheChoiceAndTheInstructions)
{
    RecogniseAndShow(0x6461, 0x6461, 1, 0, STEP_FIRMWARE_UPDATE);
    FirmwareJobStatus& job = Page().Job;
    job.LatestVersion[0] = 1;
    job.LatestVersion[1] = 5;
    job.SetSelectedFile(L"V42_v1.5.img");
    const HWND page = Page().m_hWnd;
    // Both helpers work in screen coordinates, and pageRect is mapped into screen coordinates
    // below so that all the rectangles can be compared.
    auto rect = [page](int id) {
        RECT r = {};
        ::GetWindowRect(::GetDlgItem(page, id), &r);
        return r;
    };
    auto overlaps = [](const RECT& a, const RECT& b) {
        RECT both;
        return ::IntersectRect(&both, &a, &b) != FALSE;
    };
    // MapWindowPoints with a count of 2 converts both corners of the client rectangle into screen
    // coordinates.
    RECT pageRect = {};
    ::GetClientRect(page, &pageRect);
    ::MapWindowPoints(page, nullptr, reinterpret_cast<POINT*>(&pageRect), 2);
    const int others[] = {IDC_UPDATE_FILE_CAPTION,   IDC_UPDATE_FILE_PATH,     IDC_UPDATE_BROWSE,
                          IDC_UPDATE_LATEST_VERSION, IDC_UPDATE_VOICE_CAPTION, IDC_UPDATE_VOICE_LANGUAGES,
                          IDC_UPDATE_INSTRUCTION};
    // One language shows no choice and no instruction; three languages show both, and Download
    // then has to move to the row below.
    for (int choices : {1, 3}) {
        const std::string name = std::to_string(choices) + " voice-prompt language(s)";
        // The combo box and the job are emptied on each pass so that the first pass's revision
        // does not carry into the second; the version is set again after Reset so both passes
        // start from v1.5.
        Page().SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_RESETCONTENT);
        job.Reset(3);
        job.LatestVersion[0] = 1;
        job.LatestVersion[1] = 5;
        const wchar_t* languages[] = {L"English", L"French", L"German"};
        for (int i = 0; i < choices; ++i) {
            job.AddRevision(L"V42_v1.5.img", languages[i]);
            Page().SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_ADDSTRING, 0,
                                      reinterpret_cast<LPARAM>(languages[i]));
        }
        Page().SendDlgItemMessage(IDC_UPDATE_VOICE_LANGUAGES, CB_SETCURSEL, 0);
        Page().RefreshUpdatePageLabels();
        // The choice counts as shown only with more than one language, and the instruction's
        // visibility has to match it.
        const bool choice = choices > 1;
        ASSERT_EQ(PageVisible(IDC_UPDATE_INSTRUCTION), choice) << name;
        ASSERT_TRUE(PageVisible(IDC_UPDATE_DOWNLOAD)) << name;
        const RECT download = rect(IDC_UPDATE_DOWNLOAD);
        const RECT combo = rect(IDC_UPDATE_VOICE_LANGUAGES);
        for (int id : others) {
            // Only visible controls can cover Download; a hidden control may lie where it likes.
            EXPECT_FALSE(PageVisible(id) && overlaps(download, rect(id))) << name << ": Download under control " << id;
            if (PageVisible(id)) {
                EXPECT_LE(rect(id).bottom, pageRect.bottom) << name << ": control " << id << " runs off the page";
            }
        }
        EXPECT_LE(download.bottom, pageRect.bottom) << name;
        if (choice) {
            EXPECT_GE(download.top, combo.bottom) << name << ": the row below the choice";
            // The gap has to be smaller than Download's own height, so it sits on the very next
            // row: with the combo's bottom at 200 and Download at 205..228, the gap of 5 is less
            // than 23.
            EXPECT_LT(download.top - combo.bottom, download.bottom - download.top) << name << ": the next row";
        } else {
            // Top plus bottom is twice a control's vertical centre, so a tolerance of 2 lets the
            // centres differ by at most one pixel: a combo at 100..121 (sum 221) and a button at
            // 99..123 (sum 222) differ by 1 and pass.
            EXPECT_LE(std::abs((download.top + download.bottom) - (combo.top + combo.bottom)), 2)
                << name << ": on the choice's row";
        }
    }
}

// A page the wizard has hidden stays hidden when it refreshes itself (its
// timers go on after its step is left): none of its controls shows through
// the page of another step.
TEST_F(UpdatePageTest, PagesRefreshedWhileHiddenStayHidden)
{
    RecogniseAndShow(0x6461, 0x6461, 1, 0, STEP_FIRMWARE_UPDATE);
    ASSERT_TRUE(::IsWindowVisible(Page().m_hWnd));
    // Leaving for the welcome step hides the update page; WaitUntilIdle lets the hide finish
    // before the page is checked.
    Dialog->ShowWelcomeStep();
    WaitUntilIdle();
    ASSERT_FALSE(::IsWindowVisible(Page().m_hWnd));
    // Called directly, as the page's timers would call it once its step has been left.
    Page().RefreshUpdatePageLabels();
    EXPECT_FALSE(::IsWindowVisible(Page().m_hWnd)) << "the update page";
    EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(Page().m_hWnd, IDC_UPDATE_BROWSE)));
    CDialogFirmwareRestore& restore = Dialog->RestorePage;
    // ArchiveRead is raised so the restore page's refresh has an archive to show, then lowered
    // again so the dialog's teardown sees the flag as it was.
    restore.ArchiveRead = 1;
    restore.RefreshRestorePage();
    EXPECT_FALSE(::IsWindowVisible(restore.m_hWnd)) << "the restore page";
    restore.ArchiveRead = 0;
}

TEST_F(UpdatePageTest, BrowsePicksALocalImage)
{
    MakeImageFolder();
    const CString image = MakeImage(L"V42_v1.5.img");
    RecogniseAndShow(0x6461, 0x6461, 1, 0, STEP_FIRMWARE_UPDATE);
    EXPECT_FALSE(Enabled(IDC_MAIN_ACTION)) << "no image yet";
    std::wstring offered;
    guitest::RunLater(30, [&] { offered = AnswerFileDialog(Main(), image.GetString()); });
    ASSERT_TRUE(guitest::Click(Page().m_hWnd, IDC_UPDATE_BROWSE));
    guitest::PumpUntil([&] { return !offered.empty(); });
    EXPECT_NE(offered, L"<none>") << "the open dialog appeared";
    EXPECT_EQ(PageText(IDC_UPDATE_FILE_PATH), std::wstring(image.GetString()));
    // CurrentPath becomes the chosen file's folder, with its trailing backslash.
    EXPECT_EQ(std::wstring(Dialog->CurrentPath), std::wstring(ProgramFolder() + L"IMG\\"));
    EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), std::wstring(GetTextPressUpdate(0)));
    EXPECT_EQ(Page().Job.Progress, -1);
    EXPECT_TRUE(Enabled(IDC_MAIN_ACTION));
}

TEST_F(UpdatePageTest, NothingStartsWhileBusy)
{
    MakeImageFolder();
    RecogniseAndShow(0x6461, 0x6461, 1, 0, STEP_FIRMWARE_UPDATE);
    // The path is typed into the box instead of going through Browse; RefreshMainDialog then
    // enables ACTION because a file is present.
    Page().SetDlgItemText(IDC_UPDATE_FILE_PATH, MakeImage(L"V42.img"));
    Dialog->RefreshMainDialog();
    ASSERT_TRUE(Enabled(IDC_MAIN_ACTION));
    // Busy is raised by hand, and both refreshes are needed so the main dialog and the page each
    // re-read it; it is lowered at the end for teardown.
    Dialog->Busy = 1;
    Dialog->RefreshMainDialog();
    Page().RefreshUpdatePageLabels();
    EXPECT_FALSE(Enabled(IDC_MAIN_ACTION));
    EXPECT_FALSE(PageEnabled(IDC_UPDATE_BROWSE));
    // OnBrowse is called directly because a disabled button cannot be clicked; the 200 ms pump
    // gives any file dialog time to appear.
    Page().OnBrowse();
    guitest::PumpFor(200);
    EXPECT_EQ(FindFileDialog(Main()), nullptr) << "Browse does nothing while busy";
    Dialog->Busy = 0;
}

// Codes whose procedure this build does not have end with the failure end,
// never with success, and leave the wizard usable: a worker procedure and the
// DFU library route, each taken out of the build for the test.
TEST_F(UpdatePageTest, AProcedureNotBuiltEndsTheJobAsAFailure)
{
    MakeImageFolder();
    const struct
    {
        const char* Name;
        int Code;
        UpdateProcedure Procedure;
    } cases[] = {
        {"worker procedure", 0x6461, UpdateProcedure::HidUpdateMode},
        {"DFU library path", 0x6460, UpdateProcedure::DfuLibrary},
    };
    for (const auto& c : cases) {
        // The table lookup is checked first, so each case really removes the procedure its name
        // says.
        ASSERT_EQ(FindUpdateProcedure(c.Code), c.Procedure) << c.Name;
        // The entry with null functions stays in place for one pass of the loop, while that code's
        // job is started.
        const ScopedProcedureEntry missing({c.Procedure, nullptr, nullptr});
        RecogniseAndShow(c.Code, c.Code, 1, 0, STEP_FIRMWARE_UPDATE);
        // LastFollowUp is zeroed so that any nonzero value afterwards could only come from this
        // job.
        Dialog->LastFollowUp = 0;
        Page().SetDlgItemText(IDC_UPDATE_FILE_PATH, MakeImage(L"image.img"));
        Dialog->RefreshMainDialog();
        // The job goes through the real ACTION path, the same start a user's click takes.
        ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_ACTION)) << c.Name;
        WaitForJobEnd();
        EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), L"Failed to update firmware. Cannot update firmware") << c.Name;
        EXPECT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE) << c.Name;
        EXPECT_NE(Page().Job.Progress, 100) << c.Name;
        EXPECT_EQ(Dialog->LastFollowUp, 0) << c.Name << ": no hand-over as after a success";
        EXPECT_FALSE(Page().IsWorkerRunning()) << c.Name;
    }
}

// A worker as a procedure would be: backup, transfer, then the device's return.
std::atomic<int> ScriptedArchiveResult{-1};
// Moves through the stages in the order a procedure would, writes the backup archive from the main
// dialog's state, and calls TransferDone only after the stage is DONE.
void SuccessfulWorker(const UpdateWorkerContext& context)
{
    context.Job->Stage = JOB_STAGE_CHECKING;
    context.Job->Stage = JOB_STAGE_BACKUP;
    ScriptedArchiveResult = WriteBackupArchive(*context.Main);
    context.Job->Stage = JOB_STAGE_DOWNLOADING;
    context.Job->Stage = JOB_STAGE_DONE;
    context.TransferDone();
}

TEST_F(UpdatePageTest, AWorkerJobEndsWhenTheDeviceIsBack)
{
    // The bus is installed before recognition, so the program's HID traffic reaches the emulated
    // device and can be counted.
    EmulatorBus bus;
    bus.Install();
    auto device = bus.PlugHid(MakeVendorHidModel(0x6461));
    MakeImageFolder();
    RecogniseAndShow(0x6461, 0x6461, 1, 0, STEP_FIRMWARE_UPDATE);
    ScriptedArchiveResult = -1;
    // The connection count is taken before the job starts, so any growth afterwards shows that the
    // device's return was probed.
    const int connections = bus.ConnectionCount(device.get());
    Dialog->LastFollowUp = 0;
    StartScriptedJob(SuccessfulWorker);
    // Success hands the device over to recognition, which re-reads it.
    ASSERT_TRUE(guitest::PumpUntil([&] { return Dialog->LastFollowUp != 0; }, 20000)) << "the job did not end";
    // A follow-up of 3 is what this test expects after an update succeeds.
    EXPECT_EQ(Dialog->LastFollowUp, 3) << "an update's follow-up";
    EXPECT_GT(bus.ConnectionCount(device.get()), connections) << "the device's return was probed over HID";
    EXPECT_EQ(ScriptedArchiveResult, 1);
    std::ifstream archive(std::wstring(ProgramFolder() + L"IMG\\QCCV42.qanrtarch").c_str(), std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(archive)), std::istreambuf_iterator<char>());
    // 25697 is 0x6461 in decimal (6*4096 + 4*256 + 6*16 + 1), the code the device was recognised
    // with; the archive lines end in CRLF.
    EXPECT_NE(text.find("keyDeviceRecognized=25697\r\nkeyDeviceName=Test Device\r\n"), std::string::npos);
    WaitUntilIdle();
    // A timer id of 0 shows that the wait for the device's return has stopped.
    EXPECT_EQ(Page().DeviceReturnTimer, 0u);
}

std::atomic<int> ScriptedAckSeen{0};
void WorkerWaitingAfterAFailedBackup(const UpdateWorkerContext& context)
{
    context.Job->Stage = JOB_STAGE_BACKUP;
    // With no IMG folder the archive cannot be written, and a return of 0 takes this branch.
    if (WriteBackupArchive(*context.Main) == 0) {
        // The flag goes up before the stage changes, so it is already raised when the page sees
        // BACKUP_FAILED and opens the box whose OK lowers it.
        context.Main->WaitForUserAck = 1;
        context.Job->Stage = JOB_STAGE_BACKUP_FAILED;
        // As a worker waits: the box's OK wakes it, and so does the page going away.
        const bool answered = context.Main->WaitForUserAck.WaitCleared([&] { return context.Cancelled(); });
        ScriptedAckSeen = answered ? 1 : 0;
    }
    // The "[1]" suffix is added after the text, which gives the status "Failed to update firmware.
    // Cannot get device[1]".
    SetJobFailureMessages(*context.Job, context.WizardStep, context.UsbStatus, GetTextCannotGetDevice, L"[1]");
    context.Job->MessageState = JOB_MESSAGE_TEXT;
    // Ended is set last, once the messages are in place, so the watcher ends the job with these
    // texts.
    context.Job->Ended = 1;
}

TEST_F(UpdatePageTest, AFailedBackupWaitsForTheUsersOk)
{
    // No "IMG" folder: the archive cannot be written.
    RecogniseAndShow(0x6461, 0x6461, 1, 0, STEP_FIRMWARE_UPDATE);
    ScriptedAckSeen = 0;
    StartScriptedJob(WorkerWaitingAfterAFailedBackup);
    HWND box = nullptr;
    ASSERT_TRUE(guitest::PumpUntil([&] { return (box = FindDialogWithControl(IDC_MSGBOX_TEXT)) != nullptr; }))
        << "the backup-failure box opened";
    EXPECT_EQ(guitest::GetText(box, IDC_MSGBOX_TEXT), std::wstring(GetTextBackupFileFailed(0)));
    // The job stays busy while the box waits for the user.
    EXPECT_EQ(Dialog->Busy, 1);
    ASSERT_TRUE(guitest::Click(box, IDOK));
    WaitForJobEnd();
    EXPECT_EQ(ScriptedAckSeen, 1) << "OK released the worker";
    EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), L"Failed to update firmware. Cannot get device[1]");
    EXPECT_EQ(Dialog->UpdatesWithoutBackup, 0) << "a worker goes on by itself";
    EXPECT_EQ(Dialog->LastFollowUp, 0);
}

// Returns while the job is still in DOWNLOADING, without setting Ended or any messages.
void WorkerThatForgetsItsJob(const UpdateWorkerContext& context)
{
    context.Job->Stage = JOB_STAGE_DOWNLOADING;
}

TEST_F(UpdatePageTest, AWorkerThatReturnsWithoutEndingItsJobFailsIt)
{
    RecogniseAndShow(0x6461, 0x6461, 1, 0, STEP_FIRMWARE_UPDATE);
    StartScriptedJob(WorkerThatForgetsItsJob);
    WaitForJobEnd();
    // The job is still failed, with "Cannot get status[26]" as its reason.
    EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), L"Failed to update firmware. Cannot get status[26]");
    EXPECT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE);
}

} // namespace

namespace {

// The DFU library route's backup step: texts, the archive in normal mode, and a
// failed archive that asks the user before anything is flashed.
TEST_F(UpdatePageTest, DfuBackupStep)
{
    // Goes is what RunDfuBackupStep returns, and Archived says whether the archive file should
    // exist afterwards.
    struct Case
    {
        const char* Name;
        int UsbStatus;
        bool ImageFolder;
        int WithBackup;
        bool Goes;
        bool Archived;
    };
    const Case cases[] = {
        {"normal mode", 0x6480, true, 1, true, true},
        {"firmware-management mode: no backup", 0xE480, false, 1, true, false},
        {"start without backup", 0x6480, false, 0, true, false},
        {"archive not writable", 0x6480, false, 1, false, false},
    };
    for (const Case& c : cases) {
        RecogniseAndShow(0x6480, c.UsbStatus, 1, 1, STEP_FIRMWARE_UPDATE);
        // The archive and the folder are removed before each case, so only ImageFolder decides
        // whether an archive can be written.
        const CString archive = ProgramFolder() + L"IMG\\E42.qanrtarch";
        ::DeleteFileW(archive);
        ::RemoveDirectoryW(ProgramFolder() + L"IMG");
        if (c.ImageFolder)
            MakeImageFolder();
        FirmwareJobStatus& job = Page().Job;
        OpenJobMessages(job, STEP_FIRMWARE_UPDATE, c.UsbStatus);
        // The flag is cleared first, so a 1 afterwards can only come from this call.
        Dialog->WaitForUserAck = 0;
        // The context is built by hand, so the backup step runs on the test thread without any
        // worker.
        UpdateStartContext context;
        context.Page = &Page();
        context.Host = Dialog.get();
        context.Job = &job;
        context.WithBackup = c.WithBackup;
        EXPECT_EQ(Page().RunDfuBackupStep(context), c.Goes) << c.Name;
        EXPECT_EQ(::GetFileAttributesW(archive) != INVALID_FILE_ATTRIBUTES, c.Archived) << c.Name;
        if (c.Goes) {
            EXPECT_EQ(job.Stage, JOB_STAGE_BACKUP) << c.Name;
            EXPECT_EQ(job.MessageState, JOB_MESSAGE_NONE) << c.Name;
            EXPECT_EQ(std::wstring(job.GetMessageText(0)), std::wstring(GetTextStepActivity(3, c.UsbStatus, 0)))
                << c.Name;
            EXPECT_EQ(Dialog->WaitForUserAck, 0) << c.Name;
        } else {
            EXPECT_EQ(job.Stage, JOB_STAGE_BACKUP_FAILED) << c.Name;
            EXPECT_EQ(Dialog->WaitForUserAck, 1) << c.Name;
            // On failure the activity text is followed by a space and the about-to-make-backup
            // text.
            EXPECT_EQ(std::wstring(job.GetMessageText(0)),
                      std::wstring(GetTextStepActivity(3, c.UsbStatus, 0) + L" " + GetTextAboutToMakeBackup(0)))
                << c.Name;
        }
        // The flag and the files are cleared so the next case and teardown start from nothing.
        Dialog->WaitForUserAck = 0;
        ::DeleteFileW(archive);
        ::RemoveDirectoryW(ProgramFolder() + L"IMG");
    }
}

} // namespace
