// The FM presets write-back through the real page and ACTION: the 15-word
// block over vendor HID and in the persistent store, and the failure end of
// the branches that cannot reach the device.
#include "tests/settings/SettingsPageFixture.h"

#include "device/access/HidChannel.h"
#include "device/model/PsKeys.h"
#include "emulator/DfuRecognitionModels.h"
#include "resources/DeviceSettingFm_rc.h"
#include "texts/SharedWords.h"

#include <string>
#include <vector>

namespace {

// Each test reaches the FM preset page through this helper, so the device and the page start from
// the same known values.
class FmWriteBackTest : public SettingsPageTest
{
protected:
    // The Asia example: current 87.5, presets 87.5 and 90.1, RDS AF on.
    void ShowFmPage(int productCode, int usbStatus, int major, int minor, bool actionOffered = true)
    {
        TakeAsRecognised(productCode, usbStatus, major, minor);
        DeviceProfile& device = Dialog->MainProfile;
        // Set on MainProfile before ShowFmPresetStep so the page starts from them; frequencies are
        // kept times 100, so 87.5 becomes 8750.
        device.Values[SLOT_FM_REGION] = 2;
        device.Values[SLOT_FM_CURRENT_FREQUENCY] = 8750;
        device.Values[SLOT_FM_PRESET_FIRST] = 8750;
        device.Values[SLOT_FM_RDS] = 1;
        Dialog->ShowFmPresetStep(1);
        WaitUntilIdle();
        ASSERT_EQ(Dialog->WizardStep, STEP_FM_PRESETS);
        // The user adds 90.1 as preset 2.
        ASSERT_TRUE(guitest::Click(Dialog->FmPresetPage.m_hWnd, IDC_FM_PRESET_CHECK_2));
        // Setting the text alone is not relied on; the kill-focus notification is sent so the page
        // takes the edit into WorkingProfile, where 90.1 must read 9010.
        guitest::SetText(Dialog->FmPresetPage.m_hWnd, IDC_FM_PRESET_EDIT_2, L"90.1");
        ::SendMessageW(Dialog->FmPresetPage.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_FM_PRESET_EDIT_2, EN_KILLFOCUS), 0);
        ASSERT_EQ(Dialog->FmPresetPage.WorkingProfile.Values[SLOT_FM_PRESET_FIRST + 1], 9010);
        // Whether ACTION is enabled after the change; the last table case expects it off.
        ASSERT_EQ(Enabled(IDC_MAIN_ACTION), actionOffered);
    }
};

// The block expected on the device: the later words hold the values set by ShowFmPage and the
// typed preset, 8750, 8750, 9010, 1 and 2.
const std::vector<int> ASIA_WORDS = {0x66E9, 8750, 0, 8750, 9010, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2};

TEST_F(FmWriteBackTest, BlockDGoesOutAsFifteenWordsAndRecognitionFollows)
{
    auto device = Bus->PlugHid(std::make_shared<EmulatedHidDevice>(0x4D16));
    ShowFmPage(0x4D16, 0x4D16, 1, 0);
    Dialog->PrimaryHidHandle = OpenHidDevice(0x4D16);
    ASSERT_NE(Dialog->PrimaryHidHandle, nullptr);

    ClickAndSettle(IDC_MAIN_ACTION);

    std::vector<HidTraceEntry> writes;
    for (const HidTraceEntry& entry : device->Trace()) {
        if (entry.Command() == HID_CMD_WRITE_BLOCK)
            writes.push_back(entry);
    }
    // Only write-block commands are kept: exactly one, with byte 2 'D' and byte 3 the word count
    // 15, then its fifteen wire words read back as ints.
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].Byte(2), 'D');
    ASSERT_EQ(writes[0].Byte(3), 15);
    std::vector<int> words;
    for (int i = 0; i < 15; ++i)
        words.push_back(writes[0].WireWord(i));
    EXPECT_EQ(words, ASIA_WORDS);
    // No mode query is sent on this path, unlike the query-mode table case below.
    EXPECT_EQ(device->RequestCount(HID_CMD_QUERY_MODE), 0u);
    // Success hands over to recognition with the page's own step.
    EXPECT_EQ(Dialog->RecognitionPage.RecognitionFollowUp, STEP_FM_PRESETS);
}

