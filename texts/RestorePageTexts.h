#pragma once
// Texts of the FIRMWARE RESTORE page itself.
#include "platform/afx/CString.h"

// The page title above the archived firmware's details.
CString GetTextBackupFirmwareInformation(int lang);
