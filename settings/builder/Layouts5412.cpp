// The layouts of product codes 0x5412, 0x5414, 0x5416, 0x5418 and 0x5420:
// Smart Volume Control and the Blendora switch with the rows it disables; the
// oldest 0x5416 lacks the switch and disables nothing.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/catalogue/Settings.h"
#include "settings/builder/LayoutFamilies.h"

namespace {

using namespace setting;
using namespace condition;

constexpr DisableRule kWhileBlendora = DisabledWhenSet(Blendora);

const RowRecipe kRowsA[] = {
    Row(AudioBoost),
    Row(SmartVolumeControlInWord16),
    Row(HandsfreeVox),
    Row(IntercomVox),
    Row(Blendora),
    Row(AudioSourcePriority, kWhileBlendora),
    Row(HdIntercom, kWhileBlendora),
    Row(VoxSensitivityLevels5),
    Row(VoicePrompt),
    Row(FmStationGuide),
    Row(Sidetone),
    Row(Hushwell),
};

const RowRecipe kRowsB[] = {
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
    Row(FmStationGuide),
    Row(Sidetone),
    Row(Hushwell),
};

const RowRecipe kRowsC[] = {
    Row(AudioBoost), Row(SmartVolumeControlInWord16), Row(HandsfreeVox), Row(IntercomVox),    Row(AudioSourcePriority),
    Row(HdIntercom), Row(VoxSensitivityLevels5),      Row(VoicePrompt),  Row(FmStationGuide), Row(Sidetone),
    Row(Hushwell),
};

const Layout kA = MakeLayout("0x5412 A", kRowsA);
const Layout kB = MakeLayout("0x5412 B", kRowsB);
const Layout kC = MakeLayout("0x5412 C", kRowsC);

const SelectionLine kLines[] = {
    Line(Codes(0x5412, 0x5414), Below(1, 1), kA),
    Line(Codes(0x5412, 0x5414), From(1, 1), kB),
    Line(Codes(0x5420), Any(), kB),
    Line(Codes(0x5418), Any(), kB),
    Line(Codes(0x5416), Below(1, 1), kC),
    Line(Codes(0x5416), Band(1, 1, 1, 2), kA),
    Line(Codes(0x5416), From(1, 2), kB),
};

const Layout* const kLayouts[] = {&kA, &kB, &kC};

} // namespace

const LayoutFamily kLayouts5412 = MakeFamily("0x5412", kLines, kLayouts);
