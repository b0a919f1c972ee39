// Faults while a save (ACTION, or YES to the question on leaving the page)
// writes settings, through the real main dialog: the speed-dial numbers of
// each of the six accepted models, and the general settings of the three
// DFU-library models (the vendor-HID models have no general setting to
// write). The device is pulled out at the second entry, silent, busy without
// end, refuses the second entry, or answers short. Every
// cell must end in the failure text (never the success text) with the wizard
// idle, the page showing the device's values again, the device holding the
// entries written before the fault and the old values behind it, the values
// savable again once the fault is gone, and the dialog closing. Image and
// server faults do not reach a settings write and have no cells here. The run
// ends with the matrix as a table.
#include "tests/guikit/FaultMatrixTable.h"
#include "tests/settings/pages/SettingsWriteFaults.h"

#include "device/access/HidChannel.h"
#include "device/access/HidReports.h"
#include "device/model/PsKeys.h"
#include "platform/afx/TextConversion.h"
#include "resources/DeviceSetting_rc.h"
#include "texts/StepTexts.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// How long a cell may take from ACTION until the wizard is idle with a result.
constexpr DWORD CELL_BOUND_MS = 30000;

struct FaultCell
{
    const char* Name;
    SettingsWriteFault Fault;
    // Leading entries the device holds new after the fault: a vendor-HID
    // device takes a block it then answers busy or short; a refused or
    // unanswered one it does not take. The library's short reply is the
    // product-code read of the check before any write.
    int LandedOnHid;
    int LandedInStore;
};

const FaultCell CELLS[] = {
    {"unplugged_at_entry_2", SettingsWriteFault::Unplug, 1, 1},
    {"silent_device", SettingsWriteFault::Silent, 0, 0},
    {"busy_storm", SettingsWriteFault::BusyStorm, 1, 0},
    {"entry_2_refused", SettingsWriteFault::Refused, 1, 1},
    {"short_reply", SettingsWriteFault::ShortReply, 1, 0},
};

constexpr int LIBRARY_CODES[] = {0x6460, 0x6480, 0x6490};

const SpeedDialNumbers OLD_NUMBERS = {L"555", L"0701", L""};
const SpeedDialNumbers NEW_NUMBERS = {L"+4930123#", L"112", L"*99"};

FaultMatrixTable& Matrix = RegisterFaultMatrixTable("Settings write fault matrix");

const std::vector<uint8_t> EDR_OFF(PS_EDR_MASK_OFF, PS_EDR_MASK_OFF + 8);

using CellParam = std::tuple<int, size_t>;

std::string CellName(const testing::TestParamInfo<CellParam>& info)
{
    char code[8];
    std::snprintf(code, sizeof code, "x%04X_", std::get<0>(info.param));
    return code + std::string(CELLS[std::get<1>(info.param)].Name);
}

class SettingsWriteFaultMatrix : public SettingsRouteTest, public ::testing::WithParamInterface<CellParam>
{
protected:
    void TearDown() override
    {
        storeFault_.reset();
        SettingsRouteTest::TearDown();
        SetHidChannelLimits(HidChannelLimits());
    }

    int Code() const { return std::get<0>(GetParam()); }
    const FaultCell& Cell() const { return CELLS[std::get<1>(GetParam())]; }

    // The fault waits for the next write. Short channel limits for the write
    // only, so that a silent or always-busy device fails within seconds.
    void Arm(const RouteDevice& device, int secondKey)
    {
        HidChannelLimits limits;
        limits.ReadTimeoutMs = 1000;
        limits.BusyLimitMs = 1500;
        SetHidChannelLimits(limits);
        if (device.IsHid()) {
            writesBefore_ = device.Hid().RequestCount(HID_CMD_WRITE_BLOCK);
            InjectHidWriteFault(device.Hid(), Cell().Fault);
        } else {
            storeFault_ = std::make_unique<StoreFaultBackend>(Cell().Fault, secondKey, *Bus, device);
        }
    }

