// Faults during FIRMWARE UPDATE through the real main dialog, for each
// vendor-HID headset: the device pulled out, silent, busy without end or
// answering wrongly, and packages that are damaged or meant for another
// model. Every cell must end in a failure text (never the success text) with
// the wizard idle again, keep the settings archive written before the
// transfer, and let the dialog close. The run ends with the matrix as a table.
#include "tests/app/MainDialogFixture.h"
#include "tests/firmware_update/ArchiveLines.h"
#include "tests/firmware_update/BoxCloser.h"
#include "tests/guikit/FaultMatrixTable.h"

#include "device/access/HidChannel.h"
#include "emulator/EmulatorBus.h"
#include "emulator/FirmwarePackageBuilder.h"
#include "emulator/FirmwareReceiver.h"
#include "emulator/VendorHidModels.h"
#include "firmware_update/FirmwareWorker.h"
#include "firmware_update/SettingsArchiveWriter.h"
#include "platform/afx/Clock.h"
#include "resources/FirmwareUpdate_rc.h"
#include "texts/StepTexts.h"

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int CODES[] = {0x6461, 0x6481, 0x6491};

// How long a cell may take from ACTION until the wizard is idle with a result.
constexpr DWORD CELL_BOUND_MS = 60000;

enum class PackageKind { Sound, Corrupt, Truncated, OtherModel };

// Package faults are found before anything is sent to the device.
constexpr int NOTHING_SENT = -2;

struct FaultCell
{
    const char* Name;
    PackageKind Package;
    // The request that meets the fault (-1: any), or NOTHING_SENT.
    int Command;
    // Injected once the device is recognised, just before ACTION.
    std::function<void(EmulatedHidDevice&)> Inject;
};

const FaultCell CELLS[] = {
    {"unplugged_at_a_block", PackageKind::Sound, HID_CMD_IMAGE_DATA,
     [](EmulatedHidDevice& d) { d.InjectFault(HidFault::UnplugOnRequest().ForCommand(HID_CMD_IMAGE_DATA)); }},
    {"silent_device", PackageKind::Sound, -1,
     [](EmulatedHidDevice& d) { d.InjectFault(HidFault::NoReply().Repeat(100000)); }},
    // Far more busy replies than the channel reads within its busy limit.
    {"busy_storm", PackageKind::Sound, HID_CMD_IMAGE_DATA,
     [](EmulatedHidDevice& d) { d.InjectFault(HidFault::Busy(100000).ForCommand(HID_CMD_IMAGE_DATA)); }},
    {"block_refused", PackageKind::Sound, HID_CMD_IMAGE_DATA,
     [](EmulatedHidDevice& d) { d.InjectFault(HidFault::Status(2).ForCommand(HID_CMD_IMAGE_DATA)); }},
    {"short_reply_to_begin", PackageKind::Sound, HID_CMD_BEGIN_IMAGE,
     [](EmulatedHidDevice& d) { d.InjectFault(HidFault::ShortReply(2).ForCommand(HID_CMD_BEGIN_IMAGE)); }},
    {"corrupt_package", PackageKind::Corrupt, NOTHING_SENT, [](EmulatedHidDevice&) {}},
    {"truncated_package", PackageKind::Truncated, NOTHING_SENT, [](EmulatedHidDevice&) {}},
    {"another_models_package", PackageKind::OtherModel, NOTHING_SENT, [](EmulatedHidDevice&) {}},
};

FaultMatrixTable& Matrix = RegisterFaultMatrixTable("Update fault matrix");

std::vector<uint8_t> PackageFor(int code, PackageKind kind)
{
    const int packageCode = kind == PackageKind::OtherModel ? (code == 0x6491 ? 0x6461 : 0x6491) : code;
    FirmwarePackageBuilder builder(packageCode);
    builder.AddImage(MakeImageBytes(2500, code));
    std::vector<uint8_t> bytes = builder.Build();
    if (kind == PackageKind::Corrupt)
        bytes[builder.ImageDataOffset(0) + 1000] ^= 0x5A; // no longer matches its MD5
    if (kind == PackageKind::Truncated)
        bytes.resize(builder.ImageDataOffset(0) + 1200);
    return bytes;
}

using CellParam = std::tuple<int, size_t>;

class UpdateFaultMatrixTest : public MainDialogTest, public ::testing::WithParamInterface<CellParam>
{
protected:
    void SetUp() override
    {
        MainDialogTest::SetUp();
        ::CreateDirectoryW(ProgramFolder() + L"IMG", nullptr);
        bus = std::make_unique<EmulatorBus>();
        bus->Install();
    }
    void TearDown() override
    {
        MainDialogTest::TearDown();
        bus.reset();
        SetHidChannelLimits(HidChannelLimits());
        SetFirmwarePollLimits(FirmwarePollLimits());
    }

    // Short limits for the job, so that a silent or always-busy device fails
    // within seconds; recognition before it keeps the program's own limits.
    static void ShortenLimits()
    {
        HidChannelLimits limits;
        limits.ReadTimeoutMs = 1000;
        limits.BusyLimitMs = 1500;
        SetHidChannelLimits(limits);
        FirmwarePollLimits polls;
        polls.PollLimitMs = 20000;
        SetFirmwarePollLimits(polls);
    }

