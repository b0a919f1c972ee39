// The DFU library's update road end to end for each of its three models,
// through the real main dialog against the loopback server: recognition, the
// server's newer firmware offered, YES, the save dialog, the download, the
// update started by itself, the settings archive written before the library's
// first step, the library stand-in's calls in order, the success text only
// once the restarted device is back, and recognition reading the version the
// device was flashed with.
#include "tests/app/MainDialogFixture.h"
#include "tests/afx/TestFileBytes.h"
#include "tests/firmware_update/NewFileDialog.h"

#include "device/model/ModelCatalogue.h"
#include "device/model/PsKeys.h"
#include "emulator/DfuImageBuilder.h"
#include "emulator/DfuRecognitionModels.h"
#include "emulator/EmulatorBus.h"
#include "platform/afx/Clock.h"
#include "platform/afx/CStringA.h"
#include "resources/MessageBox_rc.h"
#include "resources/NewUpdateFound_rc.h"
#include "texts/StepTexts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The version on the server, newer than every model's factory version.
constexpr int NEW_MAJOR = 2;
constexpr int NEW_MINOR = 1;

CString ServerFolder()
{
    const char* root = std::getenv("VELACOR_FWSERVER_ROOT_WIN");
    return CString(root != nullptr ? root : "") + L"\\nuvalobluetoothmanager\\";
}

std::string Narrow(const std::wstring& text)
{
    return std::string(CStringA(CString(text.c_str())).GetString());
}

// The model's list key and the identity text its DFU images carry.
std::string InternalId(int code)
{
    return Narrow(GetModelName(code, 1).GetString());
}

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
    std::snprintf(identity, sizeof(identity), "%s#%04X", InternalId(code).c_str(), code);
    for (size_t i = 0; i < 32; ++i)
        bytes[16 + i] = i < std::strlen(identity) ? static_cast<uint8_t>(identity[i]) : ' ';
    AppendDfuSuffix(bytes, code);
    return std::string(bytes.begin(), bytes.end());
}

