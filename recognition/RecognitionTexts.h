#pragma once
// Texts of the recognition routine's results, in the 13 UI languages (an index
// outside 0..12 gives English), their patterns filled in; the wordings are in
// texts/RecognitionWordings.cpp.
#include "platform/afx/CString.h"

CString GetActivatedText(int lang);
// Pattern with one %s for the recognition instructions.
CString GetActivatedMessage(int lang);
// "less" for results 5 and 7, "more" otherwise.
CString GetInterfaceCountTitle(int result, int lang);
CString GetOddInterfacesTitle(int lang);
// obtained non-zero: the system listed the devices; 0: the library found them.
CString GetInterfaceCountMessage(int obtained, int result, int lang);
CString GetUsbProblemMessage(int lang);
// Pattern with one %s for the target model's name.
CString GetOtherDeviceMessage(int lang);
CString GetSupportMailSentence(int lang);
// After a firmware update (followUp 3) or restore (4) whose saved settings
// could not be written back to the device.
CString GetSettingsNotWrittenBackText(int followUp, int lang);

