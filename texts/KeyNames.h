#pragma once
// Names of the device keys, in the form the hold-key instructions insert
// them (French with its article, Russian in the accusative).
#include "platform/afx/CString.h"

CString GetKeyNameJogDial(int lang);
CString GetKeyNamePhoneButton(int lang);
CString GetKeyNameCenterButton(int lang);
CString GetKeyNamePlusButton(int lang);
CString GetKeyNameMinusButton(int lang);
CString GetKeyNameLButton(int lang);
CString GetKeyNameRButton(int lang);
CString GetKeyNamePttButton(int lang);
CString GetKeyNamePairingButton(int lang);
