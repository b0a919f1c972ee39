// The vendor-HID update route end to end for each of its three models, through
// the real main dialog against the loopback server: recognition at the
// factory version, the server's newer package offered, YES, the save dialog,
// the download, the update started by itself, the settings archive written
// before the first image block reaches the headset, the headset holding the
// package's image, the success text, and recognition reading the version the
// headset was flashed with.
#include "tests/firmware_update/page/ServerRouteFixture.h"

#include "device/access/HidReports.h"
#include "emulator/FirmwarePackageBuilder.h"
#include "emulator/FirmwareReceiver.h"
#include "emulator/VendorHidModels.h"

#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// The version on the server, newer than every model's factory version.
constexpr int NEW_MAJOR = 2;
constexpr int NEW_MINOR = 1;

// The image the server's package carries: its version line first (the
// emulated headset runs that version once it restarts), then a body that
// differs from model to model.
std::vector<uint8_t> NewImage(int code)
{
    const std::string versionLine = "VERSION " + std::to_string(NEW_MAJOR) + "." + std::to_string(NEW_MINOR) + "\n";
    std::vector<uint8_t> image(versionLine.begin(), versionLine.end());
    const std::vector<uint8_t> body = MakeImageBytes(8000, code);
    image.insert(image.end(), body.begin(), body.end());
    return image;
}

std::string ServerPackage(int code)
{
    FirmwarePackageBuilder builder(code);
    builder.AddImage(NewImage(code), 0, 0, NEW_MAJOR, NEW_MINOR);
    const std::vector<uint8_t> bytes = builder.Build();
    return std::string(bytes.begin(), bytes.end());
}

// No hyphen or underscore: the name carries no voice-prompt language.
std::string PackageName(int code)
{
    return ServerListKey(code) + ".img";
}

// Keeps the settings archive's text as it is when the first image block
// reaches the headset, then lets the block on to the firmware receiver.
class ArchiveAtFirstBlock
{
public:
    ArchiveAtFirstBlock(EmulatedHidDevice& headset, const CString& archive) : state_(std::make_shared<State>())
    {
        state_->Archive = archive;
        for (uint8_t command : {HID_CMD_IMAGE_DATA, HID_CMD_IMAGE_DATA_LAST}) {
            EmulatedHidDevice::CommandHandler inner = headset.Handler(command);
            std::shared_ptr<State> state = state_;
            headset.SetCommandHandler(command,
                                      [state, inner](EmulatedHidDevice& device, int iface,
                                                     const std::vector<uint8_t>& request, std::vector<uint8_t>& reply) {
                                          {
                                              std::lock_guard<std::mutex> lock(state->Mutex);
                                              if (state->Text.empty())
                                                  state->Text = ReadBytes(state->Archive);
                                          }
                                          if (inner)
                                              inner(device, iface, request, reply);
                                      });
        }
    }

    // "<missing>" when there was none; empty before the first block.
    std::string Text() const
    {
        std::lock_guard<std::mutex> lock(state_->Mutex);
        return state_->Text;
    }

private:
    // Shared with the handlers, which the headset may call after this is gone.
    struct State
    {
        CString Archive;
        std::mutex Mutex;
        std::string Text;
    };
    std::shared_ptr<State> state_;
};

// Whatever ends a case, the job is waited for (bounded) and the dialog lets
// go of the headset before the next case's bus replaces it.
class SettleOnExit
{
public:
    explicit SettleOnExit(CUpdaterDlg& dialog) : dialog_(dialog) {}
    ~SettleOnExit()
    {
        guitest::PumpUntil([this] { return dialog_.Busy == 0; }, 60000);
        dialog_.CloseHidHandles();
    }
    SettleOnExit(const SettleOnExit&) = delete;
    SettleOnExit& operator=(const SettleOnExit&) = delete;

private:
    CUpdaterDlg& dialog_;
};