    // Recognition, then FIRMWARE UPDATE once its one-shot list timer has run.
    void RecogniseAndShowUpdate()
    {
        WaitForWelcome();
        ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT));
        WaitUntilIdle();
        ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT));
        WaitUntilIdle();
        ASSERT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE);
        guitest::PumpFor(Clock::Scaled(500) * 10);
        WaitUntilIdle();
    }

    // The archive's text ("" when there is none).
    std::string ReadArchive(int code) const
    {
        std::ifstream file(SettingsArchivePath(ProgramFolder(), code).GetString(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }

    std::unique_ptr<EmulatorBus> bus;
};

TEST_P(UpdateFaultMatrixTest, EndsInAFailureWithTheSettingsKept)
{
    const int code = std::get<0>(GetParam());
    const FaultCell& cell = CELLS[std::get<1>(GetParam())];
    const std::wstring success = GetTextStepSucceeded(STEP_FIRMWARE_UPDATE, 0, 0).GetString();
    const std::wstring failure = GetTextStepFailed(STEP_FIRMWARE_UPDATE, 0, 0).GetString();
    char name[64];
    std::snprintf(name, sizeof name, "0x%04X %s", code, cell.Name);
    FaultCellResult result;
    result.Name = name;

    auto headset = bus->PlugHid(MakeVendorHidModel(code));
    auto receiver = AttachFirmwareReceiver(*headset, FirmwareReceiverOptions());
    RecogniseAndShowUpdate();
    if (HasFatalFailure())
        return;

    const CString path = Folder->Path(L"headset.img");
    ASSERT_TRUE(WritePackageFile(path, PackageFor(code, cell.Package)));
    guitest::SetText(Dialog->UpdatePage.m_hWnd, IDC_UPDATE_FILE_PATH, path);
    Dialog->RefreshMainDialog();
    ShortenLimits();
    cell.Inject(*headset);
    const DeviceProfile recognised = Dialog->MainProfile;
    const size_t metBefore = headset->RequestCount(cell.Command);
    const size_t requestsBefore = headset->RequestCount();

    BoxCloser boxes(Main());
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_ACTION));
    const auto shows = [&](const std::wstring& text) {
        if (Text(IDC_MAIN_STATUS_TEXT).find(text) != std::wstring::npos)
            return true;
        for (const std::wstring& box : boxes.Texts())
            if (box.find(text) != std::wstring::npos)
                return true;
        return false;
    };
    const bool ended = guitest::PumpUntil(
        [&] {
            return Dialog->Busy == 0 && !Dialog->UpdatePage.IsWorkerRunning() && (shows(failure) || shows(success));
        },
        CELL_BOUND_MS);
    result.Hung = !ended;
    result.FailureShown = shows(failure);
    result.FalseSuccess = shows(success);
    result.Status = AsciiForTable(Text(IDC_MAIN_STATUS_TEXT));
    Matrix.Add(result);

    EXPECT_TRUE(ended) << "busy " << Dialog->Busy << ", worker " << Dialog->UpdatePage.IsWorkerRunning() << ", status "
                       << testing::PrintToString(Text(IDC_MAIN_STATUS_TEXT));
    EXPECT_TRUE(result.FailureShown) << "status " << testing::PrintToString(Text(IDC_MAIN_STATUS_TEXT)) << ", boxes "
                                     << testing::PrintToString(boxes.Texts());
    EXPECT_FALSE(result.FalseSuccess);
    EXPECT_TRUE(receiver->CompleteImages().empty()) << "no image was completed";
    if (cell.Command == NOTHING_SENT) {
        // The device is left as it was, so there are no settings to keep.
        EXPECT_EQ(headset->RequestCount(), requestsBefore) << "the package is refused before anything is sent";
        EXPECT_EQ(ReadArchive(code), "") << "the package is checked before the settings are archived";
    } else {
        EXPECT_GT(headset->RequestCount(cell.Command), metBefore) << "the request that meets the fault was sent";
        EXPECT_EQ(ArchiveLines(ReadArchive(code)), ArchiveLines(BuildSettingsArchiveText(recognised, 0)))
            << "the archive holds the settings recognition read";
    }

    Dialog->CloseHidHandles();
    ::SendMessageW(Main(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(guitest::PumpUntil([&] { return !::IsWindow(Main()) || !::IsWindowVisible(Main()); }, 5000))
        << "the dialog closes once the job has ended";
}

std::string CellName(const testing::TestParamInfo<CellParam>& info)
{
    char code[8];
    std::snprintf(code, sizeof code, "x%04X_", std::get<0>(info.param));
    return code + std::string(CELLS[std::get<1>(info.param)].Name);
}

INSTANTIATE_TEST_SUITE_P(VendorHid, UpdateFaultMatrixTest,
                         ::testing::Combine(::testing::ValuesIn(CODES), ::testing::Range<size_t>(0, std::size(CELLS))),
                         CellName);

} // namespace
