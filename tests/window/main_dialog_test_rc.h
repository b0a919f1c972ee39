// Templates and control numbers of the main-dialog lookup test.
#pragma once

#define IDD_LOOKUP_MAIN 200
#define IDD_LOOKUP_PAGE 201

#define IDC_LOOKUP_FRAME 1014
#define IDC_LOOKUP_PAGE_BUTTON 1301
