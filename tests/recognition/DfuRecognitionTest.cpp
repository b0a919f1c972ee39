// The DFU-library route against the emulator: bus states to results, what fills
// the main profile, the persistent-store trace of a recognition, the settings
// rows of other models, and the mended behaviours.
#include "recognition/DfuRecognition.h"

#include "wizard/WizardState.h"
#include "device/model/ModelCatalogue.h"
#include "device/model/PsKeys.h"
#include "emulator/DfuRecognitionModels.h"
#include "emulator/EmulatedShell.h"
#include "emulator/EmulatorBus.h"
#include "recognition/RecognitionResult.h"
#include "tests/recognition/DfuTraceText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A system-listed USB instance with the same product 0x6460 as the emulated library device, so the
// system's list and the library's can be made to differ.
constexpr const char* MAKER_USB_6460 = "USB\\VID_3A8E&PID_6460&REV_0100";

class DfuRecognitionTest : public ::testing::Test
{
protected:
    // Each test starts with its bus installed.
    void SetUp() override { bus.Install(); }

    // Runs the route and its consistency check as the routine does.
    int Recognise(const DeviceProfile* saved = nullptr, const std::vector<int>& accepted = {})
    {
        // The context wraps the state, the follow-up counter and the optional saved profile. An
        // empty accepted list leaves the route's own ids.
        RecognitionContext context(S(), followUp, saved);
        DfuRecognition dfu(context);
        if (!accepted.empty())
            dfu.SetAcceptedProductIds(accepted);
        // Run's result goes through CheckUsbConsistency, as in the routine. The write-back flag is
        // copied out because the context ends with this call.
        const int result = dfu.CheckUsbConsistency(dfu.Run());
        writeBackFailed = context.SavedSettingsWriteFailed;
        return result;
    }

    EmulatorBus bus;
    EmulatedShell shell;
    WizardState& S() { return *state; }
    // A new state per case, so nothing recognised in an earlier case carries over.
    void Fresh() { state = std::make_unique<WizardState>(); }
    std::unique_ptr<WizardState> state = std::make_unique<WizardState>();
    int followUp = 0;
    bool writeBackFailed = false;
};

struct BusCase
{
    const char* Name;
    std::function<void(EmulatorBus&, EmulatedShell&)> Plug;
    int Result;
    int TargetProduct;
    int UsbStatus;
    int Recognised;
    // ProductCode 0 in the cases below means the main profile's code stays at its initial value.
    int ProductCode; // of the main profile (0: untouched)
};

std::shared_ptr<EmulatedDfuDevice> Plug(EmulatorBus& bus, int code)
{
    return bus.PlugDfu(MakeDfuRecognitionModel(code));
}

