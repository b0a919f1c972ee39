#pragma once
// A plain-text listing of a layout family in English, one line per selection
// line and per row, for golden-file tests and for reading the tables:
//
//   family 0x5510
//   select 0x5510 | firmware older than 2.0 | 0x5510 A
//   layout 0x5510 A | 18 rows
//   row 0 | help | Audio Boost | check box | Enable when values[18] == 0 | -
//   row 4 | help | Audio Source Priority | combo: Intercom, Music | values[23] | values[24] != 0
//   row 13 | no help | ▶ Music | check box | Enable when GetRecordMusic != 0 | GetSpeakerSoundRecording == 0
//
// UTF-8, lines ended by "\n".
#include "settings/builder/SettingsLayout.h"

#include <string>

std::string ListLayoutFamily(const LayoutFamily& family);
std::string ListLayout(const Layout& layout);
std::string DescribeCondition(const Condition& condition);
