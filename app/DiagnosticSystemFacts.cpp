/*
 * Supplies the diagnostic log's clock and Windows facts, either from the system by default or from
 * an object installed in its place. Current returns the installed object if one is set, and the
 * built-in default otherwise. QueryWindows takes the version from RtlGetVersion, found at run
 * time, and the bitness from the build and the WOW64 state.
 */
#include "app/DiagnosticSystemFacts.h"

#include <windows.h>

namespace {

using RtlGetVersionProc = LONG(WINAPI*)(OSVERSIONINFOW*);
using IsWow64ProcessProc = BOOL(WINAPI*)(HANDLE, BOOL*);

DiagnosticSystemFacts systemFacts;
DiagnosticSystemFacts* installed = nullptr;

bool QueryKernelVersion(OSVERSIONINFOEXW* version)
{
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    const FARPROC found = ntdll ? ::GetProcAddress(ntdll, "RtlGetVersion") : nullptr;
    auto rtlGetVersion = reinterpret_cast<RtlGetVersionProc>(reinterpret_cast<void (*)()>(found));
    if (rtlGetVersion == nullptr)
        return false;
    *version = {};
    version->dwOSVersionInfoSize = sizeof(*version);
    // Zero is success. If the extended size is refused, a second try uses the basic size, cleared
    // again first so that the extended fields stay zero.
    if (rtlGetVersion(reinterpret_cast<OSVERSIONINFOW*>(version)) == 0)
        return true;
    // Systems that know only the basic structure.
    *version = {};
    version->dwOSVersionInfoSize = sizeof(OSVERSIONINFOW);
    return rtlGetVersion(reinterpret_cast<OSVERSIONINFOW*>(version)) == 0;
}

bool RunsUnderWow64()
{
    HMODULE kernel = ::GetModuleHandleW(L"kernel32.dll");
    const FARPROC found = kernel ? ::GetProcAddress(kernel, "IsWow64Process") : nullptr;
    auto isWow64 = reinterpret_cast<IsWow64ProcessProc>(reinterpret_cast<void (*)()>(found));
    BOOL wow64 = FALSE;
    return isWow64 != nullptr && isWow64(::GetCurrentProcess(), &wow64) && wow64;
}

} // namespace

CTime DiagnosticSystemFacts::Now()
{
    return CTime::GetCurrentTime();
}

WindowsFacts DiagnosticSystemFacts::QueryWindows()
{
    WindowsFacts facts;
    facts.Program64Bit = sizeof(void*) == 8;
    // A 64-bit build can only run on 64-bit Windows, and a 32-bit build running under WOW64 also
    // means 64-bit Windows.
    facts.Windows64Bit = facts.Program64Bit || RunsUnderWow64();
    OSVERSIONINFOEXW version;
    // Bitness is filled in even when the version query fails; Known then stays false and the
    // version fields keep their defaults.
    if (!QueryKernelVersion(&version))
        return facts;
    facts.Known = true;
    facts.Platform = static_cast<int>(version.dwPlatformId);
    facts.Major = static_cast<int>(version.dwMajorVersion);
    facts.Minor = static_cast<int>(version.dwMinorVersion);
    facts.Build = static_cast<int>(version.dwBuildNumber);
    facts.ServicePack = version.szCSDVersion;
    return facts;
}

DiagnosticSystemFacts& DiagnosticSystemFacts::Current()
{
    return installed != nullptr ? *installed : systemFacts;
}

void DiagnosticSystemFacts::Install(DiagnosticSystemFacts* facts)
{
    installed = facts;
}
