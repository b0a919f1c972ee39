#pragma once
// HID enumeration through SetupAPI and HID.DLL, for the shipped program.

#include "platform/hid/HidEnumerator.h"

class Win32HidEnumerator : public HidEnumerator
{
public:
    bool EnumerateInterfaces(std::vector<std::wstring>* paths) override;
    bool GetAttributes(HANDLE handle, const std::wstring& path, HidAttributes* attributes) override;
    bool GetCapabilities(HANDLE handle, const std::wstring& path, HidCapabilities* caps) override;
    void FlushInput(HANDLE handle) override;
};
