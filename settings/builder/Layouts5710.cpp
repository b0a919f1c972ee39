// The layouts of product codes 0x5710 and 0x5623. The oldest 0x5623 shows the
// list of the older 0x5710; its VOX Sensitivity has three levels.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/catalogue/Settings.h"
#include "settings/builder/HeadsetRowSets.h"
#include "settings/builder/LayoutFamilies.h"

namespace {

using namespace setting;
using namespace condition;

constexpr DisableRule kWhileConcurrix = DisabledWhenSet(ConcurrixTm);

const RowRecipe kRowsC[] = {
    Row(AudioBoost),  Row(HandsfreeVox),    Row(IntercomVox), Row(HdIntercom), Row(VoxSensitivityLowMediumHigh),
    Row(VoicePrompt), Row(HighQualityA2dp), Row(Sidetone),    Row(Hushwell),
};

const RowRecipe kRowsD[] = {
    Row(AudioBoost),
    Row(HandsfreeVox),
    Row(IntercomVox),
    Row(ConcurrixTm),
    Row(AudioSourcePriority, kWhileConcurrix),
    Row(HdVoice, kWhileConcurrix),
    Row(HdIntercom, kWhileConcurrix),
    Row(VoxSensitivityLowMediumHigh),
    Row(VoicePrompt),
    Row(Sidetone),
    Row(Hushwell),
};

const Layout kA = MakeLayout("0x5710 A", kHeadsetRows);
const Layout kB = MakeLayout("0x5710 B", kHeadsetRowsWithFmGuide);
const Layout kC = MakeLayout("0x5710 C", kRowsC);
const Layout kD = MakeLayout("0x5710 D", kRowsD);

const SelectionLine kLines[] = {
    Line(Codes(0x5710), Below(1, 2), kA), Line(Codes(0x5710), From(1, 2), kB),
    Line(Codes(0x5623), Below(1, 1), kA), Line(Codes(0x5623), Band(1, 1, 2, 0), kC),
    Line(Codes(0x5623), From(2, 0), kD),
};

const Layout* const kLayouts[] = {&kA, &kB, &kC, &kD};

} // namespace

const LayoutFamily kLayouts5710 = MakeFamily("0x5710", kLines, kLayouts);
