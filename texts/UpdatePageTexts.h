#pragma once
// Texts of the FIRMWARE UPDATE page and of its job's result boxes, in the
// language given (English for an index outside 1..12).
#include "platform/afx/CString.h"

CString GetCaptionBrowse(int lang);
CString GetCaptionDownload(int lang);
CString GetTextLatestVersion(int lang);
CString GetTextFirmwareToUpdate(int lang);
// The filter of the image save dialog, the same in every language.
CString GetFirmwareFileFilter(int lang);
// Numbered steps of the voice-prompt choice, several lines.
CString GetTextVoicePromptSteps(int lang);
// After an update of a model that must be paired again.
CString GetTextPairAgainAdvice(int lang);
// After a camera update: how to reconnect the camera.
CString GetTextCameraReconnectSteps(int lang);
// Pattern with one "%s" (the success message): power the device off and on.
CString GetTextPowerCycleToApply(int lang);
// Failure reason: the device did not come back after its update.
CString GetTextDeviceNotRestarted(int lang);