TEST_F(DfuRecognitionTest, BusStatesGiveTheirResults)
{
    // Only the first and the skipped case keep the target 0x4D10. A system-listed id with no
    // library device sets it to 0. In the management-mode case UsbStatus is 0xE460, which is
    // 0x6460 | 0x8000.
    const BusCase cases[] = {
        {"no device", [](EmulatorBus&, EmulatedShell&) {}, RECOGNITION_NO_DEVICE, 0x4D10, 0, 0, 0},
        {"0x6460", [](EmulatorBus& b, EmulatedShell&) { Plug(b, 0x6460); }, RECOGNITION_OK, 0x6460, 0x6460, 1, 0x6460},
        {"0x6480", [](EmulatorBus& b, EmulatedShell&) { Plug(b, 0x6480); }, RECOGNITION_OK, 0x6480, 0x6480, 1, 0x6480},
        {"0x6490", [](EmulatorBus& b, EmulatedShell&) { Plug(b, 0x6490); }, RECOGNITION_OK, 0x6490, 0x6490, 1, 0x6490},
        {"management mode, not connecting",
         [](EmulatorBus& b, EmulatedShell&) {
             auto d = Plug(b, 0x6460);
             d->SetFirmwareManagementMode(true);
             d->FailConnects(-1);
         },
         RECOGNITION_MANAGEMENT_MODE, 0x6460, 0xE460, 1, 0x6460},
        {"boot id on a device that connects is odd",
         [](EmulatorBus& b, EmulatedShell&) { Plug(b, 0x6490)->SetFirmwareManagementMode(true); },
         RECOGNITION_ODD_INTERFACES, 0x6490, 0xE490, 1, 0x6490},
        {"normal mode, not connecting", [](EmulatorBus& b, EmulatedShell&) { Plug(b, 0x6480)->FailConnects(-1); },
         RECOGNITION_NO_DEVICE, 0x6480, 0, 0, 0},
        {"unreadable product code",
         [](EmulatorBus& b, EmulatedShell&) { Plug(b, 0x6460)->MakeKeyUnreadable(PS_KEY_PRODUCT_CODE); },
         RECOGNITION_OTHER_DEVICE, 0x6460, 0, 0, 0},
        {"another model behind the id",
         [](EmulatorBus& b, EmulatedShell&) { b.PlugDfu(MakeDfuDeviceOfCode(0x6460, 0x4D35, 12, 0x2D0000, "X")); },
         RECOGNITION_OTHER_DEVICE, 0x6460, 0, 0, 0},
        {"two library devices",
         [](EmulatorBus& b, EmulatedShell&) {
             Plug(b, 0x6460);
             Plug(b, 0x6460);
         },
         RECOGNITION_MORE_INTERFACES_FOUND, 0x6460, 0x6460, 1, 0x6460},
        {"system lists more than the library",
         [](EmulatorBus& b, EmulatedShell&) {
             Plug(b, 0x6460);
             b.AddUsbDevice(MAKER_USB_6460);
         },
         RECOGNITION_MORE_INTERFACES_OBTAINED, 0x6460, 0x6460, 1, 0x6460},
        {"system lists one, library none", [](EmulatorBus& b, EmulatedShell&) { b.AddUsbDevice(MAKER_USB_6460); },
         RECOGNITION_NO_DEVICE, 0, 0, 0, 0},
        {"other vendor's and other ids are skipped",
         [](EmulatorBus& b, EmulatedShell&) {
             b.PlugDfu(std::make_shared<EmulatedDfuDevice>(0x6461));
             b.AddUsbDevice("USB\\VID_1234&PID_6460&REV_0100");
         },
         RECOGNITION_NO_DEVICE, 0x4D10, 0, 0, 0},
        {"camera marker missing",
         [](EmulatorBus& b, EmulatedShell& s) {
             b.PlugDfu(MakeDfuDeviceOfCode(0x6460, 0x3020, 0, 0x100000, "Orbis"));
             s.AddDrive(L'C', DRIVE_FIXED, {L"orbis.bin"});
             s.AddDrive(L'E', DRIVE_REMOVABLE, {L"other.bin"});
         },
         RECOGNITION_NO_CAMERA_MARKER, 0x6460, 0, 0, 0},
    };
    for (const BusCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A bus and a shell per case, so devices and drives of earlier cases are gone.
        EmulatorBus caseBus;
        caseBus.Install();
        EmulatedShell caseShell;
        Fresh();
        S().TargetProduct = 0x4D10;
        c.Plug(caseBus, caseShell);
        EXPECT_EQ(Recognise(), c.Result);
        EXPECT_EQ(S().TargetProduct, c.TargetProduct);
        EXPECT_EQ(S().UsbStatus, c.UsbStatus);
        EXPECT_EQ(S().DeviceRecognized, c.Recognised);
        EXPECT_EQ(S().MainProfile.ProductCode, c.ProductCode);
        // For recognised cases the state's sub-page count and first kind must equal what
        // GetSettingSubPages gives for the recognised code and firmware; otherwise there are no
        // sub-pages.
        if (c.Recognised) {
            int count = 0, kinds[MAX_SUB_PAGES] = {}, selected = -1;
            GetSettingSubPages(c.ProductCode, S().MainProfile.Firmware.Major, S().MainProfile.Firmware.Minor, &count,
                               kinds, &selected, S().HidDeviceMode);
            EXPECT_EQ(S().SubPageCount, count);
            EXPECT_EQ(S().SubPageKinds[0], kinds[0]);
        } else {
            EXPECT_EQ(S().SubPageCount, 0);
        }
    }
}

