#pragma once
// Help texts of the general settings page for how the device mixes intercom,
// music, FM radio and navigation audio (Concurrix, Blendora, Routelle).
// Same form and language rules as HelpTextsAudio.h.
#include "platform/afx/CString.h"

// Fill-ins: SettingNameConcurrixTm[], then SubPageNameFmRadio[].
CString GetHelpTextConcurrix(int language);
CString GetHelpTextConcurrixNoInterruption(int language);
CString GetHelpTextBluetoothIntercomConcurrix(int language);
// Own wordings in French, German, Italian, Spanish and Dutch; English otherwise.
CString GetHelpTextConcurrixPlain(int language);
// Fill-ins: SettingNameConcurrixTm[] twice (the Finnish wording uses one).
CString GetHelpTextNavigationAppSupport(int language);

CString GetHelpTextBlendoraWithRadio(int language);
CString GetHelpTextBlendoraMusicOnly(int language);
CString GetHelpTextBlendoraVolumeManagement(int language);
// Fill-in: SettingNameConcurrixTm[]. Sensitivity levels 1 to 10.
CString GetHelpTextIntercomBlendoraSensitivity10(int language);
// Sensitivity levels 1 to 5.
CString GetHelpTextIntercomBlendoraSensitivity5(int language);

// Own wordings in French, German, Italian, Spanish and Dutch; English otherwise.
CString GetHelpTextRoutelle(int language);
