// The layouts of product codes 0x5520, 0x5526, 0x5534, 0x5720, 0x6112 and
// 0x6114: the headset rows with VOX Sensitivity, growing with the firmware by
// HD Intercom, FM Station Guide and the Concurrix block.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/catalogue/Settings.h"
#include "settings/builder/LayoutFamilies.h"

namespace {

using namespace setting;
using namespace condition;

constexpr DisableRule kWhileConcurrix = DisabledWhenSet(ConcurrixTm);

const RowRecipe kRowsA[] = {
    Row(AudioBoost),  Row(HandsfreeVox),    Row(IntercomVox), Row(VoxSensitivityLevels5),
    Row(VoicePrompt), Row(HighQualityA2dp), Row(Sidetone),    Row(Hushwell),
};

const RowRecipe kRowsB[] = {
    Row(AudioBoost),  Row(HandsfreeVox),    Row(IntercomVox), Row(HdIntercom), Row(VoxSensitivityLevels5),
    Row(VoicePrompt), Row(HighQualityA2dp), Row(Sidetone),    Row(Hushwell),
};

const RowRecipe kRowsC[] = {
    Row(AudioBoost),  Row(HandsfreeVox),   Row(IntercomVox),     Row(HdIntercom), Row(VoxSensitivityLevels5),
    Row(VoicePrompt), Row(FmStationGuide), Row(HighQualityA2dp), Row(Sidetone),   Row(Hushwell),
};

const RowRecipe kRowsD[] = {
    Row(AudioBoost),
    Row(HandsfreeVox),
    Row(IntercomVox),
    Row(ConcurrixTm),
    Row(AudioSourcePriority, kWhileConcurrix),
    Row(HdVoice, kWhileConcurrix),
    Row(HdIntercom, kWhileConcurrix),
    Row(VoxSensitivityLevels5),
    Row(VoicePrompt),
    Row(FmStationGuide),
    Row(Sidetone),
    Row(Hushwell),
};

// A with FM Station Guide in place of High Quality A2DP.
const RowRecipe kRowsE[] = {
    Row(AudioBoost),  Row(HandsfreeVox),   Row(IntercomVox), Row(VoxSensitivityLevels5),
    Row(VoicePrompt), Row(FmStationGuide), Row(Sidetone),    Row(Hushwell),
};

// D with Audio Equalizer in place of Audio Boost and Headset Language in
// place of VOX Sensitivity.
const RowRecipe kRowsF[] = {
    Row(AudioEqualizerInWord1),
    Row(HandsfreeVox),
    Row(IntercomVox),
    Row(ConcurrixTm),
    Row(AudioSourcePriority, kWhileConcurrix),
    Row(HdVoice, kWhileConcurrix),
    Row(HdIntercom, kWhileConcurrix),
    Row(HeadsetLanguageInWord1),
    Row(VoicePrompt),
    Row(FmStationGuide),
    Row(Sidetone),
    Row(Hushwell),
};

const Layout kA = MakeLayout("0x5520 A", kRowsA);
const Layout kB = MakeLayout("0x5520 B", kRowsB);
const Layout kC = MakeLayout("0x5520 C", kRowsC);
const Layout kD = MakeLayout("0x5520 D", kRowsD);
const Layout kE = MakeLayout("0x5520 E", kRowsE);
const Layout kF = MakeLayout("0x5520 F", kRowsF);

const SelectionLine kLines[] = {
    Line(Codes(0x5520), Below(1, 1), kA),
    Line(Codes(0x5520), Band(1, 1, 1, 3), kB),
    Line(Codes(0x5520), Band(1, 3, 2, 0), kC),
    Line(Codes(0x5520), From(2, 0), kD),
    Line(Codes(0x6112), Any(), kD),
    Line(Codes(0x6114), Any(), kE),
    Line(Codes(0x5534), Any(), kF),
    Line(Codes(0x5526), Below(2, 0), kC),
    Line(Codes(0x5526), From(2, 0), kD),
    Line(Codes(0x5720), Any(), kC),
};

const Layout* const kLayouts[] = {&kA, &kB, &kC, &kD, &kE, &kF};

} // namespace

const LayoutFamily kLayouts5520 = MakeFamily("0x5520", kLines, kLayouts);
