// The layouts of product codes 0x5560, 0x5562, 0x5564, 0x4050 and 0x5410.
// The first four show one row each; 0x5410 shows its Blendora switch with the
// rows it disables, growing at 1.1 and 2.0.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/catalogue/Settings.h"
#include "settings/builder/LayoutFamilies.h"

namespace {

using namespace setting;
using namespace condition;

constexpr DisableRule kWhileBlendora = DisabledWhenSet(Blendora);

const RowRecipe kRowsA[] = {Row(FmStationGuide)};

const RowRecipe kRowsB[] = {Row(UnitLanguageInWord1)};

const RowRecipe kRowsC[] = {
    Row(AudioBoost), Row(SmartVolumeControlInWord16), Row(HandsfreeVox),
    Row(Blendora),   Row(VoxSensitivityLevels5),      Row(VoicePrompt),
    Row(Sidetone),
};

const RowRecipe kRowsD[] = {
    Row(AudioBoost),
    Row(SmartVolumeControlInWord16),
    Row(HandsfreeVox),
    Row(Blendora),
    Row(HdVoice, kWhileBlendora),
    Row(VoxSensitivityLevels5),
    Row(VoicePrompt),
    Row(Sidetone),
};

const RowRecipe kRowsE[] = {
    Row(AudioBoost),
    Row(SmartVolumeControlInWord16),
    Row(HandsfreeVox),
    Row(IntercomVox),
    Row(Blendora),
    Row(AudioSourcePriority, kWhileBlendora),
    Row(HdVoice, kWhileBlendora),
    Row(HdIntercom, kWhileBlendora),
    Row(VoxSensitivityLevels5),
    Row(VoicePrompt),
    Row(Sidetone),
    Row(Hushwell),
};

const Layout kA = MakeLayout("0x5560 A", kRowsA);
const Layout kB = MakeLayout("0x5560 B", kRowsB);
const Layout kC = MakeLayout("0x5560 C", kRowsC);
const Layout kD = MakeLayout("0x5560 D", kRowsD);
const Layout kE = MakeLayout("0x5560 E", kRowsE);

const SelectionLine kLines[] = {
    Line(Codes(0x5560, 0x5562), Any(), kA), Line(Codes(0x5564, 0x4050), Any(), kB),
    Line(Codes(0x5410), Below(1, 1), kC),   Line(Codes(0x5410), Band(1, 1, 2, 0), kD),
    Line(Codes(0x5410), From(2, 0), kE),
};

const Layout* const kLayouts[] = {&kA, &kB, &kC, &kD, &kE};

} // namespace

const LayoutFamily kLayouts5560 = MakeFamily("0x5560", kLines, kLayouts);
