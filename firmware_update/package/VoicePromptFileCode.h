#pragma once
// The voice-prompt language code that a package's file name carries, as in
// "headset_v2.1-de.img": the name after the last backslash, stripped of every
// trailing full stop and letter i, m or g (the extension), then the text after
// the last hyphen when one is among the last three characters, else after the
// last underscore when one is there. Empty when the name carries no code.
#include "platform/afx/CString.h"

CString VoicePromptCodeFromPath(const CString& path);
