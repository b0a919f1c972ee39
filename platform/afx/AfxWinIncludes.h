// The Win32 headers every window class of the framework layer needs, in one
// place so that the order (windows.h before commctrl.h and richedit.h) holds.
#pragma once

#include "platform/afx/AfxTypes.h"

#include <commctrl.h>
#include <commdlg.h>
#include <richedit.h>
#include <windowsx.h>

// windowsx.h defines SubclassWindow as a macro; our CWnd has a method of that name.
#ifdef SubclassWindow
#undef SubclassWindow
#endif
