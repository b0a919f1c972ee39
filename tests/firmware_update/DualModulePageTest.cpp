// The dual-module update through the real main dialog and update page: ACTION
// starts the worker, the flash loader stand-in hangs, and the job watcher's
// deadline stops the worker; the wizard stays busy until the worker has
// exited and then shows the failure.
#include "tests/app/MainDialogFixture.h"

#include "emulator/DualModuleCanSide.h"
#include "emulator/EmulatorBus.h"
#include "emulator/FirmwarePackageBuilder.h"
#include "emulator/FirmwareReceiver.h"
#include "emulator/HidBlockModels.h"
#include "firmware_update/DualModuleWorker.h"
#include "resources/FirmwareUpdate_rc.h"

#ifndef VELACOR_STANDIN_TOOL
#error "VELACOR_STANDIN_TOOL names the flash loader stand-in"
#endif
#ifndef VELACOR_STANDIN_FTDI
#error "VELACOR_STANDIN_FTDI names the recording FTDI library stand-in"
#endif

namespace {

constexpr int CODE = 0x5345;

std::wstring Wide(const char* unixPath)
{
    std::string text = std::string("Z:") + unixPath;
    return std::wstring(text.begin(), text.end());
}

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
};

TEST_F(DualModulePageTest, TheToolDeadlineStopsTheWorkerAndTheJobStaysBusyUntilItHasExited)
{
    EmulatorBus bus;
    bus.Install();
    HidBlockModel model = MakeHidBlockModel(CODE);
    AttachDualModuleCanSide(*model.Device, 1);
    auto receiver = AttachFirmwareReceiver(*model.Device, FirmwareReceiverOptions());
    PlugHidBlockModel(bus, model);

    ASSERT_TRUE(::CreateDirectoryW(ProgramFolder() + L"IMG", nullptr));
    ASSERT_TRUE(::CopyFileW(Wide(VELACOR_STANDIN_TOOL).c_str(), ProgramFolder() + DUAL_MODULE_FLASH_TOOL, FALSE));
    DualModuleExternals externals;
    externals.FtdiLibrary = Wide(VELACOR_STANDIN_FTDI);
    SetDualModuleExternals(externals);
    ::SetEnvironmentVariableW(L"VELACOR_TOOL_HANG_MS", L"600000"); // far beyond the watcher's deadline
    FirmwarePackageBuilder builder(CODE);
    builder.AddImage(MakeImageBytes(1500, 1));
    builder.AddImage(MakeImageBytes(2000, 2));
    const CString package = ProgramFolder() + L"IMG\\dual.img";
    ASSERT_TRUE(WritePackageFile(package, builder.Build()));

    RecogniseAndShow(CODE, CODE, 1, 0, STEP_FIRMWARE_UPDATE);
    Page().SetDlgItemText(IDC_UPDATE_FILE_PATH, package);
    Dialog->RefreshMainDialog();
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
