// The 0x3128 family: short lists led by Channel Setting (0x3128) or the Unit
// Language. 0x3128, 0x3124, 0x3126 and 0x3144 ask the device's mode at each
// build: mode 4 leaves out FM Station Guide.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/catalogue/Settings.h"
#include "settings/builder/LayoutFamilies.h"

namespace {

using namespace setting;
using namespace condition;

const RowRecipe kRowsA[] = {
    Row(ChannelSetting),
    Row(VoicePromptInWord0Bits),
    Row(SidetoneInWord0Bits),
    Row(HushwellInWord0Bits),
};

const RowRecipe kRowsB[] = {
    Row(ChannelSetting),      Row(VoicePromptInWord0Bits),    Row(SidetoneInWord0Bits),
    Row(HushwellInWord0Bits), Row(FmStationGuideInWord0Bits),
};

const RowRecipe kRowsC[] = {
    Row(UnitLanguageInWord3),
    Row(VoicePromptInWord0Bits),
    Row(SidetoneInWord0Bits),
    Row(VoiceCommandInWord1Bits),
};

const RowRecipe kRowsD[] = {
    Row(UnitLanguageInWord3),       Row(VoicePromptInWord0Bits),  Row(SidetoneInWord0Bits),
    Row(FmStationGuideInWord0Bits), Row(VoiceCommandInWord1Bits),
};

// The unit language of 0x3150 lives in word 1.
const RowRecipe kRowsE[] = {
    Row(UnitLanguageInWord1Bits4To7),
    Row(VoicePromptInWord0Bits),
    Row(FmStationGuideInWord0Bits),
};

const Layout kA = MakeLayout("0x3128 A", kRowsA);
const Layout kB = MakeLayout("0x3128 B", kRowsB);
const Layout kC = MakeLayout("0x3128 C", kRowsC);
const Layout kD = MakeLayout("0x3128 D", kRowsD);
const Layout kE = MakeLayout("0x3128 E", kRowsE);

const SelectionLine kLines[] = {
    Line(Codes(0x3128), ProbeModeIs(4), kA),
    Line(Codes(0x3128), Any(), kB),
    Line(Codes(0x3124, 0x3126), ProbeModeIs(4), kC),
    Line(Codes(0x3124, 0x3126), Any(), kD),
    Line(Codes(0x3152), Any(), kC),
    Line(Codes(0x3144), ProbeModeIs(4), kC),
    Line(Codes(0x3144), Any(), kD),
    Line(Codes(0x3150), Any(), kE),
};

const Layout* const kLayouts[] = {&kA, &kB, &kC, &kD, &kE};

} // namespace

const LayoutFamily kLayouts3128 = MakeFamily("0x3128", kLines, kLayouts);
