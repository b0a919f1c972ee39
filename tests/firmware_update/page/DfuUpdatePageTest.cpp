// The DFU library route through the real main dialog under Wine: the update
// page's file field and ACTION, the emulated device flashed through the
// library stand-in, the job watcher's end, the status line, the settings
// archive and the busy flag.

#include "device/model/ModelCatalogue.h"
#include "device/model/PsKeys.h"
#include "emulator/DfuImageBuilder.h"
#include "emulator/DfuRecognitionModels.h"
#include "emulator/EmulatorBus.h"
#include "emulator/FirmwarePackageBuilder.h"
#include "firmware_update/job/JobWatcher.h"
#include "platform/afx/Clock.h"
#include "resources/FirmwareUpdate_rc.h"
#include "resources/MainDialog_rc.h"
#include "resources/MessageBox_rc.h"
#include "tests/app/MainDialogFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

std::string Identity(int code)
{
    char text[64];
    std::snprintf(text, sizeof(text), "%ls#%04X", GetModelName(code, 1).GetString(), code);
    return text;
}

class DfuUpdatePageTest : public MainDialogTest
{
protected:
    void BeforeCreate() override
    {
        bus.Install();
        std::filesystem::create_directories(std::filesystem::path(ProgramFolder().GetString()) / L"IMG");
    }

    // Puts the image into the page's file field and presses ACTION.
    void UpdateWith(const std::vector<uint8_t>& image)
    {
        const CString path = Folder->Path(L"update.img");
        ASSERT_TRUE(WritePackageFile(path.GetString(), image));
        HWND field = ::GetDlgItem(Dialog->UpdatePage.m_hWnd, IDC_UPDATE_FILE_PATH);
        ::SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.GetString()));
        Dialog->RefreshMainDialog();
        ASSERT_TRUE(Enabled(IDC_MAIN_ACTION));
        ::SendMessageW(::GetDlgItem(Main(), IDC_MAIN_ACTION), BM_CLICK, 0, 0);
    }
    std::wstring Status() { return Dialog->GetStatusMessage().GetString(); }
    bool ArchiveWritten(int code)
    {
        return std::filesystem::exists(std::filesystem::path(ProgramFolder().GetString()) / L"IMG"
                                       / (GetModelName(code, 1) + L".qanrtarch").GetString());
    }

    EmulatorBus bus;
};

// Watches one dialog window: whether it was destroyed while its own OK
// command was still being handled (its object is then freed under its handler).
struct OkHandlerWatch
{
    static inline WNDPROC Original = nullptr;
    static inline int InOk = 0;
    static inline bool Destroyed = false;
    static inline bool DestroyedInsideOk = false;

    static void Attach(HWND box)
    {
        InOk = 0;
        Destroyed = false;
        DestroyedInsideOk = false;
        Original = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OkHandlerWatch::Proc)));
    }
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCDESTROY) {
            Destroyed = true;
            DestroyedInsideOk = InOk > 0;
        }
        if (message != WM_COMMAND || LOWORD(wParam) != IDOK)
            return ::CallWindowProcW(Original, hwnd, message, wParam, lParam);
        ++InOk;
        const LRESULT result = ::CallWindowProcW(Original, hwnd, message, wParam, lParam);
        --InOk;
        return result;
    }
};

struct PageCase
{
    const char* Name;
    int Code;
    bool ManagementMode;
};

