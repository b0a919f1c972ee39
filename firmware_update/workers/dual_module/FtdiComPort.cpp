/*
 * Loads the D2XX library for the length of one call, looks up its open, close and get-port
 * functions by ordinal, opens converter 0, asks it for its COM port and closes it again.
 * LoadedLibrary owns the module handle and frees it when the call returns, so the resolved
 * function pointers are never used after the library is freed. *port starts at -1 and stays -1 on
 * the NoLibrary and OpenFailed paths, because no library function that could write it has run.
 */
#include "firmware_update/workers/dual_module/FtdiComPort.h"

#include <windows.h>

namespace {

using FtdiHandle = void*;
using OpenByIndexFn = unsigned long(WINAPI*)(int index, FtdiHandle* handle);
using CloseFn = unsigned long(WINAPI*)(FtdiHandle handle);
using GetComPortFn = unsigned long(WINAPI*)(FtdiHandle handle, long* port);

constexpr unsigned long FTDI_OK = 0;

class LoadedLibrary
{
public:
    explicit LoadedLibrary(const std::wstring& name)
    {
        // A bare name is looked for beside the program and in the system
        // folders only, so a file in the current directory is never loaded.
        const bool bare = name.find_first_of(L"\\/:") == std::wstring::npos;
        // With flags 0, a name that holds a path separator or drive colon is loaded the ordinary
        // LoadLibraryEx way, from exactly that path.
        module_ = ::LoadLibraryExW(name.c_str(), nullptr, bare ? LOAD_LIBRARY_SEARCH_DEFAULT_DIRS : 0);
    }
    ~LoadedLibrary()
    {
        if (module_ != nullptr)
            ::FreeLibrary(module_);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    // Returns nullptr when the library did not load, so a missing file and a missing export reach
    // the same single check in ReadFtdiComPort.
    template <class Fn> Fn Function(int ordinal) const
    {
        if (module_ == nullptr)
            return nullptr;
        // MAKEINTRESOURCEA puts the ordinal in the low word with a zero high word, which
        // GetProcAddress takes as an ordinal and not as a name.
        return reinterpret_cast<Fn>(
            reinterpret_cast<void*>(::GetProcAddress(module_, MAKEINTRESOURCEA(static_cast<WORD>(ordinal)))));
    }

private:
    HMODULE module_ = nullptr;
};

} // namespace

FtdiPortResult ReadFtdiComPort(const std::wstring& library, long* port)
{
    *port = -1;
    LoadedLibrary module(library);
    const auto open = module.Function<OpenByIndexFn>(FTDI_OPEN_BY_INDEX);
    const auto close = module.Function<CloseFn>(FTDI_CLOSE);
    const auto getPort = module.Function<GetComPortFn>(FTDI_GET_COM_PORT);
    if (open == nullptr || close == nullptr || getPort == nullptr)
        return FtdiPortResult::NoLibrary;
    FtdiHandle handle = nullptr;
    if (open(0, &handle) != FTDI_OK)
        return FtdiPortResult::OpenFailed;
    const unsigned long status = getPort(handle, port);
    // The handle is closed whatever getPort returned; its status is judged only afterwards.
    close(handle);
    return status == FTDI_OK ? FtdiPortResult::Read : FtdiPortResult::PortFailed;
}
