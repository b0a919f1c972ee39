// The speed-dial write-back through the real page and ACTION, against
// emulated devices: the exact blocks, recognition reading the new numbers
// back, and the failure end at each block.
#include "tests/settings/pages/SettingsPageFixture.h"
#include "tests/settings/pages/RecordedRequests.h"

#include "device/access/HidReports.h"
#include "device/access/HidChannel.h"
#include "device/model/PsKeys.h"
#include "emulator/DfuRecognitionModels.h"
#include "emulator/VendorHidModels.h"
#include "resources/DeviceSettingSpeedDial_rc.h"
#include "settings/pages/SpeedDialBlockRequests.h"
#include "texts/SharedWords.h"
#include "texts/StepTexts.h"
#include "platform/afx/TextConversion.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The write-block requests of the trace, as "block count: wire words".
std::vector<std::string> BlockWrites(const EmulatedHidDevice& device)
{
    std::vector<std::string> lines;
    for (const HidTraceEntry& entry : device.Trace()) {
        if (entry.Command() != HID_CMD_WRITE_BLOCK)
            continue;
        char line[256];
        // Byte 2 is the block number, printed as a character: block 0x37 prints as '7'. Byte 3 is
        // the word count.
        int used = std::snprintf(line, sizeof line, "%c %d:", entry.Byte(2), entry.Byte(3));
        // The used < 240 bound keeps room for one more five-character " %04X" and its terminator
        // within the 256-byte line.
        for (int i = 0; i < entry.Byte(3) && used < 240; ++i)
            used += std::snprintf(line + used, sizeof line - used, " %04X", entry.WireWord(i));
        lines.push_back(line);
    }
    return lines;
}

// Every byte after the counted words is zero.
bool TailIsZero(const HidTraceEntry& entry)
{
    // The words start at byte 4, two bytes each, so the tail starts at 4 + 2 * count; a count of 3
    // gives byte 10.
    for (size_t i = 4 + 2 * static_cast<size_t>(entry.Byte(3)); i < entry.Request.size(); ++i) {
        if (entry.Request[i] != 0)
            return false;
    }
    // The request must also be exactly the full report size.
    return entry.Request.size() == HID_REQUEST_SIZE;
}

class SpeedDialWriteBackTest : public SettingsPageTest
{
protected:
    HWND Edit(int k) const { return ::GetDlgItem(Dialog->SpeedDialPage.m_hWnd, IDC_SPEED_DIAL_EDIT_1 + 2 * k); }
    std::wstring EditText(int k) const { return guitest::GetText(Edit(k)); }
    void Enter(const wchar_t* one, const wchar_t* two, const wchar_t* three)
    {
        const wchar_t* numbers[] = {one, two, three};
        for (int k = 0; k < 3; ++k)
            ::SendMessageW(Edit(k), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(numbers[k]));
    }
    // The first block is preset to "555" so there is a device value to change. The trace is
    // cleared after reaching the page, so only write-back requests are recorded.
    std::shared_ptr<EmulatedHidDevice> PlugAndReachSpeedDial(int productId)
    {
        auto device = Bus->PlugHid(MakeVendorHidModel(productId));
        device->SetBlock(HID_BLOCK_SPEED_DIAL_1, {'5', '5', '5'});
        RecogniseByNext();
        NextToSettings(STEP_SPEED_DIAL);
        device->ClearTrace();
        return device;
    }
};

