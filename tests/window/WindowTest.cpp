// Acceptance of the window layer: a real dialog from its template, driven
// under Wine as a user would, with every effect read back from the windows.
#include "platform/afx/CDC.h"
#include "platform/afx/CWinApp.h"
#include "tests/guikit/GuiTestKit.h"
#include "tests/window/TestMainDialog.h"
#include "tests/window/TestModalDialog.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Each test gets a fresh TestMainDialog created modeless from its template. TearDown destroys it
// and drains the queue, so leftover messages do not reach the next test's dialog.
class WindowLayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Registers the common control window classes before the template is created.
        INITCOMMONCONTROLSEX controls = {sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
        ::InitCommonControlsEx(&controls);
        // A fatal failure here skips the test body.
        ASSERT_TRUE(guitest::CreateModeless(dialog, IDD_TEST_MAIN));
        ASSERT_NE(dialog.m_hWnd, nullptr);
        hwnd = dialog.m_hWnd;
    }

    void TearDown() override
    {
        // Guards against a test that has already destroyed the dialog.
        if (dialog.m_hWnd != nullptr)
            dialog.DestroyWindow();
        guitest::PumpPending();
    }

    TestMainDialog dialog;
    HWND hwnd = nullptr;
};

TEST_F(WindowLayerTest, ClickingButtonsRunsTheirHandlers)
{
    ASSERT_TRUE(guitest::Click(hwnd, IDC_ACTION));
    ASSERT_TRUE(guitest::Click(hwnd, IDC_ACTION));
    EXPECT_EQ(dialog.actionClicks, 2);

    // The page is a separate dialog window, so the click targets its handle and the page's own
    // OnCommand counts it.
    ASSERT_TRUE(guitest::Click(dialog.page.m_hWnd, IDC_PAGE_BUTTON));
    EXPECT_EQ(dialog.page.buttonClicks, 1) << "command of a control on the child page";

    ::EnableWindow(::GetDlgItem(hwnd, IDC_ACTION), FALSE);
    // Click reports false for a disabled button, and the count stays at 2.
    EXPECT_FALSE(guitest::Click(hwnd, IDC_ACTION)) << "a disabled button cannot be clicked";
    EXPECT_EQ(dialog.actionClicks, 2);
}

TEST_F(WindowLayerTest, MouseClicksPassThroughPreTranslateMessage)
{
    // Unlike Click, this sends a real press and release, which pass through PreTranslateMessage.
    ASSERT_TRUE(guitest::MouseClick(hwnd, IDC_ACTION));
    EXPECT_EQ(dialog.actionClicks, 1) << "a press and release on the button click it";

    dialog.swallowLeftPresses = true;
    ASSERT_TRUE(guitest::MouseClick(hwnd, IDC_ACTION));
    EXPECT_EQ(dialog.actionClicks, 1) << "a press eaten by the dialog's PreTranslateMessage clicks nothing";
    // Exactly one press is eaten, and msg->hwnd was the button itself.
    ASSERT_EQ(dialog.pressesSwallowed.size(), 1u);
    EXPECT_EQ(dialog.pressesSwallowed[0], ::GetDlgItem(hwnd, IDC_ACTION));
    ::ReleaseCapture();
}

TEST_F(WindowLayerTest, TimerFiresRepeatedly)
{
    // At one tick per 20 ms, three ticks need about 60 ms, well within the 3000 ms bound.
    EXPECT_TRUE(guitest::PumpUntil([&] { return dialog.timerTicks >= 3; }, 3000))
        << "ticks seen: " << dialog.timerTicks;
}

