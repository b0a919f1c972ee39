#include "platform/afx/CDialog.h"
#include "platform/afx/AfxMessagePump.h"
#include "platform/afx/AfxWndHook.h"
#include "platform/afx/CWinApp.h"

INT_PTR CALLBACK CDialog::DialogProc(HWND, UINT message, WPARAM, LPARAM)
{
    // Every message reaches the object through AfxWndProc before the dialog
    // manager; this procedure only lets the manager do its defaults.
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

HWND CDialog::CreateFromTemplate(UINT templateId, HWND parent)
{
    HINSTANCE module = AfxGetResourceHandle();
    HRSRC resource = ::FindResourceW(module, MAKEINTRESOURCEW(templateId), MAKEINTRESOURCEW(5) /* RT_DIALOG */);
    HGLOBAL loaded = resource != nullptr ? ::LoadResource(module, resource) : nullptr;
    auto dialogTemplate = loaded != nullptr ? static_cast<LPCDLGTEMPLATEW>(::LockResource(loaded)) : nullptr;
    if (dialogTemplate == nullptr)
        return nullptr;
    AfxHookWindowCreate(this);
    HWND hwnd = ::CreateDialogIndirectParamW(module, dialogTemplate, parent, &CDialog::DialogProc,
                                             reinterpret_cast<LPARAM>(this));
    AfxUnhookWindowCreate();
    if (hwnd == nullptr && m_hWnd != nullptr)
        UnsubclassWindow();
    return hwnd;
}

HWND CDialog::ModalOwner() const
{
    HWND given = m_pParentWnd != nullptr ? m_pParentWnd->m_hWnd : nullptr;
    HWND owner = given;
    if (owner == nullptr) {
        CWnd* mainWnd = AfxGetMainWnd();
        if (mainWnd != nullptr && mainWnd != this && ::IsWindow(mainWnd->m_hWnd))
            owner = mainWnd->m_hWnd;
        else
            owner = ::GetActiveWindow();
    }
    // A pop-up is owned by a top-level window, never by a child.
    if (owner != nullptr)
        owner = ::GetAncestor(owner, GA_ROOT);
    // Without a given parent the dialog goes over whatever box is already open
    // on top of the main window (its last active pop-up).
    if (given == nullptr && owner != nullptr)
        owner = ::GetLastActivePopup(owner);
    return owner;
}

INT_PTR CDialog::DoModal()
{
    if (m_hWnd != nullptr)
        return -1;
    m_modalOwner = ModalOwner();
    bool ownerWasEnabled = m_modalOwner != nullptr && ::IsWindowEnabled(m_modalOwner);
    if (ownerWasEnabled)
        ::EnableWindow(m_modalOwner, FALSE);

    m_modal = true;
    m_modalDone = false;
    m_modalResult = -1;
    HWND hwnd = CreateFromTemplate(m_templateId, m_modalOwner);
    if (hwnd != nullptr) {
        m_ownsWindow = true;
        if (!m_modalDone) {
            ::ShowWindow(hwnd, SW_SHOWNORMAL);
            RunModalLoop();
        }
    }

    // The owner is enabled again before the dialog goes so that it gets the activation back.
    if (ownerWasEnabled)
        ::EnableWindow(m_modalOwner, TRUE);
    if (hwnd != nullptr && m_modalOwner != nullptr && ::GetActiveWindow() == hwnd)
        ::SetActiveWindow(m_modalOwner);
    if (m_hWnd != nullptr)
        ::DestroyWindow(m_hWnd);
    m_modal = false;
    m_modalOwner = nullptr;
    return m_modalResult;
}

void CDialog::RunModalLoop()
{
    MSG msg;
    HWND hwnd = m_hWnd;
    // A handler may destroy the dialog instead of ending it.
    while (!m_modalDone && ::IsWindow(hwnd)) {
        if (::GetMessageW(&msg, nullptr, 0, 0) <= 0) {
            // WM_QUIT ends the dialog and every loop around it.
            ::PostQuitMessage(static_cast<int>(msg.wParam));
            m_modalResult = IDCANCEL;
            break;
        }
        if (!AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    if (m_hWnd != nullptr)
        return FALSE;
    m_templateId = templateId;
    m_pParentWnd = parent;
    m_modal = false;
    HWND hwnd = CreateFromTemplate(templateId, parent != nullptr ? parent->m_hWnd : nullptr);
    if (hwnd == nullptr)
        return FALSE;
    m_ownsWindow = true;
    if (GetStyle() & WS_CHILD)
        MarkParentsControlParent();
    return TRUE;
}

void CDialog::MarkParentsControlParent()
{
    // The dialog manager moves the focus into a child window only through
    // windows marked as control parents; a frame control between the page and
    // its dialog must be one too, and must not paint over the page.
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    HWND hwnd = ::GetParent(m_hWnd);
    while (hwnd != nullptr && (::GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD) != 0) {
        LONG exStyle = ::GetWindowLongW(hwnd, GWL_EXSTYLE);
        ::SetWindowLongW(hwnd, GWL_EXSTYLE, exStyle | WS_EX_CONTROLPARENT);
        LONG style = ::GetWindowLongW(hwnd, GWL_STYLE);
        ::SetWindowLongW(hwnd, GWL_STYLE, style | WS_CLIPCHILDREN);
        hwnd = ::GetParent(hwnd);
    }
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        if (m_modal)
            CenterWindow(m_modalOwner != nullptr ? FromHandle(m_modalOwner) : nullptr);
        return OnInitDialog();
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int result)
{
    m_modalResult = result;
    if (m_modal) {
        m_modalDone = true;
        // Wake the modal loop if it waits for a message.
        if (m_hWnd != nullptr)
            ::PostMessageW(m_hWnd, WM_NULL, 0, 0);
    } else if (m_hWnd != nullptr) {
        ::ShowWindow(m_hWnd, SW_HIDE);
    }
}

BOOL CDialog::OnCommand(UINT id, UINT code)
{
    if (CWnd::OnCommand(id, code))
        return TRUE;
    if (code != BN_CLICKED)
        return FALSE;
    if (id == IDOK) {
        OnOK();
        return TRUE;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    return FALSE;
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (control != nullptr)
        ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), TRUE);
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    if (m_hWnd == nullptr || (GetStyle() & WS_CHILD) != 0)
        return FALSE;
    bool input = (msg->message >= WM_KEYFIRST && msg->message <= WM_KEYLAST)
        || (msg->message >= WM_MOUSEFIRST && msg->message <= WM_MOUSELAST);
    if (!input || (msg->hwnd != m_hWnd && !::IsChild(m_hWnd, msg->hwnd)))
        return FALSE;
    return ::IsDialogMessageW(m_hWnd, msg);
}
