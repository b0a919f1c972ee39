// The 0x3070 family: models led by the Unit Language combo of word 1. No
// firmware test; 0x3070 asks the device's mode at each build, and mode 4
// shows the rows of 0x3080.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/catalogue/Settings.h"
#include "settings/builder/LayoutFamilies.h"

namespace {

using namespace setting;
using namespace condition;

const RowRecipe kRowsA[] = {
    Row(UnitLanguageInWord1),
    Row(VoicePrompt),
};

const RowRecipe kRowsB[] = {
    Row(UnitLanguageInWord1),
    Row(VoicePrompt),
    Row(Sidetone),
};

const RowRecipe kRowsC[] = {
    Row(UnitLanguageInWord1),
    Row(VoicePrompt),
    Row(FmStationGuide),
    Row(Sidetone),
};

const RowRecipe kRowsD[] = {
    Row(UnitLanguageInWord1), Row(HandsfreeVox), Row(HdVoice), Row(HdIntercom), Row(VoicePrompt), Row(Hushwell),
};

const Layout kA = MakeLayout("0x3070 A", kRowsA);
const Layout kB = MakeLayout("0x3070 B", kRowsB);
const Layout kC = MakeLayout("0x3070 C", kRowsC);
const Layout kD = MakeLayout("0x3070 D", kRowsD);

const SelectionLine kLines[] = {
    Line(Codes(0x6310), Any(), kA), Line(Codes(0x3080), Any(), kB), Line(Codes(0x3070), ProbeModeIs(4), kB),
    Line(Codes(0x3070), Any(), kC), Line(Codes(0x6320), Any(), kD), Line(Codes(0x6335), Any(), kD),
    Line(Codes(0x6330), Any(), kD),
};

const Layout* const kLayouts[] = {&kA, &kB, &kC, &kD};

} // namespace

const LayoutFamily kLayouts3070 = MakeFamily("0x3070", kLines, kLayouts);