    // ACTION into the armed fault, or NEXT and YES to the save question; the
    // cell's row goes into the table. Returns what `held` gave while the
    // failure box was up.
    std::string SaveIntoFault(const char* write, const std::function<std::string()>& held,
                              int button = IDC_MAIN_ACTION)
    {
        const int step = Dialog->WizardStep;
        const std::wstring success = GetTextStepSucceeded(step, 0, 0).GetString();
        const std::wstring failure = GetTextStepFailed(step, 0, 0).GetString();
        char name[80];
        std::snprintf(name, sizeof name, "0x%04X %s %s", Code(), write, Cell().Name);
        FaultCellResult result;
        result.Name = name;

        guitest::MessageBoxCloser boxes(Main(), IDOK, held);
        EXPECT_TRUE(guitest::Click(Main(), button));
        const auto shows = [&](const std::wstring& text) {
            if (Status().find(text) != std::wstring::npos)
                return true;
            for (const guitest::MessageBoxCloser::Box& box : boxes.Boxes())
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
        EXPECT_EQ(Dialog->StatusIsNormal, 0) << "the failure in the error colour";
        EXPECT_EQ(Dialog->WizardStep, STEP_WELCOME);
        const size_t question = button == IDC_MAIN_ACTION ? 0 : 1;
        EXPECT_EQ(boxes.Boxes().size(), question + 1) << "the save question, if any, then one failure box";
        return boxes.Boxes().size() == question + 1 ? boxes.Boxes()[question].Snapshot : std::string();
    }

    void ExpectFaultMet(const RouteDevice& device) const
    {
        if (device.IsHid())
            EXPECT_GT(device.Hid().RequestCount(HID_CMD_WRITE_BLOCK), writesBefore_) << "the write met the fault";
        else
            EXPECT_GT(storeFault_->Hits(), 0) << "the write met the fault";
    }

    int Landed(const RouteDevice& device) const { return device.IsHid() ? Cell().LandedOnHid : Cell().LandedInStore; }

    // The fault gone, the channel's own limits back, the device plugged in again.
    void Disarm(const RouteDevice& device)
    {
        storeFault_.reset();
        SetHidChannelLimits(HidChannelLimits());
        if (device.IsHid()) {
            device.Hid().ClearFaults();
            EXPECT_TRUE(guitest::PumpUntil(
                [&] { return Cell().Fault != SettingsWriteFault::Unplug || !device.IsPluggedInto(*Bus); }))
                << "the device left the bus";
        }
        if (!device.IsPluggedInto(*Bus))
            device.PlugInto(*Bus);
    }

    void ExpectClosesNormally()
    {
        ::SendMessageW(Main(), WM_CLOSE, 0, 0);
        EXPECT_TRUE(guitest::PumpUntil([&] { return !::IsWindow(Main()) || !::IsWindowVisible(Main()); }, 5000))
            << "the dialog closes after the fault";
    }

    std::string SpeedDialsHeld() const
    {
        std::string held;
        for (int k = 0; k < 3; ++k) {
            held += afx::WideToAnsi(guitest::GetText(SpeedDialEdit(k))) + "|"
                + afx::WideToAnsi(Dialog->MainProfile.SpeedDial[k].GetString()) + ";";
        }
        return held;
    }
    static std::string SpeedDialsHeld(const SpeedDialNumbers& numbers)
    {
        std::string held;
        for (int k = 0; k < 3; ++k)
            held += afx::WideToAnsi(numbers[k]) + "|" + afx::WideToAnsi(numbers[k]) + ";";
        return held;
    }
    std::string GeneralRadiosHeld() const
    {
        return std::string(GeneralChecked(IDC_VOX_PHONE_ENABLE) ? "VOX Phone on" : "VOX Phone off")
            + (GeneralChecked(IDC_EDR_ENABLE) ? ", EDR on" : ", EDR off");
    }

    // New numbers typed, then saved with this button into the fault; the
    // numbers saved again once the fault is gone.
    void SpeedDialCell(const char* write, int button)
    {
        RouteDevice device(Code(), OLD_NUMBERS);
        PlugInAndReachSpeedDial(device);
        if (HasFatalFailure())
            return;
        ASSERT_EQ(ShownSpeedDials(), OLD_NUMBERS);
        TypeSpeedDials(NEW_NUMBERS);
        ASSERT_TRUE(Enabled(IDC_MAIN_ACTION));

        Arm(device, PS_KEY_SPEED_DIAL_2);
        EXPECT_EQ(SaveIntoFault(write, [this] { return SpeedDialsHeld(); }, button), SpeedDialsHeld(OLD_NUMBERS))
            << "while the failure box is up, the page shows the device's numbers and the program keeps them";
        ExpectFaultMet(device);
        SpeedDialNumbers expected = OLD_NUMBERS;
        for (int k = 0; k < Landed(device); ++k)
            expected[k] = NEW_NUMBERS[k];
        EXPECT_EQ(device.StoredSpeedDials(), expected) << "the entries before the fault, the old ones behind it";

        Disarm(device);
        RecogniseAndReachSpeedDial();
        if (HasFatalFailure())
            return;
        EXPECT_EQ(ShownSpeedDials(), expected) << "recognition shows what the device holds";
        for (int k = 0; k < 3; ++k)
            EXPECT_TRUE(::IsWindowEnabled(SpeedDialEdit(k))) << "entry " << k << " editable";
        TypeSpeedDials(NEW_NUMBERS);
        ClickAndSettle(IDC_MAIN_ACTION);
        EXPECT_EQ(device.StoredSpeedDials(), NEW_NUMBERS);
        EXPECT_EQ(Status(), std::wstring(GetTextStepSucceeded(STEP_SPEED_DIAL, 0, 0).GetString()));
        EXPECT_EQ(ShownSpeedDials(), NEW_NUMBERS);
        ExpectClosesNormally();
    }

private:
    std::unique_ptr<StoreFaultBackend> storeFault_;
    size_t writesBefore_ = 0;
};

// ACTION on the speed-dial page.
class SpeedDialWriteFaultTest : public SettingsWriteFaultMatrix
{};

TEST_P(SpeedDialWriteFaultTest, EndsInAFailureAndLosesNoNumber)
{
    SpeedDialCell("speed dial", IDC_MAIN_ACTION);
}

INSTANTIATE_TEST_SUITE_P(AcceptedModels, SpeedDialWriteFaultTest,
                         ::testing::Combine(::testing::ValuesIn(ACCEPTED_CODES),
                                            ::testing::Range<size_t>(0, std::size(CELLS))),
                         CellName);

// YES to the save question when the user leaves the page with NEXT writes the
// same way; the faults that leave a mix on the device are met on that route too.
class SpeedDialSaveQuestionFaultTest : public SettingsWriteFaultMatrix
{};

TEST_P(SpeedDialSaveQuestionFaultTest, EndsInAFailureAndLosesNoNumber)
{
    SpeedDialCell("leaving", IDC_MAIN_NEXT);
}

// The unplug and the refusal (cells 0 and 3).
INSTANTIATE_TEST_SUITE_P(AcceptedModels, SpeedDialSaveQuestionFaultTest,
                         ::testing::Combine(::testing::ValuesIn(ACCEPTED_CODES), ::testing::Values<size_t>(0, 3)),
                         CellName);

// The general page writes the EDR mask first, then the feature word.
class GeneralWriteFaultTest : public SettingsWriteFaultMatrix
{};

TEST_P(GeneralWriteFaultTest, EndsInAFailureAndLosesNoSetting)
{
    RouteDevice device(Code(), OLD_NUMBERS);
    PlugInAndReachSpeedDial(device);
    ShowGeneralPage();
    if (HasFatalFailure())
        return;
    const std::vector<uint16_t> oldFeature = device.Dfu().KeyWords(PS_KEY_FEATURE_WORD);
    const std::vector<uint8_t> oldEdr = device.Dfu().Key(PS_KEY_LMP_FEATURES);
    ASSERT_EQ(GeneralRadiosHeld(), "VOX Phone on, EDR on");
    ASSERT_TRUE(guitest::Click(GeneralPage(), IDC_VOX_PHONE_DISABLE));
    ASSERT_TRUE(guitest::Click(GeneralPage(), IDC_EDR_DISABLE));
    ASSERT_TRUE(Enabled(IDC_MAIN_ACTION));

    Arm(device, PS_KEY_FEATURE_WORD);
    EXPECT_EQ(SaveIntoFault("general", [this] { return GeneralRadiosHeld(); }), "VOX Phone on, EDR on")
        << "while the failure box is up, the page shows the device's settings";
    ExpectFaultMet(device);
    EXPECT_EQ(device.Dfu().Key(PS_KEY_LMP_FEATURES), Landed(device) >= 1 ? EDR_OFF : oldEdr);
    EXPECT_EQ(device.Dfu().KeyWords(PS_KEY_FEATURE_WORD), oldFeature);
    EXPECT_EQ(device.StoredSpeedDials(), OLD_NUMBERS);

    Disarm(device);
    RecogniseAndReachSpeedDial();
    ShowGeneralPage();
    if (HasFatalFailure())
        return;
    EXPECT_EQ(GeneralRadiosHeld(), "VOX Phone on, EDR on") << "recognition shows what the device holds";
    ASSERT_TRUE(guitest::Click(GeneralPage(), IDC_VOX_PHONE_DISABLE));
    ASSERT_TRUE(guitest::Click(GeneralPage(), IDC_EDR_DISABLE));
    ClickAndSettle(IDC_MAIN_ACTION);
    const std::vector<uint16_t> feature = device.Dfu().KeyWords(PS_KEY_FEATURE_WORD);
    ASSERT_FALSE(feature.empty());
    EXPECT_EQ(feature[0] & 0x0005, 0x0004) << "VOX Phone off, EDR off";
    EXPECT_EQ(device.Dfu().Key(PS_KEY_LMP_FEATURES), EDR_OFF);
    EXPECT_EQ(GeneralRadiosHeld(), "VOX Phone off, EDR off");
    ExpectClosesNormally();
}

INSTANTIATE_TEST_SUITE_P(LibraryModels, GeneralWriteFaultTest,
                         ::testing::Combine(::testing::ValuesIn(LIBRARY_CODES),
                                            ::testing::Range<size_t>(0, std::size(CELLS))),
                         CellName);

} // namespace