TEST_F(DfuRecognitionTest, ANormalDeviceFillsTheMainProfile)
{
    auto device = Plug(bus, 0x6480);
    device->SetKeyWords(PS_KEY_FEATURE_WORD, {0x0005, 0}); // VOX Phone, EDR bit
    // The version bytes {23, 0, 7, 1} are expected as 2.3, build 7, type 1: the tens and units of
    // the first byte, then byte 2 as the build and byte 3 as the type.
    device->SetKey(PS_KEY_FIRMWARE_VERSION, {23, 0, 7, 1});
    std::vector<uint8_t> dial(PS_SPEED_DIAL_BYTES, 0);
    // '5' at bytes 0 and 2 reads as "55", so the dial key is read two bytes per character;
    // speed-dial key 2 lands in SpeedDial[1].
    dial[0] = '5';
    dial[2] = '5';
    device->SetKey(PS_KEY_SPEED_DIAL_2, dial);
    ASSERT_EQ(Recognise(), RECOGNITION_OK);
    const DeviceProfile& p = S().MainProfile;
    EXPECT_EQ(p.ManagerVersionMajor, 1);
    EXPECT_EQ(p.ManagerVersionMinor, 1);
    EXPECT_EQ(p.DeviceName, CString(L"Velacor E42"));
    EXPECT_EQ(p.Firmware.Major, 2);
    EXPECT_EQ(p.Firmware.Minor, 3);
    EXPECT_EQ(p.Firmware.Type, 1);
    EXPECT_EQ(p.Firmware.Build, 7);
    EXPECT_EQ(p.BdAddressText, CString(L"001A7D[648001]"));
    EXPECT_EQ(p.HandsfreeVox, 1);
    EXPECT_EQ(p.Edr, 1);
    EXPECT_EQ(p.IntercomVox, 0) << "bit 1 is not read for this model";
    EXPECT_EQ(p.SpeedDial[1], CString(L"55"));
    EXPECT_EQ(p.SpeedDial[0], CString(L""));
}

TEST_F(DfuRecognitionTest, SavedProfileIsWrittenBeforeTheSameKeysAreReadBack)
{
    auto device = Plug(bus, 0x6480);
    DeviceProfile saved;
    saved.ProductCode = 0x6480;
    saved.HandsfreeVox = 0;
    saved.Edr = 1;
    saved.SpeedDial[0] = L"0123456789";
    saved.SpeedDial[2] = L"+44";
    ASSERT_EQ(Recognise(&saved), RECOGNITION_OK);
    // Expected order: connect, four reads of the recognition, then the saved profile's four keys
    // written, then the same four read back in the same order.
    EXPECT_EQ(DfuTraceText(*device),
              "connect\n"
              "get 02A3 2\n"
              "get 0001 8\n"
              "get 0108 256\n"
              "get 02A4 4\n"
              "set 028E 4\n"
              "set 2280 40\n"
              "set 2281 40\n"
              "set 2282 40\n"
              "get 028E 4\n"
              "get 2280 40\n"
              "get 2281 40\n"
              "get 2282 40\n");
    // The device's feature word is the saved profile's packed word followed by a zero word.
    EXPECT_EQ(device->KeyWords(PS_KEY_FEATURE_WORD), (std::vector<uint16_t>{saved.PackFeatureWord(), 0}));
    EXPECT_FALSE(writeBackFailed);
    EXPECT_EQ(S().MainProfile.SpeedDial[0], CString(L"0123456789"));
    // The saved profile had no second speed dial, so the read-back gives it empty.
    EXPECT_EQ(S().MainProfile.SpeedDial[1], CString(L""));
    EXPECT_EQ(S().MainProfile.SpeedDial[2], CString(L"+44"));
    EXPECT_EQ(S().MainProfile.Edr, 1);
    EXPECT_EQ(S().MainProfile.HandsfreeVox, 0);
}

TEST_F(DfuRecognitionTest, AFailedWriteBackIsReportedAndTheRunGoesOn)
{
    Plug(bus, 0x6460);
    // The write of speed-dial key 2 fails; the run must still return OK with the failure flagged.
    DfuWriteFaultBackend faults({PS_KEY_SPEED_DIAL_2});
    DeviceProfile saved;
    saved.SpeedDial[1] = L"112";
    EXPECT_EQ(Recognise(&saved), RECOGNITION_OK);
    EXPECT_TRUE(writeBackFailed);
    EXPECT_EQ(S().MainProfile.SpeedDial[1], CString(L"")) << "the device kept its own value";
}

