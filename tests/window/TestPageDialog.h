// The modeless child page of the test dialog (lives inside the frame control).
#pragma once

#include "platform/afx/CDialog.h"
#include "tests/window/TabSpyEdit.h"
#include "tests/window/window_test_rc.h"

class TestPageDialog : public CDialog
{
public:
    // Binds the TabSpyEdit member to the page's edit control.
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_PAGE_EDIT, edit); }

    // Other commands, including other notification codes of the page button, go to the base.
    BOOL OnCommand(UINT id, UINT code) override
    {
        if (id == IDC_PAGE_BUTTON && code == BN_CLICKED) {
            ++buttonClicks;
            return TRUE;
        }
        return CDialog::OnCommand(id, code);
    }

    BOOL PreTranslateMessage(MSG* msg) override
    {
        // Appends only once order has been set, which the main dialog does before creating the
        // page.
        if (msg->message == WM_KEYDOWN && order != nullptr)
            order->push_back("page");
        return CDialog::PreTranslateMessage(msg);
    }

    TabSpyEdit edit;
    std::vector<const char*>* order = nullptr;
    int buttonClicks = 0;
};
