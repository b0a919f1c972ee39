// The camera and headset package worker through the emulator: the camera's
// card phase on an emulated card (what the card holds afterwards, and each
// way the camera or the card lets the update down), the plan of each of the
// worker's product codes, and headset codes end to end.
#include "firmware_update/workers/camera/CameraDriveOrHidModels.h"
#include "firmware_update/workers/camera/CameraDriveOrHidWorker.h"
#include "firmware_update/job/UpdateRouting.h"

#include "emulator/EmulatedCamera.h"
#include "emulator/FirmwareReceiver.h"
#include "emulator/HidBlockModels.h"
#include "tests/firmware_update/workers/WorkerTestFixture.h"

#include <algorithm>
#include <atomic>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

namespace {

const std::wstring FAILED = L"Failed to update firmware. ";
constexpr wchar_t CARD_LETTER = L'R';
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

std::vector<int> ImageIds(const FirmwareReceiver& receiver)
{
    std::vector<int> ids;
    for (const ReceivedImage& image : receiver.CompleteImages())
        ids.push_back(image.ImageId);
    return ids;
}

// Emulated drives whose nth look-up of one path (counted over the test) leads
// to another file: the card seen to hold something else than was written.
class RedirectingDrives : public EmulatedDrives
{
public:
    void Redirect(const std::wstring& path, int nth, const std::wstring& to)
    {
        std::lock_guard<std::mutex> guard(lock_);
        path_ = path;
        nth_ = nth;
        to_ = to;
        seen_ = 0;
    }
    // Program time of every look at a drive (each file operation makes one).
    std::vector<unsigned> Looks() const
    {
        std::lock_guard<std::mutex> guard(lock_);
        return looks_;
    }
    std::wstring Resolve(const std::wstring& path) override
    {
        {
            std::lock_guard<std::mutex> guard(lock_);
            looks_.push_back(Clock::TickCount());
            if (nth_ != 0 && _wcsicmp(path.c_str(), path_.c_str()) == 0 && ++seen_ == nth_)
                return to_;
        }
        return EmulatedDrives::Resolve(path);
    }

private:
    mutable std::mutex lock_;
    std::vector<unsigned> looks_;
    std::wstring path_;
    int nth_ = 0;
    std::wstring to_;
    int seen_ = 0;
};

class CameraDriveOrHidWorkerTest : public WorkerTestFixture
{
protected:
    // A model of code with its firmware side, its primary interface open as recognition leaves it.
    std::shared_ptr<FirmwareReceiver> Plug(int code, WorkerTestHost& host)
    {
        model = MakeHidBlockModel(code);
        FirmwareReceiverOptions options;
        options.ResetReEnumerates = false;
        options.NotReadyPolls = 1;
        auto receiver = AttachFirmwareReceiver(*model.Device, options);
        PlugHidBlockModel(bus, model);
        host.Target = code;
        host.Primary = OpenEmulatedInterface(code, 0);
        return receiver;
    }

    // A camera of c whose card holds cardVersion in its version file.
    std::shared_ptr<EmulatedCamera> AttachCamera(const CameraCase& c, const std::string& cardVersion, CameraCard card)
    {
        cardFolder = std::filesystem::path(folder.Folder().GetString()) / L"card";
        std::filesystem::create_directories(cardFolder);
        card.VersionFile = c.VersionFile;
        card.FinalName = c.FinalName;
        card.LoadedVersion = std::to_string(NEW_MAJOR) + "." + std::to_string(NEW_MINOR);
        EXPECT_TRUE(WriteCardFile(cardFolder.wstring(), c.VersionFile, cardVersion + "\r\n"));
        return AttachEmulatedCamera(*model.Device, drives, CARD_LETTER, cardFolder.wstring(), card);
    }