TEST_F(DfuRecognitionTest, NoWriteBackWithoutASavedProfile)
{
    auto device = Plug(bus, 0x6490);
    ASSERT_EQ(Recognise(), RECOGNITION_OK);
    // Without a saved profile not one key is written.
    EXPECT_EQ(device->CountOf(DfuTraceEntry::SetPS), 0u);
}

// Other models, reached by widening the accepted ids.
class DfuOtherModelTest : public DfuRecognitionTest
{
protected:
    std::shared_ptr<EmulatedDfuDevice> PlugOther(int usbCode, int code, int version, unsigned lap)
    {
        return bus.PlugDfu(MakeDfuDeviceOfCode(usbCode, code, version, lap, "Unit"));
    }
    int RecogniseOther(int usbCode, const DeviceProfile* saved = nullptr)
    {
        // Accepts the unit's code and the same code with bit 15 set, the id the management-mode
        // cases expect.
        return Recognise(saved, {usbCode, usbCode | 0x8000});
    }
};

TEST_F(DfuOtherModelTest, EdrOfOlderFirmwareReadsTheWritersSense)
{
    struct EdrCase
    {
        const char* Name;
        std::vector<uint8_t> Mask;
        bool Readable;
        int Edr;
    };
    // The setting's sense is the opposite of the mask names: only the exact "off" mask reads as
    // Edr 1. The "on" mask, any other mask and an unreadable key give 0.
    const EdrCase cases[] = {
        {"mask for EDR on", {0xFF, 0xFE, 0x8F, 0xFE, 0x98, 0xFF, 0x59, 0x83}, true, 0},
        {"mask for EDR off", {0xFF, 0xFE, 0x8F, 0xF8, 0x18, 0x1E, 0x59, 0x83}, true, 1},
        {"any other mask", {1, 2, 3, 4, 5, 6, 7, 8}, true, 0},
        {"unreadable", {}, false, 0},
    };
    for (const EdrCase& c : cases) {
        EmulatorBus caseBus;
        caseBus.Install();
        Fresh();
        auto device = caseBus.PlugDfu(MakeDfuDeviceOfCode(0x4D10, 0x4D10, 35, 0x100000, "KVT42"));
        device->SetKey(PS_KEY_LMP_FEATURES, c.Mask);
        if (!c.Readable)
            device->MakeKeyUnreadable(PS_KEY_LMP_FEATURES);
        // Without the alternate version key, its fallback plays no part in these cases.
        device->RemoveKey(PS_KEY_VERSION_ALT);
        ASSERT_EQ(Recognise(nullptr, {0x4D10}), RECOGNITION_OK) << c.Name;
        EXPECT_EQ(S().MainProfile.Edr, c.Edr) << c.Name;
        EXPECT_EQ(S().MainProfile.HandsfreeVox, 1) << c.Name << ": 0x0299";
    }
}

TEST_F(DfuOtherModelTest, EdrRoundTripKeepsTheSetting)
{
    // What the settings writer stores for each EDR value reads back as that value.
    for (int edr : {0, 1}) {
        EmulatorBus caseBus;
        caseBus.Install();
        Fresh();
        auto device = caseBus.PlugDfu(MakeDfuDeviceOfCode(0x5010, 0x5010, 35, 0x100000, "LQN42"));
        // The writer's mask for each value: PS_EDR_MASK_ON for Edr 0, PS_EDR_MASK_OFF for Edr 1.
        const unsigned char* mask = edr == 0 ? PS_EDR_MASK_ON : PS_EDR_MASK_OFF;
        device->SetKey(PS_KEY_LMP_FEATURES, std::vector<uint8_t>(mask, mask + 8));
        ASSERT_EQ(Recognise(nullptr, {0x5010}), RECOGNITION_OK);
        EXPECT_EQ(S().MainProfile.Edr, edr);
    }
}

