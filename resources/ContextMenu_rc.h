// The main window's pop-up menu and its commands.
#pragma once

#define IDR_CONTEXT_MENU 190

#define ID_MENU_DIAGNOSTIC_LOG 32778
#define ID_MENU_ABOUT 32780
#define ID_MENU_ONLINE_HELP 32781
#define ID_MENU_MANAGER_LANGUAGE 32783
#define ID_MENU_CLOSE 32784