const ServerRouteCase CASES[] = {{0x6461, "1.2"}, {0x6481, "1.1"}, {0x6491, "2.0"}};

class HidServerRouteTest : public ServerRouteTest
{
protected:
    void BeforeCreate() override { Publish({std::begin(CASES), std::end(CASES)}, "v2.1", PackageName, ServerPackage); }
};

TEST_F(HidServerRouteTest, EachModelIsUpdatedFromTheServerAndRecognisedWithItsNewVersion)
{
    const std::wstring success = SuccessText();
    WaitForWelcome();
    for (const ServerRouteCase& c : CASES) {
        SCOPED_TRACE(testing::Message() << "product code 0x" << std::hex << c.Code);
        NewBus();
        auto headset = bus->PlugHid(MakeVendorHidModel(c.Code));
        FirmwareReceiverOptions options;
        options.AdoptImageVersion = true;
        auto receiver = AttachFirmwareReceiver(*headset, options);
        ArchiveAtFirstBlock archiveWatch(*headset, ArchivePath(c.Code));
        const CString savePath = Folder->Path(CString(PackageName(c.Code).c_str()));
        ServerRouteUser user(Main(), savePath);
        size_t recognitionReads = 0;
        user.OnFirstQuestion = [&] { recognitionReads = headset->RequestCount(HID_CMD_GET_VERSION); };
        SettleOnExit settle(*Dialog);

        RecogniseToUpdateStep();
        EXPECT_NE(Text(IDC_MAIN_HEADER_VERSION).find(CString(c.FactoryVersion).GetString()), std::wstring::npos)
            << "the factory version before";

        // The question, the download, the update that follows it by itself
        // and recognition after the headset's restart.
        const bool done = guitest::PumpUntil(
            [&] {
                return Dialog->Busy == 0 && Dialog->WizardStep == STEP_FIRMWARE_UPDATE
                    && Status().find(success) != std::wstring::npos;
            },
            60000);
        ASSERT_TRUE(done) << "questions " << user.Questions << ", save dialogs " << user.SaveDialogs << ", status "
                          << NarrowText(Status()) << ", step " << Dialog->WizardStep << ", busy " << Dialog->Busy
                          << ", images " << receiver->Images().size() << ", boxes " << user.Boxes.size()
                          << NarrowText(user.Boxes.empty() ? L"" : L": " + user.Boxes[0]);
        EXPECT_EQ(user.Questions, 1);
        EXPECT_EQ(user.OfferedVersion, L"2.1");
        EXPECT_EQ(user.SaveDialogs, 1);
        EXPECT_TRUE(ReadBytes(savePath) == ServerPackage(c.Code)) << "the downloaded file is the server's";
        EXPECT_TRUE(user.Boxes.empty()) << NarrowText(user.Boxes.empty() ? L"" : user.Boxes[0]);
        EXPECT_EQ(Dialog->StatusIsNormal, 1);

        // The archive was there, with the settings as recognised, before the first block.
        ExpectArchiveOfRecognisedDevice(archiveWatch.Text(), c.Code, c.FactoryVersion);

        // The headset holds the package's image, and recognition read it again
        // and shows the version it runs now.
        const std::vector<ReceivedImage> images = receiver->CompleteImages();
        ASSERT_EQ(images.size(), 1u);
        EXPECT_TRUE(images[0].Bytes == NewImage(c.Code)) << "the headset holds the package's image";
        EXPECT_EQ(receiver->ProtocolErrors(), 0);
        EXPECT_GT(headset->RequestCount(HID_CMD_GET_VERSION), recognitionReads) << "recognition ran again";
        EXPECT_EQ(Dialog->MainProfile.CompareFirmwareMajorMinor(NEW_MAJOR, NEW_MINOR), 0);
        EXPECT_NE(Text(IDC_MAIN_HEADER_VERSION).find(L"2.1"), std::wstring::npos)
            << NarrowText(Text(IDC_MAIN_HEADER_VERSION));
    }
}

} // namespace
