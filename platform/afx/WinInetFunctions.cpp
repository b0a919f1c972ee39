#include "platform/afx/WinInetFunctions.h"

#include "platform/afx/SystemLibrary.h"

namespace {

WinInetFunctions LoadWinInet()
{
    WinInetFunctions f;
    const SystemLibrary library(L"wininet.dll");
    const bool complete = library.Bind(f.Open, "InternetOpenW") && library.Bind(f.OpenUrl, "InternetOpenUrlW")
        && library.Bind(f.SetOption, "InternetSetOptionW") && library.Bind(f.ReadFile, "InternetReadFile")
        && library.Bind(f.QueryInfo, "HttpQueryInfoW") && library.Bind(f.CloseHandle, "InternetCloseHandle");
    if (!complete)
        return WinInetFunctions();
    f.Complete = true;
    return f;
}

} // namespace

const WinInetFunctions& WinInet()
{
    static const WinInetFunctions functions = LoadWinInet();
    return functions;
}
