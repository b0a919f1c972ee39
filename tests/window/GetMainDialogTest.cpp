// GetMainDialog on real windows: a page dialog inside the page frame of a main dialog.

#include "platform/afx/GetMainDialog.h"
#include "platform/afx/CDialog.h"
#include "tests/guikit/GuiTestKit.h"
#include "tests/window/main_dialog_test_rc.h"

#include <gtest/gtest.h>

namespace {

// One lookup case: the window handed to GetMainDialog, the object it must return, and a name that
// labels any failure.
struct LookupCase
{
    const char* name;
    CWnd* window;
    CWnd* expected;
};

TEST(GetMainDialogTest, PageInFrameFindsTheMainDialog)
{
    CDialog mainDialog;
    ASSERT_TRUE(guitest::CreateModeless(mainDialog, IDD_LOOKUP_MAIN));
    CWnd* frame = mainDialog.GetDlgItem(IDC_LOOKUP_FRAME);
    ASSERT_NE(frame, nullptr);
    CDialog page;
    ASSERT_TRUE(guitest::CreateModeless(page, IDD_LOOKUP_PAGE, frame));
    ASSERT_TRUE(guitest::IsVisible(page.m_hWnd, IDC_LOOKUP_PAGE_BUTTON));
    CWnd* pageButton = page.GetDlgItem(IDC_LOOKUP_PAGE_BUTTON);

    // A control inside the page resolves only to the frame, one level short of the main dialog,
    // because its parent is the page. The frame and a null window both give nullptr.
    const LookupCase cases[] = {
        {"page in the frame", &page, &mainDialog},
        {"control of the page (its parent is the page, not the frame)", pageButton, frame},
        {"the frame itself (the main dialog has no parent)", frame, nullptr},
        {"no page", nullptr, nullptr},
    };
    for (const LookupCase& c : cases) {
        CWnd* found = GetMainDialog(c.window);
        EXPECT_EQ(found, c.expected) << c.name;
        // Handles are compared only when both pointers are non-null, so a mismatch in the first
        // check cannot dereference null.
        if (c.expected != nullptr && found != nullptr) {
            EXPECT_EQ(found->m_hWnd, c.expected->m_hWnd) << c.name;
        }
    }

    // The page is destroyed first because it is a child living inside the main dialog's frame.
    page.DestroyWindow();
    mainDialog.DestroyWindow();
}

} // namespace