    // Images 0 and 1 for HID, the camera image 2, and a fourth that stays in the package.
    std::vector<uint8_t> CameraPackage(int code)
    {
        FirmwarePackageBuilder builder(code);
        builder.AddImage(MakeImageBytes(1500, 1), 0, 0x10);
        builder.AddImage(MakeImageBytes(700, 2), 2, 0x11);
        builder.AddImage(CameraImage(), 0, 0x12, NEW_MAJOR, NEW_MINOR);
        builder.AddImage(MakeImageBytes(50, 4), 0, 0x13);
        return builder.Build();
    }
    static std::vector<uint8_t> CameraImage() { return MakeImageBytes(5000, 3); }

    std::filesystem::path Card(const wchar_t* name) const { return cardFolder / name; }

    HidBlockModel model;
    RedirectingDrives drives;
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
        auto camera = AttachCamera(c, "1.9", card);
        UsePackage(host, CameraPackage(c.Code));

        ASSERT_TRUE(Run<CameraDriveOrHidWorker>(host));
        EXPECT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
        EXPECT_EQ(FileBytes(Card(c.FinalName)), CameraImage()) << "the image under its final name";
        EXPECT_FALSE(std::filesystem::exists(Card(c.CopyName))) << "no copy left behind";
        EXPECT_EQ(FileText(cardFolder / c.VersionFile), "4.2\r\n") << "written by the camera when it loaded";
        EXPECT_GE(camera->Loads(), 1);
        EXPECT_FALSE(camera->Exposed()) << "the card is back in the camera";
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
    auto card = [](bool refuse, bool hold, bool lose) {
        CameraCard c;
        c.RefuseExpose = refuse;
        c.HoldOldVersion = hold;
        c.LoseFiles = lose;
        return c;
    };
    const std::wstring cannot = L"Cannot get status ";
    const std::wstring camera = L"Camera firmware update failed ";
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
        if (k.CopyBlocker != nullptr)
            std::filesystem::create_directory(cardFolder / k.CopyBlocker);
        if (k.FinalAlreadyThere) {
            ASSERT_TRUE(WriteCardFile(cardFolder.wstring(), c.FinalName, "old"));
        }
        if (k.RefuseStorageMode)
            model.Device->InjectFault(HidFault::Status(2).ForCommand(HID_CMD_CAMERA_STORAGE_MODE));
        UsePackage(host, CameraPackage(c.Code));

