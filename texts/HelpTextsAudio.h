#pragma once
// Help texts of the general settings page for audio and call quality,
// microphone and volume settings. Each is "[Title]\nBody"; the caller uses it
// as a Format pattern with the fill-ins named below (a text without "%s"
// comes out of Format unchanged, whatever surplus arguments it gets).
// Each takes the language index (English for anything outside 1..12); the
// settings page passes the main dialog's.
#include "platform/afx/CString.h"

CString GetHelpTextPacketLossConcealment(int language);
CString GetHelpTextHighQualityA2dp(int language);
// Already formatted: the one "%s" holds kMakerSupportEmail in every language.
CString GetHelpTextEnhancedDataRate(int language);
// Fill-ins: model display name, model display name.
CString GetHelpTextAudioChannelTimeout(int language);
CString GetHelpTextHdVoice(int language);
// Fill-in: SettingNameHushwell[].
CString GetHelpTextHushwell(int language);

CString GetHelpTextMicrophoneBoosting(int language);
CString GetHelpTextMicrophoneSensitivity(int language);
CString GetHelpTextSidetone(int language);
CString GetHelpTextAutoGainControl(int language);
// Fill-ins: model display name, model display name.
CString GetHelpTextRadioTransmitGain(int language);
// Fill-in: model display name.
CString GetHelpTextMotionSensorSensitivity(int language);

// Fill-in: SettingNameAudioBoost[] (the Italian wording does not use it).
CString GetHelpTextAudioBoost(int language);
CString GetHelpTextHdSpeakerAccessory(int language);
CString GetHelpTextAudioEqualizer(int language);
CString GetHelpTextSmartVolumeControl(int language);
CString GetHelpTextFmStationGuide(int language);
