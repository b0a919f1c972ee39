// Dialog and control numbers of the main wizard window.
#pragma once

#define IDD_MAIN_DIALOG            102

#define IDC_MAIN_CLOSE             1      // IDOK: the "X" button
#define IDC_MAIN_BACKGROUND        1001
#define IDC_MAIN_DEVICE_PICTURE    1002
#define IDC_MAIN_HEADER_NAME       1003
#define IDC_MAIN_HEADER_VERSION    1004
#define IDC_MAIN_ABOUT             1006
#define IDC_MAIN_TAB_WELCOME       1007
#define IDC_MAIN_TAB_RECOGNITION   1008
#define IDC_MAIN_TAB_UPDATE        1009
#define IDC_MAIN_TAB_RESTORE       1010
#define IDC_MAIN_TAB_SETTING       1011
#define IDC_MAIN_SUBPAGE_STRIP     1012
#define IDC_MAIN_STATUS_AREA       1013
#define IDC_MAIN_PAGE_FRAME        1014
#define IDC_MAIN_STATUS_DETAILS    1015
#define IDC_MAIN_STATUS_TEXT       1016
#define IDC_MAIN_BACK              1017
#define IDC_MAIN_NEXT              1018
#define IDC_MAIN_ACTION            1019
#define IDC_MAIN_UPDATE_LINK       1020
#define IDC_MAIN_PROGRESS          1021
#define IDC_MAIN_PERCENT_SIGN      1022
#define IDC_MAIN_PROGRESS_NUMBER   1023
#define IDC_MAIN_RESTORE_LINK      1024
#define IDC_MAIN_SUBPAGE_FIRST     1025
#define IDC_MAIN_SUBPAGE_SECOND    1027
#define IDC_MAIN_LANGUAGE_FLAG     1166
#define IDC_MAIN_SUBPAGE_LIST      1171

// System-menu item loaded from the string table; it has no handler.
#define IDM_ABOUTBOX               16
