// Dialog and control numbers of the three DEVICE SETTING pages.
#pragma once

#define IDD_DEVICE_SETTING 187
#define IDD_DEVICE_SETTING_FM 189
#define IDD_DEVICE_SETTING_SPEED_DIAL 193

#define IDC_SETTING_LIST 1201
#define IDC_SETTING_TITLE 1202
#define IDC_FM_TITLE 1202
#define IDC_SPEED_DIAL_TITLE 1202
