// The device's return after a DFU transfer, through the real main dialog, the
// update page's timer 205 and its job watcher: which of two devices counts as
// back, the two-module model's second pass (started, or refused), and the
// camera's card hand-over once the device is back.
#include "emulator/DfuRecognitionModels.h"
#include "emulator/EmulatedCamera.h"
#include "emulator/EmulatedDrives.h"
#include "emulator/EmulatorBus.h"
#include "firmware_update/job/UpdateJobMessages.h"
#include "resources/MessageBox_rc.h"
#include "tests/app/MainDialogFixture.h"
#include "tests/guikit/MessageBoxCloser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

class DeviceReturnPageTest : public MainDialogTest
{
protected:
    void BeforeCreate() override
    {
        bus.Install();
        fs::create_directories(Images());
    }
    fs::path Images() const { return fs::path(ProgramFolder().GetString()) / L"IMG"; }
    CDialogFirmwareUpdate& Page() { return Dialog->UpdatePage; }
    std::wstring Status() { return Dialog->GetStatusMessage().GetString(); }
    // A DFU-library device in normal mode or in its firmware-management form.
    std::shared_ptr<EmulatedDfuDevice> Plug(int code, bool managementMode)
    {
        auto device = bus.PlugDfu(MakeDfuRecognitionModel(code));
        device->SetFirmwareManagementMode(managementMode);
        return device;
    }
    // A job whose transfer on pass `pass` has ended: the watcher runs and
    // timer 205 waits for the device, as after the library's last step.
    void TransferEnded(int pass)
    {
        FirmwareJobStatus& job = Page().Job;
        OpenJobMessages(job, STEP_FIRMWARE_UPDATE, Dialog->UsbStatus);
        job.SetFirmwarePath(Folder->Path(L"update.img"));
        job.MessageState = JOB_MESSAGE_NONE;
        job.Stage = JOB_STAGE_DONE;
        job.Progress = 90;
        Page().DfuPass = pass;
        Dialog->Busy = 1;
        Dialog->LastFollowUp = 0;
        Page().StartJobWatch();
        Page().StartDeviceReturnTimer();
        ASSERT_NE(Page().DeviceReturnTimer, 0u);
    }
    bool Traced(const std::string& line)
    {
        const std::vector<std::string> trace = bus.LibraryTrace();
        return std::find(trace.begin(), trace.end(), line) != trace.end();
    }

    EmulatorBus bus;
};

TEST_F(DeviceReturnPageTest, WhichDeviceCountsAsBack)
{
    struct Case
    {
        const char* Name;
        int Target;
        int Pass;
        std::vector<bool> ManagementMode; // devices in enumeration order
        int Back;
    };
    const Case cases[] = {
        {"one device in normal mode", 0x6480, 1, {false}, 1},
        {"one device still in its boot form", 0x6480, 1, {true}, 0},
        {"no device", 0x6480, 1, {}, 0},
        {"two devices: the first one decides (normal)", 0x6490, 1, {false, true}, 1},
        {"two devices: the first one decides (boot form)", 0x6490, 1, {true, false}, 0},
        {"two-module model with one device is not back", 0x5310, 1, {false}, 0},
        {"two-module first pass: the first device", 0x5310, 1, {false, true}, 1},
        {"two-module first pass, first device in boot form", 0x5310, 1, {true, false}, 0},
        {"two-module second pass: the second device", 0x5310, 2, {true, false}, 1},
        {"two-module second pass, second device in boot form", 0x5310, 2, {false, true}, 0},
    };
    RecogniseAndShow(0x6480, 0x6480, 1, 1, STEP_FIRMWARE_UPDATE);
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<EmulatedDfuDevice>> devices;
        for (bool management : c.ManagementMode)
            devices.push_back(Plug(devices.size() == 0 ? 0x6480 : 0x6490, management));
        Dialog->TargetProduct = c.Target;
        Page().DfuPass = c.Pass;
        EXPECT_EQ(Page().IsDeviceBack(), c.Back) << c.Name;
        for (const auto& device : devices)
            bus.Unplug(device);
    }
    Page().DfuPass = 0;
}

