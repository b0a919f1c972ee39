// Dialog and control numbers of the program's message box.
#pragma once

#define IDD_MESSAGE_BOX 184

#define IDC_MSGBOX_PICTURE 1025
#define IDC_MSGBOX_TEXT 1026
#define IDC_MSGBOX_THIRD 3
// A link button in the Cancel position: it alone opens the caller's link.
#define IDC_MSGBOX_LINK 1027
