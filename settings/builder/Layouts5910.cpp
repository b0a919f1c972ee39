// The layouts of product codes 0x5910 and 0x5920: the headset rows, with FM
// Station Guide from 1.1.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/builder/HeadsetRowSets.h"
#include "settings/builder/LayoutFamilies.h"

namespace {

using namespace condition;

const Layout kA = MakeLayout("0x5910 A", kHeadsetRows);
const Layout kB = MakeLayout("0x5910 B", kHeadsetRowsWithFmGuide);

const SelectionLine kLines[] = {
    Line(Codes(0x5910, 0x5920), Below(1, 1), kA),
    Line(Codes(0x5910, 0x5920), From(1, 1), kB),
};

const Layout* const kLayouts[] = {&kA, &kB};

} // namespace

const LayoutFamily kLayouts5910 = MakeFamily("0x5910", kLines, kLayouts);
