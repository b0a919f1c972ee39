// A dialog holding one control of each wrapped kind, bound by DDX_Control,
// recording the notifications the test provokes.
#pragma once

#include "platform/afx/AfxWin.h"
#include "tests/window/CountingListCtrl.h"
#include "tests/window/window_test_rc.h"

#include <vector>

// Built from IDD_TEST_CONTROLS. Its public members are both the bound controls and the traces that
// the handlers leave for the test.
class TestControlsDialog : public CDialog
{
public:
    TestControlsDialog() : CDialog(IDD_TEST_CONTROLS) {}

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(UINT id, UINT code) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* scrollBar) override;
    void OnSysCommand(UINT id, LPARAM lParam) override;

    CountingListCtrl list;
    CStatic picture;
    CEdit spinEdit;
    CSpinButtonCtrl spin;
    CProgressCtrl progress;
    CRichEditCtrl rich;
    CBitmapButton bitmapButton;
    CScrollBar scroll;
    CListBox listBox;

    // One EN_LINK notification: the message that triggered it and the character range of the link.
    struct Link
    {
        UINT message;
        CHARRANGE range;
    };
    std::vector<Link> links;
    int staticClicks = 0;
    int listBoxChanges = 0;
    std::vector<UINT> menuCommands;
    std::vector<UINT> sysCommands;
    // Stays null until the first vertical scroll arrives, then holds the last pointer OnVScroll
    // received.
    CScrollBar* lastScrollBar = nullptr;
    UINT lastScrollCode = 0;
};
