#pragma once
// A dialog holding nothing but the real settings list with its three columns,
// for the list's window tests (its template is the settings list builder's
// window test resource, which the test program compiles in).
#include "platform/afx/AfxWin.h"
#include "settings/list/CConfigListCtrl.h"
#include "tests/settings/builder/builder_window_test_rc.h"

class ListTestDialog : public CDialog
{
public:
    ListTestDialog() : CDialog(IDD_BUILDER_LIST_TEST) {}
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_BUILDER_TEST_LIST, list); }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        for (int column = 0; column < 3; ++column) {
            list.RekeyCellsForInsertedColumn(column);
            list.InsertColumn(column, L"", LVCFMT_LEFT, 100, column);
            list.ShiftItemTextsRight(column);
        }
        return TRUE;
    }
    void OnOK() override {}
    void OnCancel() override {}

    CConfigListCtrl list;
};
