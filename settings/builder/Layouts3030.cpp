// The 0x3030 family: three check boxes on every model; 0x3032 and 0x3050 ask
// the device's mode at each build and drop FM Station Guide in mode 4.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/catalogue/Settings.h"
#include "settings/builder/LayoutFamilies.h"

namespace {

using namespace setting;
using namespace condition;

const RowRecipe kRowsA[] = {
    Row(VoicePrompt),
    Row(FmStationGuide),
    Row(Hushwell),
};

const RowRecipe kRowsB[] = {
    Row(VoicePrompt),
    Row(Hushwell),
};

const Layout kA = MakeLayout("0x3030 A", kRowsA);
const Layout kB = MakeLayout("0x3030 B", kRowsB);

const SelectionLine kLines[] = {
    Line(Codes(0x3030), Any(), kA),         Line(Codes(0x3032, 0x3050), ProbeModeIs(4), kB),
    Line(Codes(0x3032, 0x3050), Any(), kA), Line(Codes(0x3060), Any(), kA),
    Line(Codes(0x3040), Any(), kA),
};

const Layout* const kLayouts[] = {&kA, &kB};

} // namespace

const LayoutFamily kLayouts3030 = MakeFamily("0x3030", kLines, kLayouts);
