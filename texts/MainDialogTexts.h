#pragma once
// Texts of the main dialog: context-menu and tooltip captions and the
// notices of a firmware job's progress and backup-failure boxes, in the
// language given (English outside 1..12); the main dialog passes its own.
// The hold-key notices name the keys of the model whose product code is
// given (the main dialog's target product code).
#include "platform/afx/CString.h"

CString GetCaptionAbout(int language);
CString GetCaptionOnlineHelp(int language);
CString GetCaptionDiagnosticLog(int language);
CString GetCaptionClose(int language);

// "Press and hold the <key> until this message disappears."
CString GetTextHoldButton(int targetProduct, int language);
// "Press and hold the <key> and <key> until this message disappears."
CString GetTextHoldTwoButtons(int targetProduct, int language);

// The settings-backup failure notice, already filled with the step names,
// the word for firmware and the OK caption; it names the maker's web site.
CString GetTextBackupFileFailed(int language);