        ASSERT_TRUE(Run<CameraDriveOrHidWorker>(host));
        EXPECT_EQ(host.Failed, 1);
        EXPECT_EQ(host.Message(0), k.Message);
        EXPECT_EQ(host.MessageState, 1);
        EXPECT_EQ(host.LastStage(), 7) << "the card phase keeps the transfer stage";
        EXPECT_TRUE(receiver->Images().empty()) << "nothing went over HID";
        EXPECT_FALSE(std::filesystem::is_regular_file(Card(c.CopyName))) << "no copy left behind";
        if (k.FinalAlreadyThere) {
            EXPECT_FALSE(std::filesystem::exists(Card(c.FinalName))) << "both names cleared for a new attempt";
        }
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
    EXPECT_FALSE(PlanCameraDriveOrHid(0x6481).Routed);
}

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

// The camera phase as the camera and its card see it: each storage request
// (0x20 expose, 0x21 take back, 0x22 state) and each look at a drive (0),
// in program time.
struct CardEvent
{
    int Command;
    unsigned Ms;
};
std::vector<CardEvent> CardTimeline(const EmulatedHidDevice& device, const RedirectingDrives& drives)
{
    std::vector<CardEvent> events;
    for (const HidTraceEntry& e : device.Trace())
        if (e.Command() >= HID_CMD_CAMERA_STORAGE_MODE && e.Command() <= HID_CMD_CAMERA_STORAGE_STATE)
            events.push_back({e.Command(), e.ProgramMs});
    for (unsigned ms : drives.Looks())
        events.push_back({0, ms});
    std::stable_sort(events.begin(), events.end(), [](const CardEvent& a, const CardEvent& b) { return a.Ms < b.Ms; });
    return events;
}

TEST_F(CameraDriveOrHidWorkerTest, TheCardPhaseAndTheRestartKeepTheirWaits)
{
    constexpr int MODE = HID_CMD_CAMERA_STORAGE_MODE, EXIT = HID_CMD_CAMERA_STORAGE_EXIT,
                  STATE = HID_CMD_CAMERA_STORAGE_STATE;
    // The looks at the drives come in two runs: finding, reading and writing
    // the card after A, and checking it before G1.
    struct Looks
    {
        unsigned FirstAfterMs; // from the storage request before the run
        unsigned LongestGapMs; // the longest pause inside the run
    };
    struct Case
    {
        const CameraCase& Camera;
        // Each storage request, with the least program time since the event before it.
        std::vector<std::pair<int, unsigned>> Requests;
        Looks AfterA, BeforeG1;
        unsigned RestartMs; // from the last device request to the success end
    };
    const Case cases[] = {
        {CAMERAS[4],
         {{MODE, 0},
          {STATE, 1000}, // A: after the expose
          {STATE, 2000}, // D
          {EXIT, 0},
          {STATE, 2000}, // E
          {MODE, 0},
          {STATE, 3000}, // G1
          {EXIT, 0},
          {STATE, 1000}}, // G2
         {10000, 1000}, // A's 10 s; the 1 s after the card was found
         {15000, 2000}, // E's 15 s; G's 2 s before the version is read
         500 + 65000},
        {CAMERAS[1],
         {{MODE, 0},
          {STATE, 1000},
          {STATE, 2000},
          {EXIT, 0},
          {STATE, 2000},
          {MODE, 0},
          {STATE, 45000}, // E's 15 s and F's 30 s
          {EXIT, 0},
          {STATE, 10000}, // F2
          {MODE, 5000}, // F2's wait at its goal
          {STATE, 3000},
          {EXIT, 0},
          {STATE, 1000}},
         {10000, 1000},
         {10000, 2000}, // F's last 10 s
         65000},
    };
    Clock::SetSpeedup(25); // the shortest wait (1 s) is then 40 ms of real time
    const unsigned slack = 2 * Clock::Speedup(); // the real clock's 1 ms grain, in program time
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "camera 0x" << c.Camera.Code);
        WorkerTestHost host;
        auto receiver = Plug(c.Camera.Code, host);
        CameraCard card;
        card.RestartsAfterLoad = c.Camera.RestartsAfterLoad;
        AttachCamera(c.Camera, "1.9", card);
        UsePackage(host, CameraPackage(c.Camera.Code));
        const size_t looksBefore = drives.Looks().size();

        ASSERT_TRUE(Run<CameraDriveOrHidWorker>(host));
        ASSERT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
        ASSERT_GT(drives.Looks().size(), looksBefore);
        const std::vector<CardEvent> events = CardTimeline(*model.Device, drives);
        std::vector<size_t> requests; // indexes of the storage requests among the events
        for (size_t i = 0; i < events.size(); ++i)
            if (events[i].Command != 0)
                requests.push_back(i);
        ASSERT_EQ(requests.size(), c.Requests.size());
        for (size_t r = 0; r < requests.size(); ++r) {
            const size_t i = requests[r];
            EXPECT_EQ(events[i].Command, c.Requests[r].first) << "storage request " << r;
            if (i > 0) {
                EXPECT_GE(events[i].Ms - events[i - 1].Ms + slack, c.Requests[r].second) << "storage request " << r;
            }
        }
        // The two runs of looks: after A's state request (the second request),
        // and before G1's state request (the third request from the end).
        const std::pair<size_t, Looks> runs[] = {{requests[1], c.AfterA},
                                                 {requests[requests.size() - 4], c.BeforeG1}};
        for (const auto& run : runs) {
            const size_t start = run.first;
            ASSERT_LT(start + 1, events.size());
            ASSERT_EQ(events[start + 1].Command, 0) << "a look at the drives follows request at " << start;
            EXPECT_GE(events[start + 1].Ms - events[start].Ms + slack, run.second.FirstAfterMs) << "at " << start;
            unsigned longest = 0;
            for (size_t i = start + 2; i < events.size() && events[i].Command == 0; ++i)
                longest = std::max(longest, events[i].Ms - events[i - 1].Ms);
            EXPECT_GE(longest + slack, run.second.LongestGapMs) << "inside the looks after " << start;
        }
        const unsigned lastRequest = model.Device->Trace().back().ProgramMs;
        EXPECT_GE(host.SucceededAtMs - lastRequest + slack, c.RestartMs) << "the restart wait";
        bus.Unplug(model.Device);
        std::filesystem::remove_all(cardFolder);
    }
}

