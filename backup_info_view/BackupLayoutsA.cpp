// Layouts of the intercoms 0x4210 to 0x4610 and 0x2030, the headsets 0x5424 to
// 0x5720 and 0x61xx, the 0x63xx and 0x30x0 units and the camera headsets
// 0x5510, 0x5580 and 0x5570.
#include "backup_info_view/BackupInfoLayout.h"
#include "settings/catalogue/Settings.h"
#include "texts/SettingNames.h"

namespace {

using F = BackupValueForm;
using namespace setting;

// Unlike the Row entries, this row takes its label from a name table and its value from the
// SLOT_VOX_SENSITIVITY slot of the profile. It is shared by several headset lists below.
constexpr BackupRowSpec kVoxLevel = SlotRow(SettingNameVoxSensitivity, SLOT_VOX_SENSITIVITY, F::Level);

// Intercoms whose settings are bits of the setting words.
const BackupRowSpec k4210Before11[] = {Row(VoxPhoneInWord2, F::On), Row(SidetoneInWord2, F::On),
                                       Row(ConcurrixTmInWord2, F::On),
                                       Row(IntercomBlendoraSensitivityLevels10, F::Num11Minus)};
// Chosen by v4210 from firmware 1.1, this list adds the motion sensor and navigation app rows to
// the earlier one. Rows are shown in the order listed, because BuildBackupInfoList appends them
// one by one.
const BackupRowSpec k4210Before12[] = {Row(VoxPhoneInWord2, F::On),
                                       Row(SidetoneInWord2, F::On),
                                       Row(MotionSensorSensitivity, F::Motion),
                                       Row(ConcurrixTmInWord2, F::On),
                                       Row(IntercomBlendoraSensitivityLevels10, F::Num11Minus),
                                       Row(NavigationAppSupportInWord2, F::On)};
// Chosen from 1.2, this list puts Concurrix first and adds the audio boost, HD intercom, eight-way
// intercom, voice prompt and Hushwell rows.
const BackupRowSpec k4210Before15[] = {Row(ConcurrixTmInWord2, F::On),
                                       Row(IntercomBlendoraSensitivityLevels10, F::Num11Minus),
                                       Row(NavigationAppSupportInWord2, F::On),
                                       Row(AudioBoostInWord2, F::On),
                                       Row(MotionSensorSensitivity, F::Motion),
                                       Row(VoxPhoneInWord2, F::On),
                                       Row(HdIntercomInWord2, F::On),
                                       Row(EightWayIntercomInWord2, F::On),
                                       Row(VoicePromptInWord2, F::On),
                                       Row(SidetoneInWord2, F::On),
                                       Row(HushwellInWord2, F::On)};
// Chosen from 1.5, this is the 1.2 list plus smart volume control after audio boost and FM station
// guide before sidetone.
const BackupRowSpec k4210From15[] = {Row(ConcurrixTmInWord2, F::On),
                                     Row(IntercomBlendoraSensitivityLevels10, F::Num11Minus),
                                     Row(NavigationAppSupportInWord2, F::On),
                                     Row(AudioBoostInWord2, F::On),
                                     Row(SmartVolumeControlInWord2, F::Svc),
                                     Row(MotionSensorSensitivity, F::Motion),
                                     Row(VoxPhoneInWord2, F::On),
                                     Row(HdIntercomInWord2, F::On),
                                     Row(EightWayIntercomInWord2, F::On),
                                     Row(VoicePromptInWord2, F::On),
                                     Row(FmStationGuideInWord2, F::On),
                                     Row(SidetoneInWord2, F::On),
                                     Row(HushwellInWord2, F::On)};
// Shared by the six product codes of c4310, including 0x2030. It has no motion sensor or
// navigation rows but adds the volume management and voice command rows.
const BackupRowSpec k4310[] = {Row(ConcurrixTmInWord2, F::On),
                               Row(IntercomBlendoraSensitivityLevels10, F::Num11Minus),
                               Row(BlendoraVolumeManagementInWord2, F::On),
                               Row(AudioBoostInWord2, F::On),
                               Row(SmartVolumeControlInWord2, F::Svc),
                               Row(VoxPhoneInWord2, F::On),
                               Row(HdIntercomInWord2, F::On),
                               Row(EightWayIntercomInWord2, F::On),
                               Row(VoicePromptInWord2, F::On),
                               Row(FmStationGuideInWord2, F::On),
                               Row(SidetoneInWord2, F::On),
                               Row(HushwellInWord2, F::On),
                               Row(VoiceCommandInWord2, F::On)};
// The k4310 list with a trailing white LED row, the only row in this file read from word 4.
const BackupRowSpec k4610[] = {Row(ConcurrixTmInWord2, F::On),
                               Row(IntercomBlendoraSensitivityLevels10, F::Num11Minus),
                               Row(BlendoraVolumeManagementInWord2, F::On),
                               Row(AudioBoostInWord2, F::On),
                               Row(SmartVolumeControlInWord2, F::Svc),
                               Row(VoxPhoneInWord2, F::On),
                               Row(HdIntercomInWord2, F::On),
                               Row(EightWayIntercomInWord2, F::On),
                               Row(VoicePromptInWord2, F::On),
                               Row(FmStationGuideInWord2, F::On),
                               Row(SidetoneInWord2, F::On),
                               Row(HushwellInWord2, F::On),
                               Row(VoiceCommandInWord2, F::On),
                               Row(WhiteLedAlwaysOnInWord4, F::On)};
// The k4310 list without the VOX phone row.
const BackupRowSpec k4410[] = {Row(ConcurrixTmInWord2, F::On),
                               Row(IntercomBlendoraSensitivityLevels10, F::Num11Minus),
                               Row(BlendoraVolumeManagementInWord2, F::On),
                               Row(AudioBoostInWord2, F::On),
                               Row(SmartVolumeControlInWord2, F::Svc),
                               Row(HdIntercomInWord2, F::On),
                               Row(EightWayIntercomInWord2, F::On),
                               Row(VoicePromptInWord2, F::On),
                               Row(FmStationGuideInWord2, F::On),
                               Row(SidetoneInWord2, F::On),
                               Row(HushwellInWord2, F::On),
                               Row(VoiceCommandInWord2, F::On)};

// Headsets whose settings are the general fields and feature words.
const BackupRowSpec k5424[] = {Row(UnitLanguageInWord1, F::Lang),
                               Row(AudioBoost, F::Off1),
                               Row(HandsfreeVox, F::On),
                               Row(IntercomVox, F::On),
                               Row(ConcurrixTm, F::On),
                               Row(AudioSourcePriority, F::Prio),
                               Row(HdVoice, F::On),
                               Row(HdIntercom, F::On),
                               kVoxLevel,
                               Row(SmartVolumeControlInWord16, F::Svc),
                               Row(VoicePrompt, F::Off1),
                               Row(FmStationGuide, F::On),
                               Row(Sidetone, F::On),
                               Row(Hushwell, F::Off1)};
// The k5424 list without its leading unit-language row.
const BackupRowSpec k5426[] = {Row(AudioBoost, F::Off1),
                               Row(HandsfreeVox, F::On),
                               Row(IntercomVox, F::On),
                               Row(ConcurrixTm, F::On),
                               Row(AudioSourcePriority, F::Prio),
                               Row(HdVoice, F::On),
                               Row(HdIntercom, F::On),
                               kVoxLevel,
                               Row(SmartVolumeControlInWord16, F::Svc),
                               Row(VoicePrompt, F::Off1),
                               Row(FmStationGuide, F::On),
                               Row(Sidetone, F::On),
                               Row(Hushwell, F::Off1)};
// Selected for 0x5520 when the archive reaches none of the later versions in v5520.
const BackupRowSpec k5520Before11[] = {
    Row(AudioBoost, F::Off1),  Row(HandsfreeVox, F::On),    Row(IntercomVox, F::On), kVoxLevel,
    Row(VoicePrompt, F::Off1), Row(HighQualityA2dp, F::On), Row(Sidetone, F::On),    Row(Hushwell, F::Off1)};
// From 1.1, this list adds the HD intercom row after the intercom VOX row.
const BackupRowSpec k5520Before13[] = {
    Row(AudioBoost, F::Off1),  Row(HandsfreeVox, F::On),    Row(IntercomVox, F::On), Row(HdIntercom, F::On), kVoxLevel,
    Row(VoicePrompt, F::Off1), Row(HighQualityA2dp, F::On), Row(Sidetone, F::On),    Row(Hushwell, F::Off1)};
// From 1.3, this list adds FM station guide before high quality A2DP. It also serves 0x5526 below
// 2.0 and 0x5720 at any version.
const BackupRowSpec k5520Before20[] = {Row(AudioBoost, F::Off1),
                                       Row(HandsfreeVox, F::On),
                                       Row(IntercomVox, F::On),
                                       Row(HdIntercom, F::On),
                                       kVoxLevel,
                                       Row(VoicePrompt, F::Off1),
                                       Row(FmStationGuide, F::On),
                                       Row(HighQualityA2dp, F::On),
                                       Row(Sidetone, F::On),
                                       Row(Hushwell, F::Off1)};
// From 2.0, this list drops high quality A2DP and adds Concurrix, source priority and HD voice. It
// is also the only list of 0x6112 and the 2.0 list of 0x5526.
const BackupRowSpec k5520From20[] = {
    Row(AudioBoost, F::Off1),          Row(HandsfreeVox, F::On),   Row(IntercomVox, F::On), Row(ConcurrixTm, F::On),
    Row(AudioSourcePriority, F::Prio), Row(HdVoice, F::On),        Row(HdIntercom, F::On),  kVoxLevel,
    Row(VoicePrompt, F::Off1),         Row(FmStationGuide, F::On), Row(Sidetone, F::On),    Row(Hushwell, F::Off1)};
// Same rows as k5520Before11, except that FM station guide takes the place of high quality A2DP.
const BackupRowSpec k6114[] = {
    Row(AudioBoost, F::Off1),  Row(HandsfreeVox, F::On),   Row(IntercomVox, F::On), kVoxLevel,
    Row(VoicePrompt, F::Off1), Row(FmStationGuide, F::On), Row(Sidetone, F::On),    Row(Hushwell, F::Off1)};
// Starts with an equalizer row from word 1 and puts the headset-language row after HD intercom
// instead of first.
const BackupRowSpec k5534[] = {Row(AudioEqualizerInWord1, F::Eq),
                               Row(HandsfreeVox, F::On),
                               Row(IntercomVox, F::On),
                               Row(ConcurrixTm, F::On),
                               Row(AudioSourcePriority, F::Prio),
                               Row(HdVoice, F::On),
                               Row(HdIntercom, F::On),
                               Row(HeadsetLanguageInWord1, F::Lang),
                               Row(VoicePrompt, F::Off1),
                               Row(FmStationGuide, F::On),
                               Row(Sidetone, F::On),
                               Row(Hushwell, F::Off1)};

// Units with a unit-language row.
const BackupRowSpec k6310[] = {Row(UnitLanguageInWord1, F::Lang), Row(VoicePrompt, F::Off1)};
// Used by 0x3080 at every version, and by 0x3070 when the mode probe reports 4.
const BackupRowSpec k3080[] = {Row(UnitLanguageInWord1, F::Lang), Row(VoicePrompt, F::Off1), Row(Sidetone, F::On)};
// Shown for 0x3070 when the probe reports any mode other than 4, and also when no probes are
// given.
const BackupRowSpec k3070Other[] = {Row(UnitLanguageInWord1, F::Lang), Row(VoicePrompt, F::Off1),
                                    Row(FmStationGuide, F::On), Row(Sidetone, F::On)};
// Shared by 0x6320, 0x6335 and 0x6330.
const BackupRowSpec k6320[] = {
    Row(UnitLanguageInWord1, F::Lang), Row(HandsfreeVox, F::On), Row(HdVoice, F::On), Row(HdIntercom, F::On),
    Row(VoicePrompt, F::Off1),         Row(Hushwell, F::Off1)};

// The 0x5610 group's list below 1.1. It is k5520Before11 without the VOX level row.
const BackupRowSpec k5610Before11[] = {Row(AudioBoost, F::Off1),  Row(HandsfreeVox, F::On),    Row(IntercomVox, F::On),
                                       Row(VoicePrompt, F::Off1), Row(HighQualityA2dp, F::On), Row(Sidetone, F::On),
                                       Row(Hushwell, F::Off1)};
// From 1.1, this list adds HD intercom.
const BackupRowSpec k5610Before20[] = {Row(AudioBoost, F::Off1), Row(HandsfreeVox, F::On),  Row(IntercomVox, F::On),
                                       Row(HdIntercom, F::On),   Row(VoicePrompt, F::Off1), Row(HighQualityA2dp, F::On),
                                       Row(Sidetone, F::On),     Row(Hushwell, F::Off1)};
// From 2.0, this list replaces A2DP with Concurrix, source priority, HD voice and FM station
// guide. It is also the 0x5580 list from 2.0 to below 2.6 and the 0x5570 fallback.
const BackupRowSpec k5610From20[] = {
    Row(AudioBoost, F::Off1),          Row(HandsfreeVox, F::On), Row(IntercomVox, F::On), Row(ConcurrixTm, F::On),
    Row(AudioSourcePriority, F::Prio), Row(HdVoice, F::On),      Row(HdIntercom, F::On),  Row(VoicePrompt, F::Off1),
    Row(FmStationGuide, F::On),        Row(Sidetone, F::On),     Row(Hushwell, F::Off1)};

// The camera headset 0x5510.
#define CAMERA_RECORDING_ROWS                                                                                          \
    Row(DateCaption, F::On), Row(SpeakerSoundRecording, F::On), Row(RecordMusic, F::On), Row(RecordFmRadio, F::On),    \
        Row(RecordIntercom, F::On), Row(RecordPhone, F::On), Row(AutoCameraSleep, F::On)
// Both macros expand to seven comma-separated rows each, spliced into the initializer lists below.
// They are undefined after the 0x5510 layouts so the names do not leak into the rest of the file.
#define CAMERA_INTERVAL_ROWS                                                                                           \
    Row(PhotoMode, F::Photo), Row(VideoModeThreeModes, F::VMode), Row(VideoResolution, F::Res),                        \
        Row(TimelapseInterval, F::Tl), Row(VideoTaggingInterval, F::Mins), Row(LoopRecordingInterval, F::Mins),        \
        Row(VideoMicrophoneGain, F::Gain)

// Below 2.0 the camera rows use the two-mode video descriptor with its own form and lack the
// tagging, loop and gain rows, so CAMERA_INTERVAL_ROWS is not used here.
const BackupRowSpec k5510Before20[] = {
    Row(AudioBoost, F::Off1),     Row(HandsfreeVox, F::On),      Row(IntercomVox, F::On),
    Row(VoicePrompt, F::Off1),    Row(HighQualityA2dp, F::On),   Row(Sidetone, F::On),
    Row(Hushwell, F::Off1),       Row(PhotoMode, F::Photo),      Row(VideoModeTwoModes, F::VMode2),
    Row(VideoResolution, F::Res), Row(TimelapseInterval, F::Tl), CAMERA_RECORDING_ROWS};
// From 2.0, this list adds HD intercom and switches to the three-mode video rows.
const BackupRowSpec k5510Before22[] = {Row(AudioBoost, F::Off1), Row(HandsfreeVox, F::On),  Row(IntercomVox, F::On),
                                       Row(HdIntercom, F::On),   Row(VoicePrompt, F::Off1), Row(HighQualityA2dp, F::On),
                                       Row(Sidetone, F::On),     Row(Hushwell, F::Off1),    CAMERA_INTERVAL_ROWS,
                                       CAMERA_RECORDING_ROWS};
// From 2.2, this list adds FM station guide after voice prompt.
const BackupRowSpec k5510Before30[] = {
    Row(AudioBoost, F::Off1),  Row(HandsfreeVox, F::On),   Row(IntercomVox, F::On),     Row(HdIntercom, F::On),
    Row(VoicePrompt, F::Off1), Row(FmStationGuide, F::On), Row(HighQualityA2dp, F::On), Row(Sidetone, F::On),
    Row(Hushwell, F::Off1),    CAMERA_INTERVAL_ROWS,       CAMERA_RECORDING_ROWS};
// From 3.0, this list drops A2DP and adds Concurrix, source priority and HD voice. Its first
// eleven rows match k5610From20.
const BackupRowSpec k5510From30[] = {Row(AudioBoost, F::Off1),
                                     Row(HandsfreeVox, F::On),
                                     Row(IntercomVox, F::On),
                                     Row(ConcurrixTm, F::On),
                                     Row(AudioSourcePriority, F::Prio),
                                     Row(HdVoice, F::On),
                                     Row(HdIntercom, F::On),
                                     Row(VoicePrompt, F::Off1),
                                     Row(FmStationGuide, F::On),
                                     Row(Sidetone, F::On),
                                     Row(Hushwell, F::Off1),
                                     CAMERA_INTERVAL_ROWS,
                                     CAMERA_RECORDING_ROWS};

#undef CAMERA_RECORDING_ROWS
#undef CAMERA_INTERVAL_ROWS

// Shown for 0x5580 below 2.0. It has the same rows as k5520Before20 without the VOX level row.
const BackupRowSpec k5580Before20[] = {
    Row(AudioBoost, F::Off1),    Row(HandsfreeVox, F::On),  Row(IntercomVox, F::On),
    Row(HdIntercom, F::On),      Row(VoicePrompt, F::Off1), Row(FmStationGuide, F::On),
    Row(HighQualityA2dp, F::On), Row(Sidetone, F::On),      Row(Hushwell, F::Off1)};
// The k5610From20 rows with audio boost moved to the end, followed by the HD speaker accessory and
// equalizer rows read from word 1. It is used by 0x5580 from 2.6 and by 0x5570 from 1.4.
const BackupRowSpec k5580From26[] = {Row(HandsfreeVox, F::On),
                                     Row(IntercomVox, F::On),
                                     Row(ConcurrixTm, F::On),
                                     Row(AudioSourcePriority, F::Prio),
                                     Row(HdVoice, F::On),
                                     Row(HdIntercom, F::On),
                                     Row(VoicePrompt, F::Off1),
                                     Row(FmStationGuide, F::On),
                                     Row(Sidetone, F::On),
                                     Row(Hushwell, F::Off1),
                                     Row(AudioBoost, F::Off1),
                                     Row(HdSpeakerAccessoryInWord1, F::On),
                                     Row(AudioEqualizerInWord1, F::Eq)};

// Each code array lists the product codes FindFamily matches to one family. A code should appear
// in only one array across all tables, because only the first match is ever used.
const int c4210[] = {0x4210};
const int c4310[] = {0x4310, 0x4330, 0x4350, 0x4510, 0x4530, 0x2030};
const int c4610[] = {0x4610};
const int c4410[] = {0x4410, 0x4430};
const int c5424[] = {0x5424, 0x5428};
const int c5426[] = {0x5426};
const int c5520[] = {0x5520};
const int c6112[] = {0x6112};
const int c6114[] = {0x6114};
const int c5534[] = {0x5534};
const int c6310[] = {0x6310};
const int c3080[] = {0x3080};
const int c3070[] = {0x3070};
const int c6320[] = {0x6320, 0x6335, 0x6330};
const int c5526[] = {0x5526};
const int c5720[] = {0x5720};
const int c5610[] = {0x5610, 0x5611, 0x5612, 0x5620, 0x5621};
const int c5510[] = {0x5510};
const int c5580[] = {0x5580};
const int c5570[] = {0x5570};

// Each variant starts with the firmware major and minor version from which its layout applies. For
// 0x4210 with an archive at 1.3, the comparison reaches 1.1 and 1.2 but not 1.5, so ChooseLayout
// returns k4210Before15. An archive below 1.1 keeps the first entry, whose 0.0 is never compared.
const BackupVariant v4210[] = {
    {0, 0, Rows(k4210Before11)}, {1, 1, Rows(k4210Before12)}, {1, 2, Rows(k4210Before15)}, {1, 5, Rows(k4210From15)}};
// Single-variant families show the same list at every firmware version, because ChooseLayout's
// version loop starts at index 1.
const BackupVariant v4310[] = {{0, 0, Rows(k4310)}};
const BackupVariant v4610[] = {{0, 0, Rows(k4610)}};
const BackupVariant v4410[] = {{0, 0, Rows(k4410)}};
const BackupVariant v5424[] = {{0, 0, Rows(k5424)}};
const BackupVariant v5426Any[] = {{0, 0, Rows(k5426)}};
const BackupVariant v5520[] = {
    {0, 0, Rows(k5520Before11)}, {1, 1, Rows(k5520Before13)}, {1, 3, Rows(k5520Before20)}, {2, 0, Rows(k5520From20)}};
// 0x6112 always shows the newest 0x5520 list, whatever its firmware.
const BackupVariant v6112[] = {{0, 0, Rows(k5520From20)}};
const BackupVariant v6114[] = {{0, 0, Rows(k6114)}};
const BackupVariant v5534[] = {{0, 0, Rows(k5534)}};
const BackupVariant v6310[] = {{0, 0, Rows(k6310)}};
const BackupVariant v3080[] = {{0, 0, Rows(k3080)}};
// The trailing flag is matched against whether the probe reports mode 4, which ChooseLayout does
// only for families with ByDeviceMode set; kFamilies builds this one with ModeFamily. With one
// true and one false entry, either probe outcome finds a list before the version fallback is
// reached.
const BackupVariant v3070[] = {{0, 0, Rows(k3070Other), false}, {0, 0, Rows(k3080), true}};
const BackupVariant v6320[] = {{0, 0, Rows(k6320)}};
// 0x5526 skips the early 0x5520 lists: below 2.0 it shows k5520Before20.
const BackupVariant v5526[] = {{0, 0, Rows(k5520Before20)}, {2, 0, Rows(k5520From20)}};
const BackupVariant v5720[] = {{0, 0, Rows(k5520Before20)}};
// Three steps for the five codes of c5610: below 1.1, from 1.1 and from 2.0.
const BackupVariant v5610[] = {{0, 0, Rows(k5610Before11)}, {1, 1, Rows(k5610Before20)}, {2, 0, Rows(k5610From20)}};
// Camera headset steps come at 2.0, 2.2 and 3.0. An archive at 2.1 reaches 2.0 but not 2.2, so it
// shows k5510Before22.
const BackupVariant v5510[] = {
    {0, 0, Rows(k5510Before20)}, {2, 0, Rows(k5510Before22)}, {2, 2, Rows(k5510Before30)}, {3, 0, Rows(k5510From30)}};
// From 2.0 to below 2.6 this family borrows the 0x5610 list. The 2.6 entry must stay last so that
// the last-reached rule picks it.
const BackupVariant v5580[] = {{0, 0, Rows(k5580Before20)}, {2, 0, Rows(k5610From20)}, {2, 6, Rows(k5580From26)}};
// 0x5570 starts with the 0x5610 list and switches to k5580From26 at 1.4.
const BackupVariant v5570[] = {{0, 0, Rows(k5610From20)}, {1, 4, Rows(k5580From26)}};

// Order matters only if a code appears twice, since FindFamily returns the first match. ModeFamily
// marks 0x3070 as chosen by device mode rather than by firmware version.
const BackupFamily kFamilies[] = {
    Family(c4210, v4210),    Family(c4310, v4310), Family(c4610, v4610),     Family(c4410, v4410), Family(c5424, v5424),
    Family(c5426, v5426Any), Family(c5520, v5520), Family(c6112, v6112),     Family(c6114, v6114), Family(c5534, v5534),
    Family(c6310, v6310),    Family(c3080, v3080), ModeFamily(c3070, v3070), Family(c6320, v6320), Family(c5526, v5526),
    Family(c5720, v5720),    Family(c5610, v5610), Family(c5510, v5510),     Family(c5580, v5580), Family(c5570, v5570),
};

} // namespace

// Exposed to BackupInfoList.cpp, whose kTables array scans this table first.
const BackupFamilyTable kBackupLayoutsA = FamilyTable(kFamilies);
