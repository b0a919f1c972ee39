#pragma once
// Help texts of the general settings page for audio and call quality,
// microphone and volume settings. Each is "[Title]\nBody"; the caller uses it
// as a Format pattern with the fill-ins named below (a text without "%s"
// comes out of Format unchanged, whatever surplus arguments it gets).
// The overload without an argument follows the main dialog's language
// (GetCurrentUiLanguage); the other takes the language index (English for
// anything outside 1..12).
#include "platform/afx/CString.h"

CString GetHelpTextPacketLossConcealment(int language);
CString GetHelpTextPacketLossConcealment();
CString GetHelpTextHighQualityA2dp(int language);
CString GetHelpTextHighQualityA2dp();
// Already formatted: the one "%s" holds kMakerSupportEmail in every language.
CString GetHelpTextEnhancedDataRate(int language);
CString GetHelpTextEnhancedDataRate();
// Fill-ins: model display name, model display name.
CString GetHelpTextAudioChannelTimeout(int language);
CString GetHelpTextAudioChannelTimeout();
CString GetHelpTextHdVoice(int language);
CString GetHelpTextHdVoice();
// Fill-in: SettingNameHushwell[].
CString GetHelpTextHushwell(int language);
CString GetHelpTextHushwell();

CString GetHelpTextMicrophoneBoosting(int language);
CString GetHelpTextMicrophoneBoosting();
CString GetHelpTextMicrophoneSensitivity(int language);
CString GetHelpTextMicrophoneSensitivity();
CString GetHelpTextSidetone(int language);
CString GetHelpTextSidetone();
CString GetHelpTextAutoGainControl(int language);
CString GetHelpTextAutoGainControl();
// Fill-ins: model display name, model display name.
CString GetHelpTextRadioTransmitGain(int language);
CString GetHelpTextRadioTransmitGain();
// Fill-in: model display name.
CString GetHelpTextMotionSensorSensitivity(int language);
CString GetHelpTextMotionSensorSensitivity();

// Fill-in: SettingNameAudioBoost[] (the Italian wording does not use it).
CString GetHelpTextAudioBoost(int language);
CString GetHelpTextAudioBoost();
CString GetHelpTextHdSpeakerAccessory(int language);
CString GetHelpTextHdSpeakerAccessory();
CString GetHelpTextAudioEqualizer(int language);
CString GetHelpTextAudioEqualizer();
CString GetHelpTextSmartVolumeControl(int language);
CString GetHelpTextSmartVolumeControl();
CString GetHelpTextFmStationGuide(int language);
CString GetHelpTextFmStationGuide();
