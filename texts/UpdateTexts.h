#pragma once
// Failure reasons and progress fragments of the firmware update and restore
// procedures, in the language given (English for an index outside 1..12).
// None holds a placeholder: callers join them as "%s. %s" (failure title,
// reason) or "%s %s" (activity text, fragment).
#include "platform/afx/CString.h"

CString GetTextNoBackupFirmware(int lang);
CString GetTextNoBackupOnServer(int lang);
CString GetTextCheckingFirmware(int lang);
CString GetTextCheckingBackupFirmware(int lang);
CString GetTextCannotGetStatus(int lang);
CString GetTextFirmwareCorrupted(int lang);
CString GetTextWithoutBackupFirmware(int lang);
CString GetTextAboutToMakeBackup(int lang);
CString GetTextCannotGetDevice(int lang);
CString GetTextCannotConnectServer(int lang);
CString GetTextDownloadLatestFailed(int lang);
CString GetTextCannotOpenFile(int lang);
CString GetTextAboutToDownloadLatest(int lang);
CString GetTextAboutToDownloadBackup(int lang);
CString GetTextUsbNotMatch(int lang);
CString GetTextCannotUpdateFirmware(int lang);
CString GetTextFirmwareNotSupported(int lang);
