// The layouts of product codes 0x5622, 0x5624, 0x5524, 0x5536 and 0x5522.
// 0x5622 and 0x5624 lead with Smart Volume Control and part at 2.0, where
// 0x5624 shows the Concurrix-dependent rows without the Concurrix row itself;
// the other three are short lists without the VOX switches.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/catalogue/Settings.h"
#include "settings/builder/LayoutFamilies.h"

namespace {

using namespace setting;
using namespace condition;

constexpr DisableRule kWhileConcurrix = DisabledWhenSet(ConcurrixTm);

const RowRecipe kRowsA[] = {
    Row(AudioBoost),      Row(SmartVolumeControlInWord16),
    Row(HandsfreeVox),    Row(IntercomVox),
    Row(HdIntercom),      Row(VoicePrompt),
    Row(HighQualityA2dp), Row(Hushwell),
};

const RowRecipe kRowsB[] = {
    Row(AudioBoost), Row(SmartVolumeControlInWord16),  Row(HandsfreeVox), Row(IntercomVox),
    Row(HdIntercom), Row(VoxSensitivityLowMediumHigh), Row(VoicePrompt),  Row(HighQualityA2dp),
    Row(Hushwell),
};

const RowRecipe kRowsC[] = {
    Row(AudioBoost),
    Row(SmartVolumeControlInWord16),
    Row(HandsfreeVox),
    Row(IntercomVox),
    Row(ConcurrixTm),
    Row(AudioSourcePriority, kWhileConcurrix),
    Row(HdVoice, kWhileConcurrix),
    Row(HdIntercom, kWhileConcurrix),
    Row(VoxSensitivityLowMediumHigh),
    Row(VoicePrompt),
    Row(FmStationGuide),
    Row(Hushwell),
};

// C without Concurrix and FM Station Guide. The three dependent rows keep
// their rule: the builder reads Concurrix's stored value from the working
// copy though no row shows it, so they are disabled while it is set.
const RowRecipe kRowsD[] = {
    Row(AudioBoost),
    Row(SmartVolumeControlInWord16),
    Row(HandsfreeVox),
    Row(IntercomVox),
    Row(AudioSourcePriority, kWhileConcurrix),
    Row(HdVoice, kWhileConcurrix),
    Row(HdIntercom, kWhileConcurrix),
    Row(VoxSensitivityLowMediumHigh),
    Row(VoicePrompt),
    Row(Hushwell),
};

const RowRecipe kRowsE[] = {
    Row(AudioBoost),
    Row(VoicePrompt),
    Row(HighQualityA2dp),
    Row(Hushwell),
};

const RowRecipe kRowsF[] = {
    Row(AudioBoost), Row(VoicePrompt), Row(FmStationGuide), Row(HighQualityA2dp), Row(Hushwell),
};

const RowRecipe kRowsG[] = {
    Row(AudioBoost),
    Row(ConcurrixTm),
    Row(AudioSourcePriority, kWhileConcurrix),
    Row(HdVoice, kWhileConcurrix),
    Row(VoicePrompt),
    Row(FmStationGuide),
    Row(Hushwell),
};

const Layout kA = MakeLayout("0x5622 A", kRowsA);
const Layout kB = MakeLayout("0x5622 B", kRowsB);
const Layout kC = MakeLayout("0x5622 C", kRowsC);
const Layout kD = MakeLayout("0x5622 D", kRowsD);
const Layout kE = MakeLayout("0x5622 E", kRowsE);
const Layout kF = MakeLayout("0x5622 F", kRowsF);
const Layout kG = MakeLayout("0x5622 G", kRowsG);

const SelectionLine kLines[] = {
    Line(Codes(0x5622, 0x5624), Below(1, 1), kA),
    Line(Codes(0x5622, 0x5624), Band(1, 1, 2, 0), kB),
    Line(Codes(0x5622), From(2, 0), kC),
    Line(Codes(0x5624), From(2, 0), kD),
    Line(Codes(0x5524), Below(1, 1), kE),
    Line(Codes(0x5524), Band(1, 1, 2, 0), kF),
    Line(Codes(0x5524), From(2, 0), kG),
    Line(Codes(0x5536), Any(), kF),
    Line(Codes(0x5522), Any(), kF),
};

const Layout* const kLayouts[] = {&kA, &kB, &kC, &kD, &kE, &kF, &kG};

} // namespace

const LayoutFamily kLayouts5622 = MakeFamily("0x5622", kLines, kLayouts);
