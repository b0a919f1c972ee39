/*
 * Handlers of the controls test dialog. DoDataExchange binds each control member to the child with
 * the same template id. The command, notify, scroll and system-command handlers count or record
 * what arrives in public fields that a test reads back. Cases they handle return without calling
 * the base, and everything else falls through to CDialog.
 */
#include "tests/window/TestControlsDialog.h"

void TestControlsDialog::DoDataExchange(CDataExchange* dx)
{
    // Each call attaches a member object to the existing child with that id, so the members wrap
    // windows created from the template.
    DDX_Control(dx, IDC_CTL_LIST, list);
    DDX_Control(dx, IDC_CTL_PICTURE, picture);
    DDX_Control(dx, IDC_CTL_SPIN_EDIT, spinEdit);
    DDX_Control(dx, IDC_CTL_SPIN, spin);
    DDX_Control(dx, IDC_CTL_PROGRESS, progress);
    DDX_Control(dx, IDC_CTL_RICH, rich);
    DDX_Control(dx, IDC_CTL_BITMAP_BUTTON, bitmapButton);
    DDX_Control(dx, IDC_CTL_SCROLL, scroll);
    DDX_Control(dx, IDC_CTL_LISTBOX, listBox);
}

BOOL TestControlsDialog::OnCommand(UINT id, UINT code)
{
    switch (id) {
    case IDC_CTL_CLICK_STATIC:
        if (code == STN_CLICKED)
            ++staticClicks;
        // TRUE is returned for every notification code of this static, so codes other than
        // STN_CLICKED never reach the base either.
        return TRUE;
    case IDC_CTL_LISTBOX:
        if (code == LBN_SELCHANGE)
            ++listBoxChanges;
        return TRUE;
    case IDM_TEST_FIRST:
    // Both test menu ids are stored in arrival order in one vector.
    case IDM_TEST_SECOND: menuCommands.push_back(id); return TRUE;
    }
    return CDialog::OnCommand(id, code);
}

BOOL TestControlsDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    // Only EN_LINK from the rich edit is taken. ENLINK begins with its NMHDR, so the same lParam
    // can be read as the larger struct.
    if (header->idFrom == IDC_CTL_RICH && header->code == EN_LINK) {
        const ENLINK* link = reinterpret_cast<const ENLINK*>(lParam);
        links.push_back({link->msg, link->chrg});
        *result = 0;
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void TestControlsDialog::OnVScroll(UINT code, UINT pos, CScrollBar* scrollBar)
{
    // The sender and code are stored before the base handler runs, and the pointer is kept exactly
    // as passed.
    lastScrollBar = scrollBar;
    lastScrollCode = code;
    CDialog::OnVScroll(code, pos, scrollBar);
}

void TestControlsDialog::OnSysCommand(UINT id, LPARAM lParam)
{
    // Masking with 0xFFF0 drops the low four bits, so ids 0x0010 through 0x001F are recorded and
    // kept from the base. For example, 0x0013 & 0xFFF0 gives 0x0010.
    if ((id & 0xFFF0) == 0x0010) {
        sysCommands.push_back(id);
        return;
    }
    CDialog::OnSysCommand(id, lParam);
}
