#pragma once
// The path of one interface of a plugged device, as the system's HID
// enumerator lists it, for tests that open handles directly.
#include "device/access/DevicePathIds.h"
#include "platform/afx/TextConversion.h"
#include "platform/hid/HidEnumerator.h"

#include <cwchar>
#include <string>
#include <vector>

// The path of interface n (0-based) of the plugged device with this product id ("" when none).
inline std::wstring InterfacePath(int productId, int n)
{
    std::vector<std::wstring> paths;
    HidEnumerator::Current().EnumerateInterfaces(&paths);
    wchar_t marker[16];
    swprintf(marker, 16, L"&mi_%02d", n);
    for (const std::wstring& path : paths) {
        const DeviceIds ids = ParseHidPathIds(afx::WideToAnsi(path).c_str());
        if (ids.ProductId == productId && path.find(marker) != std::wstring::npos)
            return path;
    }
    return L"";
}
