// Faults while the speed-dial page's ACTION writes the numbers, through the
// real main dialog, for each of the six accepted models: the device pulled out
// between two entries, silent, busy without end, refusing an entry, or
// answering short. Every cell must end in the failure text (never the success
// text) with the wizard idle, the device holding for each entry the old or the
// new number while the program keeps the old ones, the numbers savable again
// once the fault is gone, and the dialog closing. Image and server faults do
// not reach a settings write and have no cells here. The run ends with the
// matrix as a table.
#include "tests/guikit/FaultMatrixTable.h"
#include "tests/settings/SettingsRoadSupport.h"

#include "device/access/HidChannel.h"
#include "device/access/HidReports.h"
#include "device/model/PsKeys.h"
#include "platform/afx/TextConversion.h"
#include "platform/dfu/DfuBackend.h"
#include "texts/StepTexts.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>

namespace {

// How long a cell may take from ACTION until the wizard is idle with a result.
constexpr DWORD CELL_BOUND_MS = 30000;
// A silent library device: how long a request waits before the library gives up.
constexpr DWORD LIBRARY_SILENCE_MS = 300;
// Result codes of the library stand-in for the faults below (any non-zero fails).
constexpr int LIBRARY_NO_DEVICE = 1;
constexpr int LIBRARY_TIMED_OUT = 6;
constexpr int LIBRARY_BUSY = 7;
constexpr int LIBRARY_REFUSED = 4;

enum class Fault { Unplug, Silent, BusyStorm, Refused, ShortReply };

struct FaultCell
{
    const char* Name;
    Fault Kind;
};

const FaultCell CELLS[] = {
    {"unplugged_between_entries", Fault::Unplug},
    {"silent_device", Fault::Silent},
    {"busy_storm", Fault::BusyStorm},
    {"second_entry_refused", Fault::Refused},
    {"short_reply", Fault::ShortReply},
};

const SpeedDialNumbers OLD_NUMBERS = {L"555", L"0701", L""};
const SpeedDialNumbers NEW_NUMBERS = {L"+4930123#", L"112", L"*99"};

FaultMatrixTable& Matrix = RegisterFaultMatrixTable("Settings write fault matrix");

// Vendor HID: the fault waits in the device's queue. A normal answer queued
// first lets speed dial 1 land, so that the fault meets speed dial 2.
void InjectHidFault(EmulatedHidDevice& device, Fault kind)
{
    const HidFault passFirstEntry = HidFault::LateReply(0).ForCommand(HID_CMD_WRITE_BLOCK);
    switch (kind) {
    case Fault::Unplug:
        device.InjectFault(passFirstEntry);
        device.InjectFault(HidFault::UnplugOnRequest().ForCommand(HID_CMD_WRITE_BLOCK));
        break;
    case Fault::Silent: device.InjectFault(HidFault::NoReply().Repeat(100000)); break;
    // Far more busy replies than the channel reads within its busy limit.
    case Fault::BusyStorm: device.InjectFault(HidFault::Busy(100000).ForCommand(HID_CMD_WRITE_BLOCK)); break;
    case Fault::Refused:
        device.InjectFault(passFirstEntry);
        device.InjectFault(HidFault::Status(2).ForCommand(HID_CMD_WRITE_BLOCK));
        break;
    case Fault::ShortReply: device.InjectFault(HidFault::ShortReply(2).ForCommand(HID_CMD_WRITE_BLOCK)); break;
    }
}

// The DFU library's side: stands between the library stand-in and the bus
// while it lives and applies the fault to the persistent-store requests.
class StoreFaultBackend : public DfuBackend
{
public:
    StoreFaultBackend(Fault kind, EmulatorBus& bus, const RoadDevice& device)
        : inner_(DfuBackend::Current()), kind_(kind), bus_(bus), device_(device)
    {
        DfuBackend::Install(this);
    }
    ~StoreFaultBackend() override { DfuBackend::Install(inner_); }

    int Hits() const { return hits_.load(); }

