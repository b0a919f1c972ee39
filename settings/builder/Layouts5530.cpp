// The layouts of product codes 0x5530, 0x5532 and 0x5550. 0x5550 shows the
// headset rows without the VOX switches (and at first without Sidetone).
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/catalogue/Settings.h"
#include "settings/builder/HeadsetRowSets.h"
#include "settings/builder/LayoutFamilies.h"

namespace {

using namespace setting;
using namespace condition;

constexpr DisableRule kWhileConcurrix = DisabledWhenSet(ConcurrixTm);

// The headset rows with HD Voice and FM Station Guide.
const RowRecipe kRowsB[] = {
    Row(AudioBoost),  Row(HandsfreeVox),   Row(IntercomVox),     Row(HdVoice),  Row(HdIntercom),
    Row(VoicePrompt), Row(FmStationGuide), Row(HighQualityA2dp), Row(Sidetone), Row(Hushwell),
};

const RowRecipe kRowsD[] = {
    Row(AudioBoost), Row(HdIntercom), Row(VoicePrompt), Row(FmStationGuide), Row(HighQualityA2dp), Row(Hushwell),
};

const RowRecipe kRowsE[] = {
    Row(AudioBoost), Row(VoicePrompt), Row(FmStationGuide), Row(HighQualityA2dp), Row(Hushwell),
};

const RowRecipe kRowsF[] = {
    Row(AudioBoost),
    Row(ConcurrixTm),
    Row(AudioSourcePriority, kWhileConcurrix),
    Row(HdVoice, kWhileConcurrix),
    Row(VoicePrompt),
    Row(FmStationGuide),
    Row(Hushwell),
};

const Layout kA = MakeLayout("0x5530 A", kHeadsetRows);
const Layout kB = MakeLayout("0x5530 B", kRowsB);
const Layout kC = MakeLayout("0x5530 C", kConcurrixHeadsetRows);
const Layout kD = MakeLayout("0x5530 D", kRowsD);
const Layout kE = MakeLayout("0x5530 E", kRowsE);
const Layout kF = MakeLayout("0x5530 F", kRowsF);

const SelectionLine kLines[] = {
    Line(Codes(0x5530), Below(1, 4), kA), Line(Codes(0x5530), Band(1, 4, 2, 0), kB),
    Line(Codes(0x5530), From(2, 0), kC),  Line(Codes(0x5532), Any(), kB),
    Line(Codes(0x5550), Below(1, 2), kD), Line(Codes(0x5550), Band(1, 2, 2, 0), kE),
    Line(Codes(0x5550), From(2, 0), kF),
};

const Layout* const kLayouts[] = {&kA, &kB, &kC, &kD, &kE, &kF};

} // namespace

const LayoutFamily kLayouts5530 = MakeFamily("0x5530", kLines, kLayouts);
