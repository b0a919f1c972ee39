// Layouts of the headsets 0x5576 to 0x5550, the channel units 0x3560 to
// 0x3540, the packed-word headsets 0x3110 to 0x3310 and the units 0x4D16,
// 0x3150 and 0x6510.
#include "backup_info_view/BackupInfoLayout.h"
#include "settings/catalogue/Settings.h"
#include "texts/SettingNames.h"

namespace {

using F = BackupValueForm;
using namespace setting;

// A single-bit descriptor reads its bit alone: bit 0 of what it reads.
constexpr BackupRowSpec Set(const SettingDescriptor& bit)
{
    return Row(bit, F::Bit);
}

constexpr BackupRowSpec Clear(const SettingDescriptor& bit)
{
    // Same as Set but with the NBit form. In this file it wraps the voice prompt, Hushwell and
    // audio boost bits.
    return Row(bit, F::NBit);
}

// Headsets whose settings are the general fields and feature words.
constexpr BackupRowSpec kAudioBoost = Row(AudioBoost, F::Off1);
// These constants give each setting the same form in every headset list below, so changing one
// constant changes all of those lists.
constexpr BackupRowSpec kVoxPhone = Row(HandsfreeVox, F::On);
constexpr BackupRowSpec kVoxIntercom = Row(IntercomVox, F::On);
constexpr BackupRowSpec kConcurrix = Row(ConcurrixTm, F::On);
constexpr BackupRowSpec kPriority = Row(AudioSourcePriority, F::Prio);
constexpr BackupRowSpec kHdVoice = Row(HdVoice, F::On);
constexpr BackupRowSpec kHdIntercom = Row(HdIntercom, F::On);
constexpr BackupRowSpec kVoicePrompt = Row(VoicePrompt, F::Off1);
constexpr BackupRowSpec kFmGuide = Row(FmStationGuide, F::On);
constexpr BackupRowSpec kA2dp = Row(HighQualityA2dp, F::On);
constexpr BackupRowSpec kSidetone = Row(Sidetone, F::On);
constexpr BackupRowSpec kHushwell = Row(Hushwell, F::Off1);

// The only list here that is led by an auto start recording row.
const BackupRowSpec k5576[] = {Row(AutoStartRecording, F::Off1),
                               kAudioBoost,
                               kVoxPhone,
                               kVoxIntercom,
                               kConcurrix,
                               kPriority,
                               kHdVoice,
                               kHdIntercom,
                               kVoicePrompt,
                               kFmGuide,
                               kSidetone,
                               kHushwell};
// Shown for 0x5530 below 1.4. v5530 moves to k5530Before20 at 1.4 and to k5530From20 at 2.0.
const BackupRowSpec k5530Before14[] = {kAudioBoost,  kVoxPhone, kVoxIntercom, kHdIntercom,
                                       kVoicePrompt, kA2dp,     kSidetone,    kHushwell};
// Also the only list of 0x5532, at any firmware version.
const BackupRowSpec k5530Before20[] = {kAudioBoost,  kVoxPhone, kVoxIntercom, kHdVoice,  kHdIntercom,
                                       kVoicePrompt, kFmGuide,  kA2dp,        kSidetone, kHushwell};
const BackupRowSpec k5530From20[] = {kAudioBoost, kVoxPhone,    kVoxIntercom, kConcurrix, kPriority, kHdVoice,
                                     kHdIntercom, kVoicePrompt, kFmGuide,     kSidetone,  kHushwell};
// 0x5550 steps at 1.2 and 2.0. The 1.2 list drops HD intercom, and the 2.0 list drops A2DP and
// adds Concurrix, priority and HD voice.
const BackupRowSpec k5550Before12[] = {kAudioBoost, kHdIntercom, kVoicePrompt, kFmGuide, kA2dp, kHushwell};
const BackupRowSpec k5550Before20[] = {kAudioBoost, kVoicePrompt, kFmGuide, kA2dp, kHushwell};
const BackupRowSpec k5550From20[] = {kAudioBoost, kConcurrix, kPriority, kHdVoice, kVoicePrompt, kFmGuide, kHushwell};

// Channel units. The channel shows the item the settings list selects for it.
const BackupRowSpec k3560[] = {Row(Channel, F::Item), Row(Volume, F::Vol)};
// Shared by 0x3570 from 1.1, 0x3500 from 2.2 and 0x3540 at any version.
const BackupRowSpec k3570[] = {Row(Channel, F::Item)};

// Packed-word headsets: each label reads the same bit or accessor in every
// layout, except where a layout names another.
constexpr BackupRowSpec kWVoxPhone = Set(VoxPhoneInWord0Bits);
constexpr BackupRowSpec kWVoxIntercom = Set(VoxIntercomInWord0Bits);
constexpr BackupRowSpec kWVoicePrompt = Clear(VoicePromptInWord0Bits);
constexpr BackupRowSpec kWA2dp = Set(HighQualityA2dpInWord0Bits);
constexpr BackupRowSpec kWSidetone = Set(SidetoneInWord0Bits);
constexpr BackupRowSpec kWHushwell = Clear(HushwellInWord0Bits);
constexpr BackupRowSpec kWAudioBoost = Clear(AudioBoostInWord0Bits);
constexpr BackupRowSpec kWHdIntercom = Set(HdIntercomInWord0Bits);
constexpr BackupRowSpec kWFmGuide = Set(FmStationGuideInWord0Bits);
constexpr BackupRowSpec kWGuestMode = Set(GuestModeInWord0Bits);
constexpr BackupRowSpec kWVolumeManagement = Set(BlendoraVolumeManagementInWord1Bits);
constexpr BackupRowSpec kWVoiceCommand = Set(VoiceCommandInWord1Bits);
constexpr BackupRowSpec kWConcurrix = Set(BluetoothIntercomConcurrixInWord1Bits);
constexpr BackupRowSpec kWAdvanced = Set(AdvancedFeaturesInWord1Bits);
constexpr BackupRowSpec kWHdVoice = Set(HdVoiceInWord3Bits);
constexpr BackupRowSpec kWHdSpeaker = Set(HdSpeakerAccessoryInWord3Bits);
// Packed-word rows that are not single bits. They show multi-level values through the Level, Svc,
// Num, Lang, Lang6 and Eq forms.
constexpr BackupRowSpec kWVoxLevel = Row(VoxSensitivityInWord1Levels5, F::Level);
constexpr BackupRowSpec kWSvc = Row(SmartVolumeControlInWord1, F::Svc);
constexpr BackupRowSpec kWSensitivity = Row(IntercomBlendoraSensitivityLevels5, F::Num);
constexpr BackupRowSpec kWLanguage = Row(UnitLanguageInWord3, F::Lang);
// A language field without one choice, shown through its own Lang6 form. It is used only by k3320
// and k3310.
constexpr BackupRowSpec kWLanguage6 = Row(UnitLanguageInWord3WithoutRussian, F::Lang6);
constexpr BackupRowSpec kWEqualizer = Row(AudioEqualizerInWord3, F::Eq);

// The four macros splice shared runs of rows into the arrays below and are undefined afterwards.
// Before 3.0 the tail carries the guest mode row. The 3.0 run drops it and puts audio boost first,
// and the from-3.1 run moves audio boost after voice command and appends the HD speaker row and
// equalizer bits 11 to 13.
#define ROWS_3110_TAIL_WITH_GUEST                                                                                      \
    kWVoicePrompt, kWA2dp, kWSidetone, kWHushwell, kWFmGuide, kWGuestMode, kWVoxLevel, kWSvc, kWVolumeManagement,      \
        kWSensitivity, kWVoiceCommand
#define ROWS_3110_FROM_31_AFTER_LANGUAGE                                                                               \
    kWVoxPhone, kWVoxIntercom, kWConcurrix, kWHdIntercom, kWVoicePrompt, kWA2dp, kWSidetone, kWHushwell, kWFmGuide,    \
        kWVoxLevel, kWSvc, kWVolumeManagement, kWSensitivity, kWVoiceCommand, kWAudioBoost, kWHdSpeaker,               \
        Row(AudioEqualizerBits11To13, F::Eq)
#define ROWS_3110_30_AFTER_LANGUAGE                                                                                    \
    kWAudioBoost, kWVoxPhone, kWVoxIntercom, kWConcurrix, kWHdIntercom, kWVoicePrompt, kWA2dp, kWSidetone, kWHushwell, \
        kWFmGuide, kWVoxLevel, kWSvc, kWVolumeManagement, kWSensitivity, kWVoiceCommand
// The 0x3170 group's run has no A2DP or audio boost rows, reads HD voice from word 3 and leads
// with the word-3 equalizer.
#define ROWS_3170_AFTER_LANGUAGE                                                                                       \
    kWEqualizer, kWVoxPhone, kWVoxIntercom, kWConcurrix, kWHdIntercom, kWHdVoice, kWVoicePrompt, kWSidetone,           \
        kWHushwell, kWFmGuide, kWVoxLevel, kWSvc, kWVolumeManagement, kWSensitivity

// The early 0x3110 lists differ only in their head: the 1.1 list adds Concurrix, and the 2.1 list
// adds a leading language row.
const BackupRowSpec k3110Before11[] = {kWAudioBoost, kWVoxPhone, kWVoxIntercom, kWHdIntercom,
                                       ROWS_3110_TAIL_WITH_GUEST};
const BackupRowSpec k3110Before21[] = {kWAudioBoost, kWVoxPhone,   kWVoxIntercom,
                                       kWConcurrix,  kWHdIntercom, ROWS_3110_TAIL_WITH_GUEST};
const BackupRowSpec k3110Before30[] = {
    kWLanguage, kWAudioBoost, kWVoxPhone, kWVoxIntercom, kWConcurrix, kWHdIntercom, ROWS_3110_TAIL_WITH_GUEST};
const BackupRowSpec k3110Before31[] = {kWLanguage, ROWS_3110_30_AFTER_LANGUAGE};
const BackupRowSpec k3110From31[] = {kWLanguage, ROWS_3110_FROM_31_AFTER_LANGUAGE};
// The 0x3112 lists from 3.0 on are the 0x3110 ones without the language row.
const BackupRowSpec k3112Before31[] = {ROWS_3110_30_AFTER_LANGUAGE};
const BackupRowSpec k3112From31[] = {ROWS_3110_FROM_31_AFTER_LANGUAGE};
const BackupRowSpec k3170[] = {kWLanguage, ROWS_3170_AFTER_LANGUAGE};
const BackupRowSpec k3320[] = {kWLanguage6, ROWS_3170_AFTER_LANGUAGE, kWAdvanced};
// Like k3320, but with an HD speaker row read from word 1 after the language row, not the word-3
// bit that kWHdSpeaker uses.
const BackupRowSpec k3310[] = {kWLanguage6, Set(HdSpeakerAccessoryInWord1Bits), ROWS_3170_AFTER_LANGUAGE, kWAdvanced};

#undef ROWS_3110_TAIL_WITH_GUEST
#undef ROWS_3110_FROM_31_AFTER_LANGUAGE
#undef ROWS_3110_30_AFTER_LANGUAGE
#undef ROWS_3170_AFTER_LANGUAGE

// Short lists whose layout follows the device's mode.
constexpr BackupRowSpec kWChannelSetting = Row(ChannelSetting, F::Ch1);
// In mode 4 these lists leave out the FM station guide row. The channel row uses the Ch1 form.
const BackupRowSpec k3128Mode4[] = {kWChannelSetting, kWVoicePrompt, kWSidetone, kWHushwell};
const BackupRowSpec k3128Other[] = {kWChannelSetting, kWVoicePrompt, kWSidetone, kWHushwell, kWFmGuide};
const BackupRowSpec k3124Mode4[] = {kWLanguage, kWVoicePrompt, kWSidetone, kWVoiceCommand};
const BackupRowSpec k3124Other[] = {kWLanguage, kWVoicePrompt, kWSidetone, kWFmGuide, kWVoiceCommand};

// The EDR row is the only one here built with SlotRow. It reads SLOT_BASIC_WORD_0 with the NBit
// form instead of through a setting descriptor. The list is shared by the three 0x4Dxx codes.
const BackupRowSpec k4D16[] = {kWVoxPhone, SlotRow(SettingNameEdrLong, SLOT_BASIC_WORD_0, F::NBit, 2), kWA2dp,
                               kWSidetone};
// Reads the language from bits 4 to 7 of word 1, unlike kWLanguage.
const BackupRowSpec k3150[] = {Row(UnitLanguageInWord1Bits4To7, F::Lang), kWVoicePrompt, kWFmGuide};
// The Intercom-Blendora Sensitivity shows the level the settings list selects.
const BackupRowSpec k6510[] = {Row(AudioEqualizerInWord1Bits4To6, F::Eq),
                               kWVoxPhone,
                               Set(HdVoiceInWord0Bits),
                               kWVoicePrompt,
                               Row(VoxSensitivityFromIntercomBlendoraLevels5, F::Level),
                               Set(BlendoraVolumeManagementInWord1Bit10),
                               Row(IntercomBlendoraSensitivityBits11To13Levels5, F::Item)};

// Codes grouped in one array share every variant. c3124, c6461, c4D16, c6510 and c3170 each list
// several codes.
const int c5576[] = {0x5576};
const int c5530[] = {0x5530};
const int c5532[] = {0x5532};
const int c5550[] = {0x5550};
const int c3560[] = {0x3560};
const int c3570[] = {0x3570};
const int c3500[] = {0x3500};
const int c3540[] = {0x3540};
const int c3110[] = {0x3110};
const int c3146[] = {0x3146};
const int c3140[] = {0x3140};
const int c3112[] = {0x3112};
const int c3114[] = {0x3114};
const int c3128[] = {0x3128};
const int c3124[] = {0x3124, 0x3126};
const int c3152[] = {0x3152};
const int c3144[] = {0x3144};
const int c3127[] = {0x3127};
const int c6461[] = {0x6461, 0x6481, 0x6491};
const int c4D16[] = {0x4D16, 0x4D86, 0x4D06};
const int c3150[] = {0x3150};
const int c6510[] = {0x6510, 0x6500};
const int c3170[] = {0x3170, 0x3134, 0x3132, 0x3156, 0x3148, 0x3154};
const int c3320[] = {0x3320};
const int c3310[] = {0x3310};

const BackupVariant v5576[] = {{0, 0, Rows(k5576)}};
const BackupVariant v5530[] = {{0, 0, Rows(k5530Before14)}, {1, 4, Rows(k5530Before20)}, {2, 0, Rows(k5530From20)}};
const BackupVariant v5532[] = {{0, 0, Rows(k5530Before20)}};
const BackupVariant v5550[] = {{0, 0, Rows(k5550Before12)}, {1, 2, Rows(k5550Before20)}, {2, 0, Rows(k5550From20)}};
// Before these firmware versions the units archive no settings to show.
const BackupVariant v3560[] = {{0, 0, NoRows()}, {1, 1, Rows(k3560)}};
// 0x3570 switches from the empty list to k3570 at 1.1, and 0x3500 only at 2.2. Before that, the
// model has KnownModel set and no rows.
const BackupVariant v3570[] = {{0, 0, NoRows()}, {1, 1, Rows(k3570)}};
const BackupVariant v3500[] = {{0, 0, NoRows()}, {2, 2, Rows(k3570)}};
// 0x3540 shows k3570 at every version.
const BackupVariant v3540[] = {{0, 0, Rows(k3570)}};
// Five steps for 0x3110. An archive at 3.0 reaches 3.0 but not 3.1, so ChooseLayout returns
// k3110Before31, whose first row is the language row.
const BackupVariant v3110[] = {{0, 0, Rows(k3110Before11)},
                               {1, 1, Rows(k3110Before21)},
                               {2, 1, Rows(k3110Before30)},
                               {3, 0, Rows(k3110Before31)},
                               {3, 1, Rows(k3110From31)}};
// 0x3146 and 0x3140 each take one 0x3110 list at every version.
const BackupVariant v3146[] = {{0, 0, Rows(k3110From31)}};
const BackupVariant v3140[] = {{0, 0, Rows(k3110Before31)}};
// 0x3112 has no 2.1 step, so from 1.1 up to below 3.0 it keeps k3110Before21, which has no
// language row.
const BackupVariant v3112[] = {
    {0, 0, Rows(k3110Before11)}, {1, 1, Rows(k3110Before21)}, {3, 0, Rows(k3112Before31)}, {3, 1, Rows(k3112From31)}};
// Like v3112 but without the 3.1 step, so 0x3114 stays on k3112Before31 from 3.0 on.
const BackupVariant v3114[] = {{0, 0, Rows(k3110Before11)}, {1, 1, Rows(k3110Before21)}, {3, 0, Rows(k3112Before31)}};
// The mode-4 entry comes first here and second in v3070. ChooseLayout searches by flag value, so
// either order gives the same result.
const BackupVariant v3128[] = {{0, 0, Rows(k3128Mode4), true}, {0, 0, Rows(k3128Other), false}};
// Shared by the ModeFamily entries for 0x3124, 0x3126 and 0x3144.
const BackupVariant v3124[] = {{0, 0, Rows(k3124Mode4), true}, {0, 0, Rows(k3124Other), false}};
// With a single variant, 0x3152 shows the mode-4 list whatever the probe reports.
const BackupVariant v3152[] = {{0, 0, Rows(k3124Mode4)}};
const BackupVariant v3127[] = {{0, 0, Rows(k3110Before21)}};
// These three codes resolve to a known model with an empty row list at every version.
const BackupVariant v6461[] = {{0, 0, NoRows()}};
const BackupVariant v4D16[] = {{0, 0, Rows(k4D16)}};
const BackupVariant v3150[] = {{0, 0, Rows(k3150)}};
const BackupVariant v6510[] = {{0, 0, Rows(k6510)}};
const BackupVariant v3170[] = {{0, 0, Rows(k3170)}};
const BackupVariant v3320[] = {{0, 0, Rows(k3320)}};
const BackupVariant v3310[] = {{0, 0, Rows(k3310)}};

// ModeFamily is used for 0x3128, 0x3124 and 0x3144. Every other family here is chosen by firmware
// version alone.
const BackupFamily kFamilies[] = {
    Family(c5576, v5576),
    Family(c5530, v5530),
    Family(c5532, v5532),
    Family(c5550, v5550),
    Family(c3560, v3560),
    Family(c3570, v3570),
    Family(c3500, v3500),
    Family(c3540, v3540),
    Family(c3110, v3110),
    Family(c3146, v3146),
    Family(c3140, v3140),
    Family(c3112, v3112),
    Family(c3114, v3114),
    ModeFamily(c3128, v3128),
    ModeFamily(c3124, v3124),
    Family(c3152, v3152),
    ModeFamily(c3144, v3124),
    Family(c3127, v3127),
    Family(c6461, v6461),
    Family(c4D16, v4D16),
    Family(c3150, v3150),
    Family(c6510, v6510),
    Family(c3170, v3170),
    Family(c3320, v3320),
    Family(c3310, v3310),
};

} // namespace

// Wraps kFamilies into the table form that FindFamily walks through Count and Families.
const BackupFamilyTable kBackupLayoutsB = FamilyTable(kFamilies);
