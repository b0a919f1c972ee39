// SystemLibrary: system DLLs loaded by name from the system folder only, and
// their exports bound by name, with clean failures for what is missing.
#include "platform/afx/SystemLibrary.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Built beside this test program by the test build.
constexpr wchar_t PLANTED_LIBRARY[] = L"velacor_planted_library.dll";

// Takes the executable's full path and cuts it at the last backslash.
std::wstring ProgramFolder()
{
    wchar_t path[MAX_PATH] = {};
    // A null module asks for the path of the running executable. n is the number of characters
    // copied.
    const DWORD n = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring text(path, n);
    return text.substr(0, text.find_last_of(L'\\'));
}

// Returns the full path of an already loaded module.
std::wstring ModulePath(HMODULE module)
{
    wchar_t path[MAX_PATH] = {};
    const DWORD n = ::GetModuleFileNameW(module, path, MAX_PATH);
    return std::wstring(path, n);
}

std::wstring SystemFolder()
{
    wchar_t folder[MAX_PATH] = {};
    // The return value is the count of characters copied, which sets the string's length.
    const UINT n = ::GetSystemDirectoryW(folder, MAX_PATH);
    return std::wstring(folder, n);
}

// Compares only the first start.size() characters, ignoring case. A text shorter than start never
// matches.
bool StartsWithIgnoringCase(const std::wstring& text, const std::wstring& start)
{
    return text.size() >= start.size() && _wcsnicmp(text.c_str(), start.c_str(), start.size()) == 0;
}

TEST(SystemLibrary, BindsTheExportsOfALibraryFromTheSystemFolder)
{
    // Loads by bare name only; the tests below check where the module came from.
    const SystemLibrary library(L"version.dll");
    ASSERT_TRUE(library.IsLoaded());
    // decltype gives the slot the export's exact type, so Bind can fill it with no cast at the
    // call site.
    decltype(&::GetFileVersionInfoSizeW) size = nullptr;
    ASSERT_TRUE(library.Bind(size, "GetFileVersionInfoSizeW"));
    const HMODULE loaded = ::GetModuleHandleW(L"version.dll");
    ASSERT_NE(loaded, nullptr);
    // The bound address must equal the one GetProcAddress reports for the loaded module.
    EXPECT_EQ(reinterpret_cast<void*>(size),
              reinterpret_cast<void*>(::GetProcAddress(loaded, "GetFileVersionInfoSizeW")));
    // The trailing backslash keeps a sibling folder whose name starts the same way from matching.
    EXPECT_TRUE(StartsWithIgnoringCase(ModulePath(loaded), SystemFolder() + L"\\"))
        << "loaded from " << std::string(ModulePath(loaded).begin(), ModulePath(loaded).end());
    // The bound function works: the system's own DLLs carry version information.
    DWORD handle = 0;
    // Calls through the bound pointer. A size above zero shows that the real export ran.
    EXPECT_GT(size((SystemFolder() + L"\\kernel32.dll").c_str(), &handle), 0u);
}

TEST(SystemLibrary, AMissingExportOrLibraryFailsAndLeavesTheSlotEmpty)
{
    struct Case
    {
        const char* name;
        const wchar_t* library;
        const char* function;
        bool loaded;
    };
    // The loaded flag shows which step fails: an export missing from a loaded library, or a
    // library that is not found.
    const Case cases[] = {
        {"missing export", L"version.dll", "NoSuchFunctionInVersion", true},
        {"missing library", L"velacor_no_such_library.dll", "GetFileVersionInfoSizeW", false},
    };
    for (const Case& c : cases) {
        const SystemLibrary library(c.library);
        EXPECT_EQ(library.IsLoaded(), c.loaded) << c.name;
        // The slot starts non-null, so the check below shows that a failed Bind clears it.
        decltype(&::GetFileVersionInfoSizeW) slot = &::GetFileVersionInfoSizeW;
        EXPECT_FALSE(library.Bind(slot, c.function)) << c.name;
        EXPECT_EQ(slot, nullptr) << c.name;
    }
}

