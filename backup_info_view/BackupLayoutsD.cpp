// Layouts of the headsets 0x5410 to 0x5420 and 0x6010 to 0x6036.
#include "backup_info_view/BackupInfoLayout.h"
#include "settings/catalogue/Settings.h"
#include "texts/SettingNames.h"

namespace {

using F = BackupValueForm;
using namespace setting;

// Same slot and label as the VOX sensitivity rows of BackupLayoutsC, but printed with Level, so
// stored 1..10 show as Level 1..10 rather than Low/Medium/High.
constexpr BackupRowSpec kVoxLevel = SlotRow(SettingNameVoxSensitivity, SLOT_VOX_SENSITIVITY, F::Level);
constexpr BackupRowSpec kSvc = Row(SmartVolumeControlInWord16, F::Svc);

// HD voice joins this list at 1.1. At 2.0, intercom VOX, priority, HD intercom and Hushwell are
// added.
const BackupRowSpec k5410Before11[] = {Row(AudioBoost, F::Off1), kSvc,      Row(HandsfreeVox, F::On),
                                       Row(Blendora, F::On),     kVoxLevel, Row(VoicePrompt, F::Off1),
                                       Row(Sidetone, F::On)};
const BackupRowSpec k5410Before20[] = {
    Row(AudioBoost, F::Off1), kSvc,      Row(HandsfreeVox, F::On),  Row(Blendora, F::On),
    Row(HdVoice, F::On),      kVoxLevel, Row(VoicePrompt, F::Off1), Row(Sidetone, F::On)};
const BackupRowSpec k5410From20[] = {Row(AudioBoost, F::Off1),
                                     kSvc,
                                     Row(HandsfreeVox, F::On),
                                     Row(IntercomVox, F::On),
                                     Row(Blendora, F::On),
                                     Row(AudioSourcePriority, F::Prio),
                                     Row(HdVoice, F::On),
                                     Row(HdIntercom, F::On),
                                     kVoxLevel,
                                     Row(VoicePrompt, F::Off1),
                                     Row(Sidetone, F::On),
                                     Row(Hushwell, F::Off1)};
// 0x5412 and 0x5414 below 1.1, and 0x5416 from 1.1 up to 1.2.
const BackupRowSpec k5412Before11[] = {Row(AudioBoost, F::Off1),  kSvc,
                                       Row(HandsfreeVox, F::On),  Row(IntercomVox, F::On),
                                       Row(Blendora, F::On),      Row(AudioSourcePriority, F::Prio),
                                       Row(HdIntercom, F::On),    kVoxLevel,
                                       Row(VoicePrompt, F::Off1), Row(FmStationGuide, F::On),
                                       Row(Sidetone, F::On),      Row(Hushwell, F::Off1)};
// k5412Before11 plus HD voice. Reached by 0x5412/0x5414 from 1.1, by 0x5416 from 1.2, and by
// 0x5420/0x5418 at every firmware.
const BackupRowSpec k5412From11[] = {Row(AudioBoost, F::Off1),
                                     kSvc,
                                     Row(HandsfreeVox, F::On),
                                     Row(IntercomVox, F::On),
                                     Row(Blendora, F::On),
                                     Row(AudioSourcePriority, F::Prio),
                                     Row(HdVoice, F::On),
                                     Row(HdIntercom, F::On),
                                     kVoxLevel,
                                     Row(VoicePrompt, F::Off1),
                                     Row(FmStationGuide, F::On),
                                     Row(Sidetone, F::On),
                                     Row(Hushwell, F::Off1)};
// k5412Before11 without the Blendora row.
const BackupRowSpec k5416Before11[] = {Row(AudioBoost, F::Off1),
                                       kSvc,
                                       Row(HandsfreeVox, F::On),
                                       Row(IntercomVox, F::On),
                                       Row(AudioSourcePriority, F::Prio),
                                       Row(HdIntercom, F::On),
                                       kVoxLevel,
                                       Row(VoicePrompt, F::Off1),
                                       Row(FmStationGuide, F::On),
                                       Row(Sidetone, F::On),
                                       Row(Hushwell, F::Off1)};

// Nine rows shared by the 0x6010 and 0x6014 layouts; the From12 layouts put a Routelle row in
// front.
#define ROWS_6010_BEFORE_12                                                                                            \
    Row(AudioBoost, F::Off1), Row(HandsfreeVox, F::On), Row(IntercomVox, F::On), Row(HdIntercom, F::On), kVoxLevel,    \
        Row(VoicePrompt, F::Off1), Row(HighQualityA2dp, F::On), Row(Sidetone, F::On), Row(Hushwell, F::Off1)
// Appended only to the 0x6010 and 0x6034 layouts. Ess prints ESS ON for any value outside 0..3,
// and EssSens prints Medium for any value outside 1..3.
#define ROWS_ESS Row(EssStatus, F::Ess), Row(EssSensitivity, F::EssSens)
// These rows open with concurrix, Routelle and auto on/off and have no A2DP row; 0x6034 appends
// the ESS pair.
#define ROWS_6028                                                                                                      \
    Row(Concurrix, F::On), Row(Routelle, F::On), Row(AutoOnOff, F::On), Row(AudioBoost, F::Off1),                      \
        Row(HandsfreeVox, F::On), Row(IntercomVox, F::On), Row(HdIntercom, F::On), kVoxLevel,                          \
        Row(VoicePrompt, F::Off1), Row(Sidetone, F::On), Row(Hushwell, F::Off1)

// The 0x6010/0x6012 rows are the 0x6014/0x6016 rows followed by the two ESS rows.
const BackupRowSpec k6010Before12[] = {ROWS_6010_BEFORE_12, ROWS_ESS};
const BackupRowSpec k6010From12[] = {Row(Routelle, F::On), ROWS_6010_BEFORE_12, ROWS_ESS};
const BackupRowSpec k6014Before12[] = {ROWS_6010_BEFORE_12};
const BackupRowSpec k6014From12[] = {Row(Routelle, F::On), ROWS_6010_BEFORE_12};
const BackupRowSpec k6028[] = {ROWS_6028};
const BackupRowSpec k6034[] = {ROWS_6028, ROWS_ESS};

#undef ROWS_6010_BEFORE_12
#undef ROWS_ESS
#undef ROWS_6028

// One layout at every firmware, without audio boost, intercom VOX, HD intercom or A2DP rows.
const BackupRowSpec k6020[] = {Row(Routelle, F::On),      Row(HandsfreeVox, F::On), kVoxLevel,
                               Row(VoicePrompt, F::Off1), Row(Sidetone, F::On),     Row(Hushwell, F::Off1)};

const int c5410[] = {0x5410};
const int c5416[] = {0x5416};
const int c6010[] = {0x6010, 0x6012};
const int c6014[] = {0x6014, 0x6016};
const int c6026[] = {0x6026};
const int c6028[] = {0x6028, 0x6030, 0x6032, 0x6036};
const int c6034[] = {0x6034};
const int c6018[] = {0x6018};
const int c6020[] = {0x6020, 0x6022, 0x6024};

// Archived 1.5 reaches 1.1 but not 2.0, giving k5410Before20.
const BackupVariant v5410[] = {{0, 0, Rows(k5410Before11)}, {1, 1, Rows(k5410Before20)}, {2, 0, Rows(k5410From20)}};
// 0x5420 and 0x5418 show the rows of 0x5412 from 1.1 at every firmware.
const int c5412Only[] = {0x5412, 0x5414};
const int c5418[] = {0x5420, 0x5418};
const BackupVariant v5412[] = {{0, 0, Rows(k5412Before11)}, {1, 1, Rows(k5412From11)}};
const BackupVariant v5418[] = {{0, 0, Rows(k5412From11)}};
// Firmware 1.0 gives k5416Before11, 1.1 gives k5412Before11, and 1.2 and later give k5412From11.
const BackupVariant v5416[] = {{0, 0, Rows(k5416Before11)}, {1, 1, Rows(k5412Before11)}, {1, 2, Rows(k5412From11)}};
// 0x6010/0x6012 and 0x6014/0x6016 switch at 1.2, whereas v6018 switches the same 0x6014 arrays at
// 1.1.
const BackupVariant v6010[] = {{0, 0, Rows(k6010Before12)}, {1, 2, Rows(k6010From12)}};
const BackupVariant v6014[] = {{0, 0, Rows(k6014Before12)}, {1, 2, Rows(k6014From12)}};
// 0x6026 shows k6014From12 at every firmware, Routelle row included.
const BackupVariant v6026[] = {{0, 0, Rows(k6014From12)}};
const BackupVariant v6028[] = {{0, 0, Rows(k6028)}};
const BackupVariant v6034[] = {{0, 0, Rows(k6034)}};
const BackupVariant v6018[] = {{0, 0, Rows(k6014Before12)}, {1, 1, Rows(k6014From12)}};
const BackupVariant v6020[] = {{0, 0, Rows(k6020)}};

// Searched last, after the A, B and C tables. Every code here appears in exactly one family.
const BackupFamily kFamilies[] = {
    Family(c5410, v5410), Family(c5412Only, v5412), Family(c5418, v5418), Family(c5416, v5416),
    Family(c6010, v6010), Family(c6014, v6014),     Family(c6026, v6026), Family(c6028, v6028),
    Family(c6034, v6034), Family(c6018, v6018),     Family(c6020, v6020),
};

} // namespace

// Fourth and last entry of kTables in BackupSettingRows.cpp.
const BackupFamilyTable kBackupLayoutsD = FamilyTable(kFamilies);
