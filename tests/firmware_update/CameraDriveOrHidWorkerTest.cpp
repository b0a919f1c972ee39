// The camera and headset package worker through the emulator: the camera's
// card phase on an emulated card (what the card holds afterwards, and each
// way the camera or the card lets the update down), the plan of each of the
// worker's product codes, and headset codes end to end.
#include "firmware_update/CameraDriveOrHidModels.h"
#include "firmware_update/CameraDriveOrHidWorker.h"
#include "firmware_update/UpdateRouting.h"

#include "emulator/EmulatedCamera.h"
#include "emulator/FirmwareReceiver.h"
#include "emulator/HidBlockModels.h"
#include "tests/firmware_update/WorkerTestFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Every failure the worker reports starts with this prefix. The cases append a reason and, for
// card failures, a "[x][y]" pair.
const std::wstring FAILED = L"Failed to update firmware. ";
constexpr wchar_t CARD_LETTER = L'R';
// The version of the camera image in the package. AttachCamera makes the emulated camera write
// "4.2" into its version file when it loads, and a card already reading "4.2" is left unwritten.
constexpr int NEW_MAJOR = 4;
constexpr int NEW_MINOR = 2;

// The names each camera keeps on its card.
struct CameraCase
{
    int Code;
    const wchar_t* VersionFile;
    const wchar_t* CopyName;
    const wchar_t* FinalName;
    bool ReadyPoll; // ends with the ready poll and a reset, else a plain reset
    bool RestartsAfterLoad; // the camera takes its card back once more by itself, and it is lent a third time
};
// Only the first two cameras end with the ready poll, and only 0x5580 takes its card back again
// after loading. The single-camera tests use CAMERAS[4] or CAMERAS[0].
const CameraCase CAMERAS[] = {
    {0x5510, L"42Q.VER", L"__42q_firmware__.bin", L"DIVODIVI.bin", true, false},
    {0x5580, L"42qnova.bin", L"__42q_nova_firmware__.bin", L"SD_42QNOVA.bin", true, true},
    {0x5570, L"MISC/version.conf", L"__42q_arc_firmware__.bin", L"AmbaSysFW_42QARC.bin", false, false},
    {0x5576, L"MISC/version.conf", L"__rzt_qn6j_firmware__.bin", L"AmbaSysFW_RZT-QN6J.bin", false, false},
    {0x3060, L"MISC/version.conf", L"__wj2_nova_firmware__.bin", L"AmbaSysFW_WJ2Nova.bin", false, false},
};

