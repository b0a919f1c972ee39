// The FM presets write-back through the real page and ACTION: the 15-word
// block over vendor HID and in the persistent store, and the failure end of
// the branches that cannot reach the device.
#include "tests/settings/pages/SettingsPageFixture.h"
#include "tests/settings/pages/RecordedRequests.h"

#include "device/access/HidChannel.h"
#include "device/model/PsKeys.h"
#include "emulator/DfuRecognitionModels.h"
#include "resources/DeviceSettingFm_rc.h"
#include "settings/pages/FmBlockRequests.h"
#include "texts/SharedWords.h"

#include <string>
#include <vector>

namespace {

class FmWriteBackTest : public SettingsPageTest
{
protected:
    // The Asia example: current 87.5, presets 87.5 and 90.1, RDS AF on.
    void ShowFmPage(int productCode, int usbStatus, int major, int minor, bool actionOffered = true)
    {
        TakeAsRecognised(productCode, usbStatus, major, minor);
        DeviceProfile& device = Dialog->MainProfile;
        device.Values[SLOT_FM_REGION] = 2;
        device.Values[SLOT_FM_CURRENT_FREQUENCY] = 8750;
        device.Values[SLOT_FM_PRESET_FIRST] = 8750;
        device.Values[SLOT_FM_RDS] = 1;
        Dialog->ShowFmPresetStep(1);
        WaitUntilIdle();
        ASSERT_EQ(Dialog->WizardStep, STEP_FM_PRESETS);
        // The user adds 90.1 as preset 2.
        ASSERT_TRUE(guitest::Click(Dialog->FmPresetPage.m_hWnd, IDC_FM_PRESET_CHECK_2));
        guitest::SetText(Dialog->FmPresetPage.m_hWnd, IDC_FM_PRESET_EDIT_2, L"90.1");
        ::SendMessageW(Dialog->FmPresetPage.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_FM_PRESET_EDIT_2, EN_KILLFOCUS), 0);
        ASSERT_EQ(Dialog->FmPresetPage.WorkingProfile.Values[SLOT_FM_PRESET_FIRST + 1], 9010);
        ASSERT_EQ(Enabled(IDC_MAIN_ACTION), actionOffered);
    }
};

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
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].Byte(2), 'D');
    ASSERT_EQ(writes[0].Byte(3), 15);
    std::vector<int> words;
    for (int i = 0; i < 15; ++i)
        words.push_back(writes[0].WireWord(i));
    EXPECT_EQ(words, ASIA_WORDS);
    EXPECT_EQ(device->RequestCount(HID_CMD_QUERY_MODE), 0u);
    // Success hands over to recognition with the page's own step.
    EXPECT_EQ(Dialog->RecognitionPage.RecognitionFollowUp, STEP_FM_PRESETS);
}

