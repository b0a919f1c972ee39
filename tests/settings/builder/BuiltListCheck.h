#pragma once
// Checks a recorded list against the layout that the same inputs choose, for
// the fuzz target and the tests that show each check can fail.
#include "settings/builder/SettingsLayout.h"
#include "tests/settings/builder/RecordingList.h"

#include <string>

// "" when the list holds exactly the layout's rows (none without a layout),
// each named as its recipe in the language, with the recipe's kind of cell: a
// check box in the state the working value gives, or a combo with the
// recipe's items and the item the working value names selected (none when the
// value names no item). Otherwise the first thing wrong, with its row.
std::string BuiltListProblem(const RecordingListSink& list, const Layout* layout, const DeviceProfile& working,
                             int language);
