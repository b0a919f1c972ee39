// A dialog made from a dialog template of the resources.
//
// Modal: DoModal() disables the owner, centres the dialog on it and runs the
// thread's message loop (with PreTranslateMessage) until EndDialog; it
// returns the value given to EndDialog (IDOK from OnOK, IDCANCEL from
// OnCancel, Esc and the close box), or -1 when the dialog cannot be made.
// Modeless: Create(templateId, parent). A template with WS_CHILD | DS_CONTROL
// makes a page that lives inside its parent (for example a static frame);
// the parent chain gets WS_EX_CONTROLPARENT so Tab moves into the page.
//
// Derive, override OnInitDialog (call the base first: it runs DoDataExchange,
// where DDX_Control binds member controls), OnCommand for the buttons, and
// any handler of CWnd.
#pragma once

#include "platform/afx/CDataExchange.h"
#include "platform/afx/CWnd.h"

class CDialog : public CWnd
{
public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr) : m_templateId(templateId), m_pParentWnd(parent) {}

    virtual INT_PTR DoModal();
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    using CWnd::Create;

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result);
    BOOL IsModal() const { return m_modal; }

    virtual void DoDataExchange(CDataExchange* dx);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

    void GotoDlgCtrl(CWnd* control);
    void NextDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
    void PrevDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 1, 0); }
    void SetDefID(UINT id) { ::SendMessageW(m_hWnd, DM_SETDEFID, id, 0); }
    DWORD GetDefID() const { return static_cast<DWORD>(::SendMessageW(m_hWnd, DM_GETDEFID, 0, 0)); }
    void MapDialogRect(LPRECT rect) const { ::MapDialogRect(m_hWnd, rect); }

    // A top-level dialog runs the dialog keys (Tab, Esc, Enter, mnemonics) here
    // for keyboard and mouse messages of its windows; a child page leaves
    // them to the top-level dialog so that Tab crosses between them.
    BOOL PreTranslateMessage(MSG* msg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(UINT id, UINT code) override;

    UINT m_templateId = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    static INT_PTR CALLBACK DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

private:
    HWND CreateFromTemplate(UINT templateId, HWND parent);
    HWND ModalOwner() const;
    void RunModalLoop();
    void MarkParentsControlParent();

    bool m_modal = false;
    bool m_modalDone = false;
    INT_PTR m_modalResult = -1;
    HWND m_modalOwner = nullptr;
};
