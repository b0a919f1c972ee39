#pragma once
// Help texts of the general settings page for camera and recording settings.
// Same form and language rules as HelpTextsAudio.h.
#include "platform/afx/CString.h"

CString GetHelpTextAutoStartRecording(int language);
CString GetHelpTextPhotoMode(int language);

// The Video Mode help describes three modes from firmware 2.0 on and two
// before. The no-argument form asks the installed firmware source how the
// recognised device's firmware compares with 2.0; firmwareVersusTwoZero is
// that comparison's result (only its sign counts).
CString GetHelpTextVideoMode(int firmwareVersusTwoZero, int language);
CString GetHelpTextVideoMode();
// The application installs a function that returns
// DeviceProfile::CompareFirmwareMajorMinor(major, minor) of the main dialog's
// profile. Without one (or after installing nullptr) the firmware counts as
// older than 2.0, since no device has been recognised.
void SetMainFirmwareComparisonSource(int (*compare)(int major, int minor));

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