// How the camera answers one state request in a scripted run.
enum class StateAnswer { Real, Fail, Exposed, NotExposed };

// Answers state requests number first to last (1-based; last 0: every one
// after first) with answer, and refuses the nth request of refused (0: none).
void ScriptCamera(EmulatedHidDevice& device, int first, int last, StateAnswer answer, int refused, int nth)
{
    auto stateSeen = std::make_shared<std::atomic<int>>(0);
    auto inner = device.Handler(HID_CMD_CAMERA_STORAGE_STATE);
    device.SetCommandHandler(HID_CMD_CAMERA_STORAGE_STATE,
                             [=](EmulatedHidDevice& d, int iface, const std::vector<uint8_t>& request,
                                 std::vector<uint8_t>& reply) {
                                 const int index = ++*stateSeen;
                                 inner(d, iface, request, reply); // the camera keeps its own state
                                 if (index < first || (last != 0 && index > last))
                                     return;
                                 if (answer == StateAnswer::Fail)
                                     reply[2] = 2;
                                 else if (answer != StateAnswer::Real)
                                     reply[3] = answer == StateAnswer::Exposed ? 1 : 0;
                             });
    if (refused == 0)
        return;
    auto refusedSeen = std::make_shared<std::atomic<int>>(0);
    auto refusedInner = device.Handler(static_cast<uint8_t>(refused));
    device.SetCommandHandler(static_cast<uint8_t>(refused),
                             [=](EmulatedHidDevice& d, int iface, const std::vector<uint8_t>& request,
                                 std::vector<uint8_t>& reply) {
                                 if (++*refusedSeen == nth)
                                     reply[2] = 2; // refused: the camera does nothing
                                 else
                                     refusedInner(d, iface, request, reply);
                             });
}