TEST_F(DfuUpdatePageTest, ActionFlashesTheDeviceAndEndsAfterItIsBack)
{
    const PageCase cases[] = {
        {"0x6460", 0x6460, false},
        {"0x6480", 0x6480, false},
        {"0x6490", 0x6490, false},
        {"0x6490 in firmware-management mode", 0x6490, true},
    };
    for (const PageCase& c : cases) {
        auto device = bus.PlugDfu(MakeDfuRecognitionModel(c.Code));
        device->SetFirmwareManagementMode(c.ManagementMode);
        const int version = device->Key(PS_KEY_FIRMWARE_VERSION).at(0);
        RecogniseAndShow(c.Code, device->UsbProductId(), version / 10, version % 10, STEP_FIRMWARE_UPDATE);
        const std::vector<uint8_t> image = BuildDfuImage(Identity(c.Code), 8192, c.Code, c.Code);
        UpdateWith(image);
        ASSERT_TRUE(guitest::PumpUntil([&] { return Dialog->Busy == 0 && device->ManifestCount() == 1; }, 30000))
            << c.Name << ": " << std::string(Status().begin(), Status().end());
        EXPECT_EQ(device->FlashedImage(), image) << c.Name;
        EXPECT_TRUE(device->IsPresent()) << c.Name << ": the job ended once the device was back";
        EXPECT_EQ(ArchiveWritten(c.Code), !c.ManagementMode) << c.Name << ": archive only in normal mode";
        EXPECT_EQ(Status(), L"Firmware updated successfully") << c.Name;
        bus.Unplug(device);
        std::filesystem::remove_all(std::filesystem::path(ProgramFolder().GetString()) / L"IMG");
        std::filesystem::create_directories(std::filesystem::path(ProgramFolder().GetString()) / L"IMG");
    }
}

// No "IMG" folder: the settings archive cannot be written, the job asks, and
// the user's OK (a mouse click on the box's button) lets the update go on
// without the archive. The box goes only after its OK has been handled.
TEST_F(DfuUpdatePageTest, OkAfterAFailedArchiveUpdatesWithoutIt)
{
    for (int code : {0x6460, 0x6480, 0x6490}) {
        std::filesystem::remove_all(std::filesystem::path(ProgramFolder().GetString()) / L"IMG");
        auto device = bus.PlugDfu(MakeDfuRecognitionModel(code));
        const int version = device->Key(PS_KEY_FIRMWARE_VERSION).at(0);
        RecogniseAndShow(code, device->UsbProductId(), version / 10, version % 10, STEP_FIRMWARE_UPDATE);
        const std::vector<uint8_t> image = BuildDfuImage(Identity(code), 8192, code, code);
        UpdateWith(image);
        HWND box = guitest::WaitForOwnedDialog(Main(), 20000);
        ASSERT_NE(box, nullptr) << std::hex << code << ": the backup-failure box opened";
        const std::wstring text = guitest::GetText(box, IDC_MSGBOX_TEXT);
        EXPECT_EQ(text.rfind(L"Creating a backup file for FIRMWARE RESTORE has failed.", 0), 0u) << std::hex << code;
        EXPECT_TRUE(device->FlashedImage().empty()) << std::hex << code << ": nothing flashed before the answer";
        EXPECT_EQ(Dialog->Busy, 1) << std::hex << code;
        OkHandlerWatch::Attach(box);
        ASSERT_TRUE(guitest::MouseClick(box, IDOK)) << std::hex << code;
        ASSERT_TRUE(guitest::PumpUntil([&] { return Dialog->Busy == 0 && device->ManifestCount() == 1; }, 30000))
            << std::hex << code << ": " << std::string(Status().begin(), Status().end());
        EXPECT_TRUE(OkHandlerWatch::Destroyed) << std::hex << code << ": the box is gone with its job";
        EXPECT_FALSE(OkHandlerWatch::DestroyedInsideOk) << std::hex << code << ": destroyed under its own OK";
        EXPECT_EQ(device->FlashedImage(), image) << std::hex << code;
        EXPECT_FALSE(ArchiveWritten(code)) << std::hex << code;
        EXPECT_EQ(Status(), L"Firmware updated successfully") << std::hex << code;
        EXPECT_EQ(Dialog->UpdatesWithoutBackup, 1) << std::hex << code;
        Dialog->UpdatesWithoutBackup = 0;
        WaitUntilIdle();
        bus.Unplug(device);
    }
    // The program closes as usual afterwards.
    ASSERT_TRUE(guitest::MouseClick(Main(), IDC_MAIN_CLOSE));
    EXPECT_TRUE(guitest::PumpUntil([&] { return !Dialog->IsWindowVisible(); }, 5000));
}

