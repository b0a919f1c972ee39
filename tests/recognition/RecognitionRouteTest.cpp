// The recognition route through the real main dialog for the library models,
// a device in firmware-management mode, and devices that leave or fall silent
// during recognition: what the user sees, and that the program still closes.
#include "tests/recognition/DfuTraceText.h"
#include "tests/recognition/HidRecognitionFixture.h"
#include "tests/recognition/RecognitionRoutineFixture.h"

#include "device/access/HidChannel.h"
#include "device/access/HidReports.h"
#include "device/model/PsKeys.h"
#include "emulator/DfuRecognitionModels.h"
#include "emulator/VendorHidModels.h"
#include "texts/HeaderTexts.h"
#include "texts/StepTexts.h"

#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Returns size bytes with text at the front and zeros after it, with no terminator copied.
// strlen(text) must not exceed size.
std::vector<uint8_t> StoreText(const char* text, size_t size)
{
    std::vector<uint8_t> bytes(size, 0);
    std::memcpy(bytes.data(), text, std::strlen(text));
    return bytes;
}

// A speed-dial key of the library models: one character in the low byte of each word.
std::vector<uint8_t> DialKey(const char* digits)
{
    // "112" gives 31 00 31 00 32 00, then zeros up to PS_SPEED_DIAL_BYTES. That length must be at
    // least twice the number of digits.
    std::vector<uint8_t> bytes(PS_SPEED_DIAL_BYTES, 0);
    for (size_t i = 0; digits[i] != '\0'; ++i)
        bytes[2 * i] = static_cast<uint8_t>(digits[i]);
    return bytes;
}

// A speed-dial block of the vendor-HID models: one character per word.
std::vector<uint16_t> DialBlock(const char* digits)
{
    // Always 20 words. For example, "112" gives 0x31, 0x31, 0x32, then 17 zero words. The text
    // must be at most 20 characters long.
    std::vector<uint16_t> words(20, 0);
    for (size_t i = 0; digits[i] != '\0'; ++i)
        words[i] = static_cast<uint8_t>(digits[i]);
    return words;
}

class RecognitionRouteTest : public RecognitionRoutineTest
{
protected:
    // Default HID channel limits are restored after the base teardown, so the short read timeout
    // set by the leaving-device test cannot reach later tests.
    void TearDown() override
    {
        RecognitionRoutineTest::TearDown();
        SetHidChannelLimits(HidChannelLimits());
    }
    // Reassigning the pointer destroys the previous bus and its plugged devices. The new bus is
    // installed in its place, so each case starts with an empty bus.
    void FreshBus()
    {
        bus = std::make_unique<EmulatorBus>();
        bus->Install();
    }
    // The status line of a successful recognition: a fixed sentence followed by the
    // firmware-update step's prompt.
    std::wstring Success() const
    {
        return L"Device recognized successfully. " + English(GetTextStepPrompt(STEP_FIRMWARE_UPDATE, 0, 0));
    }
    // The status line after a failed open: the recognition step's failure text followed by ".
    // Cannot open USB".
    std::wstring CannotOpen() const
    {
        return English(GetTextStepFailed(STEP_DEVICE_RECOGNITION, 0, 0)) + L". Cannot open USB";
    }
    // The close button ends the program and leaves no device handle open.
    void CloseNormally()
    {
        // The click must succeed. The window is then hidden and both HID handle fields are null
        // again.
        ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_CLOSE));
        EXPECT_FALSE(Dialog->IsWindowVisible());
        EXPECT_EQ(Dialog->PrimaryHidHandle, nullptr);
        EXPECT_EQ(Dialog->SecondaryHidHandle, nullptr);
    }
};

