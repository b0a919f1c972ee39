#pragma once
// Help texts of the general settings page for the intercom and its channels
// and for voice-operated (VOX) answering and calling. Same form and language
// rules as HelpTextsAudio.h.
#include "platform/afx/CString.h"

// Fill-in: SettingNameHdIntercom[].
CString GetHelpTextHdIntercom(int language);
CString GetHelpTextHdIntercom();
// Fill-ins: SettingNameEightWayIntercom[] twice.
CString GetHelpTextEightWayIntercom(int language);
CString GetHelpTextEightWayIntercom();
CString GetHelpTextChannelSetting(int language);
CString GetHelpTextChannelSetting();
CString GetHelpTextGuestMode(int language);
CString GetHelpTextGuestMode();
CString GetHelpTextAudioSourcePriority(int language);
CString GetHelpTextAudioSourcePriority();

CString GetHelpTextVoxPhone(int language);
CString GetHelpTextVoxPhone();
// Fill-ins: SettingNameVoxIntercom[] twice.
CString GetHelpTextVoxIntercom(int language);
CString GetHelpTextVoxIntercom();
CString GetHelpTextVoxSensitivityDefault3(int language);
CString GetHelpTextVoxSensitivityDefault3();
// Czech and Polish show English.
CString GetHelpTextVoxSensitivityDefault2(int language);
CString GetHelpTextVoxSensitivityDefault2();
CString GetHelpTextVoxSensitivityLowMediumHigh(int language);
CString GetHelpTextVoxSensitivityLowMediumHigh();