TEST_F(DfuOtherModelTest, EarlierBatchTableIsDecidedOnTheDevicesOwnCodeAfterTheMatch)
{
    struct TableCase
    {
        const char* Name;
        int UsbCode;
        int Code;
        unsigned Lap;
        int Result;
        bool EarlierBatchTable;
    };
    // A 60-byte table is expected only where the device's own code is 0x4D35 or 0x4D55, its lap is
    // at most 0x2DD49E and the code matched the accepted id. Lap 0x2DD49F is one past that bound.
    const TableCase cases[] = {
        {"0x4D35 of an earlier batch under target 0x4D05", 0x4D05, 0x4D35, 0x2DD49E, RECOGNITION_OK, true},
        {"0x4D55 of an earlier batch", 0x4D55, 0x4D55, 0x2C0000, RECOGNITION_OK, true},
        {"0x4D35 of a later batch", 0x4D35, 0x4D35, 0x2DD49F, RECOGNITION_OK, false},
        {"0x4D35 behind another target is left alone", 0x4D10, 0x4D35, 0x2C0000, RECOGNITION_OTHER_DEVICE, false},
        {"other models never", 0x4D05, 0x4D05, 0x2C0000, RECOGNITION_OK, false},
    };
    const std::vector<uint8_t> factory = {1, 2, 3, 4};
    for (const TableCase& c : cases) {
        EmulatorBus caseBus;
        caseBus.Install();
        Fresh();
        auto device = caseBus.PlugDfu(MakeDfuDeviceOfCode(c.UsbCode, c.Code, 21, c.Lap, "Unit"));
        device->SetKey(PS_KEY_BATCH_TABLE, factory);
        EXPECT_EQ(Recognise(nullptr, {c.UsbCode}), c.Result) << c.Name;
        const std::vector<uint8_t> table = device->Key(PS_KEY_BATCH_TABLE);
        // The later-batch case's table is not checked at all; the other cases keep the factory
        // bytes.
        if (c.EarlierBatchTable) {
            ASSERT_EQ(table.size(), 60u) << c.Name;
            EXPECT_EQ(table[0], 0x2A) << c.Name;
            EXPECT_EQ(table[58], 0x10) << c.Name;
        } else if (c.Lap <= 0x2DD49E) {
            EXPECT_EQ(table, factory) << c.Name;
        }
    }
}

TEST_F(DfuOtherModelTest, LaterBatchUnitGetsItsGroupsKeysDuringRecognition)
{
    auto device = PlugOther(0x4D15, 0x4D15, 12, 0x2DE43F);
    ASSERT_EQ(RecogniseOther(0x4D15), RECOGNITION_OK);
    // The later-batch 0x4D15 unit gets the 0x0017 fix key and a 30-byte batch table, each written
    // once, and no 0x002D fix.
    EXPECT_EQ(device->CountOf(DfuTraceEntry::SetPS, PS_KEY_BATCH_FIX_0017), 1u);
    EXPECT_EQ(device->CountOf(DfuTraceEntry::SetPS, PS_KEY_BATCH_TABLE), 1u);
    EXPECT_EQ(device->CountOf(DfuTraceEntry::SetPS, PS_KEY_BATCH_FIX_002D), 0u) << "no 0x002D for the FM headsets";
    EXPECT_EQ(device->Key(PS_KEY_BATCH_TABLE).size(), 30u);
}

TEST_F(DfuOtherModelTest, VersionsFallBackPerModel)
{
    struct VersionCase
    {
        const char* Name;
        int Code;
        std::vector<uint8_t> Version; // empty: unreadable
        std::vector<uint8_t> Alternate; // empty: unreadable
        int Major, Minor;
        bool VersionZeroed;
    };
    // For 0x4D10 with main version {35}, alternate {25} gives 2.5 and one write of the version
    // key, while alternate {3} gives 3.5 and no write.
    const VersionCase cases[] = {
        {"version byte 0 zero gives 1.0 for 0x6460", 0x6460, {0, 0, 0, 0}, {}, 1, 0, false},
        {"unreadable 0x4D50", 0x4D50, {}, {}, 5, 0, false},
        {"unknown code", 0x7777, {}, {}, 0, 0, false},
        {"0x4D30 without either key", 0x4D30, {}, {}, 4, 2, false},
        {"0x4D10 alternate 25 replaces 35", 0x4D10, {35, 0, 0, 0}, {25, 0, 0, 0}, 2, 5, true},
        {"0x4D10 alternate 3 keeps", 0x4D10, {35, 0, 0, 0}, {3, 0, 0, 0}, 3, 5, false},
        {"0x4D40 only the alternate", 0x4D40, {}, {31, 0, 0, 0}, 3, 1, true},
        {"0x4D40 alternate 40 is taken without a repair", 0x4D40, {}, {40, 0, 0, 0}, 4, 0, false},
    };
    for (const VersionCase& c : cases) {
        EmulatorBus caseBus;
        caseBus.Install();
        Fresh();
        auto device = caseBus.PlugDfu(MakeDfuDeviceOfCode(c.Code, c.Code, 10, 0x100000, "Unit"));
        if (c.Version.empty())
            device->MakeKeyUnreadable(PS_KEY_FIRMWARE_VERSION);
        else
            device->SetKey(PS_KEY_FIRMWARE_VERSION, c.Version);
        if (c.Alternate.empty())
            device->RemoveKey(PS_KEY_VERSION_ALT);
        else
            device->SetKey(PS_KEY_VERSION_ALT, c.Alternate);
        // Drops the setup's writes, so only the route's writes of the version key are counted.
        device->ClearTrace();
        // The result is not checked: these cases look only at the version and the writes, whatever
        // recognition returns.
        Recognise(nullptr, {c.Code});
        EXPECT_EQ(S().MainProfile.Firmware.Major, c.Major) << c.Name;
        EXPECT_EQ(S().MainProfile.Firmware.Minor, c.Minor) << c.Name;
        EXPECT_EQ(device->CountOf(DfuTraceEntry::SetPS, PS_KEY_FIRMWARE_VERSION), c.VersionZeroed ? 1u : 0u) << c.Name;
    }
}

