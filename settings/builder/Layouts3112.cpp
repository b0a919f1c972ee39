// The 0x3112 family: packed-word headsets whose two oldest lists are those of
// 0x3110. Guest Mode goes at firmware 3.0; from 3.1 0x3112 moves Audio Boost
// beside the HD Speaker Accessory, which it and the equalizer follow.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/catalogue/Settings.h"
#include "settings/builder/LayoutFamilies.h"
#include "settings/builder/PackedHeadsetRows.h"

namespace {

using namespace setting;
using namespace condition;

constexpr DisableRule kWhileConcurrix = DisabledWhenSet(BluetoothIntercomConcurrixInWord1Bits);

// B without Guest Mode.
const RowRecipe kRowsC[] = {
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

const RowRecipe kRowsD[] = {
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
    Row(AudioEqualizerBits11To13, DisabledWhenZero(HdSpeakerAccessoryInWord3Bits)),
};

const Layout kA = MakeLayout("0x3112 A", kGuestModeHeadsetRows);
const Layout kB = MakeLayout("0x3112 B", kPackedConcurrixHeadsetRows);
const Layout kC = MakeLayout("0x3112 C", kRowsC);
const Layout kD = MakeLayout("0x3112 D", kRowsD);

const SelectionLine kLines[] = {
    Line(Codes(0x3112), Below(1, 1), kA),      Line(Codes(0x3112), Band(1, 1, 3, 0), kB),
    Line(Codes(0x3112), Band(3, 0, 3, 1), kC), Line(Codes(0x3112), From(3, 1), kD),
    Line(Codes(0x3114), Below(1, 1), kA),      Line(Codes(0x3114), Band(1, 1, 3, 0), kB),
    Line(Codes(0x3114), From(3, 0), kC),       Line(Codes(0x3127), Any(), kB),
};

const Layout* const kLayouts[] = {&kA, &kB, &kC, &kD};

} // namespace

const LayoutFamily kLayouts3112 = MakeFamily("0x3112", kLines, kLayouts);
