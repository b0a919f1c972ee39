// What a user waits for an update: from ACTION on FIRMWARE UPDATE to the
// success text, for a 1 MiB image into an emulated 0x6481 over the modelled
// full-speed USB link, through the real main dialog at real time (the
// archive, the transfer, the device's restart and recognition's reading it
// again). Printed against the link's ceiling for the same bytes: the time the
// image's requests and replies alone occupy the link (1019 data bytes per
// 1023-byte request and its reply: 16 + 2 frames of 1 ms). Fails only when the
// update does not succeed; the figures are for reading, never a pass mark.
#include "tests/app/MainDialogFixture.h"
#include "tests/guikit/MessageBoxCloser.h"

#include "device/access/HidChannel.h"
#include "emulator/EmulatorBus.h"
#include "emulator/FirmwarePackageBuilder.h"
#include "emulator/FirmwareReceiver.h"
#include "emulator/VendorHidModels.h"
#include "firmware_update/workers/FirmwareWorker.h"
#include "platform/afx/Clock.h"
#include "resources/FirmwareUpdate_rc.h"
#include "resources/MessageBox_rc.h"
#include "texts/StepTexts.h"

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

constexpr int PRODUCT_CODE = 0x6481;
constexpr size_t IMAGE_BYTES = 1u << 20;
constexpr int FRAME_MS = 1;
constexpr double FRAMES_PER_BLOCK = 16 + 2;

class ActionToSuccessBench : public MainDialogTest
{
protected:
    void SetUp() override
    {
        MainDialogTest::SetUp();
        // The user's own clock: every timer and pause as shipped.
        Clock::SetSpeedup(1);
        ::CreateDirectoryW(ProgramFolder() + L"IMG", nullptr);
        bus = std::make_unique<EmulatorBus>();
        bus->Install();
    }
    void TearDown() override
    {
        MainDialogTest::TearDown();
        bus.reset();
    }

    std::unique_ptr<EmulatorBus> bus;
};

TEST_F(ActionToSuccessBench, OneMebibyteFromActionToTheSuccessText)
{
    const std::wstring success = std::wstring(GetTextStepSucceeded(STEP_FIRMWARE_UPDATE, 0, 0).GetString());
    auto headset = bus->PlugHid(MakeVendorHidModel(PRODUCT_CODE));
    headset->SetLinkFrameMs(FRAME_MS);
    auto receiver = AttachFirmwareReceiver(*headset, FirmwareReceiverOptions());
    WaitForWelcome();
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT));
    WaitUntilIdle();
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT)); // recognition
    WaitUntilIdle();
    ASSERT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE);
    guitest::PumpFor(1000); // the page's list timer
    WaitUntilIdle();

    const std::vector<uint8_t> image = MakeImageBytes(IMAGE_BYTES, PRODUCT_CODE);
    FirmwarePackageBuilder builder(PRODUCT_CODE);
    builder.AddImage(image);
    const CString path = Folder->Path(L"headset.img");
    ASSERT_TRUE(WritePackageFile(path, builder.Build()));
    guitest::SetText(Dialog->UpdatePage.m_hWnd, IDC_UPDATE_FILE_PATH, path);
    Dialog->RefreshMainDialog();

    guitest::MessageBoxCloser boxes(Main());
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_ACTION));
    const bool done = guitest::PumpUntil(
        [&] { return Dialog->Busy == 0 && Text(IDC_MAIN_STATUS_TEXT).find(success) != std::wstring::npos; },
        10 * 60 * 1000);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_TRUE(done) << "status: " << testing::PrintToString(Text(IDC_MAIN_STATUS_TEXT));
    ASSERT_EQ(receiver->CompleteImages().size(), 1u);
    ASSERT_EQ(receiver->CompleteImages()[0].Bytes, image);

    const ReceivedImage& received = receiver->CompleteImages()[0];
    const double transfer = std::chrono::duration<double>(received.EndTime - received.BeginTime).count();
    const double blocks = static_cast<double>((IMAGE_BYTES + HID_CHUNK_MAX - 1) / HID_CHUNK_MAX);
    const double ceiling = blocks * FRAMES_PER_BLOCK * FRAME_MS / 1000.0;
    std::printf("ACTION to the success text: %.2f s for %zu bytes\n", seconds, IMAGE_BYTES);
    std::printf("  of which the image's transfer (first to last block): %.2f s\n", transfer);
    std::printf("the link's ceiling for the image: %.2f s; ceiling / ACTION-to-success: %.1f %%; "
                "ceiling / transfer: %.1f %%\n",
                ceiling, 100.0 * ceiling / seconds, 100.0 * ceiling / transfer);
    Dialog->CloseHidHandles();
}

} // namespace
