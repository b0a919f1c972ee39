#pragma once
// Which of the restore page's six label/value pairs, or its backup list, the
// connected model shows for the selected archived sub-page: a table of model
// families, each with what it hides per sub-page kind. Portable.
#include "device/model/DeviceProfile.h"

constexpr int RESTORE_PAIR_COUNT = 6;

struct RestorePageRows
{
    bool PairShown[RESTORE_PAIR_COUNT] = {true, true, true, true, true, true};
    // The Basic sub-page of list models shows the backup list instead of pairs.
    bool ListShown = false;
};

// `kind`: the selected sub-page's kind (1 Basic, 2 Speed Dial, 3 FM Radio, 0 none).
// Versions are the archived profile's. Called only while a revision matches.
RestorePageRows ComputeRestorePageRows(int targetProductCode, const DeviceProfile& archived, int kind);
