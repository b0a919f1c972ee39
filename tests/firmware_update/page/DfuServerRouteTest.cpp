// The DFU library's update route end to end for each of its three models,
// through the real main dialog against the loopback server: recognition, the
// server's newer firmware offered, YES, the save dialog, the download, the
// update started by itself, the settings archive written before the library's
// first step, the library stand-in's calls in order, the success text only
// once the restarted device is back, and recognition reading the version the
// device was flashed with.
#include "tests/firmware_update/page/ServerRouteFixture.h"

#include "device/model/ModelCatalogue.h"
#include "device/model/PsKeys.h"
#include "emulator/DfuImageBuilder.h"
#include "emulator/DfuRecognitionModels.h"
#include "platform/afx/Clock.h"
#include "platform/afx/CStringA.h"

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The version on the server, newer than every model's factory version.
constexpr int NEW_MAJOR = 2;
constexpr int NEW_MINOR = 1;

// A DFU file as the server offers it: its version line first (the emulated
// device runs that version once flashed), the model's identity text at byte
// 16, a body that differs from model to model, and the DFU suffix.
std::string ServerImage(int code)
{
    char head[16] = {};
    std::snprintf(head, sizeof(head), "VERSION %d.%d\n", NEW_MAJOR, NEW_MINOR);
    std::vector<uint8_t> bytes(64 * 1024);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<uint8_t>((i * 31 + code) >> 3);
    std::copy(head, head + std::strlen(head), bytes.begin());
    char identity[64];
    std::snprintf(identity, sizeof(identity), "%s#%04X", ServerListKey(code).c_str(), code);
    for (size_t i = 0; i < 32; ++i)
        bytes[16 + i] = i < std::strlen(identity) ? static_cast<uint8_t>(identity[i]) : ' ';
    AppendDfuSuffix(bytes, code);
    return std::string(bytes.begin(), bytes.end());
}

std::string ImageName(int code)
{
    return ServerListKey(code) + "_v2.1.img";
}

// Forwards every library operation to the bus, and keeps the settings
// archive's text as it is when the library's first step reaches the device.
class ArchiveAtFirstStep : public DfuBackend
{
public:
    ArchiveAtFirstStep(DfuBackend* inner, const CString& archive) : inner_(inner), archive_(archive)
    {
        DfuBackend::Install(this);
    }
    ~ArchiveAtFirstStep() override { DfuBackend::Install(inner_); }

    // "<missing>" when there was none; empty before the first step.
    std::string Text() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return text_;
    }

    std::vector<std::wstring> DeviceNames() override { return inner_->DeviceNames(); }
    std::wstring PathOf(const std::wstring& name) override { return inner_->PathOf(name); }
    int Connect(const std::wstring& path) override { return inner_->Connect(path); }
    int GetPS(const std::wstring& path, int key, uint8_t* buffer, int length, int* actualLength) override
    {
        return inner_->GetPS(path, key, buffer, length, actualLength);
    }
    int SetPS(const std::wstring& path, int key, const uint8_t* buffer, int length) override
    {
        return inner_->SetPS(path, key, buffer, length);
    }
    int Reconfigure(const std::wstring& name) override
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (text_.empty())
                text_ = ReadBytes(archive_);
        }
        return inner_->Reconfigure(name);
    }
    int Download(const std::wstring& name, const std::vector<uint8_t>& image) override
    {
        return inner_->Download(name, image);
    }
    int Manifest(const std::wstring& name) override { return inner_->Manifest(name); }
    void NoteCall(const std::string& operation, const std::wstring& device, const std::string& detail) override
    {
        inner_->NoteCall(operation, device, detail);
    }

private:
    DfuBackend* inner_;
    CString archive_;
    mutable std::mutex mutex_;
    std::string text_;
};

// What the program asks of the library from YES on: the update start's checks
// of the device and the file, then the engine's three steps, each started from
// the completion of the one before; the engine is released at the job's end.
const std::vector<std::string> UPDATE_ROUTE = {
    "init",
    "EnumerateDevices 1",
    "ConnectDevice dev1 ok",
    "GetPS dev1 0x02A3 2 ok",
    "GetPS dev1 0x02A4 4 ok",
    "deinit",
    "IsDFUFileValid valid",
    "GetUSBDeviceNames 1",
    "CreateUSB dev1 ok",
    "SetCallback dev1 set",
    "StartReconfigure dev1 started",
    "complete dev1 step 2 code 0",
    "StartDownload dev1 started",
    "complete dev1 step 4 code 0",
    "StartManifest dev1 started",
    "complete dev1 step 5 code 0",
    "Destroy dev1",
};

// Whatever ends a case, the device is let back and the job is waited for
// (bounded), so that the dialog is never torn down in the middle of a job.
class SettleOnExit
{
public:
    SettleOnExit(EmulatedDfuDevice& device, CUpdaterDlg& dialog) : device_(device), dialog_(dialog) {}
    ~SettleOnExit()
    {
        device_.StayAwayAfterRestart(false);
        guitest::PumpUntil([this] { return dialog_.Busy == 0; }, 60000);
    }
    SettleOnExit(const SettleOnExit&) = delete;
    SettleOnExit& operator=(const SettleOnExit&) = delete;

private:
    EmulatedDfuDevice& device_;
    CUpdaterDlg& dialog_;
};

const ServerRouteCase CASES[] = {{0x6460, "1.2"}, {0x6480, "1.1"}, {0x6490, "2.0"}};

class DfuServerRouteTest : public ServerRouteTest
{
protected:
    void BeforeCreate() override { Publish({std::begin(CASES), std::end(CASES)}, "v2.1", ImageName, ServerImage); }
};

