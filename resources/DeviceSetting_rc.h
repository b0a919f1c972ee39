// Dialog and control numbers of the DEVICE SETTING general page.
#pragma once

#define IDD_DEVICE_SETTING 187

#define IDC_SETTING_LIST 1201
#define IDC_SETTING_TITLE 1202