    std::vector<std::wstring> DeviceNames() override { return inner_->DeviceNames(); }
    std::wstring PathOf(const std::wstring& name) override { return inner_->PathOf(name); }
    int Connect(const std::wstring& path) override { return inner_->Connect(path); }
    int GetPS(const std::wstring& path, int key, uint8_t* buffer, int length, int* actualLength) override
    {
        if (kind_ == Fault::Silent) {
            ++hits_;
            ::Sleep(LIBRARY_SILENCE_MS);
            return LIBRARY_TIMED_OUT;
        }
        if (kind_ == Fault::ShortReply && key == PS_KEY_PRODUCT_CODE && length >= 2) {
            // Only the low byte of the code comes back.
            ++hits_;
            uint8_t whole[2] = {};
            int actual = 0;
            const int result = inner_->GetPS(path, key, whole, 2, &actual);
            buffer[0] = whole[0];
            *actualLength = 1;
            return result;
        }
        return inner_->GetPS(path, key, buffer, length, actualLength);
    }
    int SetPS(const std::wstring& path, int key, const uint8_t* buffer, int length) override
    {
        switch (kind_) {
        case Fault::Unplug:
            if (key != PS_KEY_SPEED_DIAL_2)
                break;
            ++hits_;
            device_.UnplugFrom(bus_);
            return LIBRARY_NO_DEVICE;
        case Fault::Silent:
            ++hits_;
            ::Sleep(LIBRARY_SILENCE_MS);
            return LIBRARY_TIMED_OUT;
        case Fault::BusyStorm: ++hits_; return LIBRARY_BUSY;
        case Fault::Refused:
            if (key != PS_KEY_SPEED_DIAL_2)
                break;
            ++hits_;
            return LIBRARY_REFUSED;
        case Fault::ShortReply: break;
        }
        return inner_->SetPS(path, key, buffer, length);
    }
    int Reconfigure(const std::wstring& name) override { return inner_->Reconfigure(name); }
    int Download(const std::wstring& name, const std::vector<uint8_t>& image) override
    {
        return inner_->Download(name, image);
    }
    int Manifest(const std::wstring& name) override { return inner_->Manifest(name); }

private:
    DfuBackend* inner_;
    Fault kind_;
    EmulatorBus& bus_;
    const RoadDevice& device_;
    std::atomic<int> hits_{0};
};

using CellParam = std::tuple<int, size_t>;

class SettingsWriteFaultMatrixTest : public SettingsRoadTest, public ::testing::WithParamInterface<CellParam>
{
protected:
    void TearDown() override
    {
        SettingsRoadTest::TearDown();
        SetHidChannelLimits(HidChannelLimits());
    }
    // Short limits for the write only, so that a silent or always-busy device
    // fails within seconds; recognition keeps the program's own limits.
    static void ShortenLimits()
    {
        HidChannelLimits limits;
        limits.ReadTimeoutMs = 1000;
        limits.BusyLimitMs = 1500;
        SetHidChannelLimits(limits);
    }
};

TEST_P(SettingsWriteFaultMatrixTest, EndsInAFailureAndLosesNoNumber)
{
    const int code = std::get<0>(GetParam());
    const FaultCell& cell = CELLS[std::get<1>(GetParam())];
    const std::wstring success = GetTextStepSucceeded(STEP_SPEED_DIAL, 0, 0).GetString();
    const std::wstring failure = GetTextStepFailed(STEP_SPEED_DIAL, 0, 0).GetString();
    char name[64];
    std::snprintf(name, sizeof name, "0x%04X %s", code, cell.Name);
    FaultCellResult result;
    result.Name = name;

    RoadDevice device(code, OLD_NUMBERS);
    device.PlugInto(*Bus);
    RecogniseAndReachSpeedDial();
    if (HasFatalFailure())
        return;
    ASSERT_EQ(ShownSpeedDials(), OLD_NUMBERS);
    TypeSpeedDials(NEW_NUMBERS);
    ASSERT_TRUE(Enabled(IDC_MAIN_ACTION));

    ShortenLimits();
    std::unique_ptr<StoreFaultBackend> storeFault;
    size_t writesBefore = 0;
    if (device.IsHid()) {
        writesBefore = device.Hid().RequestCount(HID_CMD_WRITE_BLOCK);
        InjectHidFault(device.Hid(), cell.Kind);
    } else {
        storeFault = std::make_unique<StoreFaultBackend>(cell.Kind, *Bus, device);
    }

    // What the page and the program's device values hold while the failure box is up.
    const auto numbersHeld = [](const SpeedDialNumbers& page, const SpeedDialNumbers& device) {
        std::string held;
        for (int k = 0; k < 3; ++k)
            held += afx::WideToAnsi(page[k]) + "|" + afx::WideToAnsi(device[k]) + ";";
        return held;
    };
    {
        BoxAnswerer boxes(Main(), IDOK, [&] {
            SpeedDialNumbers device;
            for (int k = 0; k < 3; ++k)
                device[k] = Dialog->MainProfile.SpeedDial[k].GetString();
            return numbersHeld(ShownSpeedDials(), device);
        });
        ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_ACTION));
        const auto shows = [&](const std::wstring& text) {
            if (Status().find(text) != std::wstring::npos)
                return true;
            for (const BoxAnswerer::Box& box : boxes.Boxes())
                if (box.Text.find(text) != std::wstring::npos)
                    return true;
            return false;
        };
        const bool ended =
            guitest::PumpUntil([&] { return Dialog->Busy == 0 && (shows(failure) || shows(success)); }, CELL_BOUND_MS);
        result.Hung = !ended;
        result.FailureShown = shows(failure);
        result.FalseSuccess = shows(success);
        result.Status = AsciiForTable(Status());
        Matrix.Add(result);

