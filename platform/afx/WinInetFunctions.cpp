/*
 * Binds six WinINet exports from the system folder's wininet.dll into one struct, built once by a
 * function-local static. If any export is missing, every pointer is null and Complete is false.
 */
#include "platform/afx/WinInetFunctions.h"

#include "platform/afx/SystemLibrary.h"

namespace {

WinInetFunctions LoadWinInet()
{
    WinInetFunctions f;
    f.Complete = SystemLibrary(L"wininet.dll")
                     .BindAll(f.Open, "InternetOpenW", f.OpenUrl, "InternetOpenUrlW", f.SetOption, "InternetSetOptionW",
                              f.ReadFile, "InternetReadFile", f.QueryInfo, "HttpQueryInfoW", f.CloseHandle,
                              "InternetCloseHandle");
    return f.Complete ? f : WinInetFunctions();
}

} // namespace

const WinInetFunctions& WinInet()
{
    static const WinInetFunctions functions = LoadWinInet();
    return functions;
}