TEST_F(SpeedDialWriteBackTest, ActionWritesBlocks789AndRecognitionReadsTheNewNumbersBack)
{
    for (int productId : {0x6461, 0x6481, 0x6491}) {
        SCOPED_TRACE(productId);
        ResetBus();
        auto device = PlugAndReachSpeedDial(productId);
        ASSERT_EQ(EditText(0), L"555");
        EXPECT_FALSE(Enabled(IDC_MAIN_ACTION)) << "nothing changed yet";
        // The third number is exactly 20 characters, and the second is empty and goes out as one
        // zero word.
        Enter(L"12#", L"", L"+4930123456789012345");
        EXPECT_TRUE(Enabled(IDC_MAIN_ACTION));

        ClickAndSettle(IDC_MAIN_ACTION);

        // Each character goes out as a 16-bit word: "12#" becomes 0031 0032 0023.
        const std::vector<std::string> expected = {
            "7 3: 0031 0032 0023",
            "8 1: 0000",
            "9 20: 002B 0034 0039 0033 0030 0031 0032 0033 0034 0035 0036 0037 0038 0039 0030 0031 0032 0033 0034 "
            "0035",
        };
        EXPECT_EQ(BlockWrites(*device), expected);
        for (const HidTraceEntry& entry : device->Trace()) {
            if (entry.Command() == HID_CMD_WRITE_BLOCK) {
                EXPECT_TRUE(TailIsZero(entry)) << "block " << entry.Byte(2);
            }
        }
        // The write-back sends block writes only, with no commit request.
        EXPECT_EQ(device->RequestCount(HID_CMD_COMMIT_BLOCK), 0u);
        // Recognition ran again (it reads the version) and came back to the page.
        EXPECT_GT(device->RequestCount(HID_CMD_GET_VERSION), 0u);
        EXPECT_EQ(Dialog->WizardStep, STEP_SPEED_DIAL);
        EXPECT_EQ(Dialog->StatusIsNormal, 1);
        EXPECT_EQ(EditText(0), L"12#");
        EXPECT_EQ(EditText(1), L"");
        EXPECT_EQ(EditText(2), L"+4930123456789012345");
        EXPECT_EQ(std::wstring(Dialog->MainProfile.SpeedDial[0].GetString()), L"12#");
        // After the re-read the page and the device agree, so ACTION is off again.
        EXPECT_FALSE(Enabled(IDC_MAIN_ACTION));
    }
}

TEST_F(SpeedDialWriteBackTest, AFailedBlockEndsTheWriteAndKeepsTheDeviceValues)
{
    // The failure status expected in language 0, with the two texts joined by ". ".
    const std::wstring failure = std::wstring(GetTextStepFailed(STEP_SPEED_DIAL, 0, 0).GetString()) + L". "
        + GetTextNotRecognizedDevice(0).GetString();
    for (int failing = 0; failing < 3; ++failing) {
        SCOPED_TRACE(failing);
        ResetBus();
        auto device = PlugAndReachSpeedDial(0x6481);
        // failing 0, 1 and 2 make the first, second and third block fail.
        const int failingBlock = HID_BLOCK_SPEED_DIAL_1 + failing;
        device->SetCommandHandler(HID_CMD_WRITE_BLOCK,
                                  [failingBlock](EmulatedHidDevice& d, int, const std::vector<uint8_t>& request,
                                                 std::vector<uint8_t>& reply) {
                                      if (request[2] == failingBlock) {
                                          // The failing block gets 2 in reply byte 2, a failure
                                          // status. The block is not stored.
                                          reply[2] = 2;
                                          return;
                                      }
                                      // Other blocks are stored so the device follows the write.
                                      // Each word is built high byte first: bytes 00 31 give
                                      // 0x0031.
                                      std::vector<uint16_t> words(request[3]);
                                      for (size_t i = 0; i < words.size(); ++i)
                                          words[i] =
                                              static_cast<uint16_t>((request[4 + 2 * i] << 8) | request[5 + 2 * i]);
                                      d.SetBlock(request[2], words);
                                  });
        // All three numbers differ from the device values ("555", "", ""), so every block would be
        // sent.
        Enter(L"1", L"2", L"3");

        // What the page and the device values are while the failure box is up.
        guitest::MessageBoxCloser answerer(Main(), IDOK, [this] {
            std::string s;
            for (int k = 0; k < 3; ++k)
                s += afx::WideToAnsi(EditText(k)) + "|" + afx::WideToAnsi(Dialog->MainProfile.SpeedDial[k].GetString())
                    + ";";
            return s + (Dialog->Busy ? "busy" : "idle");
        });
        ClickAndSettle(IDC_MAIN_ACTION);

        // Writes stop at the failed block, so failing + 1 block writes reach the device.
        EXPECT_EQ(BlockWrites(*device).size(), static_cast<size_t>(failing + 1)) << "no block after the failed one";
        ASSERT_EQ(answerer.Boxes().size(), 1u);
        EXPECT_EQ(answerer.Boxes()[0].Text, std::wstring(GetTextDeviceMismatch(0).GetString()));
        // While the box is up, the edits already show the device values again and the dialog is
        // idle.
        EXPECT_EQ(answerer.Boxes()[0].Snapshot, "555|555;|;|;idle");
        EXPECT_EQ(Dialog->WizardStep, STEP_WELCOME);
        EXPECT_EQ(Status(), failure);
        EXPECT_EQ(Dialog->StatusIsNormal, 0);
        // The status follows a language change.
        Dialog->ApplyLanguage(2, Dialog->ApplyLanguageToFirmware);
        EXPECT_EQ(Status(),
                  std::wstring(GetTextStepFailed(STEP_SPEED_DIAL, 0, 2).GetString()) + L". "
                      + GetTextNotRecognizedDevice(2).GetString());
        Dialog->ApplyLanguage(0, Dialog->ApplyLanguageToFirmware);
    }
}

