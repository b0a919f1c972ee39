#pragma once
// A voice-prompt language has three numberings: the UI language index, the
// number the vendor-HID voice-prompt command (0x59) carries, and the number
// of the voice-prompt field in the device's settings word.
#include "platform/afx/CString.h"

// Two-letter code that ends a firmware image's file name ("fr", "de", ...,
// case-sensitive) to a UI language index; anything else gives 0 (English).
int VoicePromptIndexFromCode(CString code);
// UI language index to the voice-prompt command's number; 0 for English,
// Czech, Polish and anything outside 1..10.
int RemapVoicePromptIndex(int uiIndex);
// English language name (case-sensitive) to the settings word's number;
// 0 for English, Czech, Polish and anything else.
int VoicePromptIndexFromName(CString englishName);
