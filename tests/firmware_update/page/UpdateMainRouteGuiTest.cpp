// The main route through the real main dialog: a vendor-HID headset is
// recognised, a package is chosen on FIRMWARE UPDATE, ACTION flashes it
// through the update-mode worker, and the wizard returns to DEVICE
// RECOGNITION, which reads the device again and reports the success.
#include "tests/app/MainDialogFixture.h"
#include "tests/guikit/MessageBoxCloser.h"

#include "device/access/HidChannel.h"
#include "emulator/EmulatorBus.h"
#include "emulator/FirmwarePackageBuilder.h"
#include "emulator/FirmwareReceiver.h"
#include "emulator/VendorHidModels.h"
#include "platform/afx/Clock.h"
#include "resources/FirmwareUpdate_rc.h"
#include "texts/StepTexts.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Sets up the dialog and bus as UpdateFaultFixture does, and adds a wait for the update step that
// checks the step but presses no button.
class UpdateMainRouteGuiTest : public MainDialogTest
{
protected:
    void SetUp() override
    {
        MainDialogTest::SetUp();
        // The settings archive goes into "IMG" beside the program.
        ::CreateDirectoryW(ProgramFolder() + L"IMG", nullptr);
        // The bus is installed after the base set-up; tear-down resets it only after the dialog is
        // torn down.
        bus = std::make_unique<EmulatorBus>();
        bus->Install();
    }
    void TearDown() override
    {
        MainDialogTest::TearDown();
        bus.reset();
    }

    // Recognition shows FIRMWARE UPDATE and goes idle while the page's
    // one-shot list timer (500 ms of program time) is still due; the user
    // acts once that has run.
    void WaitForUpdateStep()
    {
        // Waiting for idle first lets recognition finish before the step is checked, and only then
        // is the timer pumped for ten times its scaled length.
        WaitUntilIdle();
        ASSERT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE);
        guitest::PumpFor(Clock::Scaled(500) * 10);
        WaitUntilIdle();
    }

    std::unique_ptr<EmulatorBus> bus;
};

// The firmware commands among all the device received (recognition reads the device too).
std::vector<int> FirmwareCommands(const EmulatedHidDevice& device)
{
    std::vector<int> commands;
    // Keeps the commands at or above HID_CMD_BEGIN_IMAGE, except HID_CMD_GET_READY, in the order
    // received and with repeats.
    for (const HidTraceEntry& e : device.Trace())
        if (e.Command() >= HID_CMD_BEGIN_IMAGE && e.Command() != HID_CMD_GET_READY)
            commands.push_back(e.Command());
    return commands;
}