TEST_F(CameraDriveOrHidWorkerTest, StoragePollsEndWithTheirCodes)
{
    // A camera updated through its card sends one state request in each of
    // its polls ExposedAtStart, ExposedAfterCopy, TakenBackAfterCopy,
    // ExposedAfterCheck and TakenBackAtEnd (requests 1 to 5) when every answer
    // comes at once; ExposedSameVersion takes the place of the four after the
    // first when the card is current. 0x5580 adds TakenBackFirstLoad and
    // TakenBackSecondLoad after TakenBackAfterCopy (requests 4 and 5; the last
    // two are 6 and 7).
    constexpr int MODE = HID_CMD_CAMERA_STORAGE_MODE, EXIT = HID_CMD_CAMERA_STORAGE_EXIT;
    using A = StateAnswer;
    struct Case
    {
        const char* Name;
        const char* CardVersion;
        int First, Last;
        StateAnswer Answer;
        int Refused, Nth;
        const wchar_t* Code; // nullptr: the job succeeds ...
        bool FinalFileDeleted;
        size_t StateRequests = 0; // ... after this many state requests,
        unsigned RetryMs = 0; // the failed ones (First to Last) each retried after this
        int Camera = 4; // index in CAMERAS
    };
    const Case cases[] = {
        // A seventh request would follow the sixth failed one without the rule.
        {"ExposedAtStart: the sixth failed state request counts as exposed", "1.9", 1, 6, A::Fail, 0, 0, nullptr, false,
         6 + 4, 500},
        {"ExposedSameVersion: take-back refused", "4.2", 1, 0, A::Real, EXIT, 1, L"[3][2]", false},
        {"ExposedSameVersion: card never exposed again", "4.2", 2, 0, A::NotExposed, 0, 0, L"[4][2]", false},
        {"ExposedAfterCopy: card never reported exposed", "1.9", 2, 0, A::NotExposed, 0, 0, L"[4][2]", true},
        {"ExposedAfterCopy: take-back refused", "1.9", 1, 0, A::Real, EXIT, 1, L"[0][0]", true},
        {"ExposedAfterCopy: take-back refused after the sixth failed request", "1.9", 2, 7, A::Fail, EXIT, 1, L"[3][2]",
         true},
        // TakenBackAfterCopy's failures try to delete the file too, but the card is in the camera then.
        {"TakenBackAfterCopy: card never taken back", "1.9", 3, 0, A::Exposed, 0, 0, L"[4][3]", false},
        {"TakenBackAfterCopy: expose refused", "1.9", 1, 0, A::Real, MODE, 2, L"[3][3]", false},
        {"TakenBackAfterCopy: expose refused after the sixth failed request", "1.9", 3, 8, A::Fail, MODE, 2, L"[1][1]",
         false},
        {"ExposedAfterCheck: card not exposed", "1.9", 4, 0, A::NotExposed, 0, 0, L"[4][4]", false},
        {"ExposedAfterCheck: take-back refused", "1.9", 1, 0, A::Real, EXIT, 2, L"[3][4]", false},
        {"TakenBackAtEnd: card never gone", "1.9", 5, 0, A::Exposed, 0, 0, L"[4][5]", false},
        // The second load's polls have no sixth-attempt rule: six failed requests are followed by a seventh.
        {"TakenBackFirstLoad: failed requests retried after 1 s", "1.9", 4, 9, A::Fail, 0, 0, nullptr, false, 7 + 6,
         1000, 1},
        {"TakenBackFirstLoad: take-back refused", "1.9", 1, 0, A::Real, EXIT, 2, L"[5][0]", false, 0, 0, 1},
        {"TakenBackFirstLoad: card never taken back", "1.9", 4, 0, A::Exposed, 0, 0, L"[5][1]", false, 0, 0, 1},
        {"TakenBackSecondLoad: expose refused", "1.9", 1, 0, A::Real, MODE, 3, L"[5][2]", false, 0, 0, 1},
        {"TakenBackSecondLoad: card never gone", "1.9", 5, 0, A::Exposed, 0, 0, L"[5][3]", false, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const CameraCase& camera = CAMERAS[c.Camera];
        WorkerTestHost host;
        Plug(camera.Code, host);
        CameraCard card;
        card.RestartsAfterLoad = camera.RestartsAfterLoad;
        AttachCamera(camera, c.CardVersion, card);
        ScriptCamera(*model.Device, c.First, c.Last, c.Answer, c.Refused, c.Nth);
        UsePackage(host, CameraPackage(camera.Code));

        ASSERT_TRUE(Run<CameraDriveOrHidWorker>(host));
        if (c.Code == nullptr) {
            EXPECT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
            const std::vector<unsigned> states = Arrivals(*model.Device, HID_CMD_CAMERA_STORAGE_STATE);
            ASSERT_EQ(states.size(), c.StateRequests);
            for (int i = c.First; i <= c.Last; ++i) // request i (1-based) failed; the next one waited
                EXPECT_GE(states[i] - states[i - 1] + 2 * Clock::Speedup(), c.RetryMs) << "after failed request " << i;
        } else {
            EXPECT_EQ(host.Message(0), FAILED + L"Cannot get status " + c.Code + L". Try again.");
            EXPECT_EQ(host.MessageState, 1);
            if (c.Camera == 4) {
                EXPECT_EQ(std::filesystem::exists(Card(camera.FinalName)),
                          !c.FinalFileDeleted && c.CardVersion[0] != '4');
            }
            EXPECT_EQ(model.Device->RequestCount(HID_CMD_BEGIN_IMAGE), 0u) << "nothing went over HID";
        }
        bus.Unplug(model.Device);
        std::filesystem::remove_all(cardFolder);
    }
}

TEST_F(CameraDriveOrHidWorkerTest, TheFileOnTheCardIsReadBackBeforeTheCameraGetsIt)
{
    // The worker looks up the final name on the card to rename the copy to
    // it (1), to read it back (2) and to take its size (3).
    struct Case
    {
        const char* Name;
        int Lookup;
        const char* SeenInstead; // the bytes found there; nullptr: no file
        const wchar_t* Code;
    };
    const Case cases[] = {
        {"final file cannot be read", 2, nullptr, L"[2][9]"},
        {"final file holds other bytes", 2, "other", L"[2][10]"},
        {"final file has another size", 3, "longer than the image", L"[2][4]"},
    };
    const CameraCase& camera = CAMERAS[4];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorkerTestHost host;
        Plug(camera.Code, host);
        auto emulated = AttachCamera(camera, "1.9", CameraCard());
        const std::filesystem::path elsewhere = std::filesystem::path(folder.Folder().GetString()) / L"elsewhere.bin";
        std::filesystem::remove(elsewhere);
        if (c.SeenInstead != nullptr) {
            std::ofstream out(elsewhere, std::ios::binary);
            if (c.Lookup == 3) {
                const std::vector<uint8_t> longer = CameraImage();
                out.write(reinterpret_cast<const char*>(longer.data()), static_cast<std::streamsize>(longer.size()));
            }
            out << c.SeenInstead;
        }
        drives.Redirect(std::wstring(1, CARD_LETTER) + L":\\" + camera.FinalName, c.Lookup, elsewhere.wstring());
        UsePackage(host, CameraPackage(camera.Code));

        ASSERT_TRUE(Run<CameraDriveOrHidWorker>(host));
        EXPECT_EQ(host.Message(0), FAILED + L"Cannot get status " + c.Code + L". Try again.");
        EXPECT_EQ(host.MessageState, 1);
        EXPECT_FALSE(std::filesystem::exists(Card(camera.FinalName)))
            << "an image not proven is not left for the camera";
        EXPECT_FALSE(std::filesystem::exists(Card(camera.CopyName)));
        EXPECT_EQ(emulated->Exposures(), 1) << "failed before the card went back";
        EXPECT_EQ(model.Device->RequestCount(HID_CMD_BEGIN_IMAGE), 0u);
        drives.Redirect(L"", 0, L"");
        bus.Unplug(model.Device);
        std::filesystem::remove_all(cardFolder);
    }
}