std::vector<uint8_t> FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FileText(const std::filesystem::path& path)
{
    const std::vector<uint8_t> bytes = FileBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Lists the ids of the images the receiver took completely, in arrival order, so the tests can
// compare which images went over HID.
std::vector<int> ImageIds(const FirmwareReceiver& receiver)
{
    std::vector<int> ids;
    for (const ReceivedImage& image : receiver.CompleteImages())
        ids.push_back(image.ImageId);
    return ids;
}

// Plug must run before AttachCamera, since AttachCamera hangs the camera on model.Device. The
// loops reuse model, drives and cardFolder, unplugging and removing the card folder after each
// case.
class CameraDriveOrHidWorkerTest : public WorkerTestFixture
{
protected:
    // A model of code with its firmware side, its primary interface open as recognition leaves it.
    std::shared_ptr<FirmwareReceiver> Plug(int code, WorkerTestHost& host)
    {
        model = MakeHidBlockModel(code);
        FirmwareReceiverOptions options;
        options.ResetReEnumerates = false;
        // The ready-poll expectations rest on this single not-ready answer: two GET_READY requests
        // and a final wait of 10.
        options.NotReadyPolls = 1;
        auto receiver = AttachFirmwareReceiver(*model.Device, options);
        PlugHidBlockModel(bus, model);
        host.Target = code;
        // Interface 0 is opened here so the worker starts with the handle recognition would have
        // left open.
        host.Primary = OpenEmulatedInterface(code, 0);
        return receiver;
    }

    // A camera of c whose card holds cardVersion in its version file.
    std::shared_ptr<EmulatedCamera> AttachCamera(const CameraCase& c, const std::string& cardVersion, CameraCard card)
    {
        // The folder is created again on every call because each looped case removes it at its
        // end.
        cardFolder = std::filesystem::path(folder.Folder().GetString()) / L"card";
        std::filesystem::create_directories(cardFolder);
        card.VersionFile = c.VersionFile;
        card.FinalName = c.FinalName;
        card.LoadedVersion = std::to_string(NEW_MAJOR) + "." + std::to_string(NEW_MINOR);
        // The version file ends in CR LF, and the checks after a load expect "4.2\r\n" in the same
        // form.
        EXPECT_TRUE(WriteCardFile(cardFolder.wstring(), c.VersionFile, cardVersion + "\r\n"));
        return AttachEmulatedCamera(*model.Device, drives, CARD_LETTER, cardFolder.wstring(), card);
    }

    // Images 0 and 1 for HID, the camera image 2, and a fourth that stays in the package.
    std::vector<uint8_t> CameraPackage(int code)
    {
        // Only 0x10 and 0x11 are expected at the receiver. The camera image 0x12 goes to the card,
        // and 0x13 after it is never sent.
        FirmwarePackageBuilder builder(code);
        builder.AddImage(MakeImageBytes(1500, 1), 0, 0x10);
        builder.AddImage(MakeImageBytes(700, 2), 2, 0x11);
        builder.AddImage(CameraImage(), 0, 0x12, NEW_MAJOR, NEW_MINOR);
        builder.AddImage(MakeImageBytes(50, 4), 0, 0x13);
        return builder.Build();
    }
    // The same size and seed give the same bytes, so the card's final file can be compared byte
    // for byte with a freshly made image.
    static std::vector<uint8_t> CameraImage() { return MakeImageBytes(5000, 3); }

    std::filesystem::path Card(const wchar_t* name) const { return cardFolder / name; }

    HidBlockModel model;
    EmulatedDrives drives;
    std::filesystem::path cardFolder;
};

TEST_F(CameraDriveOrHidWorkerTest, EachCameraReceivesItsFirmwareThroughTheCard)
{
    for (const CameraCase& c : CAMERAS) {
        SCOPED_TRACE(testing::Message() << std::hex << "camera 0x" << c.Code);
        WorkerTestHost host;
        auto receiver = Plug(c.Code, host);
        CameraCard card;
        card.RestartsAfterLoad = c.RestartsAfterLoad;
        // The card starts at "1.9", older than 4.2, so the card phase has to write the image.
        auto camera = AttachCamera(c, "1.9", card);
        UsePackage(host, CameraPackage(c.Code));

        ASSERT_TRUE(Run<CameraDriveOrHidWorker>(host));
        EXPECT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
        EXPECT_EQ(FileBytes(Card(c.FinalName)), CameraImage()) << "the image under its final name";
        EXPECT_FALSE(std::filesystem::exists(Card(c.CopyName))) << "no copy left behind";
        EXPECT_EQ(FileText(cardFolder / c.VersionFile), "4.2\r\n") << "written by the camera when it loaded";
        EXPECT_GE(camera->Loads(), 1);
        EXPECT_FALSE(camera->Exposed()) << "the card is back in the camera";
        // For example, 0x3060 is lent for the write and again for the version check (2). 0x5580
        // takes its card back once more after loading and is lent a third time (3).
        EXPECT_EQ(camera->Exposures(), c.RestartsAfterLoad ? 3 : 2) << "lent, then lent again";
        EXPECT_EQ(ImageIds(*receiver), (std::vector<int>{0x10, 0x11})) << "images 2 and later go by card only";
        EXPECT_EQ(receiver->Resets(), 1);
        EXPECT_EQ(model.Device->RequestCount(HID_CMD_GET_READY), c.ReadyPoll ? 2u : 0u);
        ASSERT_FALSE(host.FinalWaits().empty());
        EXPECT_EQ(host.FinalWaits().back(), c.ReadyPoll ? 10 : 0) << "FinalWait at stage 9";
        EXPECT_EQ(host.LastStage(), 9);
        bus.Unplug(model.Device);
        std::filesystem::remove_all(cardFolder);
    }
}

// The card already reads 4.2, so it is lent once for the check and handed back with no final file.
// Images 0x10 and 0x11 still go over HID.
TEST_F(CameraDriveOrHidWorkerTest, CardAlreadyCurrentIsNotWritten)
{
    const CameraCase& c = CAMERAS[4];
    WorkerTestHost host;
    auto receiver = Plug(c.Code, host);
    auto camera = AttachCamera(c, "4.2", CameraCard());
    UsePackage(host, CameraPackage(c.Code));

    ASSERT_TRUE(Run<CameraDriveOrHidWorker>(host));
    EXPECT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
    EXPECT_FALSE(std::filesystem::exists(Card(c.FinalName)));
    EXPECT_EQ(camera->Exposures(), 1);
    EXPECT_FALSE(camera->Exposed()) << "handed back";
    EXPECT_EQ(ImageIds(*receiver), (std::vector<int>{0x10, 0x11})) << "the HID images go all the same";
}

TEST_F(CameraDriveOrHidWorkerTest, CardFailuresEndTheJobBeforeAnyHidImage)
{
    struct Case
    {
        const char* Name;
        CameraCard Card;
        const wchar_t* CopyBlocker; // a folder under this name on the card
        bool FinalAlreadyThere;
        bool RefuseStorageMode;
        std::wstring Message;
        std::string VersionAfter;
    };
    // Builds a card with, in order, refusal to expose, keeping the old version, and losing its
    // files after the remount.
    auto card = [](bool refuse, bool hold, bool lose) {
        CameraCard c;
        c.RefuseExpose = refuse;
        c.HoldOldVersion = hold;
        c.LoseFiles = lose;
        return c;
    };
    const std::wstring cannot = L"Cannot get status ";
    const std::wstring camera = L"Camera firmware update failed ";
    // A refused storage mode and a card never exposed give "Cannot get status" with [1][0] and
    // [4][1]. Failures on the card itself give "Camera firmware update failed" with [2][n]. The
    // last case expects an empty version because the version file is lost as well.
    const Case cases[] = {
        {"storage mode refused", card(false, false, false), nullptr, false, true,
         FAILED + cannot + L"[1][0]. Try again.", "1.9\r\n"},
        {"card never exposed", card(true, false, false), nullptr, false, false, FAILED + cannot + L"[4][1]. Try again.",
         "1.9\r\n"},
        // Nothing is written; the card goes back to the camera and is lent
        // again as usual, and the check finds the old version.
        {"copy cannot be created", card(false, false, false), L"__wj2_nova_firmware__.bin", false, false,
         FAILED + camera + L"[2][2]. Try again.", "1.9\r\n"},
        {"final name already on the card", card(false, false, false), nullptr, true, false,
         FAILED + camera + L"[2][1]. Try again.", "1.9\r\n"},
        {"version unchanged after the remount", card(false, true, false), nullptr, false, false,
         FAILED + camera + L"[2][2]. Try again.", "1.9\r\n"},
        {"card comes back without its files", card(false, false, true), nullptr, false, false,
         FAILED + camera + L"[2][3]. Try again.", ""},
    };
    const CameraCase& c = CAMERAS[4];
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        WorkerTestHost host;
        auto receiver = Plug(c.Code, host);
        auto emulated = AttachCamera(c, "1.9", k.Card);
        // A folder under the copy's name stops the copy file being created. That is why the check
        // further down tests is_regular_file and not exists.
        if (k.CopyBlocker != nullptr)
            std::filesystem::create_directory(cardFolder / k.CopyBlocker);
        if (k.FinalAlreadyThere)
            ASSERT_TRUE(WriteCardFile(cardFolder.wstring(), c.FinalName, "old"));
        // Status 2 on the storage-mode command is how the camera refuses to lend its card.
        if (k.RefuseStorageMode)
            model.Device->InjectFault(HidFault::Status(2).ForCommand(HID_CMD_CAMERA_STORAGE_MODE));
        UsePackage(host, CameraPackage(c.Code));

        ASSERT_TRUE(Run<CameraDriveOrHidWorker>(host));
        EXPECT_EQ(host.Failed, 1);
        EXPECT_EQ(host.Message(0), k.Message);
        EXPECT_EQ(host.MessageState, 1);
        // Every card failure must come before any HID image, so the receiver stays empty.
        EXPECT_EQ(host.LastStage(), 7) << "the card phase keeps the transfer stage";
        EXPECT_TRUE(receiver->Images().empty()) << "nothing went over HID";
        EXPECT_FALSE(std::filesystem::is_regular_file(Card(c.CopyName))) << "no copy left behind";
        if (k.FinalAlreadyThere)
            EXPECT_FALSE(std::filesystem::exists(Card(c.FinalName))) << "both names cleared for a new attempt";
        std::string version =
            std::filesystem::exists(cardFolder / c.VersionFile) ? FileText(cardFolder / c.VersionFile) : std::string();
        EXPECT_EQ(version, k.VersionAfter);
        if (k.CopyBlocker != nullptr) {
            EXPECT_EQ(emulated->Exposures(), 2) << "handed back and lent again before the check";
            EXPECT_FALSE(std::filesystem::exists(Card(c.FinalName))) << "nothing written";
        }
        bus.Unplug(model.Device);
        std::filesystem::remove_all(cardFolder);
    }
}

