// The 0x3116 family: packed-word headsets. 0x3116 loses Guest Mode from
// firmware 2.0; 0x3142 stores Blendora Volume Management as an off bit.
// 0x3130, which sits beside them, builds no rows (see the rowless codes).
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/catalogue/Settings.h"
#include "settings/builder/LayoutFamilies.h"

namespace {

using namespace setting;
using namespace condition;

// Only A and B use this. C has no Concurrix row, so its HD Intercom row carries no rule.
constexpr DisableRule kWhileConcurrix = DisabledWhenSet(BluetoothIntercomConcurrixInWord1Bits);

// The 17-row list, which 0x3116 builds below firmware 2.0.
const RowRecipe kRowsA[] = {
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

// A without Guest Mode.
const RowRecipe kRowsB[] = {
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

// 0x3118's ten rows: no Concurrix, HQ A2DP, Sidetone, Guest Mode, Smart Volume Control or Voice
// Command.
const RowRecipe kRowsC[] = {
    Row(UnitLanguageInWord3),
    Row(AudioBoostInWord0Bits),
    Row(VoxPhoneInWord0Bits),
    Row(HdIntercomInWord0Bits),
    Row(VoicePromptInWord0Bits),
    Row(HushwellInWord0Bits),
    Row(FmStationGuideInWord0Bits),
    Row(VoxSensitivityInWord1Levels5),
    Row(BlendoraVolumeManagementInWord1Bits),
    Row(IntercomBlendoraSensitivityLevels5),
};

// 0x3142's five rows, which store Blendora Volume Management as an off bit and add Microphone
// Sensitivity.
const RowRecipe kRowsD[] = {
    Row(UnitLanguageInWord3),          Row(SidetoneInWord0Bits),
    Row(FmStationGuideInWord0Bits),    Row(BlendoraVolumeManagementOffInWord1Bits),
    Row(MicrophoneSensitivityLevels5),
};

const Layout kA = MakeLayout("0x3116 A", kRowsA);
const Layout kB = MakeLayout("0x3116 B", kRowsB);
const Layout kC = MakeLayout("0x3116 C", kRowsC);
const Layout kD = MakeLayout("0x3116 D", kRowsD);

// Below(2, 0) and From(2, 0) split 0x3116 at one bound with no gap, so a version change must move
// both. 0x3130 has no line here because it is in kRowless, and the registry keeps each code in one
// place.
const SelectionLine kLines[] = {
    Line(Codes(0x3116), Below(2, 0), kA),
    Line(Codes(0x3116), From(2, 0), kB),
    Line(Codes(0x3118), Any(), kC),
    Line(Codes(0x3142), Any(), kD),
};

const Layout* const kLayouts[] = {&kA, &kB, &kC, &kD};

} // namespace

// Fifteenth entry of kFamilies in LayoutRegistry.cpp.
const LayoutFamily kLayouts3116 = MakeFamily("0x3116", kLines, kLayouts);
