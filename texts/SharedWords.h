#pragma once
// Short words and error texts that several pages share, in the language
// given (English for an index outside 1..12). None holds a placeholder.
#include "platform/afx/CString.h"

CString GetTextCannotOpenUsb(int lang);
CString GetTextFirmwareManagementMode(int lang);
CString GetTextCheckSdCard(int lang);
CString GetTextTryAgain(int lang);
CString GetTextCameraUpdateFailed(int lang);
CString GetTextNotRecognizedDevice(int lang);
// The backup clause of the prompt of steps 3 and 4 in firmware-management mode.
CString GetTextCannotMakeBackup(int lang);
// The word for firmware as the backup-failure notice inserts it (inflected
// for that sentence in some languages).
CString GetTextFirmware(int lang);
CString GetTextEnable(int lang);
CString GetTextDisable(int lang);
CString GetTextEnabled(int lang);
CString GetTextDisabled(int lang);
CString GetTextSeconds(int lang);
// Two lines, each ending in a line feed.
CString GetTextDeviceMismatch(int lang);
CString GetTextVersion(int lang);
