// Faults during RESTORE through the real main dialog, for each of the six
// accepted headsets: the device pulled out, silent, busy without end or
// answering wrongly; packages that are damaged or meant for another model;
// an image the server does not have, a download cut short and a server that
// is down. Every cell must end in a failure text (never the success text)
// with the wizard idle and the worker or the library's steps over, keep the
// settings archive as it was, and let the dialog close. The run ends with
// the matrix as a table.
#include "tests/firmware_restore/RestoreRouteFixture.h"
#include "tests/guikit/MessageBoxCloser.h"
#include "tests/guikit/FaultMatrixTable.h"

#include "device/access/HidChannel.h"
#include "device/access/HidReports.h"
#include "device/model/PsKeys.h"
#include "firmware_update/workers/FirmwareWorker.h"
#include "platform/dfu/DfuBackend.h"
#include "texts/StepTexts.h"
#include "texts/UpdateTexts.h"
#include "wizard/ServerBaseUrl.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <iterator>
#include <thread>

namespace {

constexpr int CODES[] = {0x6461, 0x6481, 0x6491, 0x6460, 0x6480, 0x6490};

// How long a cell may take from RESTORE until the wizard is idle with a result.
constexpr DWORD CELL_BOUND_MS = 60000;

// The job's limits in the cells: a reply, busy replies, the device's polls.
constexpr DWORD JOB_READ_TIMEOUT_MS = 1000;
constexpr DWORD JOB_BUSY_LIMIT_MS = 1500;
constexpr unsigned JOB_POLL_LIMIT_MS = 20000;

// What the DFU library's device does wrong once RESTORE is pressed.
enum class DfuMisbehaviour {
    None,
    LeaveAtDownload, // pulled out when the image transfer begins
    Silent, // answers nothing: every request ends unanswered after a while
    RefuseConnects, // every request of the chip's command channel refused as busy
    WrongIdentity, // the chip's product-code key answers another model's code
};

// The bus's DFU side with one misbehaviour of its device.
class MisbehavingDfu : public DfuBackend
{
public:
    MisbehavingDfu(EmulatorBus& bus, std::shared_ptr<EmulatedDfuDevice> device, DfuMisbehaviour misbehaviour)
        : bus_(bus), device_(std::move(device)), misbehaviour_(misbehaviour)
    {
        DfuBackend::Install(this);
    }
    ~MisbehavingDfu() override { DfuBackend::Install(&bus_); }

    std::vector<std::wstring> DeviceNames() override { return bus_.DeviceNames(); }
    std::wstring PathOf(const std::wstring& name) override { return bus_.PathOf(name); }
    int Connect(const std::wstring& path) override
    {
        if (misbehaviour_ == DfuMisbehaviour::Silent)
            return Unanswered();
        if (misbehaviour_ == DfuMisbehaviour::RefuseConnects)
            return DFU_RESULT_CONNECT_FAILED;
        return bus_.Connect(path);
    }
    int GetPS(const std::wstring& path, int key, uint8_t* buffer, int length, int* actualLength) override
    {
        if (misbehaviour_ == DfuMisbehaviour::Silent)
            return Unanswered();
        const int result = bus_.GetPS(path, key, buffer, length, actualLength);
        if (result == DFU_RESULT_OK && misbehaviour_ == DfuMisbehaviour::WrongIdentity && key == PS_KEY_PRODUCT_CODE
            && length >= 2) {
            const int other = device_->ProductCode() == 0x6490 ? 0x6460 : 0x6490;
            buffer[0] = static_cast<uint8_t>(other & 0xFF);
            buffer[1] = static_cast<uint8_t>(other >> 8);
        }
        return result;
    }
    int SetPS(const std::wstring& path, int key, const uint8_t* buffer, int length) override
    {
        if (misbehaviour_ == DfuMisbehaviour::Silent)
            return Unanswered();
        return bus_.SetPS(path, key, buffer, length);
    }
    int Reconfigure(const std::wstring& name) override
    {
        if (misbehaviour_ == DfuMisbehaviour::Silent)
            return Unanswered();
        return bus_.Reconfigure(name);
    }
    int Download(const std::wstring& name, const std::vector<uint8_t>& image) override
    {
        ++downloads_;
        switch (misbehaviour_) {
        case DfuMisbehaviour::Silent: return Unanswered();
        case DfuMisbehaviour::LeaveAtDownload: bus_.Unplug(device_); break;
        default: break;
        }
        return bus_.Download(name, image);
    }
    int Manifest(const std::wstring& name) override
    {
        if (misbehaviour_ == DfuMisbehaviour::Silent)
            return Unanswered();
        return bus_.Manifest(name);
    }
    void NoteCall(const std::string& operation, const std::wstring& device, const std::string& detail) override
    {
        bus_.NoteCall(operation, device, detail);
    }

