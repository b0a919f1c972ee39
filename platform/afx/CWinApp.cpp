#include "platform/afx/CWinApp.h"
#include "platform/afx/AfxMessagePump.h"
#include "platform/afx/AfxTempMap.h"
#include "platform/afx/CWnd.h"

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp(LPCWSTR appName)
{
    if (appName != nullptr)
        m_appName = appName;
    g_app = this;
}

CWinApp::~CWinApp()
{
    if (g_app == this)
        g_app = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return m_exitCode;
}

int CWinApp::Run()
{
    while (AfxPumpMessage()) {
        MSG peek;
        // Between messages of the outermost loop no handler holds a temporary.
        if (!::PeekMessageW(&peek, nullptr, 0, 0, PM_NOREMOVE) && !AfxInsideWindowProc())
            AfxDeleteTempObjects();
    }
    MSG quit;
    // Take the re-posted WM_QUIT off the queue for its exit code.
    if (::PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        m_exitCode = static_cast<int>(quit.wParam);
    return ExitInstance();
}

HCURSOR CWinApp::LoadCursor(UINT resourceId) const
{
    return ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(resourceId));
}

HICON CWinApp::LoadIcon(UINT resourceId) const
{
    return ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(resourceId));
}

CWinApp* AfxGetApp()
{
    return g_app;
}

CWnd* AfxGetMainWnd()
{
    return g_app != nullptr ? g_app->m_pMainWnd : nullptr;
}

HINSTANCE AfxGetInstanceHandle()
{
    if (g_app != nullptr && g_app->m_hInstance != nullptr)
        return g_app->m_hInstance;
    return ::GetModuleHandleW(nullptr);
}

HINSTANCE AfxGetResourceHandle()
{
    return AfxGetInstanceHandle();
}

int AfxWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int)
{
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return -1;
    app->m_hInstance = instance;
    if (!app->InitInstance())
        return app->ExitInstance();
    return app->Run();
}

// The program's entry point. It lives here, not in a file of its own, because
// the C runtime asks for wWinMain only after our static libraries have been
// searched: CWinApp's constructor is what pulls this object file in.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int show)
{
    return AfxWinMain(instance, previous, commandLine, show);
}