TEST_F(CameraDriveOrHidWorkerTest, TheCardIsTheRemovableDriveOfLowestLetterThatHoldsTheVersionFile)
{
    // The camera's card is drive R; another drive holds a version file as well.
    struct Case
    {
        const char* Name;
        wchar_t Letter;
        UINT Type;
        bool Taken; // the image goes to that drive
    };
    const Case cases[] = {
        {"removable drive after the card", L'T', DRIVE_REMOVABLE, false},
        {"removable drive before the card", L'P', DRIVE_REMOVABLE, true},
        {"fixed drive before the card", L'D', DRIVE_FIXED, false},
    };
    const CameraCase& camera = CAMERAS[4];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorkerTestHost host;
        Plug(camera.Code, host);
        AttachCamera(camera, "1.9", CameraCard());
        const std::filesystem::path other = std::filesystem::path(folder.Folder().GetString()) / L"other";
        std::filesystem::create_directories(other);
        ASSERT_TRUE(WriteCardFile(other.wstring(), camera.VersionFile, "1.9\r\n"));
        drives.AddDrive(c.Letter, c.Type, other.wstring());
        UsePackage(host, CameraPackage(camera.Code));

        ASSERT_TRUE(Run<CameraDriveOrHidWorker>(host));
        EXPECT_EQ(std::filesystem::exists(other / camera.FinalName), c.Taken);
        EXPECT_EQ(std::filesystem::exists(Card(camera.FinalName)), !c.Taken);
        if (c.Taken) {
            // The camera never sees the image, and the drive still shows the old version.
            EXPECT_EQ(host.Message(0), FAILED + L"Camera firmware update failed [2][2]. Try again.");
        } else {
            EXPECT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
        }
        drives.RemoveDrive(c.Letter);
        bus.Unplug(model.Device);
        std::filesystem::remove_all(cardFolder);
        std::filesystem::remove_all(other);
    }
}