// 0x5310 after its first pass: timer 205 waits for both devices, then starts
// the second module's pass on the second engine, or ends the job when the
// engine refuses.
TEST_F(DeviceReturnPageTest, TwoModuleSecondPassStarts)
{
    RecogniseAndShow(0x5310, 0x5310, 1, 0, STEP_FIRMWARE_UPDATE);
    auto first = Plug(0x6480, false);
    auto second = Plug(0x6490, false);
    const std::vector<std::wstring> names = bus.DeviceNames();
    ASSERT_EQ(names.size(), 2u);
    Page().SecondEngine.CreateUSB(CStringX(names[1]));
    Page().SecondEngineCreated = 1;
    bus.ClearLibraryTrace();
    TransferEnded(1);
    ASSERT_TRUE(guitest::PumpUntil([&] { return Page().DfuPass == 2; }, 10000));
    FirmwareJobStatus& job = Page().Job;
    EXPECT_EQ(job.Stage, JOB_STAGE_RECONFIGURE);
    EXPECT_EQ(job.MessageState, JOB_MESSAGE_NONE);
    EXPECT_EQ(job.Ended, 0);
    EXPECT_EQ(Page().DfuStepPending, 1);
    EXPECT_EQ(Page().DeviceReturnTimer, 0u) << "the poll stopped";
    EXPECT_GE(Dialog->ProgressPercent, 50) << "the second half of the bar";
    EXPECT_TRUE(Traced("StartReconfigure dev2 started")) << ::testing::PrintToString(bus.LibraryTrace());
    // Here the library's callbacks would carry the pass on; end the job.
    job.Ended = 1;
    ASSERT_TRUE(guitest::PumpUntil([&] { return Dialog->Busy == 0; }, 10000));
    EXPECT_EQ(Page().SecondEngineCreated, 0) << "the job's end releases the engine";
}

TEST_F(DeviceReturnPageTest, TwoModuleSecondPassRefusedEndsTheJob)
{
    RecogniseAndShow(0x5310, 0x5310, 1, 0, STEP_FIRMWARE_UPDATE);
    auto first = Plug(0x6480, false);
    TransferEnded(1);
    // One device only: not back yet, the timer keeps polling.
    guitest::PumpFor(300);
    EXPECT_NE(Page().DeviceReturnTimer, 0u);
    EXPECT_EQ(Page().DfuPass, 1);
    EXPECT_EQ(Page().Job.Ended, 0);
    // The second device is back, but no engine takes the second pass.
    auto second = Plug(0x6490, false);
    ASSERT_TRUE(guitest::PumpUntil([&] { return Dialog->Busy == 0; }, 10000));
    EXPECT_EQ(Status(), L"Failed to update firmware. Cannot get device");
    EXPECT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE);
    EXPECT_EQ(Dialog->LastFollowUp, 0) << "no hand-over as after a success";
    EXPECT_EQ(Page().DeviceReturnTimer, 0u);
    EXPECT_NE(Page().Job.Progress, 100);
}

// 0x3020: once the device is back, the camera image goes to the first
// removable drive holding the marker; the job then ends as a success with the
// camera's reconnect steps.
TEST_F(DeviceReturnPageTest, CameraImageGoesToTheCardWhenTheDeviceIsBack)
{
    EmulatedDrives drives;
    const fs::path card = fs::path(Folder->Folder().GetString()) / L"card";
    const fs::path other = fs::path(Folder->Folder().GetString()) / L"other";
    fs::create_directories(card);
    fs::create_directories(other);
    ASSERT_TRUE(WriteCardFile(card.wstring(), L"orbis.bin", ""));
    drives.AddDrive(L'Q', DRIVE_REMOVABLE, other.wstring());
    drives.AddDrive(L'S', DRIVE_REMOVABLE, card.wstring());
    ASSERT_TRUE(WriteCardFile(Images().wstring(), L"__orbis_firmware__.bin", "camera image"));
    ASSERT_TRUE(WriteCardFile(Images().wstring(), L"__orbis_dfu_bluetooth__.img", "dfu image"));

    RecogniseAndShow(0x3020, 0x6480, 1, 0, STEP_FIRMWARE_UPDATE);
    auto device = Plug(0x6480, true);
    guitest::MessageBoxCloser answerer(Main());
    answerer.PressWithMouse();
    TransferEnded(1);
    guitest::PumpFor(200);
    EXPECT_EQ(Page().Job.Ended, 0) << "the device in its boot form is not back";
    device->SetFirmwareManagementMode(false);
    ASSERT_TRUE(guitest::PumpUntil([&] { return Dialog->LastFollowUp != 0 && Dialog->Busy == 0; }, 20000))
        << std::string(Status().begin(), Status().end());
    std::ifstream handed(card / L"dok42_255.bin", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(handed), std::istreambuf_iterator<char>()), "camera image");
    EXPECT_FALSE(fs::exists(other / L"dok42_255.bin")) << "only the drive with the marker";
    EXPECT_FALSE(fs::exists(Images() / L"__orbis_firmware__.bin"));
    EXPECT_FALSE(fs::exists(Images() / L"__orbis_dfu_bluetooth__.img"));
    EXPECT_EQ(Status(), L"Firmware updated successfully");
    EXPECT_EQ(Dialog->LastFollowUp, 3);
    ASSERT_FALSE(answerer.Texts().empty()) << "the camera's box";
    EXPECT_EQ(answerer.Texts()[0].rfind(
                  L"1. Disconnect the USB cable from the ORBIS.\n2. Wait until the ORBIS completes update", 0),
              0u);
}

} // namespace