TEST_F(DfuUpdatePageTest, RejectedImageChangesNothingAndClearsBusy)
{
    auto device = bus.PlugDfu(MakeDfuRecognitionModel(0x6480));
    RecogniseAndShow(0x6480, 0x6480, 1, 1, STEP_FIRMWARE_UPDATE);
    const auto before = device->Store();
    std::vector<uint8_t> image = BuildDfuImage(Identity(0x6480), 8192, 1, 0x6480);
    image[500] ^= 0x20;
    UpdateWith(image);
    ASSERT_TRUE(guitest::PumpUntil([&] { return Dialog->Busy == 0; }, 20000));
    EXPECT_EQ(Status(), L"Failed to update firmware. Cannot get status[9][5]");
    EXPECT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE);
    EXPECT_EQ(device->Store(), before) << "no persistent-store key changed";
    EXPECT_TRUE(device->FlashedImage().empty());
    EXPECT_FALSE(ArchiveWritten(0x6480)) << "no archive for a rejected image";
}

TEST_F(DfuUpdatePageTest, DeviceThatDoesNotComeBackEndsTheJobAsAFailure)
{
    auto device = bus.PlugDfu(MakeDfuRecognitionModel(0x6460));
    device->StayAwayAfterRestart();
    RecogniseAndShow(0x6460, 0x6460, 1, 2, STEP_FIRMWARE_UPDATE);
    UpdateWith(BuildDfuImage(Identity(0x6460), 8192, 4, 0x6460));
    ASSERT_TRUE(guitest::PumpUntil([&] { return Dialog->Busy == 0; }, 60000));
    EXPECT_EQ(device->ManifestCount(), 1);
    const std::wstring status = Status();
    EXPECT_EQ(status.rfind(L"Failed to update firmware. ", 0), 0u) << std::string(status.begin(), status.end());
    EXPECT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE);
}

// A library that never reports the end of the reconfigure: the job watcher
// gives up after its bound, ends the job as a failure and releases the
// engine; nothing further reaches the device.
TEST_F(DfuUpdatePageTest, LibraryStepThatNeverAnswersEndsTheJobAsAFailure)
{
    auto device = bus.PlugDfu(MakeDfuRecognitionModel(0x6480));
    device->FailNextReconfigure(DFU_RESULT_NO_ANSWER);
    const int version = device->Key(PS_KEY_FIRMWARE_VERSION).at(0);
    RecogniseAndShow(0x6480, device->UsbProductId(), version / 10, version % 10, STEP_FIRMWARE_UPDATE);
    // The bound is twenty minutes of watcher ticks: the program's clock runs faster still here.
    Clock::SetSpeedup(100);
    UpdateWith(BuildDfuImage(Identity(0x6480), 8192, 0x6480, 0x6480));
    const DWORD bound = DFU_SILENCE_LIMIT_TICKS * Clock::Scaled(1000) * 10 + 30000;
    ASSERT_TRUE(guitest::PumpUntil([&] { return Dialog->Busy == 0; }, bound))
        << std::string(Status().begin(), Status().end());
    EXPECT_EQ(Status(), L"Failed to update firmware. Cannot get status[26]");
    EXPECT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE);
    EXPECT_EQ(device->CountOf(DfuTraceEntry::Reconfigure), 1u);
    EXPECT_EQ(device->CountOf(DfuTraceEntry::Download), 0u);
    EXPECT_TRUE(device->FlashedImage().empty());
    const std::vector<std::string> trace = bus.LibraryTrace();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "Destroy dev1"), trace.end()) << ::testing::PrintToString(trace);
    EXPECT_EQ(Dialog->UpdatePage.FirstEngineCreated, 0);
}

// The models that enter update mode over vendor HID first: the scan finds
// only the vendor-HID variants of the recognised models, so the inline switch
// ends with its failure, without a step code, and changes nothing.
TEST_F(DfuUpdatePageTest, InlineSwitchWithoutItsHidDeviceFails)
{
    for (int code : {0x6020, 0x6022, 0x6024}) {
        RecogniseAndShow(code, code, 1, 0, STEP_FIRMWARE_UPDATE);
        UpdateWith(BuildDfuImage(Identity(code), 8192, 5, code));
        ASSERT_TRUE(guitest::PumpUntil([&] { return Dialog->Busy == 0; }, 20000)) << std::hex << code;
        EXPECT_EQ(Status(), L"Failed to update firmware. Not the recognized device") << std::hex << code;
        EXPECT_EQ(Dialog->UsbStatus, code) << std::hex << code << ": no switch was sent";
        EXPECT_TRUE(bus.LibraryTrace().empty()) << std::hex << code << ": the library was never asked";
    }
}

} // namespace
