#pragma once
// Writes the voice-prompt language (word 3 bits 0-4 of block 4) into a vendor-HID
// device, after a firmware update. Only the language's low five bits are used.

#include <windows.h>

// For a block 4 of 2 or 4 words; a 2-word block is written back as 4 words with
// word 3 bit 5 set. 1 when written; 0 on a failed read, another word count
// (nothing is written then) or a failed write.
int WriteVoicePromptLanguage(HANDLE* handle, int language);

// The same for a block 4 of 5 words (the models with a five-word basic block); no count change.
int WriteVoicePromptLanguageType5(HANDLE* handle, int language);