TEST_F(DfuOtherModelTest, FmBlockIsRepairedAndRadioValuesMapped)
{
    auto fmUnit = PlugOther(0x4D85, 0x4D85, 10, 0x100000);
    std::vector<uint16_t> fm(PS_FM_BLOCK_WORDS, 7);
    fm[0] = 0x1234;
    fmUnit->SetKeyWords(PS_KEY_FM_BLOCK, fm);
    ASSERT_EQ(RecogniseOther(0x4D85), RECOGNITION_OK);
    std::vector<uint16_t> repaired(PS_FM_BLOCK_WORDS, 0);
    // A block with a wrong first word comes back all zero with 0x56E9 first, and the profile holds
    // that word and a zero first preset.
    repaired[0] = 0x56E9;
    EXPECT_EQ(fmUnit->KeyWords(PS_KEY_FM_BLOCK), repaired);
    EXPECT_EQ(S().MainProfile.Values[SLOT_FM_MAGIC], 0x56E9);
    EXPECT_EQ(S().MainProfile.Values[SLOT_FM_PRESET_FIRST], 0);

    struct RadioCase
    {
        int Gain, Timeout, ExpectedGain, ExpectedTimeout;
    };
    // Timeouts from 3000 to 60000 are expected divided by 1000 (60000 gives 60, 3000 gives 3);
    // 2999 and 61000 fall back to 5. Gains 13 gives 12, 14 and 16 give 15, and 17 is kept.
    const RadioCase radio[] = {{13, 61000, 12, 5}, {14, 60000, 15, 60}, {16, 3000, 15, 3}, {17, 2999, 17, 5}};
    for (const RadioCase& r : radio) {
        EmulatorBus caseBus;
        caseBus.Install();
        Fresh();
        auto unit = caseBus.PlugDfu(MakeDfuDeviceOfCode(0x5210, 0x5210, 10, 0x100000, "Unit"));
        unit->SetKeyWords(PS_KEY_MODEL_VALUE, {static_cast<uint16_t>(r.Gain)});
        unit->SetKeyWords(PS_KEY_MODEL_VALUE_X1000, {static_cast<uint16_t>(r.Timeout)});
        ASSERT_EQ(Recognise(nullptr, {0x5210}), RECOGNITION_OK);
        EXPECT_EQ(S().MainProfile.RadioTransmitGain, r.ExpectedGain) << r.Gain;
        EXPECT_EQ(S().MainProfile.AudioChannelTimeout, r.ExpectedTimeout) << r.Timeout;
    }
}

TEST_F(DfuOtherModelTest, UnreadableFeatureWordGivesTheDefaults)
{
    auto unit = PlugOther(0x4120, 0x4120, 10, 0x100000);
    unit->MakeKeyUnreadable(PS_KEY_FEATURE_WORD);
    ASSERT_EQ(RecogniseOther(0x4120), RECOGNITION_OK);
    const DeviceProfile& p = S().MainProfile;
    const int values[] = {p.HandsfreeVox, p.IntercomVox,     p.Edr,      p.VoicePrompt, p.Plc,
                          p.BitpoolRate,  p.MicrophoneBoost, p.Sidetone, p.Hushwell,    p.AutoGainControl};
    // The defaults in the order of values above, ten of each.
    const int defaults[] = {1, 0, 0, 0, 1, 1, 1, 0, 0, 0};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(values[i], defaults[i]) << "setting " << i;
}

