// Faults during FIRMWARE UPDATE through the real main dialog, for each
// accepted model. The vendor-HID headsets: the device pulled out, silent,
// busy without end or answering wrongly, and packages that are damaged or
// meant for another model. The DFU library models: the device pulled out
// during the download, gone for good after its restart, the library refusing
// a step, a wrong answer from the device, and images that are damaged, cut
// short or meant for another model. Every cell must end in a failure text
// (never the success text) with the wizard idle again, flash nothing, keep
// the settings archive written before the transfer, and let the dialog close.
// The run ends with the matrix as a table.
#include "tests/firmware_update/page/ArchiveLines.h"
#include "tests/guikit/MessageBoxCloser.h"
#include "tests/firmware_update/page/UpdateFaultFixture.h"

#include "device/access/HidChannel.h"
#include "device/model/PsKeys.h"
#include "emulator/DfuImageBuilder.h"
#include "emulator/DfuRecognitionModels.h"
#include "emulator/FirmwarePackageBuilder.h"
#include "emulator/FirmwareReceiver.h"
#include "emulator/VendorHidModels.h"
#include "firmware_update/workers/FirmwareWorker.h"
#include "firmware_update/job/BackupArchiveWriter.h"
#include "resources/FirmwareUpdate_rc.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

FaultMatrixTable& Matrix = RegisterFaultMatrixTable("Update fault matrix");

enum class ImageKind { Sound, Corrupt, Truncated, OtherModel };

// The fault of a cell met before anything is sent to the device for the update.
constexpr int NOTHING_SENT = -2;

// Chooses the file, arms the fault and presses ACTION as the user would;
// returns what the cell's end is told by.
class UpdateStepCell : public UpdateFaultFixture
{
protected:
    void ChooseFile(const std::vector<uint8_t>& bytes)
    {
        const CString path = Folder->Path(L"firmware.img");
        ASSERT_TRUE(WritePackageFile(path, bytes));
        guitest::SetText(Dialog->UpdatePage.m_hWnd, IDC_UPDATE_FILE_PATH, path);
        Dialog->RefreshMainDialog();
    }
};

// ---- The vendor-HID headsets ----

constexpr int HID_CODES[] = {0x6461, 0x6481, 0x6491};

struct HidFaultCell
{
    const char* Name;
    ImageKind Package;
    // The request that meets the fault (-1: any), or NOTHING_SENT.
    int Command;
    // Injected once the device is recognised, just before ACTION.
    std::function<void(EmulatedHidDevice&)> Inject;
};

const HidFaultCell HID_CELLS[] = {
    {"unplugged_at_a_block", ImageKind::Sound, HID_CMD_IMAGE_DATA,
     [](EmulatedHidDevice& d) { d.InjectFault(HidFault::UnplugOnRequest().ForCommand(HID_CMD_IMAGE_DATA)); }},
    {"silent_device", ImageKind::Sound, -1,
     [](EmulatedHidDevice& d) { d.InjectFault(HidFault::NoReply().Repeat(100000)); }},
    // Far more busy replies than the channel reads within its busy limit.
    {"busy_storm", ImageKind::Sound, HID_CMD_IMAGE_DATA,
     [](EmulatedHidDevice& d) { d.InjectFault(HidFault::Busy(100000).ForCommand(HID_CMD_IMAGE_DATA)); }},
    {"block_refused", ImageKind::Sound, HID_CMD_IMAGE_DATA,
     [](EmulatedHidDevice& d) { d.InjectFault(HidFault::Status(2).ForCommand(HID_CMD_IMAGE_DATA)); }},
    {"short_reply_to_begin", ImageKind::Sound, HID_CMD_BEGIN_IMAGE,
     [](EmulatedHidDevice& d) { d.InjectFault(HidFault::ShortReply(2).ForCommand(HID_CMD_BEGIN_IMAGE)); }},
    {"corrupt_package", ImageKind::Corrupt, NOTHING_SENT, [](EmulatedHidDevice&) {}},
    {"truncated_package", ImageKind::Truncated, NOTHING_SENT, [](EmulatedHidDevice&) {}},
    {"another_models_package", ImageKind::OtherModel, NOTHING_SENT, [](EmulatedHidDevice&) {}},
};