TEST_F(WindowLayerTest, UserMessagesReachWindowProc)
{
    struct Case
    {
        const char* name;
        UINT message;
        LPARAM lParam;
        LRESULT sentResult;
    };
    // Each message is first sent and then posted. Only kPopupClosedMessage expects 1 back from
    // SendMessage, which matches WindowProc.
    const Case cases[] = {
        {"WM_USER+1", WM_USER + 1, 11, 0},
        {"0x7E8", TestMainDialog::kRestoreMessage, 22, 0},
        {"0x1400", TestMainDialog::kPopupClosedMessage, 33, 1},
    };
    for (const Case& c : cases) {
        // The vector is cleared before each delivery, so the size check counts only that one.
        dialog.userMessages.clear();
        EXPECT_EQ(::SendMessageW(hwnd, c.message, 0, c.lParam), c.sentResult) << c.name;
        ASSERT_EQ(dialog.userMessages.size(), 1u) << c.name;
        EXPECT_EQ(dialog.userMessages[0].first, c.message) << c.name;
        EXPECT_EQ(dialog.userMessages[0].second, c.lParam) << c.name;

        dialog.userMessages.clear();
        ::PostMessageW(hwnd, c.message, 0, c.lParam);
        // A posted message is handled only while the queue is pumped, hence the wait.
        EXPECT_TRUE(guitest::PumpUntil([&] { return !dialog.userMessages.empty(); }, 2000)) << c.name << " posted";
    }
}

TEST_F(WindowLayerTest, CtlColorColoursOnlyTheChosenStatic)
{
    // A memory DC receives the colours and mode the handler sets, so they can be read back
    // afterwards.
    HDC memory = ::CreateCompatibleDC(nullptr);
    ::SetTextColor(memory, RGB(0, 0, 0));
    ::SetBkMode(memory, OPAQUE);
    auto brush = reinterpret_cast<HBRUSH>(::SendMessageW(hwnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(memory),
                                                         reinterpret_cast<LPARAM>(::GetDlgItem(hwnd, IDC_COLORED))));
    // For IDC_COLORED the dialog's own brush comes back, and GetObjectW confirms its colour is
    // kColoredBrush.
    EXPECT_EQ(brush, static_cast<HBRUSH>(dialog.coloredBrush));
    LOGBRUSH info = {};
    ASSERT_NE(::GetObjectW(brush, sizeof(info), &info), 0);
    EXPECT_EQ(info.lbColor, TestMainDialog::kColoredBrush);
    EXPECT_EQ(::GetTextColor(memory), TestMainDialog::kColoredText);
    EXPECT_EQ(::GetBkMode(memory), TRANSPARENT);

    ::SetTextColor(memory, RGB(1, 2, 3));
    ::SetBkMode(memory, OPAQUE);
    // The text colour was first set to an unusual value, so finding COLOR_WINDOWTEXT shows the
    // base handler set it.
    auto plain = reinterpret_cast<HBRUSH>(::SendMessageW(hwnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(memory),
                                                         reinterpret_cast<LPARAM>(::GetDlgItem(hwnd, IDC_PLAIN))));
    EXPECT_NE(plain, static_cast<HBRUSH>(dialog.coloredBrush)) << "other statics keep the system brush";
    EXPECT_NE(plain, nullptr);
    EXPECT_EQ(::GetTextColor(memory), ::GetSysColor(COLOR_WINDOWTEXT)) << "the system's colours for other statics";
    // Only IDC_COLORED is switched to TRANSPARENT.
    EXPECT_EQ(::GetBkMode(memory), OPAQUE);
    ::DeleteDC(memory);
}

// Reads the pixel at the horizontal centre, three pixels below the top of the client area. For
// example, a client 100 wide gives the point (50, 3).
COLORREF CentrePixel(HWND control)
{
    RECT rc;
    ::GetClientRect(control, &rc);
    HDC dc = ::GetDC(control);
    COLORREF pixel = ::GetPixel(dc, (rc.left + rc.right) / 2, rc.top + 3);
    ::ReleaseDC(control, dc);
    return pixel;
}

// True when any recorded state has flag set (set true) or clear (set false). An empty list gives
// false.
bool Has(const std::vector<UINT>& states, UINT flag, bool set)
{
    for (UINT state : states)
        if (((state & flag) != 0) == set)
            return true;
    return false;
}

