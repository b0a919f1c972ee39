// Dialog and control numbers of the WELCOME page.
#pragma once

#define IDD_DEVICE_SELECTION 182

#define IDC_SELECTION_PICTURE 1032
// Eighteen model buttons: 1015 to 1031 and 1170; never shown.
#define IDC_SELECTION_MODEL_FIRST 1015
#define IDC_SELECTION_MODEL_LAST 1031
#define IDC_SELECTION_MODEL_EXTRA 1170