TEST_F(UpdateMainRouteGuiTest, ActionFlashesTheChosenPackageAndRecognitionReadsTheDeviceAgain)
{
    // The success text is read once; each model's pass waits for it in the status line.
    const std::wstring success = std::wstring(GetTextStepSucceeded(STEP_FIRMWARE_UPDATE, 0, 0).GetString());
    WaitForWelcome();
    for (int code : {0x6461, 0x6481, 0x6491}) {
        SCOPED_TRACE(testing::Message() << "product code 0x" << std::hex << code);
        // Each model gets a fresh bus; assigning it destroys the previous bus, so no device from
        // the last pass stays plugged in.
        bus = std::make_unique<EmulatorBus>();
        bus->Install();
        auto headset = bus->PlugHid(MakeVendorHidModel(code));
        // The headset runs the version its new image names once it restarts.
        FirmwareReceiverOptions options;
        options.AdoptImageVersion = true;
        auto receiver = AttachFirmwareReceiver(*headset, options);

        // The previous pass left the wizard on FIRMWARE UPDATE, so it is sent back to welcome
        // before recognition starts again.
        Dialog->ShowWelcomeStep();
        WaitForWelcome();
        ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT));
        WaitUntilIdle();
        ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT)); // recognition
        WaitForUpdateStep();
        // This count of version reads lets the check after the update prove that recognition read
        // the device again.
        const size_t recognitionReads = headset->RequestCount(HID_CMD_GET_VERSION);

        // The leading line makes 3.4 the version this image names; the bytes from MakeImageBytes
        // for this code follow it.
        const std::string versionLine = "VERSION 3.4\n";
        std::vector<uint8_t> image(versionLine.begin(), versionLine.end());
        const std::vector<uint8_t> body = MakeImageBytes(2500, code);
        image.insert(image.end(), body.begin(), body.end());
        FirmwarePackageBuilder builder(code);
        builder.AddImage(image);
        const CString path = Folder->Path(L"headset.img");
        ASSERT_TRUE(WritePackageFile(path, builder.Build()));
        guitest::SetText(Dialog->UpdatePage.m_hWnd, IDC_UPDATE_FILE_PATH, path);
        Dialog->RefreshMainDialog();
        // This proves the device started on an older version, so the equality check after the
        // update shows a real change.
        EXPECT_LT(Dialog->MainProfile.CompareFirmwareMajorMinor(3, 4), 0) << "an older version before";

        guitest::MessageBoxCloser boxes(Main());
        std::vector<int> progress;
        ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_ACTION));
        // On every pump the predicate also samples ProgressPercent, keeping a value only if it is
        // non-negative and differs from the last one kept; 0, 0, 12, 12, 40 is kept as 0, 12, 40.
        const bool done = guitest::PumpUntil(
            [&] {
                const int percent = Dialog->ProgressPercent;
                if (percent >= 0 && (progress.empty() || progress.back() != percent))
                    progress.push_back(percent);
                return Dialog->Busy == 0 && Text(IDC_MAIN_STATUS_TEXT).find(success) != std::wstring::npos;
            },
            60000);
        // On a timeout the message lists the job's stage, progress and timers, the commands
        // received and the boxes shown, to show where the route stopped.
        ASSERT_TRUE(done) << "status: " << testing::PrintToString(Text(IDC_MAIN_STATUS_TEXT)) << ", stage "
                          << Dialog->UpdatePage.Job.Stage << ", step " << Dialog->WizardStep << ", commands "
                          << testing::PrintToString(FirmwareCommands(*headset)) << ", return timer "
                          << Dialog->UpdatePage.DeviceReturnTimer << ", plugged " << bus->IsPlugged(headset.get())
                          << ", found " << FindHidInterfacePath(nullptr, 0, code) << ", progress "
                          << Dialog->UpdatePage.Job.Progress << ", ended " << Dialog->UpdatePage.Job.Ended
                          << ", phase ticks " << Dialog->UpdatePage.Job.PhaseTicks << ", worker "
                          << Dialog->UpdatePage.IsWorkerRunning() << ", busy " << Dialog->Busy << ", progress seen "
                          << testing::PrintToString(progress) << ", boxes " << boxes.Texts().size()
                          << (boxes.Texts().empty() ? std::string() : testing::PrintToString(boxes.Texts()[0]));

        // The exact sequence, repeats included, is required; any firmware request that is added,
        // dropped or moved fails this check.
        EXPECT_EQ(FirmwareCommands(*headset), (std::vector<int>{0x05, 0x06, 0x06, 0x0E, 0x07, 0x08, 0x0A}));
        ASSERT_EQ(receiver->CompleteImages().size(), 1u);
        // Matching MD5 digests show the headset received the whole image, version line included.
        EXPECT_EQ(Md5Hex(receiver->CompleteImages()[0].Bytes), Md5Hex(image));
        EXPECT_GT(headset->RequestCount(HID_CMD_GET_VERSION), recognitionReads) << "recognition ran again";
        // After a successful update, recognition runs again and the wizard comes back to FIRMWARE
        // UPDATE.
        EXPECT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE) << "recognition shows the update step again";
        EXPECT_EQ(Dialog->MainProfile.CompareFirmwareMajorMinor(3, 4), 0) << "recognition read the new version";
        EXPECT_NE(Text(IDC_MAIN_HEADER_VERSION).find(L"3.4"), std::wstring::npos) << "the header shows it";
        // The estimate restarts low when the transfer begins, then only rises
        // (how many of its values a poll sees depends on the machine's speed).
        ASSERT_FALSE(progress.empty()) << "no progress shown";
        // The transfer is taken to begin at the first smallest value, and from there progress must
        // not fall: for 30, 70, 4, 50, 100 the minimum 4 starts the run 4, 50, 100, which is
        // sorted.
        const auto transfer = std::min_element(progress.begin(), progress.end());
        EXPECT_TRUE(std::is_sorted(transfer, progress.end())) << testing::PrintToString(progress);
        EXPECT_GT(progress.back(), 0) << testing::PrintToString(progress);
        // The HID handles are closed before the next pass replaces the bus.
        Dialog->CloseHidHandles();
    }
}