    int Downloads() const { return downloads_; }

private:
    // A request that gets no answer ends when the library gives up waiting.
    static int Unanswered()
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return DFU_RESULT_STALLED;
    }

    EmulatorBus& bus_;
    std::shared_ptr<EmulatedDfuDevice> device_;
    DfuMisbehaviour misbehaviour_;
    std::atomic<int> downloads_{0};
};

enum class ServerFault { None, Missing, Cut, Down };

struct FaultCell
{
    const char* Name;
    RestorePackageKind Package;
    ServerFault Server;
    // The vendor-HID headset's fault, injected just before RESTORE.
    std::function<void(EmulatedHidDevice&)> HidInject;
    DfuMisbehaviour Dfu;
};

const FaultCell CELLS[] = {
    {"unplugged", RestorePackageKind::Sound, ServerFault::None,
     [](EmulatedHidDevice& d) { d.InjectFault(HidFault::UnplugOnRequest().ForCommand(HID_CMD_IMAGE_DATA)); },
     DfuMisbehaviour::LeaveAtDownload},
    {"silent_device", RestorePackageKind::Sound, ServerFault::None,
     [](EmulatedHidDevice& d) { d.InjectFault(HidFault::NoReply().Repeat(100000)); }, DfuMisbehaviour::Silent},
    // Far more busy replies than the channel reads within its busy limit.
    {"busy_storm", RestorePackageKind::Sound, ServerFault::None,
     [](EmulatedHidDevice& d) { d.InjectFault(HidFault::Busy(100000).ForCommand(HID_CMD_IMAGE_DATA)); },
     DfuMisbehaviour::RefuseConnects},
    {"wrong_reply", RestorePackageKind::Sound, ServerFault::None,
     [](EmulatedHidDevice& d) { d.InjectFault(HidFault::Status(2).ForCommand(HID_CMD_IMAGE_DATA)); },
     DfuMisbehaviour::WrongIdentity},
    {"corrupt_image", RestorePackageKind::Corrupt, ServerFault::None, nullptr, DfuMisbehaviour::None},
    {"other_models_image", RestorePackageKind::OtherModel, ServerFault::None, nullptr, DfuMisbehaviour::None},
    {"image_404", RestorePackageKind::Sound, ServerFault::Missing, nullptr, DfuMisbehaviour::None},
    {"cut_download", RestorePackageKind::Sound, ServerFault::Cut, nullptr, DfuMisbehaviour::None},
    {"server_down", RestorePackageKind::Sound, ServerFault::Down, nullptr, DfuMisbehaviour::None},
};

FaultMatrixTable& Matrix = RegisterFaultMatrixTable("Restore fault matrix");

// Every step the program started in the DFU library has been answered: the
// library's thread does no more work for the job.
bool LibraryStepsAnswered(const EmulatorBus& bus)
{
    const std::string started = " started";
    int open = 0;
    for (const std::string& line : bus.LibraryTrace()) {
        if (line.size() > started.size() && line.compare(line.size() - started.size(), started.size(), started) == 0)
            ++open;
        if (line.rfind("complete ", 0) == 0)
            --open;
    }
    return open == 0;
}

// "x6461_unplugged" for a test's name, "x6461 unplugged" for the table.
std::string CellLabel(int code, const FaultCell& cell, const char* separator)
{
    char label[64];
    std::snprintf(label, sizeof label, "x%04X%s%s", code, separator, cell.Name);
    return label;
}

using CellParam = std::tuple<int, size_t>;

class RestoreFaultMatrixTest : public RestoreRouteTest, public ::testing::WithParamInterface<CellParam>
{
protected:
    void TearDown() override
    {
        dfuFault.reset();
        RestoreRouteTest::TearDown();
        SetHidChannelLimits(programChannelLimits);
        SetFirmwarePollLimits(FirmwarePollLimits());
    }

    // Short limits for the job, so that a silent or always-busy device fails
    // within seconds; recognition before it keeps the program's own limits.
    void ShortenJobLimits()
    {
        programChannelLimits = GetHidChannelLimits();
        SetHidChannelLimits({JOB_READ_TIMEOUT_MS, JOB_BUSY_LIMIT_MS});
        FirmwarePollLimits polls;
        polls.PollLimitMs = JOB_POLL_LIMIT_MS;
        SetFirmwarePollLimits(polls);
    }

    void InjectServerFault(ServerFault fault)
    {
        switch (fault) {
        case ServerFault::Missing: SetServerRule("restore.img", "{\"status\": 404}"); break;
        case ServerFault::Cut: SetServerRule("restore.img", "{\"drop_after\": 1000}"); break;
        case ServerFault::Down: SetServerBaseUrl(L"http://127.0.0.1:1/nuvalobluetoothmanager/"); break;
        default: break;
        }
    }

