#pragma once
// The two vendor-HID command interfaces of the dual-module device (product
// id 0x5345 or 0x5346), found and opened in enumeration order.
#include <windows.h>

constexpr int DUAL_MODULE_PATH_SIZE = 260;

// Copies the device paths of the first n (at most 2) matching interfaces into
// path1 and path2 (DUAL_MODULE_PATH_SIZE characters each; a path that does not
// fit is passed over); returns how many were found.
int FindDualModuleHidPaths(wchar_t* path1, wchar_t* path2, int maxLength, int n);

// Closes whatever either slot holds and clears both; when at least n (1 or 2)
// interfaces are found, opens the first into *first and, for n 2, the second
// into *second. True when every slot asked for is open.
bool OpenDualModuleHid(HANDLE* first, HANDLE* second, int n);
