#pragma once
// Help texts of the general settings page for how the device mixes intercom,
// music, FM radio and navigation audio (Concurrix, Blendora, Routelle).
// Same form and language rules as HelpTextsAudio.h.
#include "platform/afx/CString.h"

// Fill-ins: SettingNameConcurrixTm[], then SubPageNameFmRadio[].
CString GetHelpTextConcurrix(int language);
CString GetHelpTextConcurrix();
CString GetHelpTextConcurrixNoInterruption(int language);
CString GetHelpTextConcurrixNoInterruption();
CString GetHelpTextBluetoothIntercomConcurrix(int language);
CString GetHelpTextBluetoothIntercomConcurrix();
// Own wordings in French, German, Italian, Spanish and Dutch; English otherwise.
CString GetHelpTextConcurrixPlain(int language);
CString GetHelpTextConcurrixPlain();
// Fill-ins: SettingNameConcurrixTm[] twice (the Finnish wording uses one).
CString GetHelpTextNavigationAppSupport(int language);
CString GetHelpTextNavigationAppSupport();

CString GetHelpTextBlendoraWithRadio(int language);
CString GetHelpTextBlendoraWithRadio();
CString GetHelpTextBlendoraMusicOnly(int language);
CString GetHelpTextBlendoraMusicOnly();
CString GetHelpTextBlendoraVolumeManagement(int language);
CString GetHelpTextBlendoraVolumeManagement();
// Fill-in: SettingNameConcurrixTm[]. Sensitivity levels 1 to 10.
CString GetHelpTextIntercomBlendoraSensitivity10(int language);
CString GetHelpTextIntercomBlendoraSensitivity10();
// Sensitivity levels 1 to 5.
CString GetHelpTextIntercomBlendoraSensitivity5(int language);
CString GetHelpTextIntercomBlendoraSensitivity5();

// Own wordings in French, German, Italian, Spanish and Dutch; English otherwise.
CString GetHelpTextRoutelle(int language);
CString GetHelpTextRoutelle();
