// The 0x3110 family: headsets whose check boxes are bits of the packed words
// 0, 1 and 3. 0x3110's rows grow with its firmware; on the newest, Audio
// Boost and HD Speaker Accessory ask the device whether the accessory is
// fitted. HD Intercom gives way to Bluetooth Intercom Concurrix where both show.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/catalogue/Settings.h"
#include "settings/builder/LayoutFamilies.h"
#include "settings/builder/PackedHeadsetRows.h"

using namespace setting;

// Has external linkage so that 0x3112 can build its layout A from this same array through
// PackedHeadsetRows.h. GUEST_MODE_HEADSET_ROW_COUNT fixes the length, so adding a row here means
// raising that count, and any edit changes both families' listings. It holds 15 rows with no Unit
// Language row.
const RowRecipe kGuestModeHeadsetRows[GUEST_MODE_HEADSET_ROW_COUNT] = {
    Row(AudioBoostInWord0Bits),
    Row(VoxPhoneInWord0Bits),
    Row(VoxIntercomInWord0Bits),
    Row(HdIntercomInWord0Bits),
    Row(VoicePromptInWord0Bits),
    Row(HighQualityA2dpInWord0Bits),
    Row(SidetoneInWord0Bits),
    Row(HushwellInWord0Bits),
    Row(FmStationGuideInWord0Bits),
    Row(GuestModeInWord0Bits),
    Row(VoxSensitivityInWord1Levels5),
    Row(SmartVolumeControlInWord1),
    Row(BlendoraVolumeManagementInWord1Bits),
    Row(IntercomBlendoraSensitivityLevels5),
    Row(VoiceCommandInWord1Bits),
};

// Also shared with 0x3112, for its layout B. It holds the 15 guest-mode rows plus Bluetooth
// Intercom Concurrix after VOX Intercom, 16 in all, and its length is fixed by
// PACKED_CONCURRIX_HEADSET_ROW_COUNT. The HD Intercom rule is written inline because
// kWhileConcurrix is declared further down, inside the unnamed namespace.
const RowRecipe kPackedConcurrixHeadsetRows[PACKED_CONCURRIX_HEADSET_ROW_COUNT] = {
    Row(AudioBoostInWord0Bits),
    Row(VoxPhoneInWord0Bits),
    Row(VoxIntercomInWord0Bits),
    Row(BluetoothIntercomConcurrixInWord1Bits),
    Row(HdIntercomInWord0Bits, DisabledWhenSet(BluetoothIntercomConcurrixInWord1Bits)),
    Row(VoicePromptInWord0Bits),
    Row(HighQualityA2dpInWord0Bits),
    Row(SidetoneInWord0Bits),
    Row(HushwellInWord0Bits),
    Row(FmStationGuideInWord0Bits),
    Row(GuestModeInWord0Bits),
    Row(VoxSensitivityInWord1Levels5),
    Row(SmartVolumeControlInWord1),
    Row(BlendoraVolumeManagementInWord1Bits),
    Row(IntercomBlendoraSensitivityLevels5),
    Row(VoiceCommandInWord1Bits),
};

