// Layouts of the packed-word headsets 0x3330 to 0x3142, the headsets 0x5710 to
// 0x5522 and 0x6210 to 0x5920, the 0x30x0 units and the single-row units
// 0x5560 to 0x4050. 0x3130, beside them, has no layout: its list stays empty.
#include "backup_info_view/BackupInfoLayout.h"
#include "settings/catalogue/Settings.h"
#include "texts/SettingNames.h"

namespace {

using F = BackupValueForm;
using namespace setting;

// A single-bit descriptor reads its bit alone: bit 0 of what it reads.
constexpr BackupRowSpec Set(const SettingDescriptor& bit)
{
    // Bit form prints Enabled when the bit is set in the low 16 bits of the value read, Disabled
    // when it is clear.
    return Row(bit, F::Bit);
}

// NBit prints Enabled for a clear bit. The packed-word layouts use it for voice prompt, Hushwell
// and audio boost, which the general-field layouts below print with Off1.
constexpr BackupRowSpec Clear(const SettingDescriptor& bit)
{
    return Row(bit, F::NBit);
}

// Packed-word headsets.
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
constexpr BackupRowSpec kWVoxLevel = Row(VoxSensitivityInWord1Levels5, F::Level);
constexpr BackupRowSpec kWSvc = Row(SmartVolumeControlInWord1, F::Svc);
constexpr BackupRowSpec kWSensitivity = Row(IntercomBlendoraSensitivityLevels5, F::Num);
constexpr BackupRowSpec kWLanguage = Row(UnitLanguageInWord3, F::Lang);

// Rows print in array order. Only this layout uses Lang6: stored 0..5 keep their item and stored
// 6..10 move one item on, so a stored 6 prints item 7.
const BackupRowSpec k3330[] = {Row(UnitLanguageInWord3WithoutRussian, F::Lang6),
                               Set(HdSpeakerAccessoryInWord1Bits),
                               Row(AudioEqualizerInWord3, F::Eq),
                               kWVoxPhone,
                               kWVoxIntercom,
                               kWConcurrix,
                               kWHdIntercom,
                               Set(HdVoiceInWord3Bits),
                               kWVoicePrompt,
                               kWSidetone,
                               kWHushwell,
                               kWFmGuide,
                               kWVoxLevel,
                               kWSvc,
                               kWVolumeManagement,
                               kWSensitivity,
                               Set(AdvancedFeaturesInWord1Bits)};

// Head and tail are shared, so the two 0x3116 layouts differ only in the one row placed between
// them.
#define ROWS_3116_HEAD                                                                                                 \
    kWLanguage, kWAudioBoost, kWVoxPhone, kWVoxIntercom, kWConcurrix, kWHdIntercom, kWVoicePrompt, kWA2dp, kWSidetone, \
        kWHushwell, kWFmGuide
#define ROWS_3116_TAIL kWVoxLevel, kWSvc, kWVolumeManagement, kWSensitivity, kWVoiceCommand

// Before firmware 2.0 the guest-mode row sits between head and tail. v3116 switches to
// k3116From20, which lacks it, at 2.0 and later.
const BackupRowSpec k3116Before20[] = {ROWS_3116_HEAD, kWGuestMode, ROWS_3116_TAIL};
const BackupRowSpec k3116From20[] = {ROWS_3116_HEAD, ROWS_3116_TAIL};

#undef ROWS_3116_HEAD
#undef ROWS_3116_TAIL

// Keeps the relative order of the 0x3116 rows but has no vox-intercom, concurrix, A2DP, sidetone,
// SVC, voice-command or guest-mode row.
const BackupRowSpec k3118[] = {kWLanguage, kWAudioBoost, kWVoxPhone, kWHdIntercom,       kWVoicePrompt,
                               kWHushwell, kWFmGuide,    kWVoxLevel, kWVolumeManagement, kWSensitivity};
// 0x3142 stores its Blendora Volume Management as an off bit.
const BackupRowSpec k3142[] = {kWLanguage, kWSidetone, kWFmGuide, Clear(BlendoraVolumeManagementOffInWord1Bits),
                               Row(MicrophoneSensitivityLevels5, F::Num)};

// Headsets whose settings are the general fields and feature words.
constexpr BackupRowSpec kAudioBoost = Row(AudioBoost, F::Off1);
// On prints Enabled for any non-zero value. The Off1 rows here are disable flags where only a
// stored 1 prints Disabled, so a stored 2 still prints Enabled.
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
// Takes its label from a name table and its value from a profile slot. Lmh1 prints 1 Low, 2
// Medium, 3 High, and leaves the cell empty for 0 or any other number.
constexpr BackupRowSpec kVoxLmh = SlotRow(SettingNameVoxSensitivity, SLOT_VOX_SENSITIVITY, F::Lmh1);
constexpr BackupRowSpec kSvc = Row(SmartVolumeControlInWord16, F::Svc);

// 0x5710 before 1.2, and also the base variant of 0x5623 and of 0x5910/0x5920.
const BackupRowSpec k5710Before12[] = {kAudioBoost,  kVoxPhone, kVoxIntercom, kHdIntercom,
                                       kVoicePrompt, kA2dp,     kSidetone,    kHushwell};
const BackupRowSpec k5710From12[] = {kAudioBoost, kVoxPhone, kVoxIntercom, kHdIntercom, kVoicePrompt,
                                     kFmGuide,    kA2dp,     kSidetone,    kHushwell};
const BackupRowSpec k5623Before20[] = {kAudioBoost,  kVoxPhone, kVoxIntercom, kHdIntercom, kVoxLmh,
                                       kVoicePrompt, kA2dp,     kSidetone,    kHushwell};
// From 2.0, 0x5623 gains concurrix, priority and HD voice rows and loses the A2DP row.
const BackupRowSpec k5623From20[] = {kAudioBoost, kVoxPhone, kVoxIntercom, kConcurrix, kPriority, kHdVoice,
                                     kHdIntercom, kVoxLmh,   kVoicePrompt, kSidetone,  kHushwell};
// Shared by 0x5622 and 0x5624 through their first two variants: this one below 1.1, k5622Before20
// from 1.1.
const BackupRowSpec k5622Before11[] = {kAudioBoost, kSvc,         kVoxPhone, kVoxIntercom,
                                       kHdIntercom, kVoicePrompt, kA2dp,     kHushwell};
const BackupRowSpec k5622Before20[] = {kAudioBoost, kSvc,         kVoxPhone, kVoxIntercom, kHdIntercom,
                                       kVoxLmh,     kVoicePrompt, kA2dp,     kHushwell};
const BackupRowSpec k5622From20[] = {kAudioBoost, kSvc,        kVoxPhone, kVoxIntercom, kConcurrix, kPriority,
                                     kHdVoice,    kHdIntercom, kVoxLmh,   kVoicePrompt, kFmGuide,   kHushwell};
// 0x5624 from 2.0: the 0x5622 rows without concurrix and FM guide.
const BackupRowSpec k5624From20[] = {kAudioBoost, kSvc,        kVoxPhone, kVoxIntercom, kPriority,
                                     kHdVoice,    kHdIntercom, kVoxLmh,   kVoicePrompt, kHushwell};
// FM guide joins at 1.1, and concurrix, priority and HD voice replace A2DP at 2.0. k5524Before20
// is also the only layout of 0x5536 and 0x5522.
const BackupRowSpec k5524Before11[] = {kAudioBoost, kVoicePrompt, kA2dp, kHushwell};
const BackupRowSpec k5524Before20[] = {kAudioBoost, kVoicePrompt, kFmGuide, kA2dp, kHushwell};
const BackupRowSpec k5524From20[] = {kAudioBoost, kConcurrix, kPriority, kHdVoice, kVoicePrompt, kFmGuide, kHushwell};
// Shown by 0x3030, 0x3060 and 0x3040, and by 0x3032 and 0x3050 whenever their device mode is not
// 4.
const BackupRowSpec k3030[] = {kVoicePrompt, kFmGuide, kHushwell};
// Only for 0x3032/0x3050 when the probed mode is 4; it drops the FM guide row.
const BackupRowSpec k3032Mode4[] = {kVoicePrompt, kHushwell};
const BackupRowSpec k6210Before20[] = {kAudioBoost,  kVoxPhone, kVoxIntercom, kHdIntercom,
                                       kVoicePrompt, kFmGuide,  kA2dp,        kHushwell};
const BackupRowSpec k6210From20[] = {kAudioBoost, kVoxPhone,   kVoxIntercom, kConcurrix, kPriority,
                                     kHdVoice,    kHdIntercom, kVoicePrompt, kFmGuide,   kHushwell};
const BackupRowSpec k6400[] = {kAudioBoost, kVoxPhone, kVoxIntercom, kConcurrix, kPriority, kHdVoice,
                               kHdIntercom, kVoxLmh,   kVoicePrompt, kFmGuide,   kHushwell};
const BackupRowSpec k5560[] = {kFmGuide};
const BackupRowSpec k5564[] = {Row(UnitLanguageInWord1, F::Lang)};

const int c3330[] = {0x3330};
const int c3116[] = {0x3116};
const int c3118[] = {0x3118};
const int c3142[] = {0x3142};
const int c5710[] = {0x5710};
const int c5623[] = {0x5623};
const int c5622[] = {0x5622};
const int c5624[] = {0x5624};
const int c5524[] = {0x5524};
const int c5536[] = {0x5536, 0x5522};
const int c3030[] = {0x3030, 0x3060, 0x3040};
const int c3032[] = {0x3032, 0x3050};
const int c6210[] = {0x6210};
const int c6400[] = {0x6400};
const int c5910[] = {0x5910, 0x5920};
const int c5560[] = {0x5560, 0x5562};
const int c5564[] = {0x5564, 0x4050};

// Entries are {major, minor, rows}. The first entry's version is never compared. Later entries
// must rise in version, because ChooseLayout keeps the last one the archived firmware reaches.
const BackupVariant v3330[] = {{0, 0, Rows(k3330)}};
const BackupVariant v3116[] = {{0, 0, Rows(k3116Before20)}, {2, 0, Rows(k3116From20)}};
const BackupVariant v3118[] = {{0, 0, Rows(k3118)}};
const BackupVariant v3142[] = {{0, 0, Rows(k3142)}};
// Switches at 1.2, so firmware 1.1 still gets k5710Before12.
const BackupVariant v5710[] = {{0, 0, Rows(k5710Before12)}, {1, 2, Rows(k5710From12)}};
// Archived 1.5 reaches 1.1 but not 2.0, giving k5623Before20. Archived 1.0 reaches neither and
// keeps k5710Before12.
const BackupVariant v5623[] = {{0, 0, Rows(k5710Before12)}, {1, 1, Rows(k5623Before20)}, {2, 0, Rows(k5623From20)}};
const BackupVariant v5622[] = {{0, 0, Rows(k5622Before11)}, {1, 1, Rows(k5622Before20)}, {2, 0, Rows(k5622From20)}};
const BackupVariant v5624[] = {{0, 0, Rows(k5622Before11)}, {1, 1, Rows(k5622Before20)}, {2, 0, Rows(k5624From20)}};
const BackupVariant v5524[] = {{0, 0, Rows(k5524Before11)}, {1, 1, Rows(k5524Before20)}, {2, 0, Rows(k5524From20)}};
const BackupVariant v5536[] = {{0, 0, Rows(k5524Before20)}};
const BackupVariant v3030[] = {{0, 0, Rows(k3030)}};
// The fourth field is Mode4. Mode 4 gives k3032Mode4, and any other answer, failed-probe 3
// included, gives k3030. Since one flag always matches, the 0.0 versions are never used.
const BackupVariant v3032[] = {{0, 0, Rows(k3032Mode4), true}, {0, 0, Rows(k3030), false}};
const BackupVariant v6210[] = {{0, 0, Rows(k6210Before20)}, {2, 0, Rows(k6210From20)}};
const BackupVariant v6400[] = {{0, 0, Rows(k6400)}};
// 0x5910 and 0x5920 reuse the 0x5710 arrays but switch at 1.1 instead of 1.2.
const BackupVariant v5910[] = {{0, 0, Rows(k5710Before12)}, {1, 1, Rows(k5710From12)}};
const BackupVariant v5560[] = {{0, 0, Rows(k5560)}};
const BackupVariant v5564[] = {{0, 0, Rows(k5564)}};

// Each code appears once here. Lookup searches tables A, B, then this one, then D, and takes the
// first family listing the code.
const BackupFamily kFamilies[] = {
    Family(c3330, v3330), Family(c3116, v3116), Family(c3118, v3118), Family(c3142, v3142),
    Family(c5710, v5710), Family(c5623, v5623), Family(c5622, v5622), Family(c5624, v5624),
    Family(c5524, v5524), Family(c5536, v5536), Family(c3030, v3030), ModeFamily(c3032, v3032),
    Family(c6210, v6210), Family(c6400, v6400), Family(c5910, v5910), Family(c5560, v5560),
    Family(c5564, v5564),
};

} // namespace

// Third entry of kTables in BackupSettingRows.cpp.
const BackupFamilyTable kBackupLayoutsC = FamilyTable(kFamilies);