// Without an "IMG" folder the archive cannot be written: the user's OK in
// the backup-failure box lets the update go on, and the job still ends.
TEST_F(UpdateMainRouteGuiTest, AFailedBackupAnsweredWithOkStillFlashesAndEnds)
{
    const std::wstring success = std::wstring(GetTextStepSucceeded(STEP_FIRMWARE_UPDATE, 0, 0).GetString());
    // SetUp created the folder, so removing it must succeed; the assertion stops the test if it
    // did not.
    ASSERT_TRUE(::RemoveDirectoryW(ProgramFolder() + L"IMG"));
    WaitForWelcome();
    auto headset = bus->PlugHid(MakeVendorHidModel(0x6461));
    auto receiver = AttachFirmwareReceiver(*headset, FirmwareReceiverOptions());
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT));
    WaitUntilIdle();
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT)); // recognition
    WaitForUpdateStep();
    const std::vector<uint8_t> image = MakeImageBytes(2500, 0x6461);
    FirmwarePackageBuilder builder(0x6461);
    builder.AddImage(image);
    const CString path = Folder->Path(L"headset.img");
    ASSERT_TRUE(WritePackageFile(path, builder.Build()));
    guitest::SetText(Dialog->UpdatePage.m_hWnd, IDC_UPDATE_FILE_PATH, path);
    Dialog->RefreshMainDialog();

    guitest::MessageBoxCloser boxes(Main());
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_ACTION));
    const bool done = guitest::PumpUntil(
        [&] { return Dialog->Busy == 0 && Text(IDC_MAIN_STATUS_TEXT).find(success) != std::wstring::npos; }, 60000);
    ASSERT_TRUE(done) << "status: " << testing::PrintToString(Text(IDC_MAIN_STATUS_TEXT)) << ", stage "
                      << Dialog->UpdatePage.Job.Stage << ", busy " << Dialog->Busy << ", boxes "
                      << boxes.Texts().size();
    // A box must have been captured, the one reporting the failed backup, while the image still
    // arrived in full.
    ASSERT_FALSE(boxes.Texts().empty()) << "the backup-failure box was shown";
    ASSERT_EQ(receiver->CompleteImages().size(), 1u);
    EXPECT_EQ(Md5Hex(receiver->CompleteImages()[0].Bytes), Md5Hex(image));
    Dialog->CloseHidHandles();
}

TEST_F(UpdateMainRouteGuiTest, ADamagedPackageEndsTheJobAndTheProgramClosesNormally)
{
    WaitForWelcome();
    auto headset = bus->PlugHid(MakeVendorHidModel(0x6481));
    AttachFirmwareReceiver(*headset, FirmwareReceiverOptions());
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT));
    WaitUntilIdle();
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT));
    WaitForUpdateStep();
    const size_t before = headset->RequestCount();

    // A package built for 0x6491 is chosen while 0x6481 is plugged in, so the model check has to
    // refuse it.
    FirmwarePackageBuilder builder(0x6491); // another model's package
    builder.AddImage(MakeImageBytes(100, 1));
    const CString path = Folder->Path(L"other.img");
    ASSERT_TRUE(WritePackageFile(path, builder.Build()));
    guitest::SetText(Dialog->UpdatePage.m_hWnd, IDC_UPDATE_FILE_PATH, path);
    Dialog->RefreshMainDialog();
    guitest::MessageBoxCloser boxes(Main());
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_ACTION));
    const std::wstring failure = L"Failed to update firmware. Firmware corrupted";
    ASSERT_TRUE(guitest::PumpUntil(
        [&] { return Dialog->Busy == 0 && Text(IDC_MAIN_STATUS_TEXT).find(failure) != std::wstring::npos; }, 30000))
        << testing::PrintToString(Text(IDC_MAIN_STATUS_TEXT));
    // The count taken before ACTION is unchanged, so the package was refused before any request
    // reached the headset.
    EXPECT_EQ(headset->RequestCount(), before) << "nothing sent to the device";
    // StatusIsNormal is 0 while the status line shows an error.
    EXPECT_EQ(Dialog->StatusIsNormal, 0) << "error colour";
    // Not busy any more: closing is allowed and ends the dialog.
    ::SendMessageW(Main(), WM_CLOSE, 0, 0);
    // The window counts as closed if it was destroyed or hidden; the wait is limited to 5000 ms.
    EXPECT_TRUE(guitest::PumpUntil([&] { return !::IsWindow(Main()) || !::IsWindowVisible(Main()); }, 5000));
}

} // namespace