TEST(SystemLibrary, BindsAListOfExportsOnlyWhenEachIsThere)
{
    const SystemLibrary library(L"version.dll");
    decltype(&::GetFileVersionInfoSizeW) size = nullptr;
    decltype(&::GetFileVersionInfoW) info = nullptr;
    decltype(&::VerQueryValueW) query = nullptr;
    // BindAll takes slot and name pairs in order.
    EXPECT_TRUE(library.BindAll(size, "GetFileVersionInfoSizeW", info, "GetFileVersionInfoW", query, "VerQueryValueW"));
    EXPECT_NE(size, nullptr);
    EXPECT_NE(info, nullptr);
    EXPECT_NE(query, nullptr);
    // One missing name, even in the middle, makes the whole call fail.
    EXPECT_FALSE(
        library.BindAll(size, "GetFileVersionInfoSizeW", info, "NoSuchFunctionInVersion", query, "VerQueryValueW"));
    // The missing export's slot is left null.
    EXPECT_EQ(info, nullptr);
}

TEST(SystemLibrary, TakesOnlyABareFileName)
{
    const std::wstring fullPath = SystemFolder() + L"\\version.dll";
    // Each name has a path part (full path, parent folder, forward slash, drive-relative) or is
    // empty, and each must be refused.
    const wchar_t* names[] = {fullPath.c_str(), L"..\\version.dll", L"system32/version.dll", L"C:version.dll", L""};
    for (const wchar_t* name : names) {
        const SystemLibrary library(name);
        EXPECT_FALSE(library.IsLoaded()) << std::string(name, name + wcslen(name));
    }
}

// A DLL of the asked name in the program's folder or in the current folder
// is ignored, where a plain LoadLibrary would take it.
TEST(SystemLibrary, IgnoresALibraryPlantedBesideTheProgramOrInTheCurrentFolder)
{
    const std::wstring planted = ProgramFolder() + L"\\" + PLANTED_LIBRARY;
    // The planted DLL must exist, or the refusals below would prove nothing.
    ASSERT_NE(::GetFileAttributesW(planted.c_str()), INVALID_FILE_ATTRIBUTES) << "the test build puts it there";

    wchar_t temporary[MAX_PATH] = {};
    ASSERT_GT(::GetTempPathW(MAX_PATH, temporary), 0u);
    // A temporary subfolder that becomes the current folder for the second case.
    const std::wstring currentFolder = std::wstring(temporary) + L"velacor_planted_folder";
    ::CreateDirectoryW(currentFolder.c_str(), nullptr);
    const wchar_t* currentName = L"velacor_planted_in_current_folder.dll";
    const std::wstring copy = currentFolder + L"\\" + currentName;
    // The copy has its own name, so a plain load of it can only come from the current folder.
    ASSERT_TRUE(::CopyFileW(planted.c_str(), copy.c_str(), FALSE));
    wchar_t previous[MAX_PATH] = {};
    ::GetCurrentDirectoryW(MAX_PATH, previous);
    // Must happen before the loop, because the second case depends on the current folder.
    ASSERT_TRUE(::SetCurrentDirectoryW(currentFolder.c_str()));

    struct Case
    {
        const char* name;
        const wchar_t* library;
    };
    const Case cases[] = {{"beside the program", PLANTED_LIBRARY}, {"in the current folder", currentName}};
    for (const Case& c : cases) {
        // Before the plain load: a loaded module would be found by its name.
        const SystemLibrary library(c.library);
        EXPECT_FALSE(library.IsLoaded()) << c.name;
        // A plain LoadLibraryW reaches each file through the normal search order.
        const HMODULE plain = ::LoadLibraryW(c.library);
        EXPECT_NE(plain, nullptr) << c.name << ": a plain load finds it, so the refusal above is the search's";
        if (plain != nullptr)
            ::FreeLibrary(plain);
    }

    ::SetCurrentDirectoryW(previous);
    ::DeleteFileW(copy.c_str());
    ::RemoveDirectoryW(currentFolder.c_str());
}

} // namespace