    std::unique_ptr<MisbehavingDfu> dfuFault;
    HidChannelLimits programChannelLimits;
};

TEST_P(RestoreFaultMatrixTest, EndsInAFailureWithTheArchiveKept)
{
    const int code = std::get<0>(GetParam());
    const FaultCell& cell = CELLS[std::get<1>(GetParam())];
    const std::wstring success = GetTextStepSucceeded(STEP_FIRMWARE_RESTORE, 0, 0).GetString();
    // The restore's own failure, its download's, or recognition's when the
    // device cannot be read again after the job to take the archived settings.
    const std::wstring failures[] = {GetTextStepFailed(STEP_FIRMWARE_RESTORE, 0, 0).GetString(),
                                     GetTextDownloadLatestFailed(0).GetString(),
                                     GetTextStepFailed(STEP_DEVICE_RECOGNITION, 0, 0).GetString()};
    FaultCellResult result;
    result.Name = CellLabel(code, cell, " ");

    RestoreDevice device = Plug(code);
    ASSERT_NO_FATAL_FAILURE(RecogniseThroughWindows());
    DeviceProfile archived = Dialog->MainProfile;
    archived.Firmware.Major = 1;
    archived.Firmware.Minor = 0;
    archived.SpeedDial[0] = L"0123456789";
    WriteArchive(archived);
    const std::string archiveBefore = ArchiveBytes(code);
    Publish("restore.img", MakePackage(code, 1, 0, cell.Package, 7).FileBytes);
    PublishRevisions(RevisionLine(code, ":v1.0:restore.img\n"));
    ASSERT_NO_FATAL_FAILURE(OpenRestoreStep());
    ASSERT_TRUE(Enabled(IDC_MAIN_ACTION)) << testing::PrintToString(Status());

    InjectServerFault(cell.Server);
    ShortenJobLimits();
    if (device.Hid && cell.HidInject)
        cell.HidInject(*device.Hid);
    if (device.Dfu && cell.Dfu != DfuMisbehaviour::None)
        dfuFault = std::make_unique<MisbehavingDfu>(*Bus, device.Dfu, cell.Dfu);

    guitest::MessageBoxCloser boxes(Main());
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_ACTION));
    const auto shows = [&](const std::wstring& text) {
        if (Status().find(text) != std::wstring::npos)
            return true;
        for (const std::wstring& box : boxes.Texts())
            if (box.find(text) != std::wstring::npos)
                return true;
        return false;
    };
    const auto showsFailure = [&] {
        for (const std::wstring& failure : failures)
            if (shows(failure))
                return true;
        return false;
    };
    const bool ended = guitest::PumpUntil(
        [&] {
            return Dialog->Busy == 0 && !Dialog->UpdatePage.IsWorkerRunning() && LibraryStepsAnswered(*Bus)
                && (showsFailure() || shows(success));
        },
        CELL_BOUND_MS);
    // A late success would show within a few watcher ticks.
    guitest::PumpFor(300);
    result.Hung = !ended;
    result.FailureShown = showsFailure();
    result.FalseSuccess = shows(success);
    result.Status = AsciiForTable(Status());
    Matrix.Add(result);

    EXPECT_TRUE(ended) << "busy " << Dialog->Busy << ", worker " << Dialog->UpdatePage.IsWorkerRunning()
                       << ", library " << testing::PrintToString(Bus->LibraryTrace()) << ", status "
                       << testing::PrintToString(Status());
    EXPECT_TRUE(result.FailureShown) << "status " << testing::PrintToString(Status()) << ", boxes "
                                     << testing::PrintToString(boxes.Texts());
    EXPECT_FALSE(result.FalseSuccess);
    EXPECT_EQ(Dialog->Busy, 0);
    EXPECT_EQ(ArchiveBytes(code), archiveBefore) << "the archive is kept as it was";
    if (cell.Package != RestorePackageKind::Sound || cell.Server != ServerFault::None) {
        EXPECT_TRUE(device.StoredImages().empty()) << "nothing reaches the device";
    }
    if (dfuFault && cell.Dfu == DfuMisbehaviour::LeaveAtDownload) {
        EXPECT_EQ(dfuFault->Downloads(), 1) << "the fault met the transfer";
    }

    ExpectCloseEndsTheDialog();
}

std::string CellName(const testing::TestParamInfo<CellParam>& info)
{
    return CellLabel(std::get<0>(info.param), CELLS[std::get<1>(info.param)], "_");
}

INSTANTIATE_TEST_SUITE_P(Restore, RestoreFaultMatrixTest,
                         ::testing::Combine(::testing::ValuesIn(CODES), ::testing::Range<size_t>(0, std::size(CELLS))),
                         CellName);

} // namespace
