// The job watcher over a scripted job: the progress it shows, the status
// texts, the boxes it opens and how each kind of job ends (the busy flag is
// cleared on every path).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "firmware_update/job/JobWatcher.h"
#include "firmware_update/job/UpdateJobMessages.h"
#include "texts/MainDialogTexts.h"
#include "texts/SharedWords.h"
#include "texts/StepTexts.h"
#include "texts/UpdatePageTexts.h"
#include "texts/UpdateTexts.h"
#include "tests/guikit/Narrow.h"

namespace {

// Records what the watcher does; the test sets the rest of the world.
class ScriptedSurface : public JobWatchSurface
{
public:
    // The job the watcher reads and writes through WatchedJob.
    FirmwareJobStatus Job;
    // Step 3 is the update step in these tests; the restore cases set 4.
    int Step = 3;
    int Product = 0x6461;
    int Usb = 0x6461;
    int Lang = 0;
    int Pass = 0;
    // 1 means a DFU library step is pending; one case sets 0 to reach the close rule that applies
    // without a pending step.
    int StepPending = 1;
    int Finish = 0;
    // The count of DFU callbacks handled; the library's silence bound counts from the last time it
    // changed.
    int Callbacks = 0;
    bool WorkerGone = false;
    bool Alive = false;
    int AckFlag = 0;
    bool DeviceBack = false;
    bool DeviceReturn = false; // the device-return timer runs

    // Busy starts at 1 and only EndBusy clears it, so Busy == 0 proves that an ending path cleared
    // the busy flag.
    int Busy = 1;
    // -1 means the watcher never set a percentage.
    int MainProgress = -1;
    // Each redraw records the percentage it showed, so a skipped redraw shows as an unchanged
    // size.
    std::vector<int> ProgressShown;
    CString Status[LANGUAGE_COUNT];
    int StatusIsError = -1;
    bool BoxOpen = false;
    std::vector<std::string> Boxes; // "hold:<text>", "ok:<text>", "result:<text>"
    int BoxesClosed = 0;
    int WatchTimerStopped = 0;
    int DeviceReturnStopped = 0;
    int EnginesReleased = 0;
    int CameraWait = 0;
    int RecognitionFollowUp = 0;
    int WelcomeShown = 0;
    int FullRefreshes = 0;

    FirmwareJobStatus& WatchedJob() override { return Job; }
    int WizardStep() const override { return Step; }
    int TargetProduct() const override { return Product; }
    int UsbStatus() const override { return Usb; }
    int UiLanguage() const override { return Lang; }
    int CurrentDfuPass() const override { return Pass; }
    int IsDfuStepPending() const override { return StepPending; }
    int& FinishTickCounter() override { return Finish; }
    int DfuCallbacksHandled() const override { return Callbacks; }
    bool WorkerReturned() const override { return WorkerGone; }
    bool WorkerAlive() const override { return Alive; }
    int WaitForUserAck() const override { return AckFlag; }
    void SetMainProgress(int percent) override { MainProgress = percent; }
    void RefreshProgress() override { ProgressShown.push_back(MainProgress); }
    void RefreshMainDialog() override { ++FullRefreshes; }
    void SetStatusMessage(const CString& text, int lang) override { Status[lang] = text; }
    void ShowCurrentStatus(int isError) override { StatusIsError = isError; }
    void EndBusy() override { Busy = 0; }
    void SetCameraWaitPending() override { ++CameraWait; }
    bool IsBoxOpen() const override { return BoxOpen; }
    // Only the text and whether the box has OK are kept; the box is marked open, so IsBoxOpen
    // follows what the watcher did.
    void OpenBox(const CString& text, bool withOk, int, int) override
    {
        Boxes.push_back((withOk ? "ok:" : "hold:") + Narrow(text));
        BoxOpen = true;
    }
    void CloseBox() override
    {
        // Only the close of an open box is counted, so BoxesClosed tells whether a box was really
        // closed.
        if (BoxOpen)
            ++BoxesClosed;
        BoxOpen = false;
    }
    void StopWatchTimer() override { ++WatchTimerStopped; }
    void StopDeviceReturn() override { ++DeviceReturnStopped; }
    void ReleaseDfuEngines() override { ++EnginesReleased; }
    void ClearNewFirmwareDownload() override {}
    void RefreshPage() override {}
    // Result boxes are recorded but do not count as open boxes.
    void ShowResultBox(const CString& text, int, int, int) override { Boxes.push_back("result:" + Narrow(text)); }
    void ShowRecognition(int followUp) override { RecognitionFollowUp = followUp; }
    void ShowWelcome() override { ++WelcomeShown; }
    bool DeviceIsBack() override { return DeviceBack; }
    bool DeviceReturnRunning() const override { return DeviceReturn; }
};

class JobWatcherTest : public ::testing::Test
{
protected:
    // A job as ACTION leaves it: opened, stage `stage`.
    void Start(int product, int stage)
    {
        // Product and USB status are equal, so the device on USB is the one the job targets.
        World.Product = product;
        World.Usb = product;
        // The messages are opened first and the stage is set after, as the job would leave them;
        // then the watcher starts.
        OpenJobMessages(World.Job, World.Step, World.Usb);
        World.Job.Stage = stage;
        Watcher.StartJob();
    }
    // Ticks until the job has ended or `limit` ticks have run; the number run.
    int TickUntilEnded(int limit)
    {
        // Ended is read before the tick, so the returned number is the first tick that ran with
        // Ended already set, or limit if that never happened.
        for (int i = 1; i <= limit; ++i) {
            const bool ended = World.Job.Ended != 0;
            Watcher.Tick();
            if (ended)
                return i;
        }
        return limit;
    }
    void Ticks(int count)
    {
        for (int i = 0; i < count; ++i)
            Watcher.Tick();
    }

