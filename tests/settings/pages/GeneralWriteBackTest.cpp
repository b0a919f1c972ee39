// The general settings' write-back through the real main dialog and ACTION,
// against emulated devices: the exact blocks, commits and persistent-store
// keys, the check each model takes first, and the failure end at each step
// with the device values kept.
#include "tests/settings/pages/SettingsPageFixture.h"
#include "tests/settings/pages/RecordedRequests.h"

#include "device/access/HidChannel.h"
#include "platform/hid/HidEnumerator.h"
#include "device/access/DevicePathIds.h"
#include "device/model/PsKeys.h"
#include "emulator/DfuRecognitionModels.h"
#include "platform/afx/TextConversion.h"
#include "settings/pages/GeneralBlockRequests.h"
#include "texts/SharedWords.h"
#include "texts/StepTexts.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Fails the request numbered failAt (0-based, block writes and commits
// counted together) with status 2; the others land as the device would take them.
void FailRequestNumber(EmulatedHidDevice& device, int failAt)
{
    // The counter is shared by both handler copies, so writes and commits are numbered in one
    // sequence. For example, failAt 3 lets the first write, its commit and the next write through,
    // then fails that write's commit.
    auto seen = std::make_shared<int>(0);
    auto handler = [seen, failAt](EmulatedHidDevice& d, int, const std::vector<uint8_t>& request,
                                  std::vector<uint8_t>& reply) {
        if ((*seen)++ == failAt) {
            // Byte 2 of the reply carries the status. Returning here leaves the failed block
            // unstored.
            reply[2] = 2;
            return;
        }
        // Commits store nothing in the emulated device; only writes do.
        if (request[1] != HID_CMD_WRITE_BLOCK)
            return;
        // Byte 3 is the word count and words follow from byte 4, high byte first. Bytes 22 00 at
        // offsets 4 and 5 give 0x2200.
        std::vector<uint16_t> words(request[3]);
        for (size_t i = 0; i < words.size(); ++i)
            words[i] = static_cast<uint16_t>((request[4 + 2 * i] << 8) | request[5 + 2 * i]);
        d.SetBlock(request[2], words);
    };
    device.SetCommandHandler(HID_CMD_WRITE_BLOCK, handler);
    device.SetCommandHandler(HID_CMD_COMMIT_BLOCK, handler);
}

class GeneralWriteBackTest : public SettingsPageTest
{
protected:
    DeviceProfile& Working() { return Dialog->SettingPage.WorkingProfile; }

    // The page of a device recognised as this model, its device values the
    // fixture's: every basic word different, high bytes not zero.
    void ShowGeneralPage(int productCode, int usbStatus, int major, int minor)
    {
        {
            guitest::MessageBoxCloser no(Main(), IDCANCEL);
            TakeAsRecognised(productCode, usbStatus, major, minor);
        }
        // Starts from a default profile, so flags set by an earlier case, such as Edr, are gone
        // before the slots are refilled.
        DeviceProfile& device = Dialog->MainProfile;
        // Nothing of an earlier case's device stays.
        device.CopyProfile(DeviceProfile(), 1);
        device.ProductCode = productCode;
        device.Firmware = VersionQuad{major, minor, 0, 0};
        for (int i = 0; i <= SLOT_SMART_VOLUME_SECOND; ++i)
            device.Values[i] = 0x1100 + i;
        Dialog->ShowDeviceSettingStep(1);
        WaitUntilIdle();
        ASSERT_EQ(Dialog->WizardStep, STEP_DEVICE_SETTING);
        // Checks that showing the step took the page's working copy from these device values.
        ASSERT_EQ(Working().Values[1], 0x1101);
    }

    // A vendor-HID device of this model with two interfaces, opened as the main handles.
    std::shared_ptr<EmulatedHidDevice> PlugHid(int productCode)
    {
        // Two default interfaces, so OpenHandles can open interface 0 as primary and 1 as
        // secondary.
        auto device = Bus->PlugHid(std::make_shared<EmulatedHidDevice>(
            productCode, std::vector<EmulatedHidInterface>{EmulatedHidInterface{}, EmulatedHidInterface{}}));
        return device;
    }
    void OpenHandles(DeviceConnection& connection, int productCode)
    {
        connection.PrimaryHidHandle = OpenHidPath(InterfacePath(productCode, 0).c_str());
        connection.SecondaryHidHandle = OpenHidPath(InterfacePath(productCode, 1).c_str());
        ASSERT_NE(connection.PrimaryHidHandle, nullptr);
        ASSERT_NE(connection.SecondaryHidHandle, nullptr);
    }
    // Closes and nulls both handles, skipping any never opened, so a second call does nothing.
    static void CloseHandles(DeviceConnection& connection)
    {
        for (HANDLE* h : {&connection.PrimaryHidHandle, &connection.SecondaryHidHandle}) {
            if (*h != nullptr)
                ::CloseHandle(*h);
            *h = nullptr;
        }
    }

