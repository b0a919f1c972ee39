#pragma once
// The online help: the English overview page of the server's help, the same
// page in every UI language, opened by the shell.
#include <windows.h>

#include "platform/afx/CString.h"

CString GetOnlineHelpUrl();
void OpenOnlineHelp(HWND owner);
