// The application object: one static instance per program. wWinMain (in
// CWinApp.cpp; GUI programs link with -mwindows -municode) calls InitInstance; when it returns FALSE (a dialog
// program that ran its main dialog modally) the program ends with
// ExitInstance's code, otherwise Run pumps messages until WM_QUIT.
#pragma once

#include "platform/afx/AfxWinIncludes.h"
#include "platform/afx/CString.h"

class CWnd;

class CWinApp
{
public:
    explicit CWinApp(LPCWSTR appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual int Run();

    // Kept for the framework's habit; the program reads and writes no registry values.
    void SetRegistryKey(LPCWSTR key) { m_registryKey = key; }
    HCURSOR LoadStandardCursor(LPCWSTR cursorName) const { return ::LoadCursorW(nullptr, cursorName); }
    HCURSOR LoadCursor(UINT resourceId) const;
    HICON LoadIcon(UINT resourceId) const;

    HINSTANCE m_hInstance = nullptr;
    CWnd* m_pMainWnd = nullptr;
    CString m_appName;
    CString m_registryKey;
    int m_exitCode = 0;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
// The module whose resources (templates, bitmaps, menus, strings) are used.
HINSTANCE AfxGetResourceHandle();
int AfxWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int show);
