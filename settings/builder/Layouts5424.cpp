// The layouts of product codes 0x5424, 0x5428 and 0x5426: one list at every
// firmware, without the Unit Language row on 0x5426.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/catalogue/Settings.h"
#include "settings/builder/LayoutFamilies.h"

namespace {

using namespace setting;
using namespace condition;

constexpr DisableRule kWhileConcurrix = DisabledWhenSet(ConcurrixTm);

const RowRecipe kRowsA[] = {
    Row(UnitLanguageInWord1),
    Row(AudioBoost),
    Row(HandsfreeVox),
    Row(IntercomVox),
    Row(ConcurrixTm),
    Row(AudioSourcePriority, kWhileConcurrix),
    Row(HdVoice, kWhileConcurrix),
    Row(HdIntercom, kWhileConcurrix),
    Row(VoxSensitivityLevels5),
    Row(SmartVolumeControlInWord16),
    Row(VoicePrompt),
    Row(FmStationGuide),
    Row(Sidetone),
    Row(Hushwell),
};

const Layout kA = MakeLayout("0x5424 A", kRowsA);
// A without its first row, Unit Language.
const Layout kB = Layout{"0x5424 B", kRowsA + 1, static_cast<int>(sizeof kRowsA / sizeof kRowsA[0]) - 1};

const SelectionLine kLines[] = {
    Line(Codes(0x5424, 0x5428), Any(), kA),
    Line(Codes(0x5426), Any(), kB),
};

const Layout* const kLayouts[] = {&kA, &kB};

} // namespace

const LayoutFamily kLayouts5424 = MakeFamily("0x5424", kLines, kLayouts);