TEST_F(DfuServerRouteTest, EachModelIsUpdatedFromTheServerAndRecognisedWithItsNewVersion)
{
    const std::wstring success = SuccessText();
    WaitForWelcome();
    for (const ServerRouteCase& c : CASES) {
        SCOPED_TRACE(testing::Message() << "product code 0x" << std::hex << c.Code);
        NewBus();
        auto device = MakeDfuRecognitionModel(c.Code);
        device->SetAdoptImageVersion(true);
        // Held away after its restart until the test has watched the wait.
        device->StayAwayAfterRestart();
        bus->PlugDfu(device);
        ArchiveAtFirstStep archiveWatch(bus.get(), ArchivePath(c.Code));
        const CString savePath = Folder->Path(CString(ImageName(c.Code).c_str()));
        ServerRouteUser user(Main(), savePath);
        // What the program asked of the library before the first offer: the
        // recognition; the trace starts afresh there.
        std::vector<std::string> recognitionTrace;
        user.OnFirstQuestion = [&] {
            recognitionTrace = bus->LibraryTrace();
            bus->ClearLibraryTrace();
        };
        SettleOnExit settle(*device, *Dialog);

        RecogniseToUpdateStep();
        EXPECT_NE(Text(IDC_MAIN_HEADER_VERSION).find(CString(c.FactoryVersion).GetString()), std::wstring::npos)
            << "the factory version before";

        // The question, the download and the update that follows it by itself,
        // up to the device's restart.
        bool successTooEarly = false;
        auto watchSuccess = [&] {
            if (Status().find(success) != std::wstring::npos && (device->ManifestCount() == 0 || !device->IsPresent()))
                successTooEarly = true;
        };
        // A failure shown on the way ends the wait at once.
        const bool restarted = guitest::PumpUntil(
            [&] {
                watchSuccess();
                return device->ManifestCount() == 1 || Dialog->StatusIsNormal == 0;
            },
            60000);
        ASSERT_TRUE(restarted && device->ManifestCount() == 1)
            << "questions " << user.Questions << ", save dialogs " << user.SaveDialogs << ", status "
            << NarrowText(Status()) << ", boxes " << user.Boxes.size() << ", trace "
            << testing::PrintToString(bus->LibraryTrace());
        EXPECT_EQ(user.Questions, 1);
        EXPECT_EQ(user.OfferedVersion, L"2.1");
        EXPECT_EQ(user.SaveDialogs, 1);
        EXPECT_TRUE(ReadBytes(savePath) == ServerImage(c.Code)) << "the downloaded file is the server's";

        // Away for 15 s of program time: the job waits for the device, well
        // inside its return bound.
        guitest::PumpUntil(
            [&] {
                watchSuccess();
                return false;
            },
            Clock::Scaled(15000));
        EXPECT_FALSE(device->IsPresent());
        EXPECT_NE(Dialog->Busy.load(), 0) << "still waiting for the device";
        EXPECT_EQ(Dialog->UpdatePage.Job.Ended.load(), 0);
        EXPECT_EQ(Status().find(success), std::wstring::npos);

        device->StayAwayAfterRestart(false);
        const bool done = guitest::PumpUntil(
            [&] {
                watchSuccess();
                return Dialog->Busy == 0 && Dialog->WizardStep == STEP_FIRMWARE_UPDATE
                    && Status().find(success) != std::wstring::npos;
            },
            60000);
        ASSERT_TRUE(done) << "status " << NarrowText(Status()) << ", step " << Dialog->WizardStep << ", busy "
                          << Dialog->Busy << ", boxes " << user.Boxes.size();
        EXPECT_FALSE(successTooEarly) << "success shown before the device was back";
        EXPECT_TRUE(user.Boxes.empty()) << NarrowText(user.Boxes.empty() ? L"" : user.Boxes[0]);
        EXPECT_EQ(Dialog->StatusIsNormal, 1);

        // The archive was there, with the settings as recognised, before the library's first step.
        const std::string archived = archiveWatch.Text();
        ExpectArchiveOfRecognisedDevice(archived, c.Code, c.FactoryVersion);

        // The route's calls in order; then, once the device is back, recognition
        // reads it again as it did the first time (the version key among the rest).
        ASSERT_NE(std::find(recognitionTrace.begin(), recognitionTrace.end(), "GetPS dev1 0x02A4 4 ok"),
                  recognitionTrace.end())
            << testing::PrintToString(recognitionTrace);
        std::vector<std::string> expected = UPDATE_ROUTE;
        expected.insert(expected.end(), recognitionTrace.begin(), recognitionTrace.end());
        EXPECT_EQ(bus->LibraryTrace(), expected);

        // The device runs the server's image, and recognition shows its version.
        const std::vector<uint8_t> image = device->FlashedImage();
        const std::string flashed(image.begin(), image.end());
        EXPECT_TRUE(flashed == ServerImage(c.Code)) << "the device holds the server's image";
        EXPECT_EQ(device->ManifestCount(), 1);
        EXPECT_EQ(device->Key(PS_KEY_FIRMWARE_VERSION).at(0), NEW_MAJOR * 10 + NEW_MINOR);
        EXPECT_EQ(Dialog->MainProfile.CompareFirmwareMajorMinor(NEW_MAJOR, NEW_MINOR), 0);
        EXPECT_NE(Text(IDC_MAIN_HEADER_VERSION).find(L"2.1"), std::wstring::npos)
            << NarrowText(Text(IDC_MAIN_HEADER_VERSION));
    }
}

} // namespace