std::vector<uint8_t> PackageFor(int code, ImageKind kind)
{
    const int packageCode = kind == ImageKind::OtherModel ? (code == 0x6491 ? 0x6461 : 0x6491) : code;
    FirmwarePackageBuilder builder(packageCode);
    builder.AddImage(MakeImageBytes(2500, code));
    std::vector<uint8_t> bytes = builder.Build();
    if (kind == ImageKind::Corrupt)
        bytes[builder.ImageDataOffset(0) + 1000] ^= 0x5A; // no longer matches its MD5
    if (kind == ImageKind::Truncated)
        bytes.resize(builder.ImageDataOffset(0) + 1200);
    return bytes;
}

class HidUpdateFaultMatrix : public UpdateStepCell, public ::testing::WithParamInterface<CellParam>
{
protected:
    void TearDown() override
    {
        UpdateStepCell::TearDown();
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
};

TEST_P(HidUpdateFaultMatrix, EndsInAFailureWithTheSettingsKept)
{
    const int code = std::get<0>(GetParam());
    const HidFaultCell& cell = HID_CELLS[std::get<1>(GetParam())];

    auto headset = bus->PlugHid(MakeVendorHidModel(code));
    auto receiver = AttachFirmwareReceiver(*headset, FirmwareReceiverOptions());
    RecogniseAndShowUpdate();
    if (HasFatalFailure())
        return;
    ChooseFile(PackageFor(code, cell.Package));
    if (HasFatalFailure())
        return;
    ShortenLimits();
    cell.Inject(*headset);
    const DeviceProfile recognised = Dialog->MainProfile;
    const size_t metBefore = headset->RequestCount(cell.Command);
    const size_t requestsBefore = headset->RequestCount();

    guitest::MessageBoxCloser boxes(Main());
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_ACTION));
    const FaultCellResult result =
        WaitForTheEnd(Matrix, CellTitle(code, cell.Name), UpdateStepVerdictTexts(), boxes.Texts());
    ExpectFailureEnd(result, boxes.Texts());
    EXPECT_TRUE(receiver->CompleteImages().empty()) << "no image was completed";
    if (cell.Command == NOTHING_SENT) {
        // The device is left as it was, so there are no settings to keep.
        EXPECT_EQ(headset->RequestCount(), requestsBefore) << "the package is refused before anything is sent";
        EXPECT_EQ(ReadArchive(code), "") << "the package is checked before the settings are archived";
    } else {
        EXPECT_GT(headset->RequestCount(cell.Command), metBefore) << "the request that meets the fault was sent";
        EXPECT_EQ(ArchiveLines(ReadArchive(code)), ArchiveLines(BuildBackupArchiveText(recognised, 0)))
            << "the archive holds the settings recognition read";
    }
    ExpectClosesNormally();
}

INSTANTIATE_TEST_SUITE_P(VendorHid, HidUpdateFaultMatrix,
                         ::testing::Combine(::testing::ValuesIn(HID_CODES),
                                            ::testing::Range<size_t>(0, std::size(HID_CELLS))),
                         CellTestNames(HID_CELLS));

// ---- The DFU library models ----

constexpr int DFU_CODES[] = {0x6460, 0x6480, 0x6490};

// Where the device is after the cell.
enum class DeviceAfter {
    Untouched, // the library never started on it
    NoImage, // the library started, no image reached it
    NotApplied, // the image reached it but was never applied
    AppliedNotBack, // applied, and the device never came back
};

// The device leaves the bus at the moment the library asks it for one of its steps.
class UnplugAtStep : public DfuWriteFaultBackend
{
public:
    enum Step { AtReconfigure, AtDownload, AtManifest };

    UnplugAtStep(EmulatorBus& bus, std::shared_ptr<EmulatedDfuDevice> device, Step step)
        : DfuWriteFaultBackend(std::set<int>()), bus_(bus), device_(std::move(device)), step_(step)
    {}
    // The bus keeps the trace of library calls.
    void NoteCall(const std::string& operation, const std::wstring& device, const std::string& detail) override
    {
        bus_.NoteCall(operation, device, detail);
    }
    int Reconfigure(const std::wstring& name) override
    {
        Leave(AtReconfigure);
        return DfuWriteFaultBackend::Reconfigure(name);
    }
    int Download(const std::wstring& name, const std::vector<uint8_t>& image) override
    {
        Leave(AtDownload);
        return DfuWriteFaultBackend::Download(name, image);
    }
    int Manifest(const std::wstring& name) override
    {
        Leave(AtManifest);
        return DfuWriteFaultBackend::Manifest(name);
    }

