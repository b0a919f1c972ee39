#include "app/CUpdaterApp.h"

#include "app/CUpdaterDlg.h"
#include "platform/afx/SystemLibrary.h"

#include <commctrl.h>

BOOL CUpdaterApp::InitInstance()
{
    INITCOMMONCONTROLSEX controls = {};
    controls.dwSize = sizeof(controls);
    controls.dwICC = 0xFF;
    ::InitCommonControlsEx(&controls);
    CWinApp::InitInstance();
    // The recognition page's rich text control lives in this library; a
    // failure leaves that control empty. From the system folder only: a DLL
    // of that name beside the program or in the current folder is ignored.
    const SystemLibrary richEdit(L"msftedit.dll");
    SetRegistryKey(L"Local AppWizard-Generated Applications");
    PrepareDevices();

    CUpdaterDlg dialog(nullptr);
    m_pMainWnd = &dialog;
    dialog.DoModal();
    m_pMainWnd = nullptr;
    return FALSE;
}
