#pragma once
// The texts the restore page shows of a settings archive: the title, the
// archived version and date, and up to six label/value pairs of the selected
// sub-page (the archived general settings of older models, the speed-dial
// numbers, the FM presets or the radio rows). A pure function of the model,
// the archive, the sub-page and the language; the page applies it. Portable.
#include "device/model/DeviceProfile.h"
#include "firmware_restore/RestorePageRows.h"

struct BackupPairText
{
    bool Written = false; // a pair not written keeps what the page showed
    CString Label;
    CString Value;
};

struct BackupSummaryView
{
    CString Title;
    CString VersionLabel;
    bool VersionLabelCentred = false; // beside a choice of voice-prompt languages
    CString VersionValue;
    CString DateLabel; // the FM view puts the radio region here
    CString DateValue;
    // The FM view sets labels 1..5 flush left; otherwise they are right-aligned.
    bool PairLabelsLeftAligned = false;
    BackupPairText Pairs[RESTORE_PAIR_COUNT];
};

// `kind`: the selected sub-page's kind (1 Basic, 2 Speed Dial, 3 FM Radio, 0
// none); `languageChoices`: the voice-prompt combo's entry count.
BackupSummaryView ComputeBackupInformation(int targetProductCode, const DeviceProfile& archived, int kind,
                                               int languageChoices, int lang);
