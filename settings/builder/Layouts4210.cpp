// The 0x4210 family: 0x4210, whose rows grow with its firmware and on the
// newest firmware follow a live probe, and its relatives with one layout each.
// Every setting lives in the basic words 0 to 4.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/catalogue/Settings.h"
#include "settings/builder/LayoutFamilies.h"

namespace {

using namespace setting;
using namespace condition;

// This rule has the opposite sense to the kWhileConcurrix rules of the packed-word files: a row
// carrying it is disabled while Concurrix in word 2 reads zero. Every layout here attaches it to
// Intercom Blendora Sensitivity and to Navigation App Support or Blendora Volume Management.
constexpr DisableRule kWithoutConcurrix = DisabledWhenZero(ConcurrixTmInWord2);

// Four rows, built for 0x4210 below firmware 1.1.
const RowRecipe kRowsA[] = {
    Row(VoxPhoneInWord2),
    Row(SidetoneInWord2),
    Row(ConcurrixTmInWord2),
    Row(IntercomBlendoraSensitivityLevels10, kWithoutConcurrix),
};

// A plus Motion Sensor Sensitivity and Navigation App Support, for 0x4210 from 1.1 to 1.2.
const RowRecipe kRowsB[] = {
    Row(VoxPhoneInWord2),
    Row(SidetoneInWord2),
    Row(MotionSensorSensitivity),
    Row(ConcurrixTmInWord2),
    Row(IntercomBlendoraSensitivityLevels10, kWithoutConcurrix),
    Row(NavigationAppSupportInWord2, kWithoutConcurrix),
};

// Puts Concurrix first and adds Audio Boost, HD Intercom, Eight Way Intercom, Voice Prompt and
// Hushwell, 11 rows, for 0x4210 from 1.2 to 1.5.
const RowRecipe kRowsC[] = {
    Row(ConcurrixTmInWord2),
    Row(IntercomBlendoraSensitivityLevels10, kWithoutConcurrix),
    Row(NavigationAppSupportInWord2, kWithoutConcurrix),
    Row(AudioBoostInWord2),
    Row(MotionSensorSensitivity),
    Row(VoxPhoneInWord2),
    Row(HdIntercomInWord2),
    Row(EightWayIntercomInWord2),
    Row(VoicePromptInWord2),
    Row(SidetoneInWord2),
    Row(HushwellInWord2),
};

// C plus Smart Volume Control and FM Station Guide, 13 rows. It is reached from 1.5 either through
// the FourPartBelow line or through a state probe answering 1.
const RowRecipe kRowsD[] = {
    Row(ConcurrixTmInWord2),
    Row(IntercomBlendoraSensitivityLevels10, kWithoutConcurrix),
    Row(NavigationAppSupportInWord2, kWithoutConcurrix),
    Row(AudioBoostInWord2),
    Row(SmartVolumeControlInWord2),
    Row(MotionSensorSensitivity),
    Row(VoxPhoneInWord2),
    Row(HdIntercomInWord2),
    Row(EightWayIntercomInWord2),
    Row(VoicePromptInWord2),
    Row(FmStationGuideInWord2),
    Row(SidetoneInWord2),
    Row(HushwellInWord2),
};

// Audio Boost and HD Speaker Accessory ask the device whether the accessory
// is fitted; Audio Equalizer follows the accessory bit.
const RowRecipe kRowsE[] = {
    Row(ConcurrixTmInWord2),
    Row(IntercomBlendoraSensitivityLevels10, kWithoutConcurrix),
    Row(NavigationAppSupportInWord2, kWithoutConcurrix),
    Row(SmartVolumeControlInWord2),
    Row(MotionSensorSensitivity),
    Row(VoxPhoneInWord2),
    Row(HdIntercomInWord2),
    Row(EightWayIntercomInWord2),
    Row(VoicePromptInWord2),
    Row(FmStationGuideInWord2),
    Row(SidetoneInWord2),
    Row(HushwellInWord2),
    Row(AudioBoostInWord2, DisabledByStateProbeOrWhenSet(HdSpeakerAccessoryInWord4)),
    Row(HdSpeakerAccessoryInWord4, DisabledByStateProbeTwice()),
    Row(AudioEqualizerInWord4, DisabledWhenZero(HdSpeakerAccessoryInWord4)),
};

// Drops Motion Sensor and Navigation App Support, adds Blendora Volume Management and Voice
// Command. Six codes share it: 0x4310, 0x4350, 0x4330, 0x4510, 0x4530 and 0x2030.
const RowRecipe kRowsF[] = {
    Row(ConcurrixTmInWord2),
    Row(IntercomBlendoraSensitivityLevels10, kWithoutConcurrix),
    Row(BlendoraVolumeManagementInWord2, kWithoutConcurrix),
    Row(AudioBoostInWord2),
    Row(SmartVolumeControlInWord2),
    Row(VoxPhoneInWord2),
    Row(HdIntercomInWord2),
    Row(EightWayIntercomInWord2),
    Row(VoicePromptInWord2),
    Row(FmStationGuideInWord2),
    Row(SidetoneInWord2),
    Row(HushwellInWord2),
    Row(VoiceCommandInWord2),
};

// F and the white LED, which shares the accessory bit of word 4.
const RowRecipe kRowsG[] = {
    Row(ConcurrixTmInWord2),
    Row(IntercomBlendoraSensitivityLevels10, kWithoutConcurrix),
    Row(BlendoraVolumeManagementInWord2, kWithoutConcurrix),
    Row(AudioBoostInWord2),
    Row(SmartVolumeControlInWord2),
    Row(VoxPhoneInWord2),
    Row(HdIntercomInWord2),
    Row(EightWayIntercomInWord2),
    Row(VoicePromptInWord2),
    Row(FmStationGuideInWord2),
    Row(SidetoneInWord2),
    Row(HushwellInWord2),
    Row(VoiceCommandInWord2),
    Row(WhiteLedAlwaysOnInWord4),
};

// F without VOX Phone.
const RowRecipe kRowsH[] = {
    Row(ConcurrixTmInWord2),
    Row(IntercomBlendoraSensitivityLevels10, kWithoutConcurrix),
    Row(BlendoraVolumeManagementInWord2, kWithoutConcurrix),
    Row(AudioBoostInWord2),
    Row(SmartVolumeControlInWord2),
    Row(HdIntercomInWord2),
    Row(EightWayIntercomInWord2),
    Row(VoicePromptInWord2),
    Row(FmStationGuideInWord2),
    Row(SidetoneInWord2),
    Row(HushwellInWord2),
    Row(VoiceCommandInWord2),
};

const Layout kA = MakeLayout("0x4210 A", kRowsA);
const Layout kB = MakeLayout("0x4210 B", kRowsB);
const Layout kC = MakeLayout("0x4210 C", kRowsC);
const Layout kD = MakeLayout("0x4210 D", kRowsD);
const Layout kE = MakeLayout("0x4210 E", kRowsE);
const Layout kF = MakeLayout("0x4210 F", kRowsF);
// Only 0x4610 builds G.
const Layout kG = MakeLayout("0x4210 G", kRowsG);
// 0x4410 and 0x4430 build H.
const Layout kH = MakeLayout("0x4210 H", kRowsH);

// Below 1.5, 0x4210 is settled by the first three firmware lines. From 1.5 it tries in turn the
// From line narrowed by FourPartBelow, then the device's state, and a state of 1 gives D. The
// Any() line catches whatever is left and gives E. Keep the ProbeStateIs line above the Any()
// line, since that order is what lets state 1 reach D.
const SelectionLine kLines[] = {
    Line(Codes(0x4210), Below(1, 1), kA),
    Line(Codes(0x4210), Band(1, 1, 1, 2), kB),
    Line(Codes(0x4210), Band(1, 2, 1, 5), kC),
    Line(Codes(0x4210), From(1, 5), kD, FourPartBelow(2, 0, 2, 3)),
    Line(Codes(0x4210), ProbeStateIs(1), kD),
    Line(Codes(0x4210), Any(), kE),
    Line(Codes(0x4310, 0x4350, 0x4330), Any(), kF),
    Line(Codes(0x4510), Any(), kF),
    Line(Codes(0x4530), Any(), kF),
    Line(Codes(0x2030), Any(), kF),
    Line(Codes(0x4610), Any(), kG),
    Line(Codes(0x4410, 0x4430), Any(), kH),
};

// Each of the eight layouts named by a line appears here once.
const Layout* const kLayouts[] = {&kA, &kB, &kC, &kD, &kE, &kF, &kG, &kH};

} // namespace

// First entry of kFamilies in LayoutRegistry.cpp, so its codes, including 0x2030, are dispatched
// before every other family's.
const LayoutFamily kLayouts4210 = MakeFamily("0x4210", kLines, kLayouts);