    // The user changes basic words 0 and 1 (and the EDR flag, which every
    // model's feature word carries).
    void ChangeSettings()
    {
        // Slots 0 and 1 become 0x2200 and 0x2201, which the block 0x36 expectations carry as "2200
        // 2201".
        Working().Values[0] = 0x2200;
        Working().Values[1] = 0x2201;
        Working().Edr = 1;
        // The refresh lets the page see the change, so ACTION becomes enabled, as the tests assert
        // next.
        Dialog->RefreshMainDialog();
    }

    // Expects exactly one box, with the device-mismatch text. The wizard must be back at WELCOME,
    // with an abnormal status line that joins the step-failed and not-recognised texts with ". ".
    void ExpectFailureEnd(const guitest::MessageBoxCloser& answerer)
    {
        ASSERT_EQ(answerer.Boxes().size(), 1u);
        EXPECT_EQ(answerer.Boxes()[0].Text, std::wstring(GetTextDeviceMismatch(0).GetString()));
        EXPECT_EQ(Dialog->WizardStep, STEP_WELCOME);
        EXPECT_EQ(Dialog->StatusIsNormal, 0);
        EXPECT_EQ(Status(),
                  std::wstring(GetTextStepFailed(STEP_DEVICE_SETTING, 0, 0).GetString()) + L". "
                      + GetTextNotRecognizedDevice(0).GetString());
    }

    // What the page and the device values hold while the failure box is up.
    std::string Snapshot()
    {
        char s[64];
        // Holds working slot 0 and Edr, device slot 0 and Edr, then the busy state. UNCHANGED
        // means the user's 0x2200 and Edr edits are already gone from the working copy and the
        // dialog is idle while the box is up.
        std::snprintf(s, sizeof s, "%X %d|%X %d|%s", Working().Values[0], Working().Edr, Dialog->MainProfile.Values[0],
                      Dialog->MainProfile.Edr, Dialog->Busy ? "busy" : "idle");
        return s;
    }
};

const char* const UNCHANGED = "1100 0|1100 0|idle";

