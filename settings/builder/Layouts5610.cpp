// The layouts of product codes 0x5610, 0x5611, 0x5612, 0x5620 and 0x5621: the
// headset rows without VOX Sensitivity, with HD Intercom from 1.1 and the
// Concurrix generation from 2.0.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/catalogue/Settings.h"
#include "settings/builder/HeadsetRowSets.h"
#include "settings/builder/LayoutFamilies.h"

namespace {

using namespace setting;
using namespace condition;

const RowRecipe kRowsA[] = {
    Row(AudioBoost),      Row(HandsfreeVox), Row(IntercomVox), Row(VoicePrompt),
    Row(HighQualityA2dp), Row(Sidetone),     Row(Hushwell),
};

const Layout kA = MakeLayout("0x5610 A", kRowsA);
const Layout kB = MakeLayout("0x5610 B", kHeadsetRows);
const Layout kC = MakeLayout("0x5610 C", kConcurrixHeadsetRows);

const SelectionLine kLines[] = {
    Line(Codes(0x5610, 0x5611, 0x5612, 0x5620, 0x5621), Below(1, 1), kA),
    Line(Codes(0x5610, 0x5611, 0x5612, 0x5620, 0x5621), Band(1, 1, 2, 0), kB),
    Line(Codes(0x5610, 0x5611, 0x5612, 0x5620, 0x5621), From(2, 0), kC),
};

const Layout* const kLayouts[] = {&kA, &kB, &kC};

} // namespace

const LayoutFamily kLayouts5610 = MakeFamily("0x5610", kLines, kLayouts);