// The FM block of the routes behind a version check, sent to an emulated
// device as the write-back sends it once the check has passed. The Asia
// example: current 87.5, preset 0, presets 87.5 and 90.1, RDS AF on; preset
// 7 holds 95.0, which the six-preset models never receive.
TEST_F(FmWriteBackTest, Block15GoesOutByteExactOnEachRoute)
{
    const std::string asia15 = " 222E 0000 222E 2332 0000 0000 0000 0000 251C 0000 0000 0000 0001 0002";
    const std::string asia11 = " 222E 0000 222E 2332 0000 0000 0000 0000 0001 0002";
    struct Case
    {
        int ProductCode;
        std::vector<std::string> Requests;
    } cases[] = {
        {0x4310, {"1 15 15: 66E9" + asia15}},
        {0x5412, {"0 15 15: 56E9" + asia15, "0 commit 15 15: 56E9" + asia15}},
        {0x5414, {"0 15 15: 56E9" + asia15, "0 commit 15 15: 56E9" + asia15}},
        {0x5420, {"0 15 15: 56E9" + asia15, "0 commit 15 15: 56E9" + asia15}},
        {0x5424, {"0 15 15: 66E9" + asia15}},
        {0x6012, {"0 15 11: 56E9" + asia11, "0 commit 15 11: 56E9" + asia11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.ProductCode);
        ResetBus();
        auto device = PlugTwoInterfaceHid(*Bus, c.ProductCode);
        DeviceConnection connection;
        ASSERT_TRUE(OpenBothHandles(connection, c.ProductCode));
        DeviceProfile working;
        working.ProductCode = c.ProductCode;
        working.Values[SLOT_FM_REGION] = 2;
        working.Values[SLOT_FM_MAGIC] = 0x1234; // the stored magic is never sent
        working.Values[SLOT_FM_CURRENT_FREQUENCY] = 8750;
        working.Values[SLOT_FM_CURRENT_PRESET] = 0;
        working.Values[SLOT_FM_PRESET_FIRST] = 8750;
        working.Values[SLOT_FM_PRESET_FIRST + 1] = 9010;
        working.Values[SLOT_FM_PRESET_FIRST + 6] = 9500;
        working.Values[SLOT_FM_RDS] = 1;

        EXPECT_EQ(SendFmBlocks(connection, c.ProductCode, working), 1);

        EXPECT_EQ(Requests(*device), c.Requests);
        const std::vector<HidTraceEntry> trace = device->Trace();
        for (const HidTraceEntry& entry : trace) {
            ASSERT_EQ(entry.Request.size(), HID_REQUEST_SIZE);
            EXPECT_EQ(entry.Byte(0), 0x01);
            const size_t words = entry.Byte(3);
            for (size_t i = 4 + 2 * words; i < entry.Request.size(); ++i)
                ASSERT_EQ(entry.Request[i], 0) << "byte " << i;
        }
        if (c.ProductCode == 0x6012) {
            // The commit's bytes 1 to 3, and its words low byte first.
            const HidTraceEntry& commit = trace.at(1);
            EXPECT_EQ(commit.Byte(1), 0x11);
            EXPECT_EQ(commit.Byte(2), 0x15);
            EXPECT_EQ(commit.Byte(3), 0x0B);
            EXPECT_EQ(commit.Byte(4), 0xE9);
            EXPECT_EQ(commit.Byte(5), 0x56);
            // And the write before it high byte first.
            const HidTraceEntry& write = trace.at(0);
            EXPECT_EQ(write.Byte(4), 0x56);
            EXPECT_EQ(write.Byte(5), 0xE9);
        }
        CloseBothHandles(connection);
    }
}

TEST_F(FmWriteBackTest, PersistentStoreTakesTheBlockInKey029F)
{
    auto device = Bus->PlugDfu(MakeDfuDeviceOfCode(0x6460, 0x4D45, 12, 0x123456, "Headset"));
    ShowFmPage(0x4D45, 0x6460, 1, 2);
    device->ClearTrace();

    // Recognition afterwards finds this test's device of another model and says so.
    guitest::MessageBoxCloser answerer(Main(), IDOK);
    ClickAndSettle(IDC_MAIN_ACTION);

    std::vector<uint8_t> expected;
    for (int word : ASIA_WORDS) {
        expected.push_back(static_cast<uint8_t>(word & 0xFF));
        expected.push_back(static_cast<uint8_t>(word >> 8));
    }
    EXPECT_EQ(device->Key(PS_KEY_FM_BLOCK), expected);
    EXPECT_EQ(device->CountOf(DfuTraceEntry::SetPS), 1u);
    for (const guitest::MessageBoxCloser::Box& box : answerer.Boxes())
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
        ResetBus();
        std::shared_ptr<EmulatedHidDevice> device;
        if (c.DeviceMode >= 0) {
            device = Bus->PlugHid(std::make_shared<EmulatedHidDevice>(c.ProductCode));
            device->SetMode(c.DeviceMode);
        }
        {
            guitest::MessageBoxCloser no(Main(), IDCANCEL);
            ShowFmPage(c.ProductCode, c.ProductCode, 1, 0, c.ActionOffered);
        }
        if (device)
            Dialog->PrimaryHidHandle = OpenHidDevice(c.ProductCode);
        guitest::MessageBoxCloser answerer(Main(), IDOK, [this] {
            return std::to_string(Dialog->FmPresetPage.WorkingProfile.Values[SLOT_FM_PRESET_FIRST + 1]) + "|"
                + std::to_string(Dialog->MainProfile.Values[SLOT_FM_PRESET_FIRST + 1]);
        });
        if (c.ActionOffered) {
            ClickAndSettle(IDC_MAIN_ACTION);
        } else {
            EXPECT_FALSE(Enabled(IDC_MAIN_ACTION));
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
        Dialog->CloseHidHandles();
    }
}

} // namespace