    // The cell's fault, installed until the cell ends.
    static std::function<std::shared_ptr<void>(EmulatorBus&, const std::shared_ptr<EmulatedDfuDevice>&)> At(Step step)
    {
        return [step](EmulatorBus& bus, const std::shared_ptr<EmulatedDfuDevice>& device) {
            return std::shared_ptr<void>(std::make_shared<UnplugAtStep>(bus, device, step));
        };
    }

private:
    void Leave(Step now)
    {
        if (now == step_)
            bus_.Unplug(device_);
    }

    EmulatorBus& bus_;
    std::shared_ptr<EmulatedDfuDevice> device_;
    Step step_;
};

struct DfuFaultCell
{
    const char* Name;
    ImageKind Image;
    DeviceAfter After;
    // The fault comes after the settings archive.
    bool Archived;
    // Armed once the device is recognised, just before ACTION; what it returns lives until the cell ends.
    std::function<std::shared_ptr<void>(EmulatorBus&, const std::shared_ptr<EmulatedDfuDevice>&)> Inject;
};

std::shared_ptr<void> Nothing(EmulatorBus&, const std::shared_ptr<EmulatedDfuDevice>&)
{
    return nullptr;
}

int AnotherDfuModel(int code)
{
    return code == 0x6490 ? 0x6460 : 0x6490;
}

std::vector<uint8_t> DfuImageFor(int code, ImageKind kind)
{
    const int imageCode = kind == ImageKind::OtherModel ? AnotherDfuModel(code) : code;
    std::vector<uint8_t> bytes = BuildDfuImage(DfuIdentityOf(imageCode), 6000, code, imageCode);
    if (kind == ImageKind::Corrupt)
        bytes[3000] ^= 0x5A; // its CRC no longer holds
    if (kind == ImageKind::Truncated)
        bytes.resize(bytes.size() / 2);
    return bytes;
}

const DfuFaultCell DFU_CELLS[] = {
    {"unplugged_at_reconfigure", ImageKind::Sound, DeviceAfter::NoImage, true,
     UnplugAtStep::At(UnplugAtStep::AtReconfigure)},
    {"unplugged_during_download", ImageKind::Sound, DeviceAfter::NoImage, true,
     UnplugAtStep::At(UnplugAtStep::AtDownload)},
    {"unplugged_during_manifest", ImageKind::Sound, DeviceAfter::NotApplied, true,
     UnplugAtStep::At(UnplugAtStep::AtManifest)},
    {"no_return_after_update", ImageKind::Sound, DeviceAfter::AppliedNotBack, true,
     [](EmulatorBus&, const std::shared_ptr<EmulatedDfuDevice>& d) {
         d->StayAwayAfterRestart();
         return std::shared_ptr<void>();
     }},
    // Refused with the code that asks for the second engine, which one device does not have.
    {"reconfigure_refused", ImageKind::Sound, DeviceAfter::NoImage, true,
     [](EmulatorBus&, const std::shared_ptr<EmulatedDfuDevice>& d) {
         d->FailNextReconfigure(28);
         return std::shared_ptr<void>();
     }},
    {"download_stalled", ImageKind::Sound, DeviceAfter::NoImage, true,
     [](EmulatorBus&, const std::shared_ptr<EmulatedDfuDevice>& d) {
         d->FailNextDownload(DFU_RESULT_STALLED);
         return std::shared_ptr<void>();
     }},
    {"manifest_answers_an_error", ImageKind::Sound, DeviceAfter::NotApplied, true,
     [](EmulatorBus&, const std::shared_ptr<EmulatedDfuDevice>& d) {
         d->FailNextManifest(DFU_RESULT_STALLED);
         return std::shared_ptr<void>();
     }},
    // The device names another model when the update start asks it again.
    {"another_models_code_read", ImageKind::Sound, DeviceAfter::Untouched, false,
     [](EmulatorBus&, const std::shared_ptr<EmulatedDfuDevice>& d) {
         d->SetKeyWords(PS_KEY_PRODUCT_CODE, {static_cast<uint16_t>(AnotherDfuModel(d->ProductCode()))});
         return std::shared_ptr<void>();
     }},
    // The device reads another firmware version than recognition did.
    {"another_version_read", ImageKind::Sound, DeviceAfter::Untouched, false,
     [](EmulatorBus&, const std::shared_ptr<EmulatedDfuDevice>& d) {
         std::vector<uint8_t> version = d->Key(PS_KEY_FIRMWARE_VERSION);
         version.at(0) += 1;
         d->SetKey(PS_KEY_FIRMWARE_VERSION, version);
         return std::shared_ptr<void>();
     }},
    {"corrupt_image", ImageKind::Corrupt, DeviceAfter::Untouched, false, Nothing},
    {"truncated_image", ImageKind::Truncated, DeviceAfter::Untouched, false, Nothing},
    {"another_models_image", ImageKind::OtherModel, DeviceAfter::Untouched, false, Nothing},
};

