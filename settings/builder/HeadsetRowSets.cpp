/*
 * Defines the headset row lists shared by several families. In the Concurrix list, the three rows
 * after Concurrix share one rule that disables them while Concurrix's stored value is non-zero.
 */
#include "settings/builder/HeadsetRowSets.h"

#include "settings/catalogue/Settings.h"

using namespace setting;

namespace {
// One rule, built at compile time and shared by the three dependent rows.
constexpr DisableRule kWhileConcurrix = DisabledWhenSet(ConcurrixTm);
}

const RowRecipe kHeadsetRows[8] = {
    Row(AudioBoost),  Row(HandsfreeVox),    Row(IntercomVox), Row(HdIntercom),
    Row(VoicePrompt), Row(HighQualityA2dp), Row(Sidetone),    Row(Hushwell),
};

const RowRecipe kHeadsetRowsWithFmGuide[9] = {
    Row(AudioBoost),     Row(HandsfreeVox),    Row(IntercomVox), Row(HdIntercom), Row(VoicePrompt),
    Row(FmStationGuide), Row(HighQualityA2dp), Row(Sidetone),    Row(Hushwell),
};

const RowRecipe kConcurrixHeadsetRows[11] = {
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