TEST_F(DfuOtherModelTest, WriteBackRowsFollowTheTargetAndTheSavedFirmware)
{
    struct RowCase
    {
        const char* Name;
        int Code;
        int SavedMajor, SavedMinor;
        std::vector<int> Keys; // written, in order
    };
    // For 0x4D10 the saved firmware picks the keys: below 4.0 the two setting words, 4.2 the
    // feature word, 4.3 adds the three speed dials. FM models append the FM block last.
    const RowCase cases[] = {
        {"older headset below 4.0", 0x4D10, 3, 9, {PS_KEY_SETTING_WORD_A, PS_KEY_SETTING_WORD_B}},
        {"older headset 4.2", 0x4D10, 4, 2, {PS_KEY_FEATURE_WORD}},
        {"older headset 4.3",
         0x4D10,
         4,
         3,
         {PS_KEY_FEATURE_WORD, PS_KEY_SPEED_DIAL_1, PS_KEY_SPEED_DIAL_2, PS_KEY_SPEED_DIAL_3}},
        {"older headset with FM", 0x5040, 3, 0, {PS_KEY_SETTING_WORD_A, PS_KEY_SETTING_WORD_B, PS_KEY_FM_BLOCK}},
        {"compact 1.3", 0x4D05, 1, 3, {PS_KEY_FEATURE_WORD}},
        {"compact with FM 1.4",
         0x4D15,
         1,
         4,
         {PS_KEY_FEATURE_WORD, PS_KEY_SPEED_DIAL_1, PS_KEY_SPEED_DIAL_2, PS_KEY_SPEED_DIAL_3, PS_KEY_FM_BLOCK}},
        {"0x4040", 0x4040, 1, 0, {PS_KEY_FEATURE_WORD}},
        {"0x5210", 0x5210, 1, 0, {PS_KEY_MODEL_VALUE, PS_KEY_MODEL_VALUE_X1000}},
        {"no row", 0x3030, 1, 0, {}},
    };
    for (const RowCase& c : cases) {
        EmulatorBus caseBus;
        caseBus.Install();
        Fresh();
        auto unit = caseBus.PlugDfu(MakeDfuDeviceOfCode(c.Code, c.Code, 10, 0x100000, "Unit"));
        DeviceProfile saved;
        saved.ProductCode = c.Code;
        saved.Firmware.Major = c.SavedMajor;
        saved.Firmware.Minor = c.SavedMinor;
        saved.RadioTransmitGain = 17;
        saved.AudioChannelTimeout = 30;
        saved.Values[SLOT_FM_MAGIC] = FM_MAGIC_DEFAULT; // a valid block needs no repair afterwards
        Recognise(&saved, {c.Code});
        std::vector<int> written;
        for (const DfuTraceEntry& e : unit->Trace()) {
            if (e.Operation == DfuTraceEntry::SetPS)
                written.push_back(e.Key);
        }
        EXPECT_EQ(written, c.Keys) << c.Name;
        // Gain 17 and timeout 30 written from the saved profile must come back unchanged.
        if (c.Code == 0x5210) {
            EXPECT_EQ(S().MainProfile.RadioTransmitGain, 17);
            EXPECT_EQ(S().MainProfile.AudioChannelTimeout, 30);
        }
    }
}

TEST_F(DfuOtherModelTest, CameraWithItsMarkerReadsAFourPartVersion)
{
    auto camera = PlugOther(0x3020, 0x3020, 0, 0x100000);
    camera->SetKey(PS_KEY_FIRMWARE_VERSION, {4, 3, 2, 1});
    // The marker is on a removable drive, in capitals; in the bus cases the same name on a fixed
    // drive alone gave no marker.
    shell.AddDrive(L'F', DRIVE_REMOVABLE, {L"ORBIS.BIN"});
    ASSERT_EQ(RecogniseOther(0x3020), RECOGNITION_OK);
    // The four version bytes are expected in reverse: byte 3 as major, byte 2 as minor, byte 1 as
    // type, byte 0 as build.
    EXPECT_EQ(S().MainProfile.Firmware.Major, 1);
    EXPECT_EQ(S().MainProfile.Firmware.Minor, 2);
    EXPECT_EQ(S().MainProfile.Firmware.Type, 3);
    EXPECT_EQ(S().MainProfile.Firmware.Build, 4);
}