namespace {

using namespace condition;

// Rows C to F use this for HD Intercom, so that row greys out while the Concurrix bit of word 1 is
// set.
constexpr DisableRule kWhileConcurrix = DisabledWhenSet(BluetoothIntercomConcurrixInWord1Bits);
// The equalizer row of E and F stays disabled while the accessory bit of word 3 reads zero, so the
// equalizer is only usable with the accessory fitted.
constexpr DisableRule kWithoutAccessory = DisabledWhenZero(HdSpeakerAccessoryInWord3Bits);

// B led by the Unit Language.
const RowRecipe kRowsC[] = {
    Row(UnitLanguageInWord3),
    Row(AudioBoostInWord0Bits),
    Row(VoxPhoneInWord0Bits),
    Row(VoxIntercomInWord0Bits),
    Row(BluetoothIntercomConcurrixInWord1Bits),
    Row(HdIntercomInWord0Bits, kWhileConcurrix),
    Row(VoicePromptInWord0Bits),
    Row(HighQualityA2dpInWord0Bits),
    Row(SidetoneInWord0Bits),
    Row(HushwellInWord0Bits),
    Row(FmStationGuideInWord0Bits),
    Row(GuestModeInWord0Bits),
    Row(VoxSensitivityInWord1Levels5),
    Row(SmartVolumeControlInWord1),
    Row(BlendoraVolumeManagementInWord1Bits),
    Row(IntercomBlendoraSensitivityLevels5),
    Row(VoiceCommandInWord1Bits),
};

// C without Guest Mode.
const RowRecipe kRowsD[] = {
    Row(UnitLanguageInWord3),
    Row(AudioBoostInWord0Bits),
    Row(VoxPhoneInWord0Bits),
    Row(VoxIntercomInWord0Bits),
    Row(BluetoothIntercomConcurrixInWord1Bits),
    Row(HdIntercomInWord0Bits, kWhileConcurrix),
    Row(VoicePromptInWord0Bits),
    Row(HighQualityA2dpInWord0Bits),
    Row(SidetoneInWord0Bits),
    Row(HushwellInWord0Bits),
    Row(FmStationGuideInWord0Bits),
    Row(VoxSensitivityInWord1Levels5),
    Row(SmartVolumeControlInWord1),
    Row(BlendoraVolumeManagementInWord1Bits),
    Row(IntercomBlendoraSensitivityLevels5),
    Row(VoiceCommandInWord1Bits),
};

// D's rows without Guest Mode, with Audio Boost moved from second place to the end, followed by
// the accessory and equalizer rows, 18 rows in all. Building this layout queries the device. When
// the device answers 0, the two probe rules reduce to F's plain rules.
const RowRecipe kRowsE[] = {
    Row(UnitLanguageInWord3),
    Row(VoxPhoneInWord0Bits),
    Row(VoxIntercomInWord0Bits),
    Row(BluetoothIntercomConcurrixInWord1Bits),
    Row(HdIntercomInWord0Bits, kWhileConcurrix),
    Row(VoicePromptInWord0Bits),
    Row(HighQualityA2dpInWord0Bits),
    Row(SidetoneInWord0Bits),
    Row(HushwellInWord0Bits),
    Row(FmStationGuideInWord0Bits),
    Row(VoxSensitivityInWord1Levels5),
    Row(SmartVolumeControlInWord1),
    Row(BlendoraVolumeManagementInWord1Bits),
    Row(IntercomBlendoraSensitivityLevels5),
    Row(VoiceCommandInWord1Bits),
    Row(AudioBoostInWord0Bits, DisabledByStateProbeOrWhenSet(HdSpeakerAccessoryInWord3Bits)),
    Row(HdSpeakerAccessoryInWord3Bits, DisabledByStateProbeTwice()),
    Row(AudioEqualizerBits11To13, kWithoutAccessory),
};

// E without the probe: as E comes out when the device answers 0.
const RowRecipe kRowsF[] = {
    Row(UnitLanguageInWord3),
    Row(VoxPhoneInWord0Bits),
    Row(VoxIntercomInWord0Bits),
    Row(BluetoothIntercomConcurrixInWord1Bits),
    Row(HdIntercomInWord0Bits, kWhileConcurrix),
    Row(VoicePromptInWord0Bits),
    Row(HighQualityA2dpInWord0Bits),
    Row(SidetoneInWord0Bits),
    Row(HushwellInWord0Bits),
    Row(FmStationGuideInWord0Bits),
    Row(VoxSensitivityInWord1Levels5),
    Row(SmartVolumeControlInWord1),
    Row(BlendoraVolumeManagementInWord1Bits),
    Row(IntercomBlendoraSensitivityLevels5),
    Row(VoiceCommandInWord1Bits),
    Row(AudioBoostInWord0Bits, DisabledWhenSet(HdSpeakerAccessoryInWord3Bits)),
    Row(HdSpeakerAccessoryInWord3Bits),
    Row(AudioEqualizerBits11To13, kWithoutAccessory),
};

// The name string is what the listing prints after "layout". 0x3112 wraps the same two shared
// arrays in layouts of its own named "0x3112 A" and "0x3112 B".
const Layout kA = MakeLayout("0x3110 A", kGuestModeHeadsetRows);
const Layout kB = MakeLayout("0x3110 B", kPackedConcurrixHeadsetRows);
const Layout kC = MakeLayout("0x3110 C", kRowsC);
const Layout kD = MakeLayout("0x3110 D", kRowsD);
const Layout kE = MakeLayout("0x3110 E", kRowsE);
const Layout kF = MakeLayout("0x3110 F", kRowsF);

// 0x3110's firmware bands are written edge to edge: each Band ends where the next begins, so
// moving one bound means moving its neighbour too. For example, firmware 2.5 falls in Band(2, 1,
// 3, 0) and builds C. 0x3146 and 0x3140 ignore firmware, and 0x3146 gets F, so it never queries
// the device.
const SelectionLine kLines[] = {
    Line(Codes(0x3110), Below(1, 1), kA),
    Line(Codes(0x3110), Band(1, 1, 2, 1), kB),
    Line(Codes(0x3110), Band(2, 1, 3, 0), kC),
    Line(Codes(0x3110), Band(3, 0, 3, 1), kD),
    Line(Codes(0x3110), From(3, 1), kE),
    Line(Codes(0x3146), Any(), kF),
    Line(Codes(0x3140), Any(), kD),
};

// Each layout named by a line above appears here once, in letter order.
const Layout* const kLayouts[] = {&kA, &kB, &kC, &kD, &kE, &kF};

} // namespace

// Tenth entry of kFamilies in LayoutRegistry.cpp. Because a code may sit on one family's lines
// only, 0x3110, 0x3146 and 0x3140 must not appear in another family's lines.
const LayoutFamily kLayouts3110 = MakeFamily("0x3110", kLines, kLayouts);
