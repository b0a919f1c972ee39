// The FeatureWord: the general settings and some feature values of the older
// models packed into one 16-bit word (persistent-store key 0x028E, HID block 4).
#include "device/model/DeviceProfile.h"
#include "device/model/ProductCodeSet.h"

namespace {

using FeatureList = ProductCodeSet<49>;
constexpr auto List = MakeCodeSet<49>;

// Audio Boost (Values[18]) also feeds bit 10.
constexpr FeatureList kAudioBoostModels =
    List({0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5510, 0x5520, 0x5522, 0x5524,
          0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620,
          0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018,
          0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6112, 0x6114, 0x6210, 0x6400});
// HD Intercom in bit 11 from firmware 1.1 on.
constexpr FeatureList kHdIntercomFrom1_1Models = List({0x5510, 0x5520, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621});
// HD Intercom in bit 11 at any firmware.
constexpr FeatureList kHdIntercomModels = List(
    {0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5526, 0x5530, 0x5532, 0x5534, 0x5550,
     0x5570, 0x5576, 0x5580, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016,
     0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6112, 0x6210, 0x6320, 0x6330, 0x6335, 0x6400});
// FM Station Guide in bit 12.
constexpr FeatureList kFmStationGuideModels =
    List({0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418,
          0x5420, 0x5424, 0x5426, 0x5428, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534,
          0x5536, 0x5550, 0x5560, 0x5562, 0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621,
          0x5622, 0x5710, 0x5720, 0x5910, 0x5920, 0x6112, 0x6114, 0x6210, 0x6400});
// Bit 13 from Routelle instead of HD Voice.
constexpr FeatureList kRoutelleModels = List(
    {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036});
// Audio Source Priority in bit 14, Blendora in bit 15.
constexpr FeatureList kAudioSourcePriorityModels =
    List({0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5510,
          0x5520, 0x5524, 0x5526, 0x5530, 0x5534, 0x5550, 0x5570, 0x5576, 0x5580, 0x5610,
          0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x6112, 0x6210, 0x6400});
// Auto On-Off in bit 14, Blendora in bit 15.
constexpr FeatureList kAutoOnOffModels = List({0x6028, 0x6030, 0x6032, 0x6034, 0x6036});

// These compile-time counts make a code added to or dropped from any list fail the build until the
// expected size is updated.
static_assert(kAudioBoostModels.Count == 49 && kHdIntercomFrom1_1Models.Count == 7 && kHdIntercomModels.Count == 41
                  && kFmStationGuideModels.Count == 45 && kRoutelleModels.Count == 14
                  && kAudioSourcePriorityModels.Count == 30 && kAutoOnOffModels.Count == 5,
              "feature-word model sets must keep their sizes");

// Gives the mask for bit when on is true and 0 otherwise, so callers can OR it in unconditionally.
constexpr std::uint16_t Bit(int bit, bool on)
{
    return on ? static_cast<std::uint16_t>(1u << bit) : 0;
}

constexpr int AUTO_START_RECORDING_MODEL = 0x5576;

} // namespace

// The word is rebuilt from zero on each call; which feature slots feed bits 10 to 15 depends only
// on ProductCode and, for bit 11, the firmware.
std::uint16_t DeviceProfile::PackFeatureWord() const
{
    const int code = ProductCode;
    std::uint16_t word = 0;
    // Bits 0 to 6 and 8 to 10 come from general settings on every model; bit 7 is never set.
    word |= Bit(0, HandsfreeVox != 0);
    word |= Bit(1, IntercomVox != 0);
    word |= Bit(2, Edr != 0);
    word |= Bit(3, VoicePrompt != 0);
    word |= Bit(4, Plc != 0);
    word |= Bit(5, BitpoolRate != 0);
    word |= Bit(6, MicrophoneBoost != 0);
    word |= Bit(8, Sidetone != 0);
    word |= Bit(9, Hushwell != 0);
    word |= Bit(10, AutoGainControl != 0);
    // Bits are only ever ORed in, so on these models bit 10 is on when either AutoGainControl or
    // the audio boost slot is nonzero.
    if (kAudioBoostModels.Contains(code))
        word |= Bit(10, Values[SLOT_AUDIO_BOOST] != 0);
    // The two HD intercom lists share no code; models of the first list get bit 11 only when
    // CompareFirmwareMajorMinor puts their firmware at or after 1.1.
    if (kHdIntercomFrom1_1Models.Contains(code) && CompareFirmwareMajorMinor(1, 1) >= 0)
        word |= Bit(11, Values[SLOT_HD_INTERCOM] != 0);
    if (kHdIntercomModels.Contains(code))
        word |= Bit(11, Values[SLOT_HD_INTERCOM] != 0);
    if (kFmStationGuideModels.Contains(code))
        word |= Bit(12, Values[SLOT_FM_STATION_GUIDE] != 0);
    // Bit 13 always comes from one slot: Routelle on these models, and HD voice on every other
    // code, including codes no list names.
    if (kRoutelleModels.Contains(code))
        word |= Bit(13, Values[SLOT_ROUTELLE] != 0);
    else
        word |= Bit(13, Values[SLOT_HD_VOICE] != 0);
    // The audio source priority and auto on-off lists share no code, so bit 14 carries at most one
    // of the two, while bit 15 carries Blendora in both cases.
    if (kAudioSourcePriorityModels.Contains(code)) {
        word |= Bit(14, Values[SLOT_AUDIO_SOURCE_PRIORITY] != 0);
        word |= Bit(15, Values[SLOT_BLENDORA] != 0);
    }
    if (kAutoOnOffModels.Contains(code)) {
        word |= Bit(14, Values[SLOT_AUTO_ON_OFF] != 0);
        word |= Bit(15, Values[SLOT_BLENDORA] != 0);
    }
    return word;
}

// Returns 1 only for model 0x5576 with a nonzero auto start slot; any other model returns 0
// whatever the slot holds.
std::uint16_t DeviceProfile::IsAutoStartRecordingOn() const
{
    return ProductCode == AUTO_START_RECORDING_MODEL && Values[SLOT_AUTO_START_RECORDING] != 0 ? 1 : 0;
}