    ScriptedSurface World;
    JobWatcher Watcher{World};
};

TEST_F(JobWatcherTest, HidUpdateRunsToSuccessAndHandsOverToRecognition)
{
    Start(0x6461, JOB_STAGE_CHECKING);
    Watcher.Tick();
    // The checking stage shows 1 %.
    EXPECT_EQ(World.MainProgress, 1);
    EXPECT_EQ(std::wstring(World.Status[0]), L"On updating firmware. Checking firmware");
    EXPECT_EQ(World.StatusIsError, 1) << "message state 1 shows in the error colour";
    // The watcher takes the job's message when it shows it, so the job's text is empty afterwards.
    EXPECT_TRUE(World.Job.GetMessageText(0).IsEmpty()) << "a message is shown once";

    World.Job.Stage = JOB_STAGE_BACKUP;
    Watcher.Tick();
    EXPECT_EQ(World.MainProgress, 5);

    // Hold key at end: 5/500/65; the transfer estimate stops at 97.
    World.Job.Stage = JOB_STAGE_DOWNLOADING;
    Ticks(3);
    // With 565 = 5 + 500 + 65, three ticks give 300 / 565 = 0, plus 2, so 2 %.
    EXPECT_EQ(World.MainProgress, 3 * 100 / 565 + 2);
    Ticks(600);
    // The tick count stops at the transfer length 500, so 603 ticks give 500 * 100 / 565 = 88,
    // plus 2, which is 90.
    EXPECT_EQ(World.MainProgress, 90) << "500 * 100 / 565 + 2";
    const size_t refreshes = World.ProgressShown.size();
    Ticks(5);
    EXPECT_EQ(World.ProgressShown.size(), refreshes) << "an unchanged percentage is not redrawn";

    // Transfer done: from the transfer's end up to 98 while the device restarts.
    World.Job.Stage = JOB_STAGE_DONE;
    // In the done stage the estimate climbs to 98 and stops there, and the job stays busy.
    Ticks(100);
    EXPECT_EQ(World.MainProgress, 98);
    EXPECT_EQ(World.Busy, 1);

    // The device is back (timer 205): the next tick ends the job.
    World.Job.MessageState = JOB_MESSAGE_NONE;
    World.Job.Ended = 1;
    World.Job.Progress = 100;
    Watcher.Tick();
    EXPECT_EQ(World.Busy, 0);
    EXPECT_EQ(World.WatchTimerStopped, 1);
    EXPECT_EQ(World.Job.Stage, JOB_STAGE_IDLE);
    EXPECT_EQ(World.MainProgress, 100);
    // The recognition follow-up is the wizard step, 3.
    EXPECT_EQ(World.RecognitionFollowUp, 3);
    EXPECT_TRUE(World.Boxes.empty()) << "no result box for this model";
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
        EXPECT_EQ(std::wstring(World.Status[lang]), std::wstring(GetTextStepSucceeded(3, 0x6461, lang))) << lang;
    EXPECT_EQ(World.StatusIsError, 0);
}

TEST_F(JobWatcherTest, HowAJobEnds)
{
    struct Case
    {
        const char* Name;
        int Product;
        int Step;
        int Progress;
        int MessageState;
        const char* Box; // expected box, "" for none
        int FollowUp;
        int Welcome;
        int CameraWait;
    };
    const std::string pairAgain = "result:" + Narrow(GetTextPairAgainAdvice(0));
    const std::string camera = "result:" + Narrow(GetTextCameraReconnectSteps(0));
    const std::string power =
        "result:Firmware updated successfully.\nPower off and power on PV42 to apply new firmware.";
    const std::string mismatch = "result:" + Narrow(GetTextDeviceMismatch(0));
    // A text message ends on the page with no box and no follow-up. A mismatch shows its result
    // box and returns to the welcome. A restore hands over with follow-up 4; the other updates use
    // 3.
    const Case cases[] = {
        {"failure stays on the page", 0x6480, 3, 40, JOB_MESSAGE_TEXT, "", 0, 0, 0},
        {"another device goes back to WELCOME", 0x6480, 3, 5, JOB_MESSAGE_DEVICE_MISMATCH, mismatch.c_str(), 0, 1, 0},
        {"restore hands the archive over", 0x6481, 4, 100, JOB_MESSAGE_NONE, "", 4, 0, 0},
        {"pairing advice", 0x4D10, 3, 100, JOB_MESSAGE_NONE, pairAgain.c_str(), 3, 0, 0},
        {"power cycle of the two-module model", 0x5310, 3, 100, JOB_MESSAGE_NONE, power.c_str(), 3, 0, 0},
        {"camera reconnects and waits", 0x3020, 3, 100, JOB_MESSAGE_NONE, camera.c_str(), 3, 0, 1},
    };
    for (const Case& c : cases) {
        ScriptedSurface world;
        JobWatcher watcher(world);
        world.Step = c.Step;
        world.Product = c.Product;
        OpenJobMessages(world.Job, c.Step, c.Product);
        world.Job.Stage = JOB_STAGE_DOWNLOADING;
        world.Job.Progress = c.Progress;
        world.Job.MessageState = c.MessageState;
        world.Job.Ended = 1;
        // A box is left open before the tick, so every case shows that the ending closes it.
        world.BoxOpen = true;
        watcher.Tick();
        EXPECT_EQ(world.Busy, 0) << c.Name;
        EXPECT_EQ(world.WatchTimerStopped, 1) << c.Name;
        EXPECT_EQ(world.EnginesReleased, 1) << c.Name;
        EXPECT_FALSE(world.BoxOpen) << c.Name << ": no box outlives its job";
        // With no box recorded this compares an empty string, which matches the cases whose box is
        // "".
        EXPECT_EQ(world.Boxes.empty() ? std::string() : world.Boxes.back(), c.Box) << c.Name;
        EXPECT_EQ(world.RecognitionFollowUp, c.FollowUp) << c.Name;
        EXPECT_EQ(world.WelcomeShown, c.Welcome) << c.Name;
        EXPECT_EQ(world.CameraWait, c.CameraWait) << c.Name;
        // Any message state other than none is shown in the error colour.
        EXPECT_EQ(world.StatusIsError, c.MessageState != JOB_MESSAGE_NONE ? 1 : 0) << c.Name;
    }
}

TEST_F(JobWatcherTest, HoldKeyBoxesFollowTheDevice)
{
    struct Case
    {
        const char* Name;
        int Product;
        int Stage;
        int HoldKeyKind;
        bool TwoKeys;
    };
    // For 0x4D16 the hold kind chooses one or two keys; 0x5510 shows one key whatever the kind;
    // for 0x6461 the box comes in the done stage.
    const Case cases[] = {
        {"hold one or two keys, one key", 0x4D16, JOB_STAGE_DOWNLOADING, 1, false},
        {"hold one or two keys, two keys", 0x4D16, JOB_STAGE_DOWNLOADING, 2, true},
        {"hold one key always one key", 0x5510, JOB_STAGE_DOWNLOADING, 2, false},
        {"hold key at end after the transfer", 0x6461, JOB_STAGE_DONE, 2, false},
    };
    for (const Case& c : cases) {
        ScriptedSurface world;
        JobWatcher watcher(world);
        world.Product = c.Product;
        OpenJobMessages(world.Job, 3, c.Product);
        world.Job.Stage = c.Stage;
        world.Job.HoldKeyKind = c.HoldKeyKind;
        world.Job.FinalWait = 1;
        // Two ticks, so a box already open is not opened a second time.
        watcher.Tick();
        watcher.Tick();
        const CString text = c.TwoKeys ? GetTextHoldTwoButtons(c.Product, 0) : GetTextHoldButton(c.Product, 0);
        ASSERT_EQ(world.Boxes.size(), 1u) << c.Name << ": one box while the device waits";
        EXPECT_EQ(world.Boxes[0], "hold:" + Narrow(text)) << c.Name;
        const int progress = world.Job.Progress;
        // While the device waits for the user, no phase ticks are counted.
        EXPECT_EQ(world.Job.PhaseTicks, 0) << c.Name << ": no estimate while the user holds";
        // FinalWait 0 means the key was held; on the next tick progress moves on again.
        world.Job.FinalWait = 0;
        watcher.Tick();
        // Only the transfer cases expect the box to close here.
        if (c.Stage == JOB_STAGE_DOWNLOADING) {
            EXPECT_FALSE(world.BoxOpen) << c.Name << ": the box closes once the key was held";
        }
        EXPECT_GT(world.Job.Progress, progress) << c.Name;
        EXPECT_EQ(world.Busy, 1) << c.Name;
    }
}

TEST_F(JobWatcherTest, BackupFailureAsksOnceAndAStuckJobEnds)
{
    Start(0x6461, JOB_STAGE_BACKUP_FAILED);
    // AckFlag 1 means the worker waits for the user's OK.
    World.AckFlag = 1;
    Ticks(5);
    ASSERT_EQ(World.Boxes.size(), 1u);
    EXPECT_EQ(World.Boxes[0], "ok:" + Narrow(GetTextBackupFileFailed(0)));
    // OK released the worker, which went on; the answered box stays the job's.
    World.AckFlag = 0;
    World.Job.Stage = JOB_STAGE_DOWNLOADING;
    Ticks(5);
    EXPECT_EQ(World.Job.Ended, 0);
    EXPECT_EQ(World.Boxes.size(), 1u) << "asked once";

    // The DFU route asks too, the inline-switch models included; their OK
    // starts the job again without the archive (the box closes, the stage
    // moves on) and the watcher lets it run.
    for (int code : {0x6020, 0x6022, 0x6024, 0x6480}) {
        ScriptedSurface world;
        JobWatcher watcher(world);
        world.Product = world.Usb = code;
        OpenJobMessages(world.Job, 3, code);
        world.Job.Stage = JOB_STAGE_BACKUP_FAILED;
        world.AckFlag = 1;
        watcher.Tick();
        ASSERT_EQ(world.Boxes.size(), 1u) << std::hex << code;
        EXPECT_EQ(world.Boxes[0], "ok:" + Narrow(GetTextBackupFileFailed(0))) << std::hex << code;
        world.AckFlag = 0;
        // The box closes as the OK leaves it.
        world.CloseBox();
        OpenJobMessages(world.Job, 3, code);
        world.Job.Stage = JOB_STAGE_RECONFIGURE;
        for (int i = 0; i < 10; ++i)
            watcher.Tick();
        EXPECT_EQ(world.Job.Ended, 0) << std::hex << code;
        EXPECT_EQ(world.Busy, 1) << std::hex << code;
        EXPECT_EQ(world.Boxes.size(), 1u) << std::hex << code;
    }

    // An answered box whose job nothing takes on: the job does not wait for ever.
    ScriptedSurface world;
    JobWatcher watcher(world);
    world.Product = 0x6480;
    OpenJobMessages(world.Job, 3, 0x6480);
    world.Job.Stage = JOB_STAGE_BACKUP_FAILED;
    world.AckFlag = 1;
    watcher.Tick();
    world.AckFlag = 0;
    for (int i = 0; i < 10 && world.Busy; ++i)
        watcher.Tick();
    EXPECT_EQ(world.Busy, 0) << "the job does not wait for ever";
    EXPECT_EQ(std::wstring(world.Status[0]), L"Failed to update firmware. Cannot get status[26]");
}

TEST_F(JobWatcherTest, DfuLastPhaseEndsWellOnlyWithTheDeviceBack)
{
    for (const bool back : {true, false}) {
        ScriptedSurface world;
        JobWatcher watcher(world);
        world.Product = 0x6480;
        world.DeviceBack = back;
        OpenJobMessages(world.Job, 3, 0x6480);
        world.Job.Stage = JOB_STAGE_DONE;
        int ticks = 0;
        while (world.Busy && ticks < 1000) {
            watcher.Tick();
            ++ticks;
        }
        EXPECT_EQ(world.Busy, 0) << "device back: " << back;
        if (back) {
            // One tick at 95 %, the eleventh at 98 % ends it, one more to show the end.
            EXPECT_EQ(ticks, 1 + 11 + 1);
            EXPECT_EQ(world.RecognitionFollowUp, 3);
            EXPECT_GE(world.DeviceReturnStopped, 1);
        } else {
            // Without the device the job fails after DEVICE_RETURN_LIMIT_TICKS, plus one tick over
            // the bound and one more to show the end. The status joins the step failure, ". ", the
            // not-restarted text and [27].
            EXPECT_EQ(ticks, DEVICE_RETURN_LIMIT_TICKS + 2);
            EXPECT_EQ(world.RecognitionFollowUp, 0) << "no success without the device";
            for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
                EXPECT_EQ(std::wstring(world.Status[lang]),
                          std::wstring(GetTextStepFailed(3, 0x6480, lang) + L". " + GetTextDeviceNotRestarted(lang)
                                       + L"[27]"))
                    << lang;
        }
    }
}

TEST_F(JobWatcherTest, AHidDeviceThatNeverReturnsEndsTheJob)
{
    // The device never comes back, because DeviceBack stays false.
    Start(0x6491, JOB_STAGE_DONE);
    World.WorkerGone = true; // the worker finished its transfer and returned
    const int ticks = TickUntilEnded(1000);
    // A worker that has returned in the done stage is held to the device-return bound, not to the
    // worker-gone bound.
    EXPECT_EQ(ticks, DEVICE_RETURN_LIMIT_TICKS + 2);
    EXPECT_EQ(World.Busy, 0);
    EXPECT_GE(World.DeviceReturnStopped, 1);
    EXPECT_EQ(World.RecognitionFollowUp, 0);
}

TEST_F(JobWatcherTest, AWorkerThatReturnsWithoutEndingItsJobFailsIt)
{
    Start(0x6461, JOB_STAGE_DOWNLOADING);
    World.WorkerGone = true;
    // The worker returned with the job still in the transfer stage, so the job fails after
    // WORKER_GONE_LIMIT_TICKS plus two, with code [26].
    const int ticks = TickUntilEnded(50);
    EXPECT_EQ(ticks, WORKER_GONE_LIMIT_TICKS + 2);
    EXPECT_EQ(World.Busy, 0);
    EXPECT_EQ(std::wstring(World.Status[0]), L"Failed to update firmware. Cannot get status[26]");
}

TEST_F(JobWatcherTest, ADfuLibraryStepThatNeverCallsBackFailsTheJob)
{
    struct Case
    {
        const char* Name;
        int Product;
        int Stage;
        int Pass;
    };
    const Case cases[] = {
        {"reconfigure on the first engine", 0x6480, JOB_STAGE_RECONFIGURE, 1},
        {"transfer on the first engine", 0x6460, JOB_STAGE_DOWNLOADING, 1},
        {"reconfigure of the second pass", 0x5310, JOB_STAGE_RECONFIGURE, 2},
    };
    for (const Case& c : cases) {
        ScriptedSurface world;
        JobWatcher watcher(world);
        world.Product = world.Usb = c.Product;
        world.Pass = c.Pass;
        OpenJobMessages(world.Job, 3, c.Product);
        world.Job.Stage = c.Stage;
        world.Job.Progress = 10;
        // The count is not zero at the start and never changes, so the silence is measured from
        // the count seen at StartJob.
        world.Callbacks = 7; // callbacks of the steps before
        watcher.StartJob();
        int ticks = 0;
        // The loop stops at three times the bound, so a watcher that never fails the job cannot
        // hang the test.
        while (world.Busy && ticks < 3 * DFU_SILENCE_LIMIT_TICKS) {
            watcher.Tick();
            ++ticks;
        }
        EXPECT_EQ(ticks, DFU_SILENCE_LIMIT_TICKS + 2) << c.Name << ": failed after the bound, ended the tick after";
        EXPECT_EQ(world.Busy, 0) << c.Name;
        EXPECT_EQ(world.EnginesReleased, 1) << c.Name;
        EXPECT_EQ(world.WatchTimerStopped, 1) << c.Name;
        EXPECT_EQ(world.RecognitionFollowUp, 0) << c.Name;
        EXPECT_EQ(world.StatusIsError, 1) << c.Name;
        for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
            EXPECT_EQ(
                std::wstring(world.Status[lang]),
                std::wstring(GetTextStepFailed(3, c.Product, lang) + L". " + GetTextCannotGetStatus(lang) + L"[26]"))
                << c.Name << " " << lang;
    }
}

TEST_F(JobWatcherTest, ALibraryThatKeepsCallingBackOrAWorkerJobIsNotFailed)
{
    // A callback at least once per bound keeps the job going however long it runs.
    Start(0x6480, JOB_STAGE_DOWNLOADING);
    World.Pass = 1;
    // A callback every DFU_SILENCE_LIMIT_TICKS ticks keeps each silence at the bound and never
    // past it.
    for (int i = 1; i <= 4 * DFU_SILENCE_LIMIT_TICKS; ++i) {
        if (i % DFU_SILENCE_LIMIT_TICKS == 0)
            ++World.Callbacks;
        Watcher.Tick();
    }
    EXPECT_EQ(World.Job.Ended, 0);
    EXPECT_EQ(World.Busy, 1);
    // Once the callbacks stop, the bound counts from the last one.
    EXPECT_EQ(TickUntilEnded(3 * DFU_SILENCE_LIMIT_TICKS), DFU_SILENCE_LIMIT_TICKS + 2);
    EXPECT_EQ(World.Busy, 0);

    // A worker job of the same family (left with a pass from an earlier DFU
    // job) is watched by the worker bounds, not by the library's.
    ScriptedSurface world;
    JobWatcher watcher(world);
    world.Product = world.Usb = 0x6480;
    world.Pass = 1;
    // Alive marks a worker job; with a pass left over, the library's silence bound must not apply
    // to it.
    world.Alive = true;
    OpenJobMessages(world.Job, 3, 0x6480);
    world.Job.Stage = JOB_STAGE_DOWNLOADING;
    for (int i = 0; i < 2 * DFU_SILENCE_LIMIT_TICKS; ++i)
        watcher.Tick();
    EXPECT_EQ(world.Job.Ended, 0);
    EXPECT_EQ(world.Busy, 1);
}

TEST_F(JobWatcherTest, EstimatesOfTheStartAndTransferPhases)
{
    struct Case
    {
        const char* Name;
        int Product;
        int Stage;
        int Pass;
        int TicksRun;
        int Shown;
    };
    // 0x4D10 counts to 20 in reconfigure, so 40 ticks show 2000 / 460 = 4, plus 5, which is 9. The
    // two-module first pass shows half of 90; the second shows 50 plus 45.
    const Case cases[] = {
        {"reconfigure, default lengths stop at 9", 0x4D10, JOB_STAGE_RECONFIGURE, 0, 40, 20 * 100 / 460 + 5},
        {"reconfigure, short table capped at 15", 0x5210, JOB_STAGE_RECONFIGURE, 0, 40, 15},
        {"DFU transfer at most 90", 0x6480, JOB_STAGE_DOWNLOADING, 0, 1000, 90},
        {"interface package transfer at most 77", 0x4210, JOB_STAGE_DOWNLOADING, 0, 1000, 77},
        {"two-module first pass shows half", 0x5310, JOB_STAGE_DOWNLOADING, 1, 1000, 45},
        {"two-module second pass from 50", 0x5310, JOB_STAGE_DOWNLOADING, 2, 1000, 95},
        {"interface package backup", 0x4210, JOB_STAGE_BACKUP, 0, 1, 2},
    };
    for (const Case& c : cases) {
        ScriptedSurface world;
        JobWatcher watcher(world);
        world.Product = c.Product;
        world.Pass = c.Pass;
        OpenJobMessages(world.Job, 3, c.Product);
        world.Job.Stage = c.Stage;
        for (int i = 0; i < c.TicksRun; ++i)
            watcher.Tick();
        EXPECT_EQ(world.MainProgress, c.Shown) << c.Name;
        EXPECT_EQ(world.Busy, 1) << c.Name;
    }
}

// No hold key (0x5410: 5/250/10): the transfer estimate stops at 77; after the
// transfer the last phase runs at End's pace up to 98 and, ten ticks after
// that with the device back, the job ends as a success.
TEST_F(JobWatcherTest, NoHoldKeyTransferCapAndLastPhase)
{
    Start(0x5410, JOB_STAGE_DOWNLOADING);
    Watcher.Tick();
    // One tick gives 100 / 260 = 0, plus 2, so 2, with 260 = 250 + 10.
    EXPECT_EQ(World.Job.Progress, 1 * 100 / 260 + 2);
    Ticks(149);
    // 150 ticks give 15000 / 260 = 57, plus 2, so 59.
    EXPECT_EQ(World.Job.Progress, 150 * 100 / 260 + 2);
    Ticks(44);
    EXPECT_EQ(World.Job.Progress, 76) << "194 * 100 / 260 + 2";
    Watcher.Tick();
    EXPECT_EQ(World.Job.Progress, 77) << "195 * 100 / 260 + 2";
    Watcher.Tick();
    EXPECT_EQ(World.Job.Progress, 77) << "196 * 100 / 260 + 2 = 78 is capped";
    Ticks(100);
    // The phase tick count stops at the transfer length 250 while ticks go on.
    EXPECT_EQ(World.Job.PhaseTicks, 250) << "capped at Transfer";
    EXPECT_EQ(World.MainProgress, 77);

    // Transfer done: the counters start over (as the worker leaves them).
    World.Job.Stage = JOB_STAGE_DONE;
    // The phase ticks are set back to 0, as the worker does when the transfer ends.
    World.Job.PhaseTicks = 0;
    World.DeviceBack = true;
    Watcher.Tick();
    EXPECT_EQ(World.MainProgress, 98) << "1 * 100 / 10 + 90 passes 98";
    // Finish counts the ticks spent at 98.
    EXPECT_EQ(World.Finish, 1);
    Ticks(9);
    EXPECT_EQ(World.Job.Ended, 0) << "ten ticks at 98 are not yet enough";
    Watcher.Tick();
    EXPECT_EQ(World.Job.Ended, 1) << "the eleventh tick at 98 ends the job";
    EXPECT_EQ(World.Job.Progress, 100);
    EXPECT_GE(World.DeviceReturnStopped, 1);
    Watcher.Tick();
    EXPECT_EQ(World.Busy, 0);
    EXPECT_EQ(World.RecognitionFollowUp, 3);
}

// The dual-module code takes the same last-phase rule (End 20): 95, then 98.
TEST_F(JobWatcherTest, DualModuleLastPhaseRunsAtEndsPace)
{
    Start(0x5345, JOB_STAGE_DONE);
    std::vector<int> shown;
    for (int i = 0; i < 3; ++i) {
        Watcher.Tick();
        shown.push_back(World.Job.Progress);
    }
    // End 20 gives 100 / 20 + 90 = 95 on the first tick, then the cap of 98; Finish counts the two
    // ticks at 98.
    EXPECT_EQ(shown, (std::vector<int>{1 * 100 / 20 + 90, 98, 98}));
    EXPECT_EQ(World.Finish, 2);
}

// The camera models leave the first transfer tick after the reconfigure phase
// and two more ticks of the last phase uncounted; other DFU models count all.
TEST_F(JobWatcherTest, CameraModelsSkipTheirFirstTicks)
{
    struct Case
    {
        const char* Name;
        int Product;
        int TransferTicksCounted; // of 3
        int DoneTicksCounted; // of 4
    };
    const Case cases[] = {
        {"0x3010", 0x3010, 2, 2},
        {"0x3020", 0x3020, 2, 2},
        {"0x6480 counts every tick", 0x6480, 3, 4},
    };
    for (const Case& c : cases) {
        ScriptedSurface world;
        JobWatcher watcher(world);
        world.Product = world.Usb = c.Product;
        OpenJobMessages(world.Job, 3, c.Product);
        world.Job.Progress = 0;
        world.Job.Stage = JOB_STAGE_RECONFIGURE;
        // One reconfigure tick arms the skip of the first transfer tick.
        watcher.Tick();
        world.Job.Stage = JOB_STAGE_DOWNLOADING;
        world.Job.PhaseTicks = 0;
        for (int i = 0; i < 3; ++i)
            watcher.Tick();
        // The camera models count 2 of 3 transfer ticks and 2 of 4 last-phase ticks; 0x6480 counts
        // every tick.
        EXPECT_EQ(world.Job.PhaseTicks, c.TransferTicksCounted) << c.Name;
        world.Job.Stage = JOB_STAGE_DONE;
        world.Job.PhaseTicks = 0;
        for (int i = 0; i < 4; ++i)
            watcher.Tick();
        EXPECT_EQ(world.Job.PhaseTicks, c.DoneTicksCounted) << c.Name;
    }

    // A reconfigure tick starts the skipping over.
    Start(0x3020, JOB_STAGE_DOWNLOADING);
    // Even without a reconfigure tick the camera's first transfer tick goes uncounted, so two
    // ticks count 1.
    Ticks(2);
    EXPECT_EQ(World.Job.PhaseTicks, 1);
    World.Job.Stage = JOB_STAGE_RECONFIGURE;
    Watcher.Tick();
    World.Job.Stage = JOB_STAGE_DOWNLOADING;
    World.Job.PhaseTicks = 0;
    Ticks(2);
    EXPECT_EQ(World.Job.PhaseTicks, 1) << "skipped once more after the reconfigure tick";
}

TEST_F(JobWatcherTest, ReconfigureEstimateStandsStillWhileABoxIsOpen)
{
    Start(0x6480, JOB_STAGE_RECONFIGURE);
    Ticks(3);
    EXPECT_EQ(World.Job.PhaseTicks, 3);
    const int progress = World.Job.Progress;
    // With a box open in reconfigure, neither the phase ticks nor the progress move, and the box
    // stays open.
    World.BoxOpen = true;
    Ticks(10);
    EXPECT_EQ(World.Job.PhaseTicks, 3);
    EXPECT_EQ(World.Job.Progress, progress);
    EXPECT_TRUE(World.BoxOpen) << "the reconfigure rule never closes a box";
    World.BoxOpen = false;
    Watcher.Tick();
    EXPECT_EQ(World.Job.PhaseTicks, 4);
}

// The DFU library's transfer and last phase: a box left open (or, in the
// transfer, no library step pending) is closed once it has stood for half as
// long again as the phase; in the last phase that also starts the ten ticks
// at 98 over.
TEST_F(JobWatcherTest, DfuRulesCloseABoxThatStaysTooLong)
{
    struct Case
    {
        const char* Name;
        int Product;
        int Stage;
        int StepPending;
        bool BoxOpen;
        int TicksBeforeClose; // the box closes on the tick after these
    };
    // The box stands 3/2 of the phase length, with integer division: 360 * 3 / 2 = 540, 273 * 3 /
    // 2 = 409 (409.5 cut down), 20 * 3 / 2 = 30.
    const Case cases[] = {
        {"transfer, box open (360 * 3 / 2)", 0x6480, JOB_STAGE_DOWNLOADING, 1, true, 540},
        {"transfer, no step pending and no box", 0x6460, JOB_STAGE_DOWNLOADING, 0, false, 540},
        {"transfer of the camera (273 * 3 / 2)", 0x3020, JOB_STAGE_DOWNLOADING, 1, true, 409},
        {"last phase, box open (20 * 3 / 2)", 0x6490, JOB_STAGE_DONE, 1, true, 30},
        {"last phase of the two-module model", 0x5310, JOB_STAGE_DONE, 1, true, 30},
    };
    for (const Case& c : cases) {
        ScriptedSurface world;
        JobWatcher watcher(world);
        world.Product = world.Usb = c.Product;
        world.StepPending = c.StepPending;
        OpenJobMessages(world.Job, 3, c.Product);
        world.Job.Stage = c.Stage;
        world.Job.Progress = 20;
        world.BoxOpen = c.BoxOpen;
        // Finish starts at 5, so the test can tell a close in the last phase, which sets it to 0,
        // from one in the transfer, which leaves it.
        world.Finish = 5;
        for (int i = 0; i < c.TicksBeforeClose; ++i)
            watcher.Tick();
        EXPECT_EQ(world.BoxOpen, c.BoxOpen) << c.Name;
        // BoxTicks counts each tick the box stands, while the estimate stays still.
        EXPECT_EQ(world.Job.BoxTicks, c.TicksBeforeClose) << c.Name;
        EXPECT_EQ(world.Job.PhaseTicks, 0) << c.Name << ": no estimate while the box stands";
        EXPECT_EQ(world.Job.Progress, 20) << c.Name;
        watcher.Tick();
        EXPECT_FALSE(world.BoxOpen) << c.Name;
        EXPECT_EQ(world.BoxesClosed, c.BoxOpen ? 1 : 0) << c.Name;
        EXPECT_EQ(world.Job.BoxTicks, c.TicksBeforeClose + 1) << c.Name;
        EXPECT_EQ(world.Finish, c.Stage == JOB_STAGE_DONE ? 0 : 5) << c.Name;
        EXPECT_EQ(world.Busy, 1) << c.Name;
    }
}

TEST_F(JobWatcherTest, DualModuleFailsWhenTheToolHasNotStartedInTime)
{
    for (const int toolDone : {0, 1}) {
        ScriptedSurface world;
        JobWatcher watcher(world);
        world.Product = 0x5345;
        OpenJobMessages(world.Job, 3, 0x5345);
        world.Job.Stage = JOB_STAGE_DOWNLOADING;
        world.Job.ExternalToolDone = toolDone;
        // With the tool not done the job must end within 60 ticks; with it done the job goes on
        // past 55 %.
        for (int i = 0; i < 60 && world.Busy; ++i)
            watcher.Tick();
        EXPECT_EQ(world.Busy, toolDone) << "tool done: " << toolDone;
        if (toolDone) {
            EXPECT_GT(world.MainProgress, 55);
        }
    }
}

TEST_F(JobWatcherTest, DualModuleWatchdogStopsTheWorkerAndStaysBusyUntilItExits)
{
    const std::wstring failed = L"Failed to update firmware. Cannot get status[26]";
    Start(0x5345, JOB_STAGE_DOWNLOADING);
    World.Job.Progress = 5;
    World.Alive = true;
    // Ticks until the watcher asks the worker to stop, at most 100.
    for (int i = 0; i < 100 && World.Job.CancelRequested == 0; ++i)
        Watcher.Tick();
    ASSERT_EQ(World.Job.CancelRequested, 1) << "the worker is told to stop";
    // When the stop is asked, the shown progress is 50 and the failure text is already shown in
    // the error colour.
    EXPECT_EQ(World.MainProgress, 50);
    EXPECT_EQ(std::wstring(World.Status[0]), failed);
    EXPECT_EQ(World.StatusIsError, 1);

    // However long the worker takes to stop, the job stays busy and still.
    Ticks(40);
    EXPECT_EQ(World.Busy, 1);
    EXPECT_EQ(World.Job.Ended, 0);
    EXPECT_EQ(World.MainProgress, 50);
    EXPECT_EQ(World.WatchTimerStopped, 0);

    // Once the worker has exited, the next tick ends the job; the failure text stays and no
    // recognition follows.
    World.Alive = false;
    Ticks(1);
    EXPECT_EQ(World.Busy, 0);
    EXPECT_EQ(World.WatchTimerStopped, 1);
    EXPECT_EQ(std::wstring(World.Status[0]), failed);
    EXPECT_EQ(World.RecognitionFollowUp, 0);
}

TEST_F(JobWatcherTest, ADualModuleJobHandedToTheDeviceReturnWaitsForItWithinItsBound)
{
    // The worker ends its transfer without a done stage: the job stays in the
    // transfer stage with the device-return timer running.
    Start(0x5345, JOB_STAGE_DOWNLOADING);
    World.Job.Progress = 88;
    World.Job.ExternalToolDone = 1;
    World.WorkerGone = true;
    World.DeviceReturn = true;
    // Twenty ticks past the worker-gone bound the job is still running, because the device-return
    // timer runs.
    Ticks(WORKER_GONE_LIMIT_TICKS + 20);
    EXPECT_EQ(World.Job.Ended, 0) << "a worker that handed its job over has not left it stuck";
    EXPECT_EQ(World.Busy, 1);
    EXPECT_EQ(World.MainProgress, 98) << "the estimate counts on, but never past its cap";

    // A device that never comes back ends the job as the done stage's bound does.
    const int ticks = TickUntilEnded(1000) + WORKER_GONE_LIMIT_TICKS + 20;
    EXPECT_EQ(ticks, DEVICE_RETURN_LIMIT_TICKS + 2);
    EXPECT_EQ(World.Busy, 0);
    EXPECT_GE(World.DeviceReturnStopped, 1);
    const std::wstring status = World.Status[0].GetString();
    // The last four characters hold the code [27] of a device that did not return.
    EXPECT_EQ(status.substr(status.size() - 4), L"[27]") << Narrow(World.Status[0]);
}

TEST_F(JobWatcherTest, NothingIsEstimatedBeforeTheStart)
{
    // StartJob is not called and the progress is -10, so the watcher sets no percentage, but it
    // still shows the job's message.
    World.Product = 0x6461;
    World.Job.Stage = JOB_STAGE_STARTING;
    World.Job.Progress = -10;
    World.Job.SetMessageText(0, L"hello");
    Ticks(3);
    EXPECT_EQ(World.MainProgress, -1);
    EXPECT_EQ(std::wstring(World.Status[0]), L"hello");
    EXPECT_EQ(World.Busy, 1);
}

} // namespace