TEST_F(DfuOtherModelTest, BootModeUnitOfASuccessorKeepsItsOwnCode)
{
    auto unit = PlugOther(0x4D30, 0x4D30, 42, 0x100000);
    unit->SetFirmwareManagementMode(true);
    unit->FailConnects(-1);
    S().TargetProduct = 0x4D10;
    // Under target 0x4D10 a management-mode 0x4D30 unit takes over the target and the profile's
    // code; UsbStatus is 0xCD30, which is 0x4D30 | 0x8000.
    ASSERT_EQ(Recognise(nullptr, {0x4D30, 0xCD30}), RECOGNITION_MANAGEMENT_MODE);
    EXPECT_EQ(S().TargetProduct, 0x4D30);
    EXPECT_EQ(S().MainProfile.ProductCode, 0x4D30);
    EXPECT_EQ(S().UsbStatus, 0xCD30);
}

TEST_F(DfuOtherModelTest, PairedInterfacesJoinTheirAddressesOrFlagAMismatch)
{
    const std::vector<int> ids = {0x5310, 0xD310};
    {
        auto first = PlugOther(0x5310, 0x5310, 10, 0x111111);
        auto second = PlugOther(0x5310, 0x5310, 10, 0x222222);
        ASSERT_EQ(Recognise(nullptr, ids), RECOGNITION_OK);
        // Two units of the same code and version have their address texts joined by " _ ", in the
        // order they were plugged.
        EXPECT_EQ(S().MainProfile.BdAddressText, CString(L"001A7D[111111] _ 001A7D[222222]"));
        EXPECT_EQ(S().UsbStatus, 0x5310);
    }
    EmulatorBus caseBus;
    caseBus.Install();
    Fresh();
    caseBus.PlugDfu(MakeDfuDeviceOfCode(0x5310, 0x5310, 10, 0x111111, "Unit"));
    caseBus.PlugDfu(MakeDfuDeviceOfCode(0x5310, 0x5310, 11, 0x222222, "Unit"));
    // The same pair with different versions is expected as management mode under the bit-15 id.
    EXPECT_EQ(Recognise(nullptr, ids), RECOGNITION_MANAGEMENT_MODE) << "versions differ";
    EXPECT_EQ(S().UsbStatus, 0xD310);
}

TEST_F(DfuOtherModelTest, AUnitListedUnderProductIdOneIsGivenItsUsbIdentity)
{
    auto unit = bus.PlugDfu(MakeDfuDeviceOfCode(0x0001, 0x0001, 10, 0x100000, "Unit"));
    for (int key : {PS_KEY_USB_IDENTITY, PS_KEY_USB_VENDOR_ID, PS_KEY_USB_PRODUCT_ID, PS_KEY_USB_DFU_PRODUCT_ID})
        unit->RemoveKey(key);
    // With its identity keys removed, the unit listed under product 1 is given vendor 0x3A8E,
    // product 0x0001 and DFU product 0x8001 (0x0001 | 0x8000). The three identity keys each get
    // the same three words, and the result is ACTIVATED rather than OK.
    ASSERT_EQ(Recognise(nullptr, {0x0001}), RECOGNITION_ACTIVATED);
    EXPECT_EQ(unit->KeyWords(PS_KEY_USB_VENDOR_ID), (std::vector<uint16_t>{0x3A8E}));
    EXPECT_EQ(unit->KeyWords(PS_KEY_USB_PRODUCT_ID), (std::vector<uint16_t>{0x0001}));
    EXPECT_EQ(unit->KeyWords(PS_KEY_USB_DFU_PRODUCT_ID), (std::vector<uint16_t>{0x8001}));
    for (int key : {PS_KEY_USB_IDENTITY, PS_KEY_USB_IDENTITY_2, PS_KEY_USB_IDENTITY_3})
        EXPECT_EQ(unit->KeyWords(key), (std::vector<uint16_t>{0x00FF, 0x0001, 0x0001})) << std::hex << key;
    EXPECT_EQ(S().DeviceRecognized, 0) << "an activated unit is recognised again later";
}

} // namespace