// Two images leave no image at index 2 for the camera. The worker reports a corrupted package
// without lending the card or sending anything over HID.
TEST_F(CameraDriveOrHidWorkerTest, ShortCameraPackageIsCorrupted)
{
    const CameraCase& c = CAMERAS[0];
    WorkerTestHost host;
    auto receiver = Plug(c.Code, host);
    auto camera = AttachCamera(c, "1.9", CameraCard());
    FirmwarePackageBuilder builder(c.Code);
    builder.AddImage(MakeImageBytes(100, 1));
    builder.AddImage(MakeImageBytes(100, 2));
    UsePackage(host, builder.Build());

    ASSERT_TRUE(Run<CameraDriveOrHidWorker>(host));
    EXPECT_EQ(host.Message(0), FAILED + L"Firmware corrupted");
    EXPECT_EQ(camera->Exposures(), 0);
    EXPECT_TRUE(receiver->Images().empty());
}

// The expected plan is 5 cameras with a card phase (the first two without a plain reset), 19 codes
// with a plain reset only, and 27 ending with the ready poll. 5 + 19 + 27 gives the 51 the
// assertion requires.
TEST(CameraDriveOrHidPlan, EachCodeOfTheWorkerHasItsPhases)
{
    struct Case
    {
        int Code;
        bool CardPhase;
        bool PlainReset;
    };
    std::vector<Case> cases = {
        {0x5510, true, false}, {0x5580, true, false}, {0x5570, true, true}, {0x5576, true, true}, {0x3060, true, true}};
    for (int code : {0x5720, 0x3050, 0x6400, 0x6112, 0x6114, 0x5534, 0x6310, 0x5424, 0x5428, 0x5426, 0x3310, 0x3330,
                     0x3070, 0x3080, 0x6320, 0x6335, 0x6330, 0x5564, 0x4050})
        cases.push_back({code, false, true});
    for (int code : {0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5520, 0x5560, 0x5562, 0x5526,
                     0x5530, 0x5532, 0x5550, 0x5710, 0x5623, 0x5622, 0x5624, 0x5524, 0x5536,
                     0x5522, 0x3030, 0x3032, 0x3040, 0x6210, 0x5320, 0x5330, 0x5910, 0x5920})
        cases.push_back({code, false, false});
    ASSERT_EQ(cases.size(), 51u);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "code 0x" << c.Code);
        const CameraDriveOrHidPlan plan = PlanCameraDriveOrHid(c.Code);
        EXPECT_TRUE(plan.Routed);
        EXPECT_EQ(plan.CardPhase, c.CardPhase);
        EXPECT_EQ(plan.PlainReset, c.PlainReset);
        EXPECT_EQ(FindUpdateProcedure(c.Code), UpdateProcedure::CameraDriveOrHid) << "routed to this worker";
    }
    // 0x6481, one of the restore route's headsets, is not routed to this worker.
    EXPECT_FALSE(PlanCameraDriveOrHid(0x6481).Routed);
}

