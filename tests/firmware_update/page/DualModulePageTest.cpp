// The dual-module update through the real main dialog and update page: a
// whole update, which the device's return ends while the job stays in its
// transfer stage; and a flash loader stand-in that hangs, where the job
// watcher's deadline stops the worker, the wizard stays busy until the worker
// has exited and then shows the failure.
#include "tests/app/MainDialogFixture.h"
#include "tests/guikit/MessageBoxCloser.h"
#include "tests/firmware_update/workers/dual_module/DualModuleStandIns.h"

#include "emulator/DualModuleCanSide.h"
#include "emulator/EmulatorBus.h"
#include "emulator/FirmwarePackageBuilder.h"
#include "emulator/FirmwareReceiver.h"
#include "emulator/HidBlockModels.h"
#include "firmware_update/workers/dual_module/DualModuleWorker.h"
#include "resources/FirmwareUpdate_rc.h"

#include <algorithm>

namespace {

constexpr int CODE = 0x5345;

class DualModulePageTest : public MainDialogTest
{
protected:
    void TearDown() override
    {
        ::SetEnvironmentVariableW(L"VELACOR_TOOL_HANG_MS", nullptr);
        SetDualModuleExternals(DualModuleExternals());
        MainDialogTest::TearDown();
    }
    CDialogFirmwareUpdate& Page() { return Dialog->UpdatePage; }

    // The device, the loader and library stand-ins, and a package in "IMG", on the update page.
    std::shared_ptr<FirmwareReceiver> PrepareUpdate(EmulatorBus& bus, HidBlockModel& model)
    {
        model = MakeHidBlockModel(CODE);
        AttachDualModuleCanSide(*model.Device, 1);
        auto receiver = AttachFirmwareReceiver(*model.Device, FirmwareReceiverOptions());
        PlugHidBlockModel(bus, model);
        EXPECT_TRUE(::CreateDirectoryW(ProgramFolder() + L"IMG", nullptr));
        EXPECT_TRUE(::CopyFileW(FlashToolStandIn().c_str(), ProgramFolder() + DUAL_MODULE_FLASH_TOOL, FALSE));
        DualModuleExternals externals;
        externals.FtdiLibrary = FtdiStandIn();
        SetDualModuleExternals(externals);
        FirmwarePackageBuilder builder(CODE);
        builder.AddImage(MakeImageBytes(1500, 1));
        builder.AddImage(MakeImageBytes(2000, 2));
        const CString package = ProgramFolder() + L"IMG\\dual.img";
        EXPECT_TRUE(WritePackageFile(package, builder.Build()));
        RecogniseAndShow(CODE, CODE, 1, 0, STEP_FIRMWARE_UPDATE);
        Page().SetDlgItemText(IDC_UPDATE_FILE_PATH, package);
        Dialog->RefreshMainDialog();
        return receiver;
    }
};

TEST_F(DualModulePageTest, AnUpdateStaysInItsTransferStageAndEndsWhenTheDeviceIsBack)
{
    EmulatorBus bus;
    bus.Install();
    HidBlockModel model;
    auto receiver = PrepareUpdate(bus, model);

    guitest::MessageBoxCloser boxes(Main());
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_ACTION));
    std::vector<int> stages;
    bool endedWell = false; // the device's return ended the job: progress 100, normal colour
    const bool done = guitest::PumpUntil(
        [&] {
            FirmwareJobStatus& job = Page().Job;
            const int stage = job.Stage;
            if (stages.empty() || stages.back() != stage)
                stages.push_back(stage);
            endedWell = endedWell || (job.Ended != 0 && job.Progress == 100 && job.MessageState == 0);
            return Dialog->Busy == 0 && Dialog->LastFollowUp != 0;
        },
        60000);
    ASSERT_TRUE(done) << "stages " << testing::PrintToString(stages) << ", status "
                      << testing::PrintToString(Text(IDC_MAIN_STATUS_TEXT));
    EXPECT_TRUE(endedWell) << "stages " << testing::PrintToString(stages);
    EXPECT_EQ(std::count(stages.begin(), stages.end(), JOB_STAGE_DONE), 0) << testing::PrintToString(stages);
    EXPECT_NE(std::count(stages.begin(), stages.end(), JOB_STAGE_DOWNLOADING), 0) << testing::PrintToString(stages);
    EXPECT_EQ(receiver->CompleteImages().size(), 2u) << "the Bluetooth image on both interfaces";
    EXPECT_EQ(Dialog->LastFollowUp, 3) << "handed over to recognition as after a success";
}

TEST_F(DualModulePageTest, TheToolDeadlineStopsTheWorkerAndTheJobStaysBusyUntilItHasExited)
{
    EmulatorBus bus;
    bus.Install();
    HidBlockModel model;
    ::SetEnvironmentVariableW(L"VELACOR_TOOL_HANG_MS", L"600000"); // far beyond the watcher's deadline
    auto receiver = PrepareUpdate(bus, model);
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_ACTION));

    ASSERT_TRUE(guitest::PumpUntil([&] { return Page().Job.CancelRequested != 0; }, 60000))
        << "the watcher's deadline for the loader passed without a stop";
    // The stopped worker may need a moment; the wizard must not be free before it is gone.
    bool busyEndedWhileWorkerRan = false;
    ASSERT_TRUE(guitest::PumpUntil(
        [&] {
            busyEndedWhileWorkerRan = busyEndedWhileWorkerRan || (Dialog->Busy == 0 && Page().IsWorkerRunning() != 0);
            return Dialog->Busy == 0;
        },
        30000))
        << "the stopped worker did not exit";
    EXPECT_FALSE(busyEndedWhileWorkerRan);
    EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), L"Failed to update firmware. Cannot get status[26]");
    EXPECT_EQ(model.Device->RequestCount(HID_CMD_BEGIN_IMAGE), 0u) << "nothing was sent after the stop";
    EXPECT_EQ(Dialog->LastFollowUp, 0) << "no hand-over as after a success";
}

} // namespace