// The blocks of the routes behind a version check, sent to an emulated device
// as the write-back sends them once the check has passed: "12#", an empty
// number and one of 23 characters, of which the first 20 go out.
TEST_F(SpeedDialWriteBackTest, BlocksZGoOutByteExactWithTheirEmptyCounts)
{
    const std::string twelveHash = " 0031 0032 0023";
    const std::string twenty = " 002B 0034 0039 0033 0030 0031 0032 0033 0034 0035 0036 0037 0038 0039 0030 0031 0032 "
                               "0033 0034 0035";
    struct Case
    {
        const char* Name;
        int ProductCode;
        std::vector<std::string> Requests;
    } cases[] = {
        {"0x4210 group: empty as no word", 0x4210, {"0 5A 3:" + twelveHash, "0 5B 0:", "0 5C 20:" + twenty}},
        {"0x2030 of the same group", 0x2030, {"0 5A 3:" + twelveHash, "0 5B 0:", "0 5C 20:" + twenty}},
        {"long list: empty as one zero word", 0x5424, {"0 5A 3:" + twelveHash, "0 5B 1: 0000", "0 5C 20:" + twenty}},
        {"long list, 0x6036", 0x6036, {"0 5A 3:" + twelveHash, "0 5B 1: 0000", "0 5C 20:" + twenty}},
        {"blocks 7 8 9", 0x6481, {"0 37 3:" + twelveHash, "0 38 1: 0000", "0 39 20:" + twenty}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetBus();
        // Each case plugs a fresh two-interface device for its product code and opens both handles
        // before the send.
        auto device = PlugTwoInterfaceHid(*Bus, c.ProductCode);
        DeviceConnection connection;
        ASSERT_TRUE(OpenBothHandles(connection, c.ProductCode));
        DeviceProfile working;
        working.SpeedDial[0] = L"12#";
        working.SpeedDial[1] = L"";
        // 23 characters, of which only the first 20 go out in block 0x5C or 0x39.
        working.SpeedDial[2] = L"+4930123456789012345678";

        // The blocks are sent directly for the code's route, with no page or version check
        // involved, and must report 1.
        EXPECT_EQ(SendSpeedDialBlocks(connection, SpeedDialRouteOf(c.ProductCode), working), 1);

        EXPECT_EQ(Requests(*device), c.Requests);
        const std::vector<HidTraceEntry> trace = device->Trace();
        for (const HidTraceEntry& entry : trace) {
            // Byte 0 must be 0x01 in every request of the trace, not only in block writes.
            EXPECT_EQ(entry.Byte(0), 0x01);
            EXPECT_TRUE(TailIsZero(entry)) << "block " << entry.Byte(2);
        }
        // "12#" high byte first: 00 31 00 32 00 23.
        const HidTraceEntry& first = trace.at(0);
        const int bytes[] = {0x00, 0x31, 0x00, 0x32, 0x00, 0x23};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(first.Byte(4 + i), bytes[i]) << "byte " << 4 + i;
        // The handles are closed so the next case opens its own device.
        CloseBothHandles(connection);
    }
}

// The other vendor-HID branches, reached by setting the product code: a
// device of that id is plugged and its interface opened as the main handle.
TEST_F(SpeedDialWriteBackTest, OtherModelsTakeTheirBranchOrTheFailureEnd)
{
    struct Case
    {
        const char* Name;
        int ProductCode;
        int DeviceMode;
        std::vector<std::string> Writes; // empty: the failure end before any write
        // Expected number of mode queries before the write or the failure end.
        size_t ModeQueries;
    } cases[] = {
        {"0x6510 in normal mode", 0x6510, 0, {"7 1: 0031", "8 1: 0000", "9 1: 0000"}, 1},
        {"0x6510 answering mode 1", 0x6510, 1, {}, 1},
        {"0x4D16 without a check", 0x4D16, 0, {"7 1: 0031", "8 1: 0000", "9 1: 0000"}, 0},
        {"0x4210 group: the scan cannot confirm it", 0x4210, 0, {}, 0},
        {"long list: the scan cannot confirm it", 0x5610, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetBus();
        // A plain emulated device of that product code, not one of the vendor models.
        auto device = Bus->PlugHid(std::make_shared<EmulatedHidDevice>(c.ProductCode));
        device->SetMode(c.DeviceMode);
        {
            guitest::MessageBoxCloser no(Main(), IDCANCEL);
            // Taking the device as recognised may raise boxes, and they are answered NO.
            TakeAsRecognised(c.ProductCode, c.ProductCode, 1, 0);
        }
        // The write-back goes through the primary handle, so it must open to this device.
        Dialog->PrimaryHidHandle = OpenHidDevice(c.ProductCode);
        ASSERT_NE(Dialog->PrimaryHidHandle, nullptr);
        Dialog->ShowSpeedDialStep(1);
        WaitUntilIdle();
        ASSERT_EQ(Dialog->WizardStep, STEP_SPEED_DIAL);
        // Only the first number is set, so the expected writes are "7 1: 0031", then one zero word
        // each for blocks 8 and 9.
        Enter(L"1", L"", L"");
        guitest::MessageBoxCloser answerer(Main(), IDOK);
        ClickAndSettle(IDC_MAIN_ACTION);

        EXPECT_EQ(BlockWrites(*device), c.Writes);
        EXPECT_EQ(device->RequestCount(HID_CMD_QUERY_MODE), c.ModeQueries);
        // The wizard ends on WELCOME exactly when nothing was written.
        EXPECT_EQ(Dialog->WizardStep == STEP_WELCOME, c.Writes.empty());
        size_t mismatchBoxes = 0;
        for (const guitest::MessageBoxCloser::Box& box : answerer.Boxes())
            mismatchBoxes += box.Text == std::wstring(GetTextDeviceMismatch(0).GetString()) ? 1 : 0;
        // A failure end shows exactly one mismatch box; a successful write shows none.
        EXPECT_EQ(mismatchBoxes, c.Writes.empty() ? 1u : 0u);
        Dialog->CloseHidHandles();
    }
}

// The 40 bytes a number takes in its key: one unit per character, low byte first.
std::vector<uint8_t> KeyBytes(const char* number)
{
    std::vector<uint8_t> bytes(PS_SPEED_DIAL_BYTES, 0);
    // At most 20 characters. Each fills an even byte and leaves the odd byte zero: "12#" gives 31
    // 00 32 00 23 00, then zeros up to 40 bytes.
    for (size_t i = 0; number[i] != '\0' && i < 20; ++i)
        bytes[2 * i] = static_cast<uint8_t>(number[i]);
    return bytes;
}

class SpeedDialKeysTest : public SpeedDialWriteBackTest
{
protected:
    // Hides the vendor-HID helper of the base fixture with a DFU device whose first key holds
    // "555".
    std::shared_ptr<EmulatedDfuDevice> PlugAndReachSpeedDial(int productCode)
    {
        auto device = Bus->PlugDfu(MakeDfuRecognitionModel(productCode));
        device->SetKey(PS_KEY_SPEED_DIAL_1, KeyBytes("555"));
        RecogniseByNext();
        NextToSettings(STEP_SPEED_DIAL);
        device->ClearTrace();
        return device;
    }
};

TEST_F(SpeedDialKeysTest, ActionWritesTheThreeKeysAndRecognitionReadsThemBack)
{
    for (int productCode : {0x6460, 0x6480, 0x6490}) {
        SCOPED_TRACE(productCode);
        ResetBus();
        auto device = PlugAndReachSpeedDial(productCode);
        ASSERT_EQ(EditText(0), L"555");
        // The first number becomes empty and the third is exactly 20 characters.
        Enter(L"", L"12#", L"+*0123456789#0123456");

        ClickAndSettle(IDC_MAIN_ACTION);

        // An empty number is written as a key of all zero bytes.
        EXPECT_EQ(device->Key(PS_KEY_SPEED_DIAL_1), KeyBytes(""));
        EXPECT_EQ(device->Key(PS_KEY_SPEED_DIAL_2), KeyBytes("12#"));
        EXPECT_EQ(device->Key(PS_KEY_SPEED_DIAL_3), KeyBytes("+*0123456789#0123456"));
        EXPECT_EQ(device->CountOf(DfuTraceEntry::SetPS), 3u) << "only the speed-dial keys are written";
        EXPECT_EQ(Dialog->WizardStep, STEP_SPEED_DIAL);
        EXPECT_EQ(Dialog->StatusIsNormal, 1);
        EXPECT_EQ(EditText(0), L"");
        EXPECT_EQ(EditText(1), L"12#");
        EXPECT_EQ(EditText(2), L"+*0123456789#0123456");
    }
}

TEST_F(SpeedDialKeysTest, ARefusedKeyOrAnotherDeviceEndsInTheFailureEnd)
{
    struct Case
    {
        const char* Name;
        // Fault returns the backend to install, or nullptr after changing the device itself.
        // KeysLanded counts the keys written before the failure: refusing key 2 lets key 1 land.
        std::function<std::unique_ptr<DfuWriteFaultBackend>(EmulatedDfuDevice&)> Fault;
        size_t KeysLanded;
    };
    const Case cases[] = {
        {"key 1 refused",
         [](EmulatedDfuDevice&) { return std::make_unique<DfuWriteFaultBackend>(std::set<int>{PS_KEY_SPEED_DIAL_1}); },
         0},
        {"key 2 refused",
         [](EmulatedDfuDevice&) { return std::make_unique<DfuWriteFaultBackend>(std::set<int>{PS_KEY_SPEED_DIAL_2}); },
         1},
        {"key 3 refused",
         [](EmulatedDfuDevice&) { return std::make_unique<DfuWriteFaultBackend>(std::set<int>{PS_KEY_SPEED_DIAL_3}); },
         2},
        {"cannot connect",
         [](EmulatedDfuDevice& d) {
             // Every connection to the device fails, so no key is written.
             d.FailConnects(-1);
             return nullptr;
         },
         0},
        {"another version now",
         [](EmulatedDfuDevice& d) {
             // The firmware version key changes after recognition, so the write-back meets a
             // different version and writes no key.
             d.SetKey(PS_KEY_FIRMWARE_VERSION, {99, 0, 0, 0});
             return nullptr;
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetBus();
        auto device = PlugAndReachSpeedDial(0x6480);
        Enter(L"1", L"2", L"3");
        // The backend intercepts only while it lives, so it is created just before ACTION.
        std::unique_ptr<DfuWriteFaultBackend> fault = c.Fault(*device);
        guitest::MessageBoxCloser answerer(Main(), IDOK, [this] {
            return afx::WideToAnsi(EditText(0)) + "|" + afx::WideToAnsi(Dialog->MainProfile.SpeedDial[0].GetString());
        });
        ClickAndSettle(IDC_MAIN_ACTION);
        // The backend is destroyed right after the click, so the trace checks and the next case
        // run without it.
        fault.reset();

        ASSERT_EQ(answerer.Boxes().size(), 1u);
        // While the box is up, edit 0 and the main profile both show the device value.
        EXPECT_EQ(answerer.Boxes()[0].Snapshot, "555|555");
        EXPECT_EQ(Dialog->WizardStep, STEP_WELCOME);
        EXPECT_EQ(Dialog->StatusIsNormal, 0);
        size_t landed = 0;
        for (const DfuTraceEntry& entry : device->Trace())
            landed += entry.Operation == DfuTraceEntry::SetPS && entry.Succeeded ? 1 : 0;
        EXPECT_EQ(landed, c.KeysLanded);
    }
}

} // namespace
