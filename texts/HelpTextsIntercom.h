#pragma once
// Help texts of the general settings page for the intercom and its channels
// and for voice-operated (VOX) answering and calling. Same form and language
// rules as HelpTextsAudio.h.
#include "platform/afx/CString.h"

// Fill-in: SettingNameHdIntercom[].
CString GetHelpTextHdIntercom(int language);
// Fill-ins: SettingNameEightWayIntercom[] twice.
CString GetHelpTextEightWayIntercom(int language);
CString GetHelpTextChannelSetting(int language);
CString GetHelpTextGuestMode(int language);
CString GetHelpTextAudioSourcePriority(int language);

CString GetHelpTextVoxPhone(int language);
// Fill-ins: SettingNameVoxIntercom[] twice.
CString GetHelpTextVoxIntercom(int language);
CString GetHelpTextVoxSensitivityDefault3(int language);
// Czech and Polish show English.
CString GetHelpTextVoxSensitivityDefault2(int language);
CString GetHelpTextVoxSensitivityLowMediumHigh(int language);