// Targets gives each image's target. 0x5720 resets only when an image for target 0 was sent, and
// ready-poll codes such as 0x5610 poll twice and end with a final wait of 10.
TEST_F(CameraDriveOrHidWorkerTest, HeadsetCodesSendEveryImageAndEndByTheirGroup)
{
    struct Case
    {
        int Code;
        std::vector<int> Targets;
        unsigned ReadyPolls;
        int Resets;
        int LastFinalWait;
    };
    const Case cases[] = {
        {0x5720, {0, 2, 0}, 0, 1, 0}, // plain reset
        {0x5720, {2}, 0, 0, 0}, // nothing of target 0: no reset
        {0x5610, {0, 2, 0}, 2, 1, 10}, // ready poll, then reset
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "code 0x" << c.Code << " images " << c.Targets.size());
        WorkerTestHost host;
        auto receiver = Plug(c.Code, host);
        FirmwarePackageBuilder builder(c.Code);
        std::vector<int> ids;
        for (size_t i = 0; i < c.Targets.size(); ++i) {
            // Sizes of 1100 + i with seed i make each image distinct, so the byte comparison below
            // catches images that are swapped or cut short.
            builder.AddImage(MakeImageBytes(1100 + i, static_cast<unsigned>(i)), c.Targets[i],
                             0x200 + static_cast<int>(i));
            ids.push_back(static_cast<int>(i));
        }
        UsePackage(host, builder.Build());

        ASSERT_TRUE(Run<CameraDriveOrHidWorker>(host));
        EXPECT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
        EXPECT_EQ(ImageIds(*receiver), ids) << "low byte of each image id";
        for (size_t i = 0; i < c.Targets.size(); ++i)
            EXPECT_EQ(receiver->CompleteImages()[i].Bytes, MakeImageBytes(1100 + i, static_cast<unsigned>(i)));
        EXPECT_EQ(model.Device->RequestCount(HID_CMD_GET_READY), c.ReadyPolls);
        EXPECT_EQ(model.Device->RequestCount(HID_CMD_CAMERA_STORAGE_MODE), 0u);
        EXPECT_EQ(receiver->Resets(), c.Resets);
        ASSERT_FALSE(host.FinalWaits().empty());
        EXPECT_EQ(host.FinalWaits().back(), c.LastFinalWait);
        EXPECT_EQ(host.LastStage(), 9);
        bus.Unplug(model.Device);
    }
}

// A refused reset gives "Cannot get status" with no bracketed pair and MessageState 1. The one
// image already sent stays complete on the receiver.
TEST_F(CameraDriveOrHidWorkerTest, RefusedResetFailsWithMessageState)
{
    WorkerTestHost host;
    auto receiver = Plug(0x5720, host);
    model.Device->InjectFault(HidFault::Status(2).ForCommand(HID_CMD_RESET));
    FirmwarePackageBuilder builder(0x5720);
    builder.AddImage(MakeImageBytes(300, 1));
    UsePackage(host, builder.Build());

    ASSERT_TRUE(Run<CameraDriveOrHidWorker>(host));
    EXPECT_EQ(host.Message(0), FAILED + L"Cannot get status");
    EXPECT_EQ(host.MessageState, 1);
    EXPECT_EQ(receiver->CompleteImages().size(), 1u) << "the image sent stays";
}

} // namespace
