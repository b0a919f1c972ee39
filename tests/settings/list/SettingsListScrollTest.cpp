// A settings list filled before it was ever drawn: its scroll range must
// count the rows at their measured height from that first fill on, so that
// every row can be reached.
#include "platform/afx/AfxWin.h"
#include "tests/guikit/GuiTestKit.h"
#include "tests/settings/list/SettingsListTestDialog.h"

#include <gtest/gtest.h>

namespace {

// One scenario: the dialog template the list is created from, how many fills run in total, and
// whether the 25 rows are expected to need more than one page.
struct ScrollCase
{
    const char* name;
    UINT templateId;
    // Counts the fill that OnInitDialog makes, so 2 means one extra Fill after the list was first
    // drawn.
    int fills;
    bool rowsOverflow;
};

// The short template is tried both on its first fill and after a refill, so the scroll range is
// checked from either path; the tall template holds every row on one page.
const ScrollCase kCases[] = {
    {"short list, first fill", IDD_SETTINGS_LIST_SHORT, 1, true},
    {"short list, refilled", IDD_SETTINGS_LIST_SHORT, 2, true},
    {"tall list, first fill", IDD_SETTINGS_LIST_TALL, 1, false},
};

// Repaints the list and its children at once, then pumps pending messages so row measuring and
// layout are done before any geometry is read.
void Paint(CConfigListCtrl& list)
{
    list.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    guitest::PumpPending();
}

RECT RowRect(CConfigListCtrl& list, int row)
{
    RECT rect = {};
    list.GetItemRect(row, &rect, LVIR_BOUNDS);
    return rect;
}

TEST(SettingsListScrollTest, EveryRowCanBeScrolledIntoView)
{
    INITCOMMONCONTROLSEX controls = {sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    ::InitCommonControlsEx(&controls);
    const int rows = SettingsListTestDialog::kRows;
    for (const ScrollCase& c : kCases) {
        SCOPED_TRACE(c.name);
        SettingsListTestDialog dialog; // fills its rows before the list is first drawn
        ASSERT_TRUE(guitest::CreateModeless(dialog, c.templateId));
        CConfigListCtrl& list = dialog.list;
        Paint(list);
        // Starts at 1 because the dialog already filled once; with fills 2 this loop runs once,
        // refilling and repainting.
        for (int fill = 1; fill < c.fills; ++fill) {
            dialog.Fill();
            Paint(list);
        }

        // The last row must be as tall as the height the list measures, which shows the rows were
        // laid out at that height and not at a default.
        MEASUREITEMSTRUCT measure = {};
        list.MeasureItem(&measure);
        RECT lastRow = RowRect(list, rows - 1);
        EXPECT_EQ(static_cast<LONG>(measure.itemHeight), lastRow.bottom - lastRow.top);
        RECT client = {};
        list.GetClientRect(&client);
        int perPage = static_cast<int>(::SendMessageW(list.m_hWnd, LVM_GETCOUNTPERPAGE, 0, 0));
        // Rows per page must be the whole rows that fit: a 230-pixel client with 20-pixel rows
        // gives 230 / 20 = 11, the partial row dropped.
        EXPECT_EQ(static_cast<int>(client.bottom / measure.itemHeight), perPage);
        bool scrollBar = (::GetWindowLongPtrW(list.m_hWnd, GWL_STYLE) & WS_VSCROLL) != 0;
        EXPECT_EQ(c.rowsOverflow, perPage < rows);
        EXPECT_EQ(c.rowsOverflow, scrollBar);
        if (scrollBar) {
            SCROLLINFO scroll{};
            scroll.cbSize = sizeof(scroll);
            scroll.fMask = SIF_ALL;
            ASSERT_TRUE(::GetScrollInfo(list.m_hWnd, SB_VERT, &scroll));
            // The range must count exactly one position per row and the page must equal rows per
            // page, so the thumb can reach the last row.
            EXPECT_EQ(rows, scroll.nMax - scroll.nMin + 1);
            EXPECT_EQ(static_cast<UINT>(perPage), scroll.nPage);
        }

        // FALSE asks for the whole row, so its rect must then lie inside the client area; the top
        // index moves past 0 only where rows overflow.
        list.EnsureVisible(rows - 1, FALSE);
        Paint(list);
        lastRow = RowRect(list, rows - 1);
        EXPECT_GE(lastRow.top, 0);
        EXPECT_LE(lastRow.bottom, client.bottom);
        EXPECT_EQ(c.rowsOverflow, list.GetTopIndex() > 0);
        // The dialog is destroyed and messages pumped before the next case creates a new one.
        dialog.DestroyWindow();
        guitest::PumpPending();
    }
}

} // namespace
