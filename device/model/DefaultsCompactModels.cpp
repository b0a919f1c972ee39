// Factory defaults of the 0x6010 family, whose FM block holds six presets.
#include "device/model/DefaultsTable.h"

namespace defaults {
namespace {

// These are the seven general defaults that most rows share. Plc, MicrophoneBoost,
// AutoGainControl, RadioTransmitGain and AudioChannelTimeout stay KEEP and so keep their stored
// values.
constexpr GeneralDefaults kAllGeneral = Set(
    {{HandsfreeVox, 1}, {IntercomVox, 0}, {Edr, 0}, {VoicePrompt, 0}, {BitpoolRate, 1}, {Sidetone, 0}, {Hushwell, 0}});

// All five rows hold for any firmware and end with Fm6(0, 1): region 0, RDS flag 1, and only
// presets 1 to 6 zeroed. The 0x6020 group alone uses its own general set, without IntercomVox, Edr
// or BitpoolRate, and has just two slots.
constexpr Row kRows[] = {
    {Codes({0x6010, 0x6012}), Any(), kAllGeneral,
     Slots({{SLOT_BASIC_WORD_2, 0x0068},
            {SLOT_VOX_SENSITIVITY, 2},
            {SLOT_AUDIO_BOOST, 1},
            {SLOT_HD_INTERCOM, 1},
            {SLOT_ROUTELLE, 0}}),
     Fm6(0, 1)},
    {Codes({0x6014, 0x6016, 0x6018, 0x6026}), Any(), kAllGeneral,
     Slots({{SLOT_BASIC_WORD_2, 0x006B},
            {SLOT_VOX_SENSITIVITY, 2},
            {SLOT_AUDIO_BOOST, 1},
            {SLOT_HD_INTERCOM, 1},
            {SLOT_ROUTELLE, 0}}),
     Fm6(0, 1)},
    {Codes({0x6020, 0x6022, 0x6024}), Any(), Set({{HandsfreeVox, 1}, {VoicePrompt, 0}, {Sidetone, 0}, {Hushwell, 0}}),
     Slots({{SLOT_VOX_SENSITIVITY, 2}, {SLOT_ROUTELLE, 0}}), Fm6(0, 1)},
    {Codes({0x6028, 0x6030, 0x6032, 0x6036}), Any(), kAllGeneral,
     Slots({{SLOT_BASIC_WORD_2, 0x006B},
            {SLOT_VOX_SENSITIVITY, 2},
            {SLOT_AUDIO_BOOST, 1},
            {SLOT_HD_INTERCOM, 1},
            {SLOT_BLENDORA, 0},
            {SLOT_ROUTELLE, 0},
            {SLOT_AUTO_ON_OFF, 1}}),
     Fm6(0, 1)},
    {Codes({0x6034}), Any(), kAllGeneral,
     Slots({{SLOT_BASIC_WORD_2, 0x0068},
            {SLOT_VOX_SENSITIVITY, 2},
            {SLOT_AUDIO_BOOST, 1},
            {SLOT_HD_INTERCOM, 1},
            {SLOT_BLENDORA, 0},
            {SLOT_ROUTELLE, 0},
            {SLOT_AUTO_ON_OFF, 1}}),
     Fm6(0, 1)},
};

} // namespace

// Returns a view of the static rows, in table order.
Table CompactModelDefaults()
{
    // The count comes from sizeof, so here it is 5.
    return Table{kRows, sizeof kRows / sizeof kRows[0]};
}

} // namespace defaults
