// The dialog of the window layer's acceptance test: one handler per feature,
// each leaving a trace that the test reads back.
#pragma once

#include "platform/afx/CBrush.h"
#include "platform/afx/CComboBox.h"
#include "platform/afx/CDialog.h"
#include "platform/afx/CStatic.h"
#include "tests/window/PushStateButton.h"
#include "tests/window/TestPageDialog.h"
#include "tests/window/window_test_rc.h"

#include <functional>
#include <vector>

class TestMainDialog : public CDialog
{
public:
    static constexpr UINT_PTR kTickTimer = 7;
    static constexpr COLORREF kColoredBrush = RGB(255, 255, 0);
    static constexpr COLORREF kColoredText = RGB(255, 0, 0);
    static constexpr COLORREF kParentPushedColor = RGB(20, 160, 20);
    static constexpr UINT kRestoreMessage = 0x7E8;
    static constexpr UINT kPopupClosedMessage = 0x1400;

    TestMainDialog() : CDialog(IDD_TEST_MAIN) {}

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(UINT id, UINT code) override;
    void OnTimer(UINT_PTR eventId) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
    void OnDrawItem(int controlId, LPDRAWITEMSTRUCT drawItem) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // Run inside the handler of IDC_OPEN_MODAL while its modal dialog is open.
    std::function<void()> whileModalOpen;

    int actionClicks = 0;
    int timerTicks = 0;
    int comboChanges = 0;
    INT_PTR modalResult = 0;
    std::vector<UINT> parentDrawnStates;
    std::vector<std::pair<UINT, LPARAM>> userMessages;
    // Who was offered each WM_KEYDOWN, in order, and the windows the dialog saw keys for.
    std::vector<const char*> preTranslateOrder;
    std::vector<HWND> keyTargetsSeen;
    // When set, PreTranslateMessage eats left-button presses (as click rules do).
    bool swallowLeftPresses = false;
    std::vector<HWND> pressesSwallowed;

    CBrush coloredBrush;
    PushStateButton reflectedButton;
    CStatic frame;
    CComboBox combo;
    TestPageDialog page;
};
