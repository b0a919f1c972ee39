// Factory defaults of the models with feature values (Audio Boost, HD
// Intercom, FM Station Guide, HD Voice, ...) beside the FeatureWord.
#include "device/model/DefaultsTable.h"

namespace defaults {
namespace {

// The general settings most rows share, with and without High Quality A2DP.
constexpr GeneralDefaults kSeven = Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {Edr, 0}, {VoicePrompt, 0},
                                        {BitpoolRate, 1}, {Sidetone, 0}, {Hushwell, 0}});
// kSix is kSeven without BitpoolRate, which it leaves at KEEP so the stored value survives.
// Several groups switch from kSeven to kSix in their newest firmware range: 0x5510 at From(3, 0),
// and 0x5520, 0x5526, 0x5530, 0x5580 and the 0x5610 group at From(2, 0).
constexpr GeneralDefaults kSix = Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {Edr, 0}, {VoicePrompt, 0},
                                      {Sidetone, 0}, {Hushwell, 0}});

// Within a product code the first row whose condition holds wins, so row order is part of the
// data. For 0x5510, a Firmware ranking below (1, 0, 2, 3) gets SLOT_AUDIO_BOOST 0. One at or above
// it but below 2.0 falls through to Below(2, 0) and gets 1. If the four-part row were moved after
// Below(2, 0), it would never be reached. 0x5520 follows the same pattern with (1, 0, 2, 1).
// Because the ranges meet end to end, 0x5510 at 2.2 skips Band(2, 0, 2, 2) and lands in Band(2, 2,
// 3, 0), which adds SLOT_FM_STATION_GUIDE. Slots fills a fixed array, so a row may list at most
// MAX_SLOT_DEFAULTS (10) pairs; the longest rows here list nine.
constexpr Row kRows[] = {
    {Codes({0x3030, 0x3032, 0x3040, 0x3050, 0x3060}), Any(),
     Set({{VoicePrompt, 0}, {Hushwell, 0}}), Slots({{SLOT_FM_STATION_GUIDE, 1}}), Fm(0, 0)},
    {Codes({0x3070}), Any(), Set({{VoicePrompt, 0}, {Sidetone, 0}}), Slots({{SLOT_FM_STATION_GUIDE, 1}}), Fm(0, 0)},
    {Codes({0x3080}), Any(), Set({{VoicePrompt, 0}, {Sidetone, 0}}), Slots({}), Fm(0, 0)},
    {Codes({0x4050, 0x4D16, 0x4D86, 0x5564}), Any(), Set({}), Slots({}), Fm(0, 0)},

    {Codes({0x5410}), Below(1, 1),
     Set({{HandsfreeVox, 1}, {VoicePrompt, 0}, {Sidetone, 0}}),
     Slots({{SLOT_VOX_SENSITIVITY, 3}, {SLOT_SMART_VOLUME, 0}, {SLOT_SMART_VOLUME_SECOND, 0}, {SLOT_AUDIO_BOOST, 1}, {SLOT_BLENDORA, 0}}), NoFm},
    {Codes({0x5410}), Band(1, 1, 2, 0),
     Set({{HandsfreeVox, 1}, {VoicePrompt, 0}, {Sidetone, 0}}),
     Slots({{SLOT_VOX_SENSITIVITY, 3}, {SLOT_SMART_VOLUME, 0}, {SLOT_SMART_VOLUME_SECOND, 0}, {SLOT_AUDIO_BOOST, 1}, {SLOT_HD_VOICE, 0}, {SLOT_BLENDORA, 0}}), NoFm},
    {Codes({0x5410}), From(2, 0),
     Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {VoicePrompt, 0}, {Sidetone, 0}, {Hushwell, 0}}),
     Slots({{SLOT_VOX_SENSITIVITY, 3}, {SLOT_SMART_VOLUME, 0}, {SLOT_SMART_VOLUME_SECOND, 0}, {SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_HD_VOICE, 0}, {SLOT_AUDIO_SOURCE_PRIORITY, 0}, {SLOT_BLENDORA, 0}}), NoFm},
    {Codes({0x5412, 0x5414}), Below(1, 1), kSeven,
     Slots({{SLOT_VOX_SENSITIVITY, 3}, {SLOT_SMART_VOLUME, 0}, {SLOT_SMART_VOLUME_SECOND, 0}, {SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}, {SLOT_AUDIO_SOURCE_PRIORITY, 0}, {SLOT_BLENDORA, 0}}), Fm(0, 1)},
    {Codes({0x5412, 0x5414}), From(1, 1), kSeven,
     Slots({{SLOT_VOX_SENSITIVITY, 3}, {SLOT_SMART_VOLUME, 0}, {SLOT_SMART_VOLUME_SECOND, 0}, {SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}, {SLOT_HD_VOICE, 0}, {SLOT_AUDIO_SOURCE_PRIORITY, 0}, {SLOT_BLENDORA, 0}}), Fm(0, 1)},
    {Codes({0x5416, 0x5418, 0x5420}), Any(), kSeven,
     Slots({{SLOT_VOX_SENSITIVITY, 3}, {SLOT_SMART_VOLUME, 0}, {SLOT_SMART_VOLUME_SECOND, 0}, {SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}, {SLOT_HD_VOICE, 0}, {SLOT_AUDIO_SOURCE_PRIORITY, 0}, {SLOT_BLENDORA, 0}}), Fm(0, 1)},
    {Codes({0x5424, 0x5426, 0x5428}), Any(), kSix,
     Slots({{SLOT_VOX_SENSITIVITY, 3}, {SLOT_SMART_VOLUME, 0}, {SLOT_SMART_VOLUME_SECOND, 0}, {SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}, {SLOT_HD_VOICE, 1}, {SLOT_AUDIO_SOURCE_PRIORITY, 0}, {SLOT_BLENDORA, 0}}), Fm(0, 0)},

    // The four-part rows rank the record's own Firmware and come first.
    {Codes({0x5510}), FourPartBelow(1, 0, 2, 3), kSeven, Slots({{SLOT_CAMERA_WORD_0, 0x07C0}, {SLOT_AUDIO_BOOST, 0}}), Fm(0, 0)},
    {Codes({0x5510}), Below(2, 0), kSeven, Slots({{SLOT_CAMERA_WORD_0, 0x07C0}, {SLOT_AUDIO_BOOST, 1}}), Fm(0, 0)},
    {Codes({0x5510}), Band(2, 0, 2, 2), kSeven,
     Slots({{SLOT_CAMERA_WORD_0, 0x07C0}, {SLOT_CAMERA_WORD_2, 20}, {SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}}), Fm(0, 0)},
    {Codes({0x5510}), Band(2, 2, 3, 0), kSeven,
     Slots({{SLOT_CAMERA_WORD_0, 0x07C0}, {SLOT_CAMERA_WORD_2, 20}, {SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}}), Fm(0, 0)},
    {Codes({0x5510}), From(3, 0), kSix,
     Slots({{SLOT_CAMERA_WORD_0, 0x07C0}, {SLOT_CAMERA_WORD_2, 20}, {SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}, {SLOT_HD_VOICE, 0}, {SLOT_AUDIO_SOURCE_PRIORITY, 0}, {SLOT_BLENDORA, 0}}), Fm(0, 0)},
    {Codes({0x5520}), FourPartBelow(1, 0, 2, 1), kSeven, Slots({{SLOT_VOX_SENSITIVITY, 3}, {SLOT_AUDIO_BOOST, 0}}), Fm(0, 0)},
    {Codes({0x5520}), Below(1, 1), kSeven, Slots({{SLOT_VOX_SENSITIVITY, 3}, {SLOT_AUDIO_BOOST, 1}}), Fm(0, 0)},
    {Codes({0x5520}), Band(1, 1, 1, 3), kSeven, Slots({{SLOT_VOX_SENSITIVITY, 3}, {SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}}), Fm(0, 0)},
    {Codes({0x5520}), Band(1, 3, 2, 0), kSeven, Slots({{SLOT_VOX_SENSITIVITY, 3}, {SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}}), Fm(0, 0)},
    {Codes({0x5520}), From(2, 0), kSix,
     Slots({{SLOT_VOX_SENSITIVITY, 3}, {SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}, {SLOT_HD_VOICE, 0}, {SLOT_AUDIO_SOURCE_PRIORITY, 0}, {SLOT_BLENDORA, 0}}), Fm(0, 0)},

    {Codes({0x5522}), Any(), Set({{Edr, 0}, {VoicePrompt, 0}, {BitpoolRate, 1}, {Hushwell, 0}}),
     Slots({{SLOT_AUDIO_BOOST, 0}, {SLOT_FM_STATION_GUIDE, 1}}), Fm(0, 0)},
    {Codes({0x5524}), Any(), Set({{VoicePrompt, 0}, {BitpoolRate, 1}, {Hushwell, 0}}),
     Slots({{SLOT_AUDIO_BOOST, 0}, {SLOT_FM_STATION_GUIDE, 1}, {SLOT_AUDIO_SOURCE_PRIORITY, 0}, {SLOT_BLENDORA, 0}}), Fm(0, 0)},
    {Codes({0x5526}), Below(2, 0), kSeven, Slots({{SLOT_VOX_SENSITIVITY, 3}, {SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}}), Fm(0, 0)},
    {Codes({0x5526}), From(2, 0), kSix,
     Slots({{SLOT_VOX_SENSITIVITY, 3}, {SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}, {SLOT_HD_VOICE, 0}, {SLOT_AUDIO_SOURCE_PRIORITY, 0}, {SLOT_BLENDORA, 0}}), Fm(0, 0)},
    {Codes({0x5530}), Below(1, 4), kSeven, Slots({{SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}}), Fm(0, 0)},
    {Codes({0x5530}), Band(1, 4, 2, 0), kSeven, Slots({{SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}, {SLOT_HD_VOICE, 0}}), Fm(0, 0)},
    {Codes({0x5530}), From(2, 0), kSix,
     Slots({{SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}, {SLOT_HD_VOICE, 0}, {SLOT_AUDIO_SOURCE_PRIORITY, 0}, {SLOT_BLENDORA, 0}}), Fm(0, 0)},
    {Codes({0x5532}), Any(), kSeven, Slots({{SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}, {SLOT_HD_VOICE, 0}}), Fm(0, 0)},
    {Codes({0x5534}), Any(),
     Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {VoicePrompt, 0}, {Sidetone, 0}, {Hushwell, 0}}),
     Slots({{SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}, {SLOT_HD_VOICE, 1}, {SLOT_AUDIO_SOURCE_PRIORITY, 0}, {SLOT_BLENDORA, 0}}), Fm(0, 0)},
    {Codes({0x5536}), Any(), Set({{VoicePrompt, 0}, {BitpoolRate, 1}, {Hushwell, 0}}),
     Slots({{SLOT_AUDIO_BOOST, 0}, {SLOT_FM_STATION_GUIDE, 1}, {SLOT_HD_VOICE, 0}}), Fm(0, 0)},
    {Codes({0x5550}), Below(2, 0), Set({{VoicePrompt, 0}, {BitpoolRate, 1}, {Hushwell, 0}}),
     Slots({{SLOT_AUDIO_BOOST, 1}, {SLOT_FM_STATION_GUIDE, 1}}), Fm(0, 0)},
    {Codes({0x5550}), From(2, 0), Set({{VoicePrompt, 0}, {Hushwell, 0}}),
     Slots({{SLOT_AUDIO_BOOST, 1}, {SLOT_FM_STATION_GUIDE, 1}, {SLOT_HD_VOICE, 0}, {SLOT_AUDIO_SOURCE_PRIORITY, 0}, {SLOT_BLENDORA, 0}}), Fm(0, 0)},
    {Codes({0x5560, 0x5562}), Any(), Set({}), Slots({{SLOT_FM_STATION_GUIDE, 1}}), Fm(0, 0)},
    {Codes({0x5570}), Any(), kSix, Slots({{SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}, {SLOT_HD_VOICE, 0}, {SLOT_AUDIO_SOURCE_PRIORITY, 0}, {SLOT_BLENDORA, 0}}), Fm(0, 0)},
    {Codes({0x5576}), Any(), kSix,
     Slots({{SLOT_AUDIO_BOOST, 0}, {SLOT_AUTO_START_RECORDING, 0}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}, {SLOT_HD_VOICE, 0}, {SLOT_AUDIO_SOURCE_PRIORITY, 0}, {SLOT_BLENDORA, 0}}), Fm(0, 0)},
    {Codes({0x5580}), Below(2, 0),
     Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {VoicePrompt, 0}, {BitpoolRate, 1}, {Sidetone, 0}, {Hushwell, 0}}),
     Slots({{SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}}), Fm(0, 0)},
    {Codes({0x5580}), From(2, 0), kSix, Slots({{SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}, {SLOT_HD_VOICE, 0}, {SLOT_AUDIO_SOURCE_PRIORITY, 0}, {SLOT_BLENDORA, 0}}), Fm(0, 0)},
    {Codes({0x5610, 0x5611, 0x5612, 0x5620, 0x5621}), Below(1, 1), kSeven, Slots({{SLOT_AUDIO_BOOST, 0}}), Fm(0, 0)},
    {Codes({0x5610, 0x5611, 0x5612, 0x5620, 0x5621}), Band(1, 1, 2, 0), kSeven,
     Slots({{SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}}), Fm(0, 0)},
    {Codes({0x5610, 0x5611, 0x5612, 0x5620, 0x5621}), From(2, 0), kSix,
     Slots({{SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}, {SLOT_HD_VOICE, 0}, {SLOT_AUDIO_SOURCE_PRIORITY, 0}, {SLOT_BLENDORA, 0}}), Fm(0, 0)},
    {Codes({0x5622, 0x5624}), Any(), kSeven,
     Slots({{SLOT_VOX_SENSITIVITY, 2}, {SLOT_SMART_VOLUME, 0}, {SLOT_SMART_VOLUME_SECOND, 0}, {SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}, {SLOT_HD_VOICE, 0}, {SLOT_AUDIO_SOURCE_PRIORITY, 0}, {SLOT_BLENDORA, 0}}), Fm(0, 0)},
    {Codes({0x5623}), Any(), kSeven, Slots({{SLOT_VOX_SENSITIVITY, 2}, {SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_HD_VOICE, 0}, {SLOT_AUDIO_SOURCE_PRIORITY, 0}, {SLOT_BLENDORA, 0}}), Fm(0, 0)},
    {Codes({0x5710}), Below(1, 2), kSeven, Slots({{SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}}), Fm(0, 0)},
    {Codes({0x5710}), From(1, 2), kSeven, Slots({{SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}}), Fm(0, 0)},
    {Codes({0x5720}), Any(), kSeven, Slots({{SLOT_VOX_SENSITIVITY, 3}, {SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}}), Fm(0, 0)},
    {Codes({0x5910, 0x5920}), Any(), kSeven, Slots({{SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}}), Fm(0, 0)},

    {Codes({0x6112}), Any(), kSix,
     Slots({{SLOT_VOX_SENSITIVITY, 3}, {SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}, {SLOT_HD_VOICE, 0}, {SLOT_AUDIO_SOURCE_PRIORITY, 0}, {SLOT_BLENDORA, 0}}), Fm(0, 0)},
    {Codes({0x6114}), Any(), kSix, Slots({{SLOT_VOX_SENSITIVITY, 3}, {SLOT_AUDIO_BOOST, 1}, {SLOT_FM_STATION_GUIDE, 1}}), Fm(0, 0)},
    {Codes({0x6210}), Any(),
     Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {Edr, 0}, {VoicePrompt, 0}, {Hushwell, 0}}),
     Slots({{SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}, {SLOT_HD_VOICE, 0}, {SLOT_AUDIO_SOURCE_PRIORITY, 0}, {SLOT_BLENDORA, 0}}), Fm(0, 0)},
    {Codes({0x6310}), Any(), Set({{VoicePrompt, 0}}), Slots({}), Fm(0, 0)},
    {Codes({0x6320, 0x6330, 0x6335}), Any(), Set({{HandsfreeVox, 1}, {VoicePrompt, 0}, {Hushwell, 0}}),
     Slots({{SLOT_HD_INTERCOM, 1}, {SLOT_HD_VOICE, 1}}), NoFm},
    {Codes({0x6400}), Any(),
     Set({{HandsfreeVox, 1}, {IntercomVox, 0}, {Edr, 0}, {VoicePrompt, 0}, {Hushwell, 0}}),
     Slots({{SLOT_VOX_SENSITIVITY, 2}, {SLOT_AUDIO_BOOST, 1}, {SLOT_HD_INTERCOM, 1}, {SLOT_FM_STATION_GUIDE, 1}, {SLOT_HD_VOICE, 0}, {SLOT_AUDIO_SOURCE_PRIORITY, 0}, {SLOT_BLENDORA, 0}}), Fm(0, 0)},
};

} // namespace

// Returns a read-only view of the static rows. Each row combines general settings, Values slots
// and the FM block. Some rows touch only one of these: 0x4050, 0x4D16, 0x4D86 and 0x5564 give
// empty Set and Slots with Fm(0, 0), so they reset FM alone. 0x5410 and the 0x6320 group use NoFm
// and leave FM untouched. 0x5412, 0x5414 and the 0x5416 group use RDS flag 1, while the other FM
// rows use 0.
Table FeatureModelDefaults()
{
    // The count is taken by sizeof at compile time, so adding a row needs no further change.
    return Table{kRows, sizeof kRows / sizeof kRows[0]};
}

} // namespace defaults
