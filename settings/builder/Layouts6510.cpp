// The 0x6510 family: 0x6510 and 0x6500 pack the equalizer, both sensitivities
// and Blendora Volume Management into bits 4 to 13 of word 1; 0x3170 shows
// the rows of the packed-word headsets. The code alone chooses.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/catalogue/Settings.h"
#include "settings/builder/LayoutFamilies.h"
#include "settings/builder/PackedHeadsetRows.h"

namespace {

using namespace setting;
using namespace condition;

const RowRecipe kRowsA[] = {
    Row(AudioEqualizerInWord1Bits4To6),
    Row(VoxPhoneInWord0Bits),
    Row(HdVoiceInWord0Bits),
    Row(VoicePromptInWord0Bits),
    Row(VoxSensitivityFromIntercomBlendoraLevels5),
    Row(BlendoraVolumeManagementInWord1Bit10),
    Row(IntercomBlendoraSensitivityBits11To13Levels5),
};

const Layout kA = MakeLayout("0x6510 A", kRowsA);
const Layout kB = MakeLayout("0x6510 B", kPackedHeadsetRows);

const SelectionLine kLines[] = {
    Line(Codes(0x6510, 0x6500), Any(), kA),
    Line(Codes(0x3170), Any(), kB),
};

const Layout* const kLayouts[] = {&kA, &kB};

} // namespace

const LayoutFamily kLayouts6510 = MakeFamily("0x6510", kLines, kLayouts);
