#pragma once
// Captions of the main dialog's frame buttons in a UI language. The blanks
// around "<" and ">" place the arrows inside the rounded buttons.
#include "platform/afx/CString.h"

CString GetNextButtonCaption(int lang);
CString GetNewDeviceButtonCaption(int lang);
CString GetBackButtonCaption(int lang);
CString GetUpdateLinkCaption(int lang);
CString GetRestoreLinkCaption(int lang);
CString GetActionUpdateCaption(int lang);
CString GetActionRestoreCaption(int lang);
CString GetCaptionSave(int lang);
// The question asked when a changed DEVICE SETTING page is left.
CString GetTextSaveChangesQuestion(int lang);
