// The layouts of product codes 0x5580, 0x5570 and 0x5576, camera headsets
// whose list holds audio settings only (and Auto-start Recording on 0x5576).
// From 2.6 (0x5580) and 1.4 (0x5570) the HD Speaker Accessory decides whether
// Audio Boost or the equalizer may be changed; on 0x5570 the device itself is
// asked as well.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/catalogue/Settings.h"
#include "settings/builder/HeadsetRowSets.h"
#include "settings/builder/LayoutFamilies.h"

namespace {

using namespace setting;
using namespace condition;

constexpr DisableRule kWhileConcurrix = DisabledWhenSet(ConcurrixTm);

// The Concurrix rows, Audio Boost moved next to the accessory it yields to.
const RowRecipe kRowsC[] = {
    Row(HandsfreeVox),
    Row(IntercomVox),
    Row(ConcurrixTm),
    Row(AudioSourcePriority, kWhileConcurrix),
    Row(HdVoice, kWhileConcurrix),
    Row(HdIntercom, kWhileConcurrix),
    Row(VoicePrompt),
    Row(FmStationGuide),
    Row(Sidetone),
    Row(Hushwell),
    Row(AudioBoost, DisabledWhenSet(HdSpeakerAccessoryInWord1)),
    Row(HdSpeakerAccessoryInWord1),
    Row(AudioEqualizerInWord1, DisabledWhenZero(HdSpeakerAccessoryInWord1)),
};

// C with Audio Boost and the accessory also disabled by a device that says so.
const RowRecipe kRowsD[] = {
    Row(HandsfreeVox),
    Row(IntercomVox),
    Row(ConcurrixTm),
    Row(AudioSourcePriority, kWhileConcurrix),
    Row(HdVoice, kWhileConcurrix),
    Row(HdIntercom, kWhileConcurrix),
    Row(VoicePrompt),
    Row(FmStationGuide),
    Row(Sidetone),
    Row(Hushwell),
    Row(AudioBoost, DisabledByStateProbeOrWhenSet(HdSpeakerAccessoryInWord1)),
    Row(HdSpeakerAccessoryInWord1, DisabledByStateProbeTwice()),
    Row(AudioEqualizerInWord1, DisabledWhenZero(HdSpeakerAccessoryInWord1)),
};

// Auto-start Recording, then the Concurrix rows.
const RowRecipe kRowsE[] = {
    Row(AutoStartRecording),
    Row(AudioBoost),
    Row(HandsfreeVox),
    Row(IntercomVox),
    Row(ConcurrixTm),
    Row(AudioSourcePriority, kWhileConcurrix),
    Row(HdVoice, kWhileConcurrix),
    Row(HdIntercom, kWhileConcurrix),
    Row(VoicePrompt),
    Row(FmStationGuide),
    Row(Sidetone),
    Row(Hushwell),
};

const Layout kA = MakeLayout("0x5580 A", kHeadsetRowsWithFmGuide);
const Layout kB = MakeLayout("0x5580 B", kConcurrixHeadsetRows);
const Layout kC = MakeLayout("0x5580 C", kRowsC);
const Layout kD = MakeLayout("0x5580 D", kRowsD);
const Layout kE = MakeLayout("0x5580 E", kRowsE);

const SelectionLine kLines[] = {
    Line(Codes(0x5580), Below(2, 0), kA), Line(Codes(0x5580), Band(2, 0, 2, 6), kB),
    Line(Codes(0x5580), From(2, 6), kC),  Line(Codes(0x5570), Below(1, 4), kB),
    Line(Codes(0x5570), From(1, 4), kD),  Line(Codes(0x5576), Any(), kE),
};

const Layout* const kLayouts[] = {&kA, &kB, &kC, &kD, &kE};

} // namespace

const LayoutFamily kLayouts5580 = MakeFamily("0x5580", kLines, kLayouts);
