// Dialog and control numbers of the about box.
#pragma once

#define IDD_ABOUT_BOX 100

#define IDC_ABOUT_PICTURE 1025
#define IDC_ABOUT_PRODUCT 1018
#define IDC_ABOUT_COPYRIGHT 1019
#define IDC_ABOUT_ONLINE_HELP 57670
