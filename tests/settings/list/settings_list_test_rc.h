// Resource numbers of the settings list test (apart from the program's own).
#pragma once

#define IDD_SETTINGS_LIST_TEST 9100
#define IDC_TEST_SETTING_LIST 9101
#define IDC_TEST_EDIT 9102
#define IDC_TEST_BUTTON 9103
#define IDD_SETTINGS_LIST_SHORT 9104
#define IDD_SETTINGS_LIST_TALL 9105
