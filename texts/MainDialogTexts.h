#pragma once
// Texts of the main dialog: context-menu and tooltip captions and the
// notices of a firmware job's progress and backup-failure boxes. The forms
// without a language index follow the main dialog's UI language
// (GetCurrentUiLanguage); the others take the index (English outside 1..12).
// The hold-key notices name the keys of the model whose product code is
// given (the main dialog's target product code).
#include "platform/afx/CString.h"

CString GetCaptionAbout();
CString GetCaptionAbout(int language);
CString GetCaptionOnlineHelp();
CString GetCaptionOnlineHelp(int language);
CString GetCaptionDiagnosticLog();
CString GetCaptionDiagnosticLog(int language);
CString GetCaptionClose();
CString GetCaptionClose(int language);

// "Press and hold the <key> until this message disappears."
CString GetTextHoldButton(int targetProduct);
CString GetTextHoldButton(int targetProduct, int language);
// "Press and hold the <key> and <key> until this message disappears."
CString GetTextHoldTwoButtons(int targetProduct);
CString GetTextHoldTwoButtons(int targetProduct, int language);

// The settings-backup failure notice, already filled with the step names,
// the word for firmware and the OK caption; it names the maker's web site.
CString GetTextBackupFileFailed();
CString GetTextBackupFileFailed(int language);
