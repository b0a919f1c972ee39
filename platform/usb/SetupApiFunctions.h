// The SetupAPI functions the USB and HID listings call, from setupapi.dll
// loaded on the first listing instead of at start-up. Windows build only.
#pragma once

#include <windows.h>
#include <setupapi.h>

struct SetupApiFunctions
{
    decltype(&::SetupDiGetClassDevsA) GetClassDevsA = nullptr;
    decltype(&::SetupDiGetClassDevsW) GetClassDevsW = nullptr;
    decltype(&::SetupDiEnumDeviceInfo) EnumDeviceInfo = nullptr;
    decltype(&::SetupDiGetDeviceRegistryPropertyA) GetDeviceRegistryPropertyA = nullptr;
    decltype(&::SetupDiEnumDeviceInterfaces) EnumDeviceInterfaces = nullptr;
    decltype(&::SetupDiGetDeviceInterfaceDetailW) GetDeviceInterfaceDetailW = nullptr;
    decltype(&::SetupDiDestroyDeviceInfoList) DestroyDeviceInfoList = nullptr;
    // False when the library or one of the functions is missing; then every
    // pointer is null and a listing fails as a failed listing does.
    bool Complete = false;
};

// Loads the library on the first call (once, whichever thread calls first).
const SetupApiFunctions& SetupApi();
