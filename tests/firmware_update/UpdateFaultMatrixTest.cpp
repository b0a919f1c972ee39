// Faults during FIRMWARE UPDATE through the real main dialog, for each
// vendor-HID headset: the device pulled out, silent, busy without end or
// answering wrongly, and packages that are damaged or meant for another
// model. Every cell must end in a failure text (never the success text) with
// the wizard idle again, keep the settings archive written before the
// transfer, and let the dialog close. The run ends with the matrix as a table.
#include "tests/app/MainDialogFixture.h"
#include "tests/firmware_update/BoxCloser.h"

#include "device/access/HidChannel.h"
#include "device/model/ModelCatalogue.h"
#include "emulator/EmulatorBus.h"
#include "emulator/FirmwarePackageBuilder.h"
#include "emulator/FirmwareReceiver.h"
#include "emulator/VendorHidModels.h"
#include "firmware_update/FirmwareWorker.h"
#include "platform/afx/Clock.h"
#include "resources/FirmwareUpdate_rc.h"
#include "texts/StepTexts.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int CODES[] = {0x6461, 0x6481, 0x6491};

// How long a cell may take from ACTION until the wizard is idle with a result.
constexpr DWORD CELL_BOUND_MS = 60000;

enum class PackageKind { Sound, Corrupt, Truncated, OtherModel };

struct FaultCell
{
    const char* Name;
    PackageKind Package;
    // Injected once the device is recognised, just before ACTION.
    std::function<void(EmulatedHidDevice&)> Inject;
};

const FaultCell CELLS[] = {
    {"unplugged_at_a_block", PackageKind::Sound,
     [](EmulatedHidDevice& d) { d.InjectFault(HidFault::UnplugOnRequest().ForCommand(HID_CMD_IMAGE_DATA)); }},
    {"silent_device", PackageKind::Sound,
     [](EmulatedHidDevice& d) { d.InjectFault(HidFault::NoReply().Repeat(100000)); }},
    // Far more busy replies than the channel reads within its busy limit.
    {"busy_storm", PackageKind::Sound,
     [](EmulatedHidDevice& d) { d.InjectFault(HidFault::Busy(100000).ForCommand(HID_CMD_IMAGE_DATA)); }},
    {"block_refused", PackageKind::Sound,
     [](EmulatedHidDevice& d) { d.InjectFault(HidFault::Status(2).ForCommand(HID_CMD_IMAGE_DATA)); }},
    {"short_reply_to_begin", PackageKind::Sound,
     [](EmulatedHidDevice& d) { d.InjectFault(HidFault::ShortReply(2).ForCommand(HID_CMD_BEGIN_IMAGE)); }},
    {"corrupt_package", PackageKind::Corrupt, [](EmulatedHidDevice&) {}},
    {"truncated_package", PackageKind::Truncated, [](EmulatedHidDevice&) {}},
    {"another_models_package", PackageKind::OtherModel, [](EmulatedHidDevice&) {}},
};

struct CellResult
{
    std::string Name;
    bool FailureShown = false;
    bool Hung = false;
    bool FalseSuccess = false;
};

std::vector<CellResult>& Results()
{
    static std::vector<CellResult> results;
    return results;
}

// Prints the matrix after the last cell, whatever the cells' outcome.
class MatrixPrinter : public ::testing::Environment
{
public:
    void TearDown() override
    {
        int shown = 0, hangs = 0, falseSuccesses = 0;
        std::printf("\nUpdate fault matrix\n%-44s %-8s %-5s %-13s\n", "cell", "failure", "hang", "false success");
        for (const CellResult& r : Results()) {
            std::printf("%-44s %-8s %-5s %-13s\n", r.Name.c_str(), r.FailureShown ? "shown" : "MISSING",
                        r.Hung ? "YES" : "no", r.FalseSuccess ? "YES" : "no");
            shown += r.FailureShown;
            hangs += r.Hung;
            falseSuccesses += r.FalseSuccess;
        }
        std::printf("cells tried %zu, failures shown %d, hangs %d, false successes %d\n", Results().size(), shown,
                    hangs, falseSuccesses);
    }
};
::testing::Environment* const matrixPrinter = ::testing::AddGlobalTestEnvironment(new MatrixPrinter);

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
        // Short channel limits, so that a silent or always-busy device fails
        // within seconds; an answering device replies well inside them.
        HidChannelLimits limits;
        limits.ReadTimeoutMs = 1000;
        limits.BusyLimitMs = 1500;
        SetHidChannelLimits(limits);
        FirmwarePollLimits polls;
        polls.PollLimitMs = 20000;
        SetFirmwarePollLimits(polls);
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

    std::filesystem::path ArchivePath(int code) const
    {
        return std::filesystem::path(ProgramFolder().GetString()) / L"IMG"
            / (GetModelName(code, 1) + L".qanrtarch").GetString();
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
    CellResult result;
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
    cell.Inject(*headset);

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
    Results().push_back(result);

    EXPECT_TRUE(ended) << "busy " << Dialog->Busy << ", worker " << Dialog->UpdatePage.IsWorkerRunning() << ", status "
                       << testing::PrintToString(Text(IDC_MAIN_STATUS_TEXT));
    EXPECT_TRUE(result.FailureShown) << "status " << testing::PrintToString(Text(IDC_MAIN_STATUS_TEXT)) << ", boxes "
                                     << testing::PrintToString(boxes.Texts());
    EXPECT_FALSE(result.FalseSuccess);
    EXPECT_TRUE(receiver->CompleteImages().empty()) << "no image was completed";
    std::error_code error;
    EXPECT_GT(std::filesystem::file_size(ArchivePath(code), error), 0u)
        << "the settings archive " << ArchivePath(code).string() << ": " << error.message();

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