        EXPECT_TRUE(ended) << "busy " << Dialog->Busy << ", status " << testing::PrintToString(Status());
        EXPECT_TRUE(result.FailureShown) << "status " << testing::PrintToString(Status()) << ", "
                                         << boxes.Boxes().size() << " boxes";
        EXPECT_FALSE(result.FalseSuccess);
        ASSERT_EQ(boxes.Boxes().size(), 1u) << "one failure box";
        EXPECT_EQ(boxes.Boxes()[0].Snapshot, numbersHeld(OLD_NUMBERS, OLD_NUMBERS))
            << "the page shows the device's numbers again and the program keeps them";
    }
    EXPECT_EQ(Dialog->StatusIsNormal, 0) << "the failure in the error colour";
    EXPECT_EQ(Dialog->WizardStep, STEP_WELCOME);
    if (device.IsHid())
        EXPECT_GT(device.Hid().RequestCount(HID_CMD_WRITE_BLOCK), writesBefore) << "the write met the fault";
    else
        EXPECT_GT(storeFault->Hits(), 0) << "the write met the fault";

    // No number is lost: each entry on the device is the old or the new one.
    const SpeedDialNumbers stored = device.StoredSpeedDials();
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(stored[k] == OLD_NUMBERS[k] || stored[k] == NEW_NUMBERS[k])
            << "entry " << k << " holds " << testing::PrintToString(stored[k]);
    }

    // The fault gone (and the device plugged back), the numbers are typed and saved again.
    storeFault.reset();
    SetHidChannelLimits(HidChannelLimits());
    if (device.IsHid()) {
        device.Hid().ClearFaults();
        EXPECT_TRUE(guitest::PumpUntil([&] { return cell.Kind != Fault::Unplug || !device.IsPluggedInto(*Bus); }))
            << "the device left the bus";
    }
    if (!device.IsPluggedInto(*Bus))
        device.PlugInto(*Bus);
    RecogniseAndReachSpeedDial();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(ShownSpeedDials(), device.StoredSpeedDials()) << "recognition shows what the device holds";
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(::IsWindowEnabled(SpeedDialEdit(k))) << "entry " << k << " editable";
    TypeSpeedDials(NEW_NUMBERS);
    ClickAndSettle(IDC_MAIN_ACTION);
    EXPECT_EQ(device.StoredSpeedDials(), NEW_NUMBERS);
    EXPECT_EQ(Status(), success);
    EXPECT_EQ(ShownSpeedDials(), NEW_NUMBERS);

    ::SendMessageW(Main(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(guitest::PumpUntil([&] { return !::IsWindow(Main()) || !::IsWindowVisible(Main()); }, 5000))
        << "the dialog closes after the fault";
}

std::string CellName(const testing::TestParamInfo<CellParam>& info)
{
    char code[8];
    std::snprintf(code, sizeof code, "x%04X_", std::get<0>(info.param));
    return code + std::string(CELLS[std::get<1>(info.param)].Name);
}

INSTANTIATE_TEST_SUITE_P(AcceptedModels, SettingsWriteFaultMatrixTest,
                         ::testing::Combine(::testing::ValuesIn(ACCEPTED_CODES),
                                            ::testing::Range<size_t>(0, std::size(CELLS))),
                         CellName);

} // namespace
