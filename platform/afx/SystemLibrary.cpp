#include "platform/afx/SystemLibrary.h"

#include <string>

namespace {

// The full path in the system folder, for systems whose loader does not know
// LOAD_LIBRARY_SEARCH_SYSTEM32 (Windows 7 without its loader update).
HMODULE LoadByFullPath(const wchar_t* fileName)
{
    wchar_t folder[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    std::wstring path(folder, length);
    path += L'\\';
    path += fileName;
    // The library's own imports are then looked for beside it first.
    return ::LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

bool IsBareName(const wchar_t* fileName)
{
    for (const wchar_t* p = fileName; *p != L'\0'; ++p) {
        if (*p == L'\\' || *p == L'/' || *p == L':')
            return false;
    }
    return *fileName != L'\0';
}

} // namespace

SystemLibrary::SystemLibrary(const wchar_t* fileName)
{
    if (fileName == nullptr || !IsBareName(fileName))
        return;
    Module = ::LoadLibraryExW(fileName, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (Module == nullptr && ::GetLastError() == ERROR_INVALID_PARAMETER)
        Module = LoadByFullPath(fileName);
}

FARPROC SystemLibrary::Find(const char* name) const
{
    return Module != nullptr ? ::GetProcAddress(Module, name) : nullptr;
}
