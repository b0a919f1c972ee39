#pragma once
// Button captions, in the language given (English for an index outside 1..12).
#include "platform/afx/CString.h"

CString GetCaptionDefault(int lang);
CString GetCaptionMoreSettings(int lang);
CString GetCaptionManagerLanguage(int lang);
CString GetCaptionOk(int lang);
CString GetCaptionSendEmail(int lang);
CString GetCaptionCancel(int lang);
CString GetCaptionYes(int lang);
CString GetCaptionNo(int lang);
CString GetCaptionBack(int lang);
CString GetCaptionNext(int lang);
CString GetCaptionNewDevice(int lang);
CString GetCaptionUpdate(int lang);
CString GetCaptionRestore(int lang);
