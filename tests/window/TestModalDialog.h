// The modal dialog the test dialog opens from a button handler.
#pragma once

#include "platform/afx/CDialog.h"
#include "tests/window/window_test_rc.h"

class TestModalDialog : public CDialog
{
public:
    explicit TestModalDialog(CWnd* parent) : CDialog(IDD_TEST_MODAL, parent) {}

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        ++initCount;
        return TRUE;
    }

    int initCount = 0;
};
