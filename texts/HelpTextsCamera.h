#pragma once
// Help texts of the general settings page for camera and recording settings.
// Same form and language rules as HelpTextsAudio.h.
#include "platform/afx/CString.h"

CString GetHelpTextAutoStartRecording(int language);
CString GetHelpTextPhotoMode(int language);

// The Video Mode help describes three modes from firmware 2.0 on and two
// before; firmwareVersusTwoZero is the recognised device's firmware compared
// with 2.0 (only its sign counts).
CString GetHelpTextVideoMode(int firmwareVersusTwoZero, int language);

CString GetHelpTextVideoResolution(int language);
CString GetHelpTextTimelapseInterval(int language);
CString GetHelpTextVideoTaggingInterval(int language);
CString GetHelpTextLoopRecordingInterval(int language);
CString GetHelpTextVideoMicrophoneGain(int language);
CString GetHelpTextDateCaption(int language);
// Fill-ins: SettingNameSpeakerSoundRecording[] twice.
CString GetHelpTextSpeakerSoundRecording(int language);
// Fill-ins: SettingNameAutoCameraSleep[] twice.
CString GetHelpTextAutoCameraSleep(int language);