class DfuUpdateFaultMatrix : public UpdateStepCell, public ::testing::WithParamInterface<CellParam>
{};

TEST_P(DfuUpdateFaultMatrix, EndsInAFailureWithTheSettingsKept)
{
    const int code = std::get<0>(GetParam());
    const DfuFaultCell& cell = DFU_CELLS[std::get<1>(GetParam())];

    auto device = bus->PlugDfu(MakeDfuRecognitionModel(code));
    RecogniseAndShowUpdate();
    if (HasFatalFailure())
        return;
    const std::vector<uint8_t> image = DfuImageFor(code, cell.Image);
    ChooseFile(image);
    if (HasFatalFailure())
        return;
    const std::shared_ptr<void> fault = cell.Inject(*bus, device);
    const DeviceProfile recognised = Dialog->MainProfile;
    bus->ClearLibraryTrace();

    guitest::MessageBoxCloser boxes(Main());
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_ACTION));
    const FaultCellResult result =
        WaitForTheEnd(Matrix, CellTitle(code, cell.Name), UpdateStepVerdictTexts(), boxes.Texts());
    ExpectFailureEnd(result, boxes.Texts());

    const std::vector<std::string> calls = bus->LibraryTrace();
    const bool libraryStarted =
        std::find_if(calls.begin(), calls.end(),
                     [](const std::string& line) { return line.rfind("StartReconfigure", 0) == 0; })
        != calls.end();
    switch (cell.After) {
    case DeviceAfter::Untouched:
        EXPECT_FALSE(libraryStarted) << "the library never started on the device";
        EXPECT_EQ(device->CountOf(DfuTraceEntry::SetPS), 0u) << "no key was written";
        EXPECT_TRUE(device->FlashedImage().empty());
        break;
    case DeviceAfter::NoImage:
        EXPECT_TRUE(libraryStarted) << "the fault was met once the library had started";
        EXPECT_TRUE(device->FlashedImage().empty()) << "no image reached the device";
        break;
    case DeviceAfter::NotApplied:
        EXPECT_EQ(device->FlashedImage(), image) << "the image reached the device";
        break;
    case DeviceAfter::AppliedNotBack:
        EXPECT_EQ(device->ManifestCount(), 1);
        EXPECT_FALSE(device->IsPresent()) << "the device stayed away";
        break;
    }
    if (cell.After != DeviceAfter::AppliedNotBack) {
        EXPECT_EQ(device->ManifestCount(), 0) << "no image was applied";
    }
    if (cell.Archived) {
        EXPECT_EQ(ArchiveLines(ReadArchive(code)), ArchiveLines(BuildBackupArchiveText(recognised, 0)))
            << "the archive holds the settings recognition read";
    } else {
        EXPECT_EQ(ReadArchive(code), "") << "the fault is found before the settings are archived";
    }
    ExpectClosesNormally();
}

INSTANTIATE_TEST_SUITE_P(DfuLibrary, DfuUpdateFaultMatrix,
                         ::testing::Combine(::testing::ValuesIn(DFU_CODES),
                                            ::testing::Range<size_t>(0, std::size(DFU_CELLS))),
                         CellTestNames(DFU_CELLS));

} // namespace
