#include "app/OnlineHelp.h"

#include "wizard/ServerBaseUrl.h"
#include "platform/shell/ShellLauncher.h"

CString GetOnlineHelpUrl()
{
    return GetServerBaseUrl() + L"NuvaloBluetoothDeviceManagerForWindowsHelp/Contents/Resources/English/overview.html";
}

void OpenOnlineHelp(HWND owner)
{
    // A page the shell cannot open gives no message.
    ShellOpen(owner, L"open", GetOnlineHelpUrl(), L"", L"", SW_SHOWNORMAL);
}
