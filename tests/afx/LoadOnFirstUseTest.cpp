// The device-listing and download classes load their system libraries on
// first use, not with the program: each library is absent until its first
// call, which then works through it.
#include "platform/afx/CInternetSession.h"
#include "platform/hid/Win32HidEnumerator.h"
#include "platform/usb/Win32UsbEnumerator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

bool IsLoaded(const wchar_t* library)
{
    return ::GetModuleHandleW(library) != nullptr;
}

// One test, in this order: a case that ran before another would load the
// libraries the later one checks.
TEST(LoadOnFirstUse, EachLibraryComesWithItsFirstCall)
{
    struct Case
    {
        const char* name;
        std::vector<const wchar_t*> libraries;
        std::function<bool()> firstCall;
    };
    const Case cases[] = {
        {"USB hardware ids",
         {L"setupapi.dll"},
         [] {
             std::vector<std::string> ids;
             return Win32UsbEnumerator().EnumerateHardwareIds(&ids);
         }},
        {"HID interfaces",
         {L"hid.dll"},
         [] {
             std::vector<std::wstring> paths;
             return Win32HidEnumerator().EnumerateInterfaces(&paths);
         }},
        {"internet session",
         {L"wininet.dll"},
         [] {
             try {
                 CInternetSession session;
                 return static_cast<HINTERNET>(session) != nullptr;
             } catch (CInternetException* error) {
                 error->Delete();
                 return false;
             }
         }},
    };
    for (const Case& c : cases) {
        for (const wchar_t* library : c.libraries)
            EXPECT_FALSE(IsLoaded(library)) << c.name << ": loaded before the first call";
        EXPECT_TRUE(c.firstCall()) << c.name;
        for (const wchar_t* library : c.libraries)
            EXPECT_TRUE(IsLoaded(library)) << c.name << ": not loaded by the first call";
    }
}

// Calls on a handle that is no HID device fail through the loaded functions
// without harm, as they do on a device that went away.
TEST(LoadOnFirstUse, HidCallsOnAFileHandleFail)
{
    wchar_t folder[MAX_PATH] = {};
    ASSERT_GT(::GetTempPathW(MAX_PATH, folder), 0u);
    const std::wstring path = std::wstring(folder) + L"velacor_not_a_hid_device.bin";
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    Win32HidEnumerator hid;
    HidAttributes attributes = {};
    HidCapabilities capabilities = {};
    EXPECT_FALSE(hid.GetAttributes(file, path, &attributes));
    EXPECT_FALSE(hid.GetCapabilities(file, path, &capabilities));
    hid.FlushInput(file);
    ::CloseHandle(file);
}

} // namespace