TEST_F(FmWriteBackTest, PersistentStoreTakesTheBlockInKey029F)
{
    auto device = Bus->PlugDfu(MakeDfuDeviceOfCode(0x6460, 0x4D45, 12, 0x123456, "Headset"));
    ShowFmPage(0x4D45, 0x6460, 1, 2);
    // The trace is cleared after the page is shown, so the single SetPS counted below is the write
    // itself.
    device->ClearTrace();

    // Recognition afterwards finds this test's device of another model and says so.
    BoxAnswerer answerer(Main(), IDOK);
    ClickAndSettle(IDC_MAIN_ACTION);

    std::vector<uint8_t> expected;
    // Each word becomes two bytes, low byte first: 8750 is 0x222E, giving 0x2E then 0x22.
    for (int word : ASIA_WORDS) {
        expected.push_back(static_cast<uint8_t>(word & 0xFF));
        expected.push_back(static_cast<uint8_t>(word >> 8));
    }
    EXPECT_EQ(device->Key(PS_KEY_FM_BLOCK), expected);
    EXPECT_EQ(device->CountOf(DfuTraceEntry::SetPS), 1u);
    // Boxes may still appear and are answered OK, but none may carry the device-mismatch text.
    for (const BoxAnswerer::Box& box : answerer.Boxes())
        EXPECT_NE(box.Text, std::wstring(GetTextDeviceMismatch(0).GetString())) << "no failure end";
}

TEST_F(FmWriteBackTest, BranchesThatCannotReachTheDeviceEndInTheFailureEnd)
{
    struct Case
    {
        const char* Name;
        int ProductCode;
        int DeviceMode; // of the emulated vendor-HID device; -1: none plugged
        bool ActionOffered; // false: the change test does not see FM on this model; YES would still write
    } cases[] = {
        {"11-word model: the scan knows only the accepted codes", 0x6012, 0, true},
        {"15-word model with a version check", 0x5424, 0, true},
        {"query mode answers 1", 0x6510, 1, true},
        {"FM model whose store keeps no FM block", 0x6310, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets a fresh bus; with DeviceMode -1 nothing is plugged and no handle is
        // opened.
        ResetBus();
        std::shared_ptr<EmulatedHidDevice> device;
        if (c.DeviceMode >= 0) {
            device = Bus->PlugHid(std::make_shared<EmulatedHidDevice>(c.ProductCode));
            device->SetMode(c.DeviceMode);
        }
        {
            // Boxes raised while reaching the page are declined here and, with this scope closed,
            // not counted below.
            BoxAnswerer no(Main(), IDCANCEL);
            ShowFmPage(c.ProductCode, c.ProductCode, 1, 0, c.ActionOffered);
        }
        if (device)
            Dialog->PrimaryHidHandle = OpenHidDevice(c.ProductCode);
        // The snapshot runs while the failure box is up; "0|0" means preset 2 was already back to
        // 0 on the page and never reached MainProfile.
        BoxAnswerer answerer(Main(), IDOK, [this] {
            return std::to_string(Dialog->FmPresetPage.WorkingProfile.Values[SLOT_FM_PRESET_FIRST + 1]) + "|"
                + std::to_string(Dialog->MainProfile.Values[SLOT_FM_PRESET_FIRST + 1]);
        });
        if (c.ActionOffered) {
            ClickAndSettle(IDC_MAIN_ACTION);
        } else {
            EXPECT_FALSE(Enabled(IDC_MAIN_ACTION));
            // With ACTION disabled, the write is called directly to reach its failure end.
            Dialog->FmPresetPage.WriteFmPresets();
            WaitUntilIdle();
        }
        ASSERT_EQ(answerer.Boxes().size(), 1u);
        EXPECT_EQ(answerer.Boxes()[0].Snapshot, "0|0") << "page and device values as they were";
        EXPECT_EQ(Dialog->WizardStep, STEP_WELCOME);
        EXPECT_EQ(Dialog->StatusIsNormal, 0);
        if (device) {
            EXPECT_EQ(device->RequestCount(HID_CMD_WRITE_BLOCK), 0u);
        }
        // Handles are closed so the next case opens its own device.
        Dialog->CloseHidHandles();
    }
}

} // namespace
