// The 0x3132 family: headsets whose settings are bits of the packed words 0,
// 1 and 3. 0x3310, 0x3320 and 0x3330 add Advanced features and list the unit
// languages without Russian; 0x3310 and 0x3330 also have the HD Speaker
// Accessory, which the equalizer follows.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/catalogue/Settings.h"
#include "settings/builder/LayoutFamilies.h"
#include "settings/builder/PackedHeadsetRows.h"

using namespace setting;

const RowRecipe kPackedHeadsetRows[PACKED_HEADSET_ROW_COUNT] = {
    Row(UnitLanguageInWord3),
    Row(AudioEqualizerInWord3),
    Row(VoxPhoneInWord0Bits),
    Row(VoxIntercomInWord0Bits),
    Row(BluetoothIntercomConcurrixInWord1Bits),
    Row(HdIntercomInWord0Bits),
    Row(HdVoiceInWord3Bits),
    Row(VoicePromptInWord0Bits),
    Row(SidetoneInWord0Bits),
    Row(HushwellInWord0Bits),
    Row(FmStationGuideInWord0Bits),
    Row(VoxSensitivityInWord1Levels5),
    Row(SmartVolumeControlInWord1),
    Row(BlendoraVolumeManagementInWord1Bits),
    Row(IntercomBlendoraSensitivityLevels5),
};

namespace {

using namespace condition;

const RowRecipe kRowsB[] = {
    Row(UnitLanguageInWord3WithoutRussian),
    Row(AudioEqualizerInWord3),
    Row(VoxPhoneInWord0Bits),
    Row(VoxIntercomInWord0Bits),
    Row(BluetoothIntercomConcurrixInWord1Bits),
    Row(HdIntercomInWord0Bits),
    Row(HdVoiceInWord3Bits),
    Row(VoicePromptInWord0Bits),
    Row(SidetoneInWord0Bits),
    Row(HushwellInWord0Bits),
    Row(FmStationGuideInWord0Bits),
    Row(VoxSensitivityInWord1Levels5),
    Row(SmartVolumeControlInWord1),
    Row(BlendoraVolumeManagementInWord1Bits),
    Row(IntercomBlendoraSensitivityLevels5),
    Row(AdvancedFeaturesInWord1Bits),
};

const RowRecipe kRowsC[] = {
    Row(UnitLanguageInWord3WithoutRussian),
    Row(HdSpeakerAccessoryInWord1Bits),
    Row(AudioEqualizerInWord3, DisabledWhenZero(HdSpeakerAccessoryInWord1Bits)),
    Row(VoxPhoneInWord0Bits),
    Row(VoxIntercomInWord0Bits),
    Row(BluetoothIntercomConcurrixInWord1Bits),
    Row(HdIntercomInWord0Bits),
    Row(HdVoiceInWord3Bits),
    Row(VoicePromptInWord0Bits),
    Row(SidetoneInWord0Bits),
    Row(HushwellInWord0Bits),
    Row(FmStationGuideInWord0Bits),
    Row(VoxSensitivityInWord1Levels5),
    Row(SmartVolumeControlInWord1),
    Row(BlendoraVolumeManagementInWord1Bits),
    Row(IntercomBlendoraSensitivityLevels5),
    Row(AdvancedFeaturesInWord1Bits),
};

const Layout kA = MakeLayout("0x3132 A", kPackedHeadsetRows);
const Layout kB = MakeLayout("0x3132 B", kRowsB);
const Layout kC = MakeLayout("0x3132 C", kRowsC);

const SelectionLine kLines[] = {
    Line(Codes(0x3134, 0x3132), Any(), kA), Line(Codes(0x3156), Any(), kA), Line(Codes(0x3148, 0x3154), Any(), kA),
    Line(Codes(0x3320), Any(), kB),         Line(Codes(0x3310), Any(), kC), Line(Codes(0x3330), Any(), kC),
};

const Layout* const kLayouts[] = {&kA, &kB, &kC};

} // namespace

const LayoutFamily kLayouts3132 = MakeFamily("0x3132", kLines, kLayouts);