std::string ImageName(int code)
{
    return InternalId(code) + "_v2.1.img";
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

// The user: YES to the newer firmware the first time (the library trace
// starts afresh there: recognition is over) and NO to any later offer, so
// that a device which does not take the new version is not updated again and
// again; the save dialog's OK with a chosen path; OK to any box. From a
// timer, so it also acts inside the program's modal loops.
class ScriptedUser
{
public:
    ScriptedUser(HWND main, EmulatorBus& bus, const CString& savePath) : main_(main), bus_(bus), savePath_(savePath)
    {
        Arm();
    }
    ~ScriptedUser() { *alive_ = false; }
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    int Questions = 0;
    std::wstring OfferedVersion;
    // What the program asked of the library before the first offer: the recognition.
    std::vector<std::string> RecognitionTrace;
    int SaveDialogs = 0;
    std::vector<std::wstring> Boxes;

private:
    void Arm()
    {
        std::shared_ptr<bool> alive = alive_;
        guitest::RunLater(30, [this, alive]() {
            if (!*alive)
                return;
            Act();
            Arm();
        });
    }

    void Act()
    {
        if (HWND question = FindDialogWithControl(IDC_NEWFW_VOICE_LANGUAGES)) {
            if (++Questions == 1) {
                OfferedVersion = guitest::GetText(question, IDC_NEWFW_NEW_VERSION);
                RecognitionTrace = bus_.LibraryTrace();
                bus_.ClearLibraryTrace();
            }
            ::SendMessageW(question, WM_COMMAND, Questions == 1 ? IDOK : IDCANCEL, 0);
            return;
        }
        if (HWND files = NewFileDialog(main_)) {
            ++SaveDialogs;
            ::SendMessageW(FileNameBoxOf(files), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(savePath_.GetString()));
            ::PostMessageW(files, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return;
        }
        if (HWND box = FindDialogWithControl(IDC_MSGBOX_TEXT)) {
            Boxes.push_back(guitest::GetText(box, IDC_MSGBOX_TEXT));
            ::SendMessageW(box, WM_COMMAND, IDOK, 0);
        }
    }

    HWND main_;
    EmulatorBus& bus_;
    CString savePath_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// What the program asks of the library from YES on: the update start's checks
// of the device and the file, then the engine's three steps, each started from
// the completion of the one before; the engine is released at the job's end.
const std::vector<std::string> UPDATE_ROAD = {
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

class DfuServerRoadTest : public MainDialogTest
{
protected:
    void BeforeCreate() override
    {
        ASSERT_FALSE(ServerFolder() == L"\\nuvalobluetoothmanager\\") << "runs under the loopback server";
        ::CreateDirectoryW(ServerFolder(), nullptr);
        std::string list;
        for (int code : {0x6460, 0x6480, 0x6490}) {
            list += InternalId(code) + ":v2.1:English:" + ImageName(code) + "\n";
            WriteBytes(ServerFolder() + CString(ImageName(code).c_str()), ServerImage(code));
        }
        WriteBytes(ServerFolder() + L"Firmware", list);
        // The settings archive goes into "IMG" beside the program.
        ::CreateDirectoryW(ProgramFolder() + L"IMG", nullptr);
    }
    void TearDown() override
    {
        MainDialogTest::TearDown();
        bus.reset();
    }

    std::wstring Status() const { return Text(IDC_MAIN_STATUS_TEXT); }

    std::unique_ptr<EmulatorBus> bus;
};

struct RoadCase
{
    int Code;
    const char* FactoryVersion; // as the archive and the header write it
};

TEST_F(DfuServerRoadTest, EachModelIsUpdatedFromTheServerAndRecognisedWithItsNewVersion)
{
    const std::wstring success = GetTextStepSucceeded(STEP_FIRMWARE_UPDATE, 0, 0).GetString();
    const RoadCase cases[] = {{0x6460, "1.2"}, {0x6480, "1.1"}, {0x6490, "2.0"}};
    WaitForWelcome();
    for (const RoadCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "product code 0x" << std::hex << c.Code);
        bus = std::make_unique<EmulatorBus>();
        bus->Install();
        auto device = MakeDfuRecognitionModel(c.Code);
        device->SetAdoptImageVersion(true);
        // Held away after its restart until the test has watched the wait.
        device->StayAwayAfterRestart();
        bus->PlugDfu(device);
        const CString archive = ProgramFolder() + L"IMG\\" + GetModelName(c.Code, 1) + L".qanrtarch";
        ArchiveAtFirstStep archiveWatch(bus.get(), archive);
        const CString savePath = Folder->Path(CString(ImageName(c.Code).c_str()));
        ScriptedUser user(Main(), *bus, savePath);
        SettleOnExit settle(*device, *Dialog);

        Dialog->ShowWelcomeStep();
        WaitForWelcome();
        ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT));
        WaitUntilIdle();
        ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT)); // recognition
        ASSERT_TRUE(guitest::PumpUntil([&] { return Dialog->WizardStep == STEP_FIRMWARE_UPDATE; }, 20000));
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
            << Narrow(Status()) << ", boxes " << user.Boxes.size() << ", trace "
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
        ASSERT_TRUE(done) << "status " << Narrow(Status()) << ", step " << Dialog->WizardStep << ", busy "
                          << Dialog->Busy << ", boxes " << user.Boxes.size();
        EXPECT_FALSE(successTooEarly) << "success shown before the device was back";
        EXPECT_TRUE(user.Boxes.empty()) << Narrow(user.Boxes.empty() ? L"" : user.Boxes[0]);
        EXPECT_EQ(Dialog->StatusIsNormal, 1);

        // The archive was there, with the settings as recognised, before the library's first step.
        const std::string archived = archiveWatch.Text();
        EXPECT_NE(archived.find("keyDeviceRecognized=" + std::to_string(c.Code) + "\r\n"), std::string::npos)
            << archived.substr(0, 200);
        EXPECT_NE(archived.find(std::string("keyDeviceVersion=") + c.FactoryVersion + "\r\n"), std::string::npos)
            << archived.substr(0, 200);

        // The road's calls in order; then, once the device is back, recognition
        // reads it again as it did the first time (the version key among the rest).
        ASSERT_NE(std::find(user.RecognitionTrace.begin(), user.RecognitionTrace.end(), "GetPS dev1 0x02A4 4 ok"),
                  user.RecognitionTrace.end())
            << testing::PrintToString(user.RecognitionTrace);
        std::vector<std::string> expected = UPDATE_ROAD;
        expected.insert(expected.end(), user.RecognitionTrace.begin(), user.RecognitionTrace.end());
        EXPECT_EQ(bus->LibraryTrace(), expected);

        // The device runs the server's image, and recognition shows its version.
        const std::vector<uint8_t> image = device->FlashedImage();
        const std::string flashed(image.begin(), image.end());
        EXPECT_TRUE(flashed == ServerImage(c.Code)) << "the device holds the server's image";
        EXPECT_EQ(device->ManifestCount(), 1);
        EXPECT_EQ(device->Key(PS_KEY_FIRMWARE_VERSION).at(0), NEW_MAJOR * 10 + NEW_MINOR);
        EXPECT_EQ(Dialog->MainProfile.CompareFirmwareMajorMinor(NEW_MAJOR, NEW_MINOR), 0);
        EXPECT_NE(Text(IDC_MAIN_HEADER_VERSION).find(L"2.1"), std::wstring::npos) << Narrow(Text(IDC_MAIN_HEADER_VERSION));
    }
}

} // namespace
