/*
 * Handlers of the main test dialog. OnInitDialog fills the combo, points the child page and its
 * edit at this dialog's preTranslateOrder, creates the page inside the frame control and starts a
 * repeating tick timer. The IDC_OPEN_MODAL handler runs a modal dialog and can schedule the
 * whileModalOpen callback through a one-shot timer handled in OnTimer. The other handlers count
 * clicks, ticks and combo changes, paint the chosen static and the parent-drawn button, and record
 * user messages plus the key and mouse messages offered to PreTranslateMessage.
 */
#include "tests/window/TestMainDialog.h"
#include "platform/afx/CDC.h"
#include "tests/window/TestModalDialog.h"

BOOL TestMainDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    coloredBrush.CreateSolidBrush(kColoredBrush);
    combo.AddString(L"first");
    combo.AddString(L"second");
    combo.AddString(L"third");
    // Both pointers go to this dialog's own vector, so the edit, the page and the dialog append to
    // one list in the order each is offered a key.
    page.order = &preTranslateOrder;
    page.edit.order = &preTranslateOrder;
    // The page is created as a child of the frame static, not of the dialog itself.
    page.Create(IDD_TEST_PAGE, &frame);
    page.ShowWindow(SW_SHOW);
    // Timer kTickTimer (7) fires every 20 ms, and OnTimer counts each tick.
    SetTimer(kTickTimer, 20);
    return TRUE;
}

void TestMainDialog::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, IDC_OWNER_REFLECTED, reflectedButton);
    DDX_Control(dx, IDC_FRAME, frame);
    DDX_Control(dx, IDC_COMBO, combo);
}

BOOL TestMainDialog::OnCommand(UINT id, UINT code)
{
    switch (id) {
    case IDC_ACTION: ++actionClicks; return TRUE;
    case IDC_OPEN_MODAL: {
        // The modal lives on the stack with this dialog as owner. DoModal below blocks inside this
        // handler until the modal ends.
        TestModalDialog modal(this);
        if (whileModalOpen) {
            // The modal loop runs the step from a timer once the dialog is up.
            ::SetTimer(m_hWnd, 99, 1, nullptr);
        }
        modalResult = modal.DoModal();
        return TRUE;
    }
    case IDC_COMBO:
        if (code == CBN_SELCHANGE)
            ++comboChanges;
        return TRUE;
    }
    return CDialog::OnCommand(id, code);
}

void TestMainDialog::OnTimer(UINT_PTR eventId)
{
    if (eventId == kTickTimer) {
        ++timerTicks;
        return;
    }
    // The timer is killed before the callback runs, so the step runs once even if the callback
    // pumps long enough for another tick.
    if (eventId == 99) {
        KillTimer(99);
        if (whileModalOpen)
            whileModalOpen();
        return;
    }
    CDialog::OnTimer(eventId);
}

HBRUSH TestMainDialog::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    // The base runs first on every call, so any other control gets its default brush and colours
    // unchanged.
    HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
    if (ctlColor == CTLCOLOR_STATIC && wnd != nullptr && wnd->GetDlgCtrlID() == IDC_COLORED) {
        dc->SetTextColor(kColoredText);
        dc->SetBkMode(TRANSPARENT);
        // The returned brush is the dialog's member, created in OnInitDialog.
        return coloredBrush;
    }
    return brush;
}

void TestMainDialog::OnDrawItem(int controlId, LPDRAWITEMSTRUCT drawItem)
{
    if (controlId != IDC_OWNER_PARENT) {
        CDialog::OnDrawItem(controlId, drawItem);
        return;
    }
    // Every draw of the button is recorded, pushed or not, so a test can wait for either state.
    parentDrawnStates.push_back(drawItem->itemState);
    CDC* dc = CDC::FromHandle(drawItem->hDC);
    bool pushed = (drawItem->itemState & ODS_SELECTED) != 0;
    // A pushed button is filled with kParentPushedColor, an unpushed one with white.
    dc->FillSolidRect(&drawItem->rcItem, pushed ? kParentPushedColor : RGB(255, 255, 255));
    CRect text(drawItem->rcItem);
    dc->SetBkMode(TRANSPARENT);
    dc->DrawText(L"Parent drawn", -1, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

LRESULT TestMainDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER + 1 || message == kRestoreMessage || message == kPopupClosedMessage) {
        userMessages.emplace_back(message, lParam);
        // kPopupClosedMessage answers 1 and the other two answer 0. None of the three reaches the
        // base.
        return message == kPopupClosedMessage ? 1 : 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL TestMainDialog::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN) {
        // The dialog appends its own entry here, so its position in the shared order shows whether
        // the edit and page were offered the key first.
        preTranslateOrder.push_back("dialog");
        keyTargetsSeen.push_back(msg->hwnd);
    }
    // Returning TRUE keeps the press from being dispatched, so the control under the mouse never
    // receives it.
    if (msg->message == WM_LBUTTONDOWN && swallowLeftPresses) {
        pressesSwallowed.push_back(msg->hwnd);
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}