// Through ACTION, one code of each family: the models without a version
// check write their blocks; every model whose check needs the scan to know
// its product id takes the failure end before anything is written.
TEST_F(GeneralWriteBackTest, ActionWritesTheFamilysBlocksOrFailsAtItsCheck)
{
    struct Case
    {
        const char* Name;
        int ProductCode;
        // The emulated device's mode. For 0x6510, mode 0 lets the write follow the query, while
        // mode 1 stops after it.
        int DeviceMode;
        std::vector<std::string> Requests; // without a block write: failure end
    } cases[] = {
        {"block 0x36 without a check", 0x4D16, 0, {"0 36 2: 2200 2201"}},
        {"mode 0 first, then block 0x36", 0x6510, 0, {"0 query", "0 36 2: 2200 2201"}},
        {"mode 1: nothing written", 0x6510, 1, {"0 query"}},
        {"ten words, both modules checked", 0x4210, 0, {}},
        {"ten words of the other two-module models", 0x4310, 0, {}},
        {"blocks 0x20 and 0x1F", 0x3560, 0, {}},
        {"block 0x20", 0x3570, 0, {}},
        {"block 4 counted by model", 0x3110, 0, {}},
        {"block 4 counted by firmware 3.0", 0x3112, 0, {}},
        {"feature word and word 1", 0x5580, 0, {}},
        {"with VOX sensitivity and smart volume", 0x5424, 0, {}},
        {"feature word and auto start", 0x5576, 0, {}},
        {"feature word committed", 0x5560, 0, {}},
        {"feature word and word 1 committed", 0x5564, 0, {}},
        {"three blocks committed", 0x5414, 0, {}},
        {"four words, VOX in block 0x12", 0x6020, 0, {}},
        {"four words, VOX in block 0x14", 0x6010, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts on a fresh bus, so no device or fault from an earlier case remains.
        ResetBus();
        auto device = PlugHid(c.ProductCode);
        device->SetMode(c.DeviceMode);
        // The product code also serves as the USB status, and firmware is 1.0 in every case.
        ShowGeneralPage(c.ProductCode, c.ProductCode, 1, 0);
        OpenHandles(*Dialog, c.ProductCode);
        // The trace is cleared after recognition, so only the write-back's requests are compared.
        device->ClearTrace();
        ChangeSettings();
        ASSERT_TRUE(Enabled(IDC_MAIN_ACTION));

        // Each box is answered with OK, and Snapshot records the page and device values while it
        // is up.
        guitest::MessageBoxCloser answerer(Main(), IDOK, [this] { return Snapshot(); });
        ClickAndSettle(IDC_MAIN_ACTION);

        EXPECT_EQ(Requests(*device), c.Requests);
        // No block write in the trace means a check stopped the write. This includes 0x6510 in
        // mode 1, whose only request is the query.
        if (device->RequestCount(HID_CMD_WRITE_BLOCK) == 0) {
            ExpectFailureEnd(answerer);
            EXPECT_EQ(answerer.Boxes()[0].Snapshot, UNCHANGED);
        } else {
            // Success: recognition re-reads the device, then comes back to the page.
            EXPECT_EQ(Dialog->RecognitionPage.RecognitionFollowUp, STEP_DEVICE_SETTING);
            // Only the two block-0x36 cases (0x4D16 and 0x6510 in mode 0) reach here, so the
            // device must hold the user's two words.
            EXPECT_EQ(device->Block(0x36), (std::vector<uint16_t>{0x2200, 0x2201}));
        }
        // Closes the handles OpenHandles put on the dialog before the next case plugs a new
        // device.
        Dialog->CloseHidHandles();
    }
}

TEST_F(GeneralWriteBackTest, AFailedBlockOrModeQueryEndsInTheFailureEnd)
{
    struct Case
    {
        const char* Name;
        int ProductCode;
        int FailingCommand;
        std::vector<std::string> Requests;
    } cases[] = {
        {"block refused", 0x4D16, HID_CMD_WRITE_BLOCK, {"0 36 2: 2200 2201"}},
        {"mode query unanswered", 0x6510, HID_CMD_QUERY_MODE, {"0 query"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetBus();
        auto device = PlugHid(c.ProductCode);
        ShowGeneralPage(c.ProductCode, c.ProductCode, 1, 0);
        OpenHandles(*Dialog, c.ProductCode);
        device->ClearTrace();
        ChangeSettings();
        // Status 2 for only this command: for 0x4D16 the block write is refused, for 0x6510 the
        // mode query, and nothing follows it in the trace.
        device->InjectFault(HidFault::Status(2).ForCommand(c.FailingCommand));

        guitest::MessageBoxCloser answerer(Main(), IDOK, [this] { return Snapshot(); });
        ClickAndSettle(IDC_MAIN_ACTION);

        EXPECT_EQ(Requests(*device), c.Requests);
        ExpectFailureEnd(answerer);
        EXPECT_EQ(answerer.Boxes()[0].Snapshot, UNCHANGED);
        Dialog->CloseHidHandles();
    }
}

// The blocks of the families behind a version check, sent to an emulated
// device as the write-back sends them once the check has passed.
TEST_F(GeneralWriteBackTest, BlocksAndCommitsGoOutByteExact)
{
    // The page is shown once. Each case below uses its own connection and profile, not the
    // dialog's.
    ShowGeneralPage(0x4210, 0x4210, 1, 0);
    struct Case
    {
        int ProductCode, Major, Minor;
        std::vector<std::string> Requests;
    } cases[] = {
        {0x4210, 1, 0, {"1 04 3: 1100 1101 1102"}},
        {0x4310, 1, 0, {"1 04 10: 1100 1101 1102 1103 1104 1105 1106 1107 1108 1109"}},
        {0x3560, 1, 0, {"0 20 1: 1100", "0 1F 1: 1101"}},
        {0x5576, 1, 0, {"0 04 2: 0000 0001"}},
        {0x5610, 1, 0, {"0 04 2: 0000 0000"}},
        {0x5414,
         1,
         0,
         {"0 04 2: 0000 0000", "0 commit 04 2: 0000 0000", "0 14 1: 110E", "0 commit 14 1: 110E", "0 03 1: 1110",
          "0 commit 03 1: 1110"}},
        {0x6020,
         1,
         0,
         {"0 04 4: 0000 0000 0000 0000", "0 commit 04 4: 0000 0000 0000 0000", "0 12 1: 110E", "0 commit 12 1: 110E"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ProductCode);
        ResetBus();
        auto device = PlugHid(c.ProductCode);
        DeviceConnection connection;
        OpenHandles(connection, c.ProductCode);
        DeviceProfile profile;
        profile.ProductCode = c.ProductCode;
        profile.Firmware = VersionQuad{c.Major, c.Minor, 0, 0};
        for (int i = 0; i <= SLOT_SMART_VOLUME_SECOND; ++i)
            profile.Values[i] = 0x1100 + i;
        // Same slot values as the routes fixture, but VOX Phone and PLC are not set, so the
        // feature word goes out as 0000. Auto start 1 shows as 0001 for 0x5576.
        profile.Values[SLOT_AUTO_START_RECORDING] = 1;

        // Working and device are the same profile. SendGeneralBlocks gives 1 here and 0 when a
        // request fails, as the next test shows.
        EXPECT_EQ(SendGeneralBlocks(connection, GeneralRouteOf(c.ProductCode, profile, profile)), 1);

        EXPECT_EQ(Requests(*device), c.Requests);
        size_t placed = 0;
        // 0x4210 at firmware 1.0 counts 3 words but places 10, so words 3 to 9 are checked byte by
        // byte.
        if (c.ProductCode == 0x4210) {
            // Words 3..9 are placed behind the three counted ones, low byte first.
            const HidTraceEntry entry = device->Trace().at(0);
            placed = 10;
            // Word i sits at bytes 4+2i and 5+2i. Word 3, at bytes 10 and 11, must read 0x1103.
            for (int i = 3; i < 10; ++i)
                EXPECT_EQ(entry.Byte(4 + 2 * i) | (entry.Byte(5 + 2 * i) << 8), 0x1100 + i) << "word " << i;
        }
        for (const HidTraceEntry& entry : device->Trace()) {
            // Bytes beyond the larger of placed and the request's own count must be zero. For the
            // 0x4210 request, zeros start at byte 24.
            const size_t words = std::max<size_t>(placed, static_cast<size_t>(entry.Byte(3)));
            for (size_t i = 4 + 2 * words; i < entry.Request.size(); ++i)
                ASSERT_EQ(entry.Request[i], 0) << "byte " << i;
            // Every request is padded to HID_REQUEST_SIZE, whatever its word count.
            EXPECT_EQ(entry.Request.size(), HID_REQUEST_SIZE);
        }
        CloseHandles(connection);
    }
}

TEST_F(GeneralWriteBackTest, AFailedBlockOrCommitStopsTheWriteWithTheEarlierBlocksLanded)
{
    // Firmware is left at the profile's default here, unlike the test above.
    ShowGeneralPage(0x5414, 0x5414, 1, 0);
    const char* const all[] = {"0 04 2: 0000 0000", "0 commit 04 2: 0000 0000", "0 14 1: 110E", "0 commit 14 1: 110E",
                               "0 03 1: 1110",      "0 commit 03 1: 1110"};
    // failAt 0 to 5 covers each of the six requests: three block writes, each followed by its
    // commit.
    for (int failAt = 0; failAt < 6; ++failAt) {
        SCOPED_TRACE(all[failAt]);
        ResetBus();
        auto device = PlugHid(0x5414);
        FailRequestNumber(*device, failAt);
        DeviceConnection connection;
        OpenHandles(connection, 0x5414);
        DeviceProfile profile;
        profile.ProductCode = 0x5414;
        for (int i = 0; i <= SLOT_SMART_VOLUME_SECOND; ++i)
            profile.Values[i] = 0x1100 + i;

        // 0 means the write stopped on the failed request.
        EXPECT_EQ(SendGeneralBlocks(connection, GeneralRouteOf(0x5414, profile, profile)), 0);

        // The trace ends at the failed request. For example, failAt 2 gives the first write, its
        // commit and the refused write of block 0x14.
        EXPECT_EQ(Requests(*device), std::vector<std::string>(all, all + failAt + 1)) << "nothing after the failure";
        // A refused write does not land; the blocks before it stay written.
        EXPECT_EQ(device->HasBlock(0x04), failAt > 0);
        // Block 0x14 lands only when request 2, its write, passed. Block 0x03 lands only when
        // request 4 passed.
        EXPECT_EQ(device->HasBlock(0x14), failAt > 2);
        EXPECT_EQ(device->HasBlock(0x03), failAt > 4);
        CloseHandles(connection);
    }
}

// --- Persistent store ---

class GeneralKeysTest : public GeneralWriteBackTest
{
protected:
    // 0x6460 goes both to the emulated device and as the page's second recognition argument.
    // versionTimesTen 12 shows firmware 1.2.
    std::shared_ptr<EmulatedDfuDevice> PlugAndShow(int productCode, int versionTimesTen)
    {
        auto device = Bus->PlugDfu(MakeDfuDeviceOfCode(0x6460, productCode, versionTimesTen, 0x123456, "Headset"));
        ShowGeneralPage(productCode, 0x6460, versionTimesTen / 10, versionTimesTen % 10);
        // Cleared after the page is shown, so CountOf and Trace see only the write-back.
        device->ClearTrace();
        return device;
    }
    // Lets byte lists be written as int literals such as 0xff without narrowing casts in brace
    // lists.
    static std::vector<uint8_t> Bytes(std::initializer_list<int> bytes)
    {
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    }
};

TEST_F(GeneralKeysTest, ActionWritesTheChangedKeysOnly)
{
    struct Case
    {
        const char* Name;
        int ProductCode, VersionTimesTen;
        // Change edits the working copy and the device values after the page is shown. Keys pairs
        // each expected key with the bytes it must hold afterwards.
        std::function<void(DeviceProfile& working, DeviceProfile& device)> Change;
        std::vector<std::pair<int, std::vector<uint8_t>>> Keys;
    } cases[] = {
        {"EDR switched off",
         0x4D45,
         12,
         [](DeviceProfile& w, DeviceProfile&) { w.Edr = 1; },
         {{PS_KEY_LMP_FEATURES, Bytes({0xff, 0xfe, 0x8f, 0xf8, 0x18, 0x1e, 0x59, 0x83})},
          {PS_KEY_FEATURE_WORD, Bytes({0x04, 0, 0, 0})}}},
        {"EDR switched on",
         0x4D45,
         12,
         [](DeviceProfile& w, DeviceProfile& d) {
             // The device has EDR set and the working copy clears it, so the feature key goes out
             // as 00 instead of the 04 of the case above.
             d.Edr = 1;
             w.Edr = 0;
         },
         {{PS_KEY_LMP_FEATURES, Bytes({0xff, 0xfe, 0x8f, 0xfe, 0x98, 0xff, 0x59, 0x83})},
          {PS_KEY_FEATURE_WORD, Bytes({0x00, 0, 0, 0})}}},
        {"radio model timeout 30 s",
         0x5210,
         10,
         [](DeviceProfile& w, DeviceProfile& d) {
             // 30 goes out as 30000 = 0x7530, low byte first, as 30 75.
             d.AudioChannelTimeout = 20;
             w.AudioChannelTimeout = 30;
         },
         {{PS_KEY_MODEL_VALUE_MS, Bytes({0x30, 0x75})}}},
        {"older firmware: Intercom VOX",
         0x4D10,
         30,
         [](DeviceProfile& w, DeviceProfile&) { w.IntercomVox = 1; },
         {{PS_KEY_SETTING_WORD_A, Bytes({0x01, 0x00})}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetBus();
        auto device = PlugAndShow(c.ProductCode, c.VersionTimesTen);
        c.Change(Working(), Dialog->MainProfile);
        Dialog->RefreshMainDialog();
        ASSERT_TRUE(Enabled(IDC_MAIN_ACTION));
        // Records every candidate key before ACTION, so keys not expected to change can be checked
        // as untouched.
        std::map<int, std::vector<uint8_t>> before;
        for (int key : {PS_KEY_LMP_FEATURES, PS_KEY_FEATURE_WORD, PS_KEY_SETTING_WORD_A, PS_KEY_SETTING_WORD_B,
                        PS_KEY_MODEL_VALUE, PS_KEY_MODEL_VALUE_MS})
            before[key] = device->Key(key);

        // Recognition afterwards may find this test's device wanting; its boxes are answered.
        guitest::MessageBoxCloser answerer(Main(), IDOK);
        ClickAndSettle(IDC_MAIN_ACTION);

        // The SetPS count must equal the expected key count, so no other key may be rewritten,
        // even with its old bytes.
        EXPECT_EQ(device->CountOf(DfuTraceEntry::SetPS), c.Keys.size());
        for (const auto& key : c.Keys) {
            EXPECT_EQ(device->Key(key.first), key.second) << std::hex << key.first;
            // What remains in `before` are the keys that must keep their earlier bytes.
            before.erase(key.first);
        }
        for (const auto& untouched : before)
            EXPECT_EQ(device->Key(untouched.first), untouched.second) << std::hex << untouched.first;
        // Boxes may come up during the later recognition, but none may be the device-mismatch
        // failure.
        for (const guitest::MessageBoxCloser::Box& box : answerer.Boxes())
            EXPECT_NE(box.Text, std::wstring(GetTextDeviceMismatch(0).GetString())) << "no failure end";
        EXPECT_EQ(Dialog->RecognitionPage.RecognitionFollowUp, STEP_DEVICE_SETTING);
    }
}

TEST_F(GeneralKeysTest, NothingChangedRunsOnlyTheChecksAndSucceeds)
{
    auto device = PlugAndShow(0x4D45, 12);
    guitest::MessageBoxCloser answerer(Main(), IDOK);
    // ACTION is not offered with nothing changed; the write is called as the
    // save question's YES calls it.
    EXPECT_FALSE(Enabled(IDC_MAIN_ACTION));
    // Called directly because ACTION is disabled. No key is set, yet the checks still read at
    // least two keys.
    Dialog->SettingPage.WriteDeviceSettings();
    WaitUntilIdle();

    EXPECT_EQ(device->CountOf(DfuTraceEntry::SetPS), 0u);
    EXPECT_GE(device->CountOf(DfuTraceEntry::GetPS), 2u) << "product code and version checked";
    for (const guitest::MessageBoxCloser::Box& box : answerer.Boxes())
        EXPECT_NE(box.Text, std::wstring(GetTextDeviceMismatch(0).GetString())) << "no failure end";
    EXPECT_EQ(Dialog->RecognitionPage.RecognitionFollowUp, STEP_DEVICE_SETTING);
}

TEST_F(GeneralKeysTest, ARefusedKeyOrAnotherDeviceEndsInTheFailureEnd)
{
    struct Case
    {
        const char* Name;
        // Fault either returns a backend that refuses writes to the given keys, or changes the
        // device's identity keys and returns nullptr.
        std::function<std::unique_ptr<DfuWriteFaultBackend>(EmulatedDfuDevice&)> Fault;
        // Counts successful SetPS writes before the failure. A refused feature word lets the LMP
        // mask land first, giving 1.
        size_t KeysLanded;
    };
    const Case cases[] = {
        {"mask refused",
         [](EmulatedDfuDevice&) { return std::make_unique<DfuWriteFaultBackend>(std::set<int>{PS_KEY_LMP_FEATURES}); },
         0},
        {"feature word refused",
         [](EmulatedDfuDevice&) { return std::make_unique<DfuWriteFaultBackend>(std::set<int>{PS_KEY_FEATURE_WORD}); },
         1},
        {"another version now",
         [](EmulatedDfuDevice& d) {
             // The version key changes after the page was shown, so the write-back's check sees
             // another firmware and writes no key.
             d.SetKey(PS_KEY_FIRMWARE_VERSION, {99, 0, 0, 0});
             return nullptr;
         },
         0},
        {"another model now",
         [](EmulatedDfuDevice& d) {
             // Likewise, a changed product code stops the write before any key.
             d.SetKey(PS_KEY_PRODUCT_CODE, {0x65, 0x4D});
             return nullptr;
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetBus();
        auto device = PlugAndShow(0x4D45, 12);
        // A basic word and Edr both change, so the write-back has keys to write.
        Working().Values[0] = 0x2200;
        Working().Edr = 1;
        Dialog->RefreshMainDialog();
        std::unique_ptr<DfuWriteFaultBackend> fault = c.Fault(*device);
        guitest::MessageBoxCloser answerer(Main(), IDOK, [this] { return Snapshot(); });
        ClickAndSettle(IDC_MAIN_ACTION);
        // The refusing backend is kept only through the click.
        fault.reset();

        ExpectFailureEnd(answerer);
        EXPECT_EQ(answerer.Boxes()[0].Snapshot, UNCHANGED);
        size_t landed = 0;
        // Only SetPS entries that succeeded count. Refused writes stay in the trace without
        // counting.
        for (const DfuTraceEntry& entry : device->Trace())
            landed += entry.Operation == DfuTraceEntry::SetPS && entry.Succeeded ? 1 : 0;
        EXPECT_EQ(landed, c.KeysLanded);
    }
}

} // namespace