TEST_F(WindowLayerTest, OwnerDrawnButtonsDrawTheirPushedState)
{
    struct Case
    {
        const char* name;
        int id;
        COLORREF pushedColor;
        std::vector<UINT>* states;
    };
    // One button draws itself and the other is painted by the dialog's OnDrawItem. states points
    // at the vector that records draws for each.
    const Case cases[] = {
        {"reflected to the control", IDC_OWNER_REFLECTED, PushStateButton::kPushedColor,
         &dialog.reflectedButton.drawnStates},
        {"drawn by the parent", IDC_OWNER_PARENT, TestMainDialog::kParentPushedColor, &dialog.parentDrawnStates},
    };
    for (const Case& c : cases) {
        HWND button = ::GetDlgItem(hwnd, c.id);
        // Cleared before each state change, so the wait sees only the draws it caused.
        c.states->clear();
        ::SendMessageW(button, BM_SETSTATE, TRUE, 0);
        ::UpdateWindow(button);
        // Waits until a draw with ODS_SELECTED has been recorded before reading the pixel.
        ASSERT_TRUE(guitest::PumpUntil([&] { return Has(*c.states, ODS_SELECTED, true); }, 2000)) << c.name;
        EXPECT_EQ(CentrePixel(button), c.pushedColor) << c.name;

        c.states->clear();
        ::SendMessageW(button, BM_SETSTATE, FALSE, 0);
        ::UpdateWindow(button);
        ASSERT_TRUE(guitest::PumpUntil([&] { return Has(*c.states, ODS_SELECTED, false); }, 2000)) << c.name;
        // Once released, the centre no longer shows the pushed colour; the parent-drawn button is
        // filled white.
        EXPECT_NE(CentrePixel(button), c.pushedColor) << c.name << " released";
    }
}