// Each library model gets a name, a version and speed dials the catalogue does not have, so the
// header and profile can only have come from reading the store.
TEST_F(RecognitionRouteTest, EachLibraryModelIsReadFromItsPersistentStore)
{
    struct StoreCase
    {
        int ProductCode;
        const char* Name;
        uint8_t VersionTimesTen;
        const wchar_t* Version;
        const char* Dials[3];
    };
    // Names and versions unlike the catalogue's, so that only the store can give them.
    const StoreCase cases[] = {
        {0x6460, "Store V40 unit", 23, L"v2.3", {"112", "", "+4420"}},
        {0x6480, "Store E40 unit", 31, L"v3.1", {"", "0800", ""}},
        {0x6490, "Store E80 unit", 45, L"v4.5", {"999", "911", "110"}},
    };
    // The exact requests NEXT sends: one connect, then each key with its length. This trace is the
    // same for all three models.
    const std::string trace = "connect\n"
                              "get 02A3 2\n"
                              "get 0001 8\n"
                              "get 0108 256\n"
                              "get 02A4 4\n"
                              "get 028E 4\n"
                              "get 2280 40\n"
                              "get 2281 40\n"
                              "get 2282 40\n";
    // WELCOME is awaited only once. GoToRecognition returns to it for each case.
    WaitForWelcome();
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FreshBus();
        auto device = bus->PlugDfu(MakeDfuRecognitionModel(c.ProductCode));
        device->SetKey(PS_KEY_DEVICE_NAME, StoreText(c.Name, 256));
        // The version is kept as a value times ten, so 23 must show as "v2.3".
        device->SetKey(PS_KEY_FIRMWARE_VERSION, {c.VersionTimesTen, 0, 0, 0});
        const int dialKeys[] = {PS_KEY_SPEED_DIAL_1, PS_KEY_SPEED_DIAL_2, PS_KEY_SPEED_DIAL_3};
        for (int k = 0; k < 3; ++k)
            device->SetKey(dialKeys[k], DialKey(c.Dials[k]));
        GoToRecognition();
        // The trace is cleared after reaching the page, so it holds only what NEXT itself sends.
        device->ClearTrace();
        PressNextAndSettle();
        EXPECT_EQ(DfuTraceText(*device), trace);
        EXPECT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE);
        EXPECT_EQ(Status(), Success());
        EXPECT_EQ(Dialog->StatusIsNormal, 1);
        EXPECT_EQ(Dialog->UsbStatus, c.ProductCode);
        // The header must show the name read from the store, widened to a wide string.
        EXPECT_EQ(Text(IDC_MAIN_HEADER_NAME), std::wstring(CString(c.Name).GetString()));
        EXPECT_EQ(Text(IDC_MAIN_HEADER_VERSION), c.Version);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Dialog->MainProfile.SpeedDial[k], CString(c.Dials[k])) << "speed dial " << k + 1;
        // A recognised library model opens the settings tab.
        EXPECT_TRUE(Enabled(IDC_MAIN_TAB_SETTING));
    }
}

TEST_F(RecognitionRouteTest, FirmwareManagementModeOffersOnlyTheUpdateThenWelcome)
{
    WaitForWelcome();
    auto device = bus->PlugDfu(MakeDfuRecognitionModel(0x6480));
    device->SetFirmwareManagementMode(true);
    // Connects to the device fail here too, as in the connect-failure case. The test still expects
    // the update step to be offered.
    device->FailConnects(-1);
    GoToRecognition();
    PressNextAndSettle();
    EXPECT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE);
    // The USB status and the profile's product code differ here: the profile keeps the model's
    // code 0x6480.
    EXPECT_EQ(Dialog->UsbStatus, 0xE480);
    EXPECT_EQ(Dialog->MainProfile.ProductCode, 0x6480);
    EXPECT_EQ(Status(), L"Firmware management mode. " + English(GetTextStepPrompt(STEP_FIRMWARE_UPDATE, 0, 0)));
    // The status is shown with StatusIsNormal 0, that is, in the error colour, even though the
    // page moves on.
    EXPECT_EQ(Dialog->StatusIsNormal, 0) << "shown in the error colour";
    EXPECT_EQ(Text(IDC_MAIN_HEADER_NAME), HeaderTextFirmware[0]);
    EXPECT_EQ(Text(IDC_MAIN_HEADER_VERSION), HeaderTextManagement[0]);
    EXPECT_TRUE(Enabled(IDC_MAIN_TAB_UPDATE));
    EXPECT_FALSE(Enabled(IDC_MAIN_TAB_SETTING));
    // Clicking the disabled settings tab fails, and the step stays on firmware update.
    EXPECT_FALSE(guitest::Click(Main(), IDC_MAIN_TAB_SETTING));
    EXPECT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE);

    // In this mode, NEXT on the update step returns to WELCOME with WELCOME's prompt.
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT));
    WaitUntilIdle();
    EXPECT_EQ(Dialog->WizardStep, STEP_WELCOME);
    EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), English(GetTextStepPrompt(STEP_WELCOME, 0, 0)));
}

// A vendor-HID device that leaves the bus or stops answering part-way.
struct LeavingCase
{
    // Break is applied to the plugged device before NEXT. Recognised selects which outcome is
    // checked, and Requests is the exact list of requests the device received.
    const char* Name;
    std::function<void(EmulatedHidDevice&)> Break;
    bool Recognised;
    std::vector<std::string> Requests;
};

