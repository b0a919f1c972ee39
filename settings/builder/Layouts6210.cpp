// The layouts of product codes 0x6210 and 0x6400: headset rows without
// Sidetone, the Concurrix generation from 2.0 on 0x6210 and always on 0x6400,
// which adds a three-level VOX Sensitivity.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/catalogue/Settings.h"
#include "settings/builder/LayoutFamilies.h"

namespace {

using namespace setting;
using namespace condition;

constexpr DisableRule kWhileConcurrix = DisabledWhenSet(ConcurrixTm);

const RowRecipe kRowsA[] = {
    Row(AudioBoost),  Row(HandsfreeVox),   Row(IntercomVox),     Row(HdIntercom),
    Row(VoicePrompt), Row(FmStationGuide), Row(HighQualityA2dp), Row(Hushwell),
};

const RowRecipe kRowsB[] = {
    Row(AudioBoost),
    Row(HandsfreeVox),
    Row(IntercomVox),
    Row(ConcurrixTm),
    Row(AudioSourcePriority, kWhileConcurrix),
    Row(HdVoice, kWhileConcurrix),
    Row(HdIntercom, kWhileConcurrix),
    Row(VoicePrompt),
    Row(FmStationGuide),
    Row(Hushwell),
};

const RowRecipe kRowsC[] = {
    Row(AudioBoost),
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

const Layout kA = MakeLayout("0x6210 A", kRowsA);
const Layout kB = MakeLayout("0x6210 B", kRowsB);
const Layout kC = MakeLayout("0x6210 C", kRowsC);

const SelectionLine kLines[] = {
    Line(Codes(0x6210), Below(2, 0), kA),
    Line(Codes(0x6210), From(2, 0), kB),
    Line(Codes(0x6400), Any(), kC),
};

const Layout* const kLayouts[] = {&kA, &kB, &kC};

} // namespace

const LayoutFamily kLayouts6210 = MakeFamily("0x6210", kLines, kLayouts);
