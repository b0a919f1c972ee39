/*
 * Pulls vendor and product ids out of three kinds of device text. An HID path is searched as
 * given, while a hardware id and a DFU path are upper-cased first. Every parser builds the number
 * with the same digit reader, which stops at the first non-hex character or at the terminating
 * zero.
 */
#include "device/access/DevicePathIds.h"

#include <cctype>
#include <cstring>
#include <cwctype>

namespace {

// -1 marks a non-hex character, which ends the number.
int HexValue(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads up to maxDigits hexadecimal digits; stops at the first other character.
template <typename Char> int ReadHex(const Char* text, int maxDigits)
{
    int value = 0;
    // Checking for the terminating zero before reading bounds the scan; "3a8e&" gives 0x3A8E, and
    // "3a" at the end of the text gives 0x3A.
    for (int i = 0; i < maxDigits && text[i] != 0; ++i) {
        int digit = HexValue(static_cast<int>(text[i]));
        if (digit < 0)
            break;
        value = value * 16 + digit;
    }
    return value;
}

// The system's hardware ids carry four digits, but the text is converted as a
// number, so more digits make a different (non-matching) id; cap them to stay in range.
constexpr int USB_ID_MAX_DIGITS = 7;

} // namespace

DeviceIds ParseHidPathIds(const char* path)
{
    DeviceIds ids;
    // The first five characters are skipped, so a shorter path gives zero ids.
    if (path == nullptr || std::strlen(path) < 5)
        return ids;
    const char* from = path + 5;
    if (const char* vid = std::strstr(from, "vid_"))
        ids.VendorId = ReadHex(vid + 4, 4);
    if (const char* pid = std::strstr(from, "pid_"))
        ids.ProductId = ReadHex(pid + 4, 4);
    return ids;
}

bool ParseUsbHardwareIds(const char* hardwareId, DeviceIds* ids)
{
    if (hardwareId == nullptr)
        return false;
    // The upper-case copy lets "vid_" and "pid_" in any case match.
    std::string upper(hardwareId);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    size_t vid = upper.find("VID_");
    size_t pid = upper.find("PID_");
    if (vid == std::string::npos || pid == std::string::npos)
        return false;
    // Up to seven digits are read, so "3A8E1" gives 0x3A8E1 rather than 0x3A8E, and it stays well
    // inside int.
    ids->VendorId = ReadHex(upper.c_str() + vid + 4, USB_ID_MAX_DIGITS);
    ids->ProductId = ReadHex(upper.c_str() + pid + 4, USB_ID_MAX_DIGITS);
    return true;
}

DeviceIds ParseDfuPathIds(const std::wstring& path)
{
    DeviceIds ids;
    std::wstring upper(path);
    for (wchar_t& c : upper)
        c = static_cast<wchar_t>(std::towupper(c));
    size_t vid = upper.find(L"VID_");
    // "VID_" at index 0 counts as absent, leaving both ids 0.
    if (vid == std::wstring::npos || vid == 0)
        return ids;
    ids.VendorId = ReadHex(upper.c_str() + vid + 4, 4);
    // "PID_" is searched only after the vendor id, so a "PID_" before it is ignored.
    size_t pid = upper.find(L"PID_", vid + 4);
    if (pid != std::wstring::npos)
        ids.ProductId = ReadHex(upper.c_str() + pid + 4, 4);
    return ids;
}
