#pragma once
// Help texts of the general settings page for voice prompts and commands,
// languages, lights and the ESS brake light. Same form and language rules as
// HelpTextsAudio.h; none of these texts has a placeholder.
#include "platform/afx/CString.h"

CString GetHelpTextVoicePrompt(int language);
CString GetHelpTextVoiceCommand(int language);
CString GetHelpTextHeadsetLanguage(int language);
CString GetHelpTextUnitLanguage(int language);
CString GetHelpTextAdvancedFeatures(int language);

CString GetHelpTextWhiteLedAlwaysOn(int language);
// Own wordings in French, German, Italian, Spanish and Dutch; English otherwise.
CString GetHelpTextAutoOnOff(int language);
CString GetHelpTextEssStatus(int language);
CString GetHelpTextEssSensitivity(int language);
