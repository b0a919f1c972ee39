#pragma once
// Help texts of the general settings page for voice prompts and commands,
// languages, lights and the ESS brake light. Same form and language rules as
// HelpTextsAudio.h; none of these texts has a placeholder.
#include "platform/afx/CString.h"

CString GetHelpTextVoicePrompt(int language);
CString GetHelpTextVoicePrompt();
CString GetHelpTextVoiceCommand(int language);
CString GetHelpTextVoiceCommand();
CString GetHelpTextHeadsetLanguage(int language);
CString GetHelpTextHeadsetLanguage();
CString GetHelpTextUnitLanguage(int language);
CString GetHelpTextUnitLanguage();
CString GetHelpTextAdvancedFeatures(int language);
CString GetHelpTextAdvancedFeatures();

CString GetHelpTextWhiteLedAlwaysOn(int language);
CString GetHelpTextWhiteLedAlwaysOn();
// Own wordings in French, German, Italian, Spanish and Dutch; English otherwise.
CString GetHelpTextAutoOnOff(int language);
CString GetHelpTextAutoOnOff();
CString GetHelpTextEssStatus(int language);
CString GetHelpTextEssStatus();
CString GetHelpTextEssSensitivity(int language);
CString GetHelpTextEssSensitivity();