TEST_F(RecognitionRouteTest, ADeviceThatLeavesOrFallsSilentNeverHangsTheProgram)
{
    // identification is the first two requests. everything is the full sequence of a completed
    // recognition: identification plus the reads of the kept settings.
    const std::vector<std::string> identification = {"1: 01 03 3C 00", "1: 01 01 00 00"};
    const std::vector<std::string> everything = {"1: 01 03 3C 00", "1: 01 01 00 00", "1: 01 02 00 00",
                                                 "1: 01 03 04 00", "1: 01 03 15 00", "1: 01 03 37 00",
                                                 "1: 01 03 38 00", "1: 01 03 39 00"};
    // Falls silent (or leaves) on its first request after the version.
    auto afterIdentification = [](HidFault fault) {
        // Replies to the version request with 1, 2, 0, 0, 0 written from reply byte 3, which the
        // header shows as "v1.2". It then injects the fault, so the fault hits the request after
        // the version.
        return [fault](EmulatedHidDevice& d) {
            const std::vector<uint8_t> version = {1, 2, 0, 0, 0};
            d.SetCommandHandler(HID_CMD_GET_VERSION,
                                [fault, version](EmulatedHidDevice& device, int, const std::vector<uint8_t>&,
                                                 std::vector<uint8_t>& reply) {
                                    std::copy(version.begin(), version.end(), reply.begin() + 3);
                                    device.InjectFault(fault);
                                });
        };
    };
    // Unplugged on the first request: only that request is seen. Silent from the start: the two
    // identification requests go out, then recognition gives up. Silent after identification: the
    // run still completes all eight requests and recognises the device. Unplugged after
    // identification: three requests, and the device is still recognised.
    const LeavingCase cases[] = {
        {"unplugged at the first request",
         [](EmulatedHidDevice& d) { d.InjectFault(HidFault::UnplugOnRequest()); },
         false,
         {"1: 01 03 3C 00"}},
        {"silent before identification", [](EmulatedHidDevice& d) { d.InjectFault(HidFault::NoReply().Repeat(1000)); },
         false, identification},
        {"silent after identification", afterIdentification(HidFault::NoReply().Repeat(1000)), true, everything},
        {"unplugged after identification",
         afterIdentification(HidFault::UnplugOnRequest()),
         true,
         {"1: 01 03 3C 00", "1: 01 01 00 00", "1: 01 02 00 00"}},
    };
    // A read that gets no reply gives up after 300 ms instead of the program's seconds.
    HidChannelLimits limits;
    // With 300 ms per unanswered read, the up to six reads that go unanswered in the silent case
    // stay short.
    limits.ReadTimeoutMs = 300;
    SetHidChannelLimits(limits);
    WaitForWelcome();
    for (const LeavingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FreshBus();
        // A fresh headset for each case, so faults and handlers never carry over between cases.
        auto headset = MakeVendorHidModel(0x6461);
        // Values that differ from every substitute, so a substitute shows.
        headset->SetBlock(HID_BLOCK_BASIC_SETTINGS, {0, 0, 0, 0});
        headset->SetBlock(HID_BLOCK_SPEED_DIAL_1, DialBlock("112"));
        bus->PlugHid(headset);
        c.Break(*headset);
        GoToRecognition();
        PressNextAndSettle();
        EXPECT_EQ(HidRecognitionFixture::TraceLines(*headset), c.Requests);
        // Whatever the fault, the dialog must not be left busy.
        EXPECT_EQ(Dialog->Busy, 0);
        if (c.Recognised) {
            EXPECT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE);
            EXPECT_EQ(Status(), Success());
            EXPECT_EQ(Text(IDC_MAIN_HEADER_NAME), L"Velacor V42");
            EXPECT_EQ(Text(IDC_MAIN_HEADER_VERSION), L"v1.2");
            const DeviceProfile& p = Dialog->MainProfile;
            // An unread address stays empty instead of holding text from an earlier case.
            EXPECT_EQ(p.BdAddressText, CString(L""));
            EXPECT_EQ(p.HandsfreeVox, 1) << "the standard value of an unread settings word";
            EXPECT_EQ(p.BitpoolRate, 1);
            // The FM magic slot holds FM_MAGIC_DEFAULT and the slot after it holds 0. Those are
            // the substitutes used when the device stops answering.
            EXPECT_EQ(p.Values[SLOT_FM_MAGIC], FM_MAGIC_DEFAULT) << "the FM block's substitute, not the device's";
            EXPECT_EQ(p.Values[SLOT_FM_MAGIC + 1], 0);
            EXPECT_EQ(p.SpeedDial[0], CString(L""));
        } else {
            EXPECT_EQ(Dialog->WizardStep, STEP_DEVICE_RECOGNITION);
            EXPECT_EQ(Status(), CannotOpen());
            EXPECT_EQ(Dialog->StatusIsNormal, 0);
            EXPECT_EQ(Dialog->DeviceRecognized, 0);
            EXPECT_EQ(Text(IDC_MAIN_HEADER_NAME), HeaderTextNoDevice[0]);
            // A device that never answered has its primary handle closed by the failure path
            // itself.
            EXPECT_EQ(Dialog->PrimaryHidHandle, nullptr) << "the handle of a device that did not answer is closed";
        }
        // Handles are closed between cases. The last case's handles are left open on purpose, for
        // CloseNormally to prove it closes them.
        if (&c != &cases[std::size(cases) - 1])
            Dialog->CloseHidHandles();
    }
    // The last device left with its handles open: closing still ends the program.
    CloseNormally();
}

} // namespace
