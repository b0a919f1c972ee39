#pragma once
// Button instructions of the update and restore pages and the "firmware not
// for this model" reason, in the language given (English outside 1..12).
#include "platform/afx/CString.h"

// Pattern "Press the [%s] button": one placeholder for a button caption.
CString GetTextPressButton(int lang);
// GetTextPressButton filled with the UPDATE caption.
CString GetTextPressUpdate(int lang);
// GetTextPressButton filled with the RESTORE caption.
CString GetTextPressRestore(int lang);
// GetTextPressRestore inside "%s after selecting voice prompt language".
CString GetTextPressRestoreAfterLanguage(int lang);
// "Firmware not for %s" filled with the display name of productCode (empty
// for a code the catalogue does not hold).
CString GetTextFirmwareNotFor(int productCode, int lang);