TEST_F(WindowLayerTest, ChildPageSitsInsideTheFrameAndTabReachesIt)
{
    // The page's parent must be the frame, and the frame needs WS_EX_CONTROLPARENT so the dialog
    // manager's Tab walk enters its children.
    HWND frame = ::GetDlgItem(hwnd, IDC_FRAME);
    EXPECT_EQ(::GetParent(dialog.page.m_hWnd), frame);
    EXPECT_TRUE(::GetWindowLongW(frame, GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
    EXPECT_TRUE(::IsWindowVisible(dialog.page.m_hWnd));
    RECT frameRect;
    RECT pageRect;
    ::GetWindowRect(frame, &frameRect);
    ::GetWindowRect(dialog.page.m_hWnd, &pageRect);
    // The page's top-left corner must match the frame's.
    EXPECT_EQ(pageRect.left, frameRect.left);
    EXPECT_EQ(pageRect.top, frameRect.top);

    // Forward from the edit before the frame into the page, and on out of it.
    ::SetFocus(::GetDlgItem(hwnd, IDC_EDIT));
    // Tab order expected: IDC_EDIT, then the page edit, then the page button, then IDC_COMBO.
    guitest::PressKey(VK_TAB);
    EXPECT_EQ(guitest::FocusedId(), IDC_PAGE_EDIT);
    guitest::PressKey(VK_TAB);
    EXPECT_EQ(guitest::FocusedId(), IDC_PAGE_BUTTON);
    guitest::PressKey(VK_TAB);
    EXPECT_EQ(guitest::FocusedId(), IDC_COMBO) << "Tab leaves the page to the next control of the dialog";
}

TEST_F(WindowLayerTest, ChildSeesKeyBeforeTheDialogManager)
{
    HWND edit = dialog.page.edit.m_hWnd;
    ASSERT_NE(edit, nullptr);
    ::SetFocus(edit);
    // The key must be offered to the edit, then the page, then the dialog, all before the dialog
    // manager moves the focus.
    guitest::PressKey(VK_TAB);
    ASSERT_FALSE(dialog.page.edit.keysSeen.empty());
    EXPECT_EQ(dialog.page.edit.keysSeen[0], static_cast<UINT>(VK_TAB));
    // The focus was still on the edit when the edit saw the key.
    EXPECT_EQ(dialog.page.edit.focusWhenSeen[0], edit) << "offered before the dialog manager moved the focus";
    EXPECT_EQ(guitest::FocusedId(), IDC_PAGE_BUTTON);
    // The fixture is fresh, and key-up is not recorded, so one press gives exactly three entries.
    std::vector<const char*> expectedOrder = {"edit", "page", "dialog"};
    ASSERT_EQ(dialog.preTranslateOrder.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_STREQ(dialog.preTranslateOrder[i], expectedOrder[i]) << "offer " << i;

    // With swallowTab set, the edit returns TRUE, so neither the page nor the dialog is offered
    // the key and the focus stays.
    dialog.page.edit.swallowTab = true;
    dialog.preTranslateOrder.clear();
    ::SetFocus(edit);
    guitest::PressKey(VK_TAB);
    EXPECT_EQ(::GetFocus(), edit) << "a swallowed Tab never reaches the dialog manager";
    ASSERT_EQ(dialog.preTranslateOrder.size(), 1u) << "nobody after the control that handled it";
}

TEST_F(WindowLayerTest, MainWindowGetsTheLastChanceAtOtherTopLevelWindows)
{
    // A parentless top-level popup, so its key messages have no dialog ancestor to be offered to.
    HWND popup = ::CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 20, nullptr, nullptr,
                                   ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(popup, nullptr);
    ::PostMessageW(popup, WM_KEYDOWN, 'A', 1);
    guitest::PumpPending();
    // Without a CWinApp there is no main window, so the dialog is offered nothing.
    EXPECT_TRUE(dialog.keyTargetsSeen.empty()) << "without an application object nobody is the main window";

    // The app object lives until the end of the test, with the dialog as its main window.
    CWinApp app;
    app.m_pMainWnd = &dialog;
    ::PostMessageW(popup, WM_KEYDOWN, 'B', 1);
    guitest::PumpPending();
    ASSERT_EQ(dialog.keyTargetsSeen.size(), 1u);
    // The dialog is offered the popup's key, with msg->hwnd set to the popup.
    EXPECT_EQ(dialog.keyTargetsSeen[0], popup);
    ::DestroyWindow(popup);
}

TEST_F(WindowLayerTest, ModalDialogFromHandlerReturnsOkOrCancel)
{
    struct Case
    {
        const char* name;
        int buttonOrKey;
        bool key;
        INT_PTR expected;
    };
    // Esc is pressed with the focus on the modal's OK button. The two button cases click directly.
    const Case cases[] = {
        {"OK button", IDOK, false, IDOK},
        {"Cancel button", IDCANCEL, false, IDCANCEL},
        {"Esc key", VK_ESCAPE, true, IDCANCEL},
    };
    for (const Case& c : cases) {
        // Written by the callback while the modal is open, and checked after DoModal returns.
        bool ownerDisabled = false;
        bool centred = false;
        dialog.modalResult = 0;
        // Runs from the one-shot timer inside the IDC_OPEN_MODAL handler, while the modal loop is
        // running.
        dialog.whileModalOpen = [&] {
            HWND modal = guitest::WaitForOwnedDialog(hwnd, 3000);
            // A fatal failure here returns from the callback only, not from the test.
            ASSERT_NE(modal, nullptr) << c.name;
            ownerDisabled = !::IsWindowEnabled(hwnd);
            RECT owner;
            RECT inner;
            ::GetWindowRect(hwnd, &owner);
            ::GetWindowRect(modal, &inner);
            // Compares doubled centres, so a difference of 2 is one pixel. For example, owner
            // 0..400 and modal 100..301 give 400 and 401, which passes.
            centred = std::abs((owner.left + owner.right) - (inner.left + inner.right)) <= 2
                && std::abs((owner.top + owner.bottom) - (inner.top + inner.bottom)) <= 2;
            if (c.key) {
                ::SetFocus(::GetDlgItem(modal, IDOK));
                guitest::PressKey(static_cast<UINT>(c.buttonOrKey));
            } else {
                guitest::Click(modal, c.buttonOrKey);
            }
        };
        // modalResult is read right after Click, so the click must have run the handler, modal
        // loop included, before returning.
        ASSERT_TRUE(guitest::Click(hwnd, IDC_OPEN_MODAL)) << c.name;
        EXPECT_EQ(dialog.modalResult, c.expected) << c.name;
        EXPECT_TRUE(ownerDisabled) << c.name << ": owner disabled while the modal dialog runs";
        EXPECT_TRUE(centred) << c.name << ": centred on the owner";
        EXPECT_TRUE(::IsWindowEnabled(hwnd)) << c.name << ": owner enabled again";
        EXPECT_EQ(guitest::FindOwnedDialog(hwnd), nullptr) << c.name << ": modal dialog gone";
    }
}

// No fixture: each dialog runs ownerless through RunModal with a script and an optional bound in
// ms.
TEST(WindowLayerModal, RunModalScriptEndsTheDialog)
{
    TestModalDialog modal(nullptr);
    INT_PTR result = guitest::RunModal(modal, [](CDialog& d) {
        EXPECT_EQ(guitest::GetText(d.m_hWnd, IDC_MODAL_TEXT), L"A modal dialog");
        guitest::Click(d.m_hWnd, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(modal.initCount, 1);
    // After DoModal returns, the window handle is null again.
    EXPECT_EQ(modal.m_hWnd, nullptr) << "window destroyed after DoModal";

    TestModalDialog stuck(nullptr);
    // The empty script never ends the dialog, so the 200 ms bound ends it with kModalTimedOut.
    EXPECT_EQ(guitest::RunModal(
                  stuck, [](CDialog&) {}, 200),
              guitest::kModalTimedOut)
        << "a script that never ends the dialog is stopped by the bound";

    // The bound of a dialog that ended in time must not reach the next one.
    for (int round = 0; round < 2; ++round) {
        // Each quick dialog ends at once, leaving its 150 ms bound still ahead.
        TestModalDialog quick(nullptr);
        EXPECT_EQ(guitest::RunModal(
                      quick, [](CDialog& d) { d.EndDialog(IDOK); }, 150),
                  IDOK)
            << "round " << round;
    }
    // The script pumps for 400 ms, past both 150 ms bounds, and then ends the dialog itself. An
    // IDCANCEL result shows those bounds did not end this dialog.
    TestModalDialog later(nullptr);
    INT_PTR laterResult = guitest::RunModal(
        later,
        [](CDialog& d) {
            guitest::PumpFor(400);
            d.EndDialog(IDCANCEL);
        },
        2000);
    EXPECT_EQ(laterResult, IDCANCEL) << "earlier bounds fired while this dialog ran and left it alone";
}

TEST_F(WindowLayerTest, ComboChoiceNotifiesTheDialog)
{
    // "second" is index 1 of the three strings added in OnInitDialog.
    ASSERT_TRUE(guitest::SelectComboItem(hwnd, IDC_COMBO, L"second"));
    EXPECT_EQ(guitest::GetComboSelection(hwnd, IDC_COMBO), 1);
    EXPECT_EQ(dialog.comboChanges, 1);
    CString item;
    dialog.combo.GetLBText(2, item);
    EXPECT_EQ(item, CString(L"third"));
    EXPECT_EQ(dialog.combo.GetCount(), 3);
    // A text not in the list gives false and no selection change, so the count stays at 1.
    EXPECT_FALSE(guitest::SelectComboItem(hwnd, IDC_COMBO, L"missing"));
    EXPECT_EQ(dialog.comboChanges, 1);
}

TEST_F(WindowLayerTest, TextsAndStatesReadBack)
{
    // Non-ASCII characters check that the text round trip keeps UTF-16 intact.
    guitest::SetText(hwnd, IDC_EDIT, L"Grüße 123");
    EXPECT_EQ(guitest::GetText(hwnd, IDC_EDIT), L"Grüße 123");
    EXPECT_EQ(dialog.GetDlgItem(IDC_EDIT)->GetWindowText(), CString(L"Grüße 123"));
    EXPECT_TRUE(guitest::IsVisible(hwnd, IDC_ACTION));
    dialog.GetDlgItem(IDC_ACTION)->ShowWindow(SW_HIDE);
    EXPECT_FALSE(guitest::IsVisible(hwnd, IDC_ACTION));
    // A hidden button counts as not clickable, like a disabled one.
    EXPECT_FALSE(guitest::Click(hwnd, IDC_ACTION)) << "hidden buttons cannot be clicked";
    // Exists reports false for an id that no control in the dialog has.
    EXPECT_FALSE(guitest::Exists(hwnd, 4242));
}

} // namespace
