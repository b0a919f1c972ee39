// The settings list in a real dialog under Wine: 25 rows of help button,
// name and check-box or combo cell, driven with posted mouse and key
// messages as a user's input arrives.
#include "platform/afx/AfxWin.h"
#include "settings/list/CCellCheckBox.h"
#include "settings/list/CCellComboBox.h"
#include "settings/list/CPopUpScrollList.h"
#include "settings/list/CellMessages.h"
#include "settings/list/DropButtonWatch.h"
#include "tests/guikit/GuiTestKit.h"
#include "tests/guikit/WindowPicture.h"
#include "tests/settings/list/SettingsListTestDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The value cells' column; column 0 holds the help buttons and column 1 the setting names.
constexpr int kValue = SettingsListTestDialog::kValueColumn;

class SettingsListDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX controls = {sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
        ::InitCommonControlsEx(&controls);
        // The counter is static, so it is reset here; otherwise TearDown would also count uses
        // from earlier tests.
        CellCensus::touchedAfterDelete = 0;
        ASSERT_TRUE(guitest::CreateModeless(dialog, IDD_SETTINGS_LIST_TEST));
        list = &dialog.list;
        Repaint();
    }
    void TearDown() override
    {
        // A test may already have destroyed the dialog.
        if (dialog.m_hWnd != nullptr)
            dialog.DestroyWindow();
        // Messages posted during destruction run here, so any late use of a deleted cell is
        // counted before the check below.
        guitest::PumpPending();
        EXPECT_EQ(0, CellCensus::touchedAfterDelete) << "a cell was used after its deletion";
    }

    // Paints the list now, so that every cell has computed its button rectangle.
    void Repaint()
    {
        list->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        guitest::PumpPending();
    }
    RECT Cell(int row, int column) const
    {
        RECT rect = {};
        // The label rectangle, in the list's client coordinates; ClickCell presses at its centre.
        list->GetSubItemRect(row, column, LVIR_LABEL, rect);
        return rect;
    }
    void ClickAt(int x, int y) { guitest::MouseClickAt(list->m_hWnd, POINT{x, y}); }
    void ClickCell(int row, int column)
    {
        RECT r = Cell(row, column);
        ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    std::wstring Text(int row, int column) const
    {
        // Reads the text from the list view control itself, found by dialog and control id, rather
        // than from the cell objects.
        return guitest::ListViewCell(dialog.m_hWnd, IDC_TEST_SETTING_LIST, row, column);
    }
    // dynamic_cast yields null for a cell that is not a combo, so Popup and PopupShown need a
    // combo row.
    CCellComboBox* Combo(int row) const { return dynamic_cast<CCellComboBox*>(list->GetCellCtrl(row, kValue)); }
    CPopUpScrollList* Popup(int row) const { return Combo(row)->GetPopupList(); }
    bool PopupShown(int row) const { return ::IsWindowVisible(Popup(row)->m_hWnd) != FALSE; }
    // A key as the keyboard delivers it: down to the focus, then up to wherever the focus is then.
    void Key(UINT key)
    {
        ::PostMessageW(::GetFocus(), WM_KEYDOWN, key, 1);
        // Pumping between the two messages lets the key-down move the focus before the key-up is
        // posted. The key-down's lParam of 1 is a repeat count of one; the key-up's 0xC0000001
        // adds the previous-state and transition bits of a release.
        guitest::PumpPending();
        ::PostMessageW(::GetFocus(), WM_KEYUP, key, 0xC0000001u);
        guitest::PumpPending();
    }
    void SetShift(bool down)
    {
        BYTE keys[256];
        ::GetKeyboardState(keys);
        // The high bit marks the key as pressed. SetKeyboardState changes only this thread's key
        // state, which GetKeyState then reports, so Shift reads as held without any real input.
        keys[VK_SHIFT] = down ? 0x80 : 0;
        ::SetKeyboardState(keys);
    }
    // The centre of a pop-up row, in the pop-up's client coordinates.
    POINT PopupRow(int row, int index) const
    {
        RECT client;
        ::GetClientRect(Popup(row)->m_hWnd, &client);
        // At most 6 rows are drawn, and the client height less 2 pixels is shared evenly among
        // them. For example, with 9 items and a client 110 high, each row is 18 high and row 4's
        // centre is at y = 1 + 72 + 9 = 82.
        int rows = Combo(row)->GetItemCount() < 6 ? Combo(row)->GetItemCount() : 6;
        int height = (client.bottom - client.top - 2) / rows;
        return POINT{(client.right - client.left) / 3, 1 + height * index + height / 2};
    }
    void HoverAndPressPopup(int row, int index)
    {
        POINT point = PopupRow(row, index);
        // MAKELPARAM packs x into the low word and y into the high word, as mouse messages expect.
        LPARAM where = MAKELPARAM(point.x, point.y);
        ::PostMessageW(Popup(row)->m_hWnd, WM_MOUSEMOVE, 0, where);
        ::PostMessageW(Popup(row)->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, where);
        ::PostMessageW(Popup(row)->m_hWnd, WM_LBUTTONUP, 0, where);
        // The three posted messages run in order here, so the move over the row comes before the
        // press and release on it.
        guitest::PumpPending();
    }

    SettingsListTestDialog dialog;
    // Points into `dialog`; it is set in SetUp once the dialog exists.
    RecordingListCtrl* list = nullptr;
};

// Marks `found` when `window` is a cell pop-up on the screen. A named
// function: the 32-bit callback must be stdcall, which a lambda is not.
BOOL CALLBACK MarkShownPopup(HWND window, LPARAM found)
{
    // EnumThreadWindows visits the thread's top-level windows, and returning TRUE keeps it going,
    // so every one of them is checked.
    if (::IsWindowVisible(window) && CListCtrlCellWnd::IsCellPopupWindow(window))
        *reinterpret_cast<bool*>(found) = true;
    return TRUE;
}

// Any cell pop-up of this thread on the screen.
bool AnyPopupShown()
{
    bool shown = false;
    ::EnumThreadWindows(::GetCurrentThreadId(), MarkShownPopup, reinterpret_cast<LPARAM>(&shown));
    return shown;
}

// A pixel of the window's client area as the window drew it.
COLORREF WindowPixel(HWND window, int x, int y)
{
    // Reads the pixel through the window's device context; callers paint first (SetUp and Repaint)
    // so the cells have been drawn.
    HDC dc = ::GetDC(window);
    COLORREF colour = ::GetPixel(dc, x, y);
    ::ReleaseDC(window, dc);
    return colour;
}

bool Near(COLORREF a, COLORREF b, int tolerance)
{
    // Each channel is compared on its own. With RGB(0, 166, 190) and a tolerance of 40, green may
    // be anywhere from 126 to 206.
    return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance
        && std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

// Whether any pixel of the rectangle (client coordinates) is near the colour.
bool AnyPixelNear(HWND window, const RECT& rect, COLORREF colour, int tolerance)
{
    // Scans row by row and stops at the first pixel within tolerance.
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right; ++x)
            if (Near(WindowPixel(window, x, y), colour, tolerance))
                return true;
    return false;
}

TEST_F(SettingsListDialogTest, FillsTwentyFiveRowsAndSavesAScreenshot)
{
    EXPECT_EQ(25, guitest::ListViewRowCount(dialog.m_hWnd, IDC_TEST_SETTING_LIST));
    EXPECT_EQ(3, guitest::ListViewColumnCount(dialog.m_hWnd, IDC_TEST_SETTING_LIST));
    // Each of the 25 rows has two cell objects, so 25 × 2 = 50.
    EXPECT_EQ(50, list->GetCellCount()) << "help button and value cell; the name is plain text";
    // The census counts cell objects that exist; it matches the list's count only if no cell was
    // leaked.
    EXPECT_EQ(50, CellCensus::live);
    struct Expected
    {
        int row;
        std::wstring name;
        std::wstring value;
    };
    // The sample mixes level combos, check boxes showing "1" or "0", and choice combos, plus the
    // last row. Column 0 has empty text because the help button is drawn there.
    const Expected rows[] = {{0, L"Setting 0", L"Level 0"}, {1, L"Setting 1", L"1"}, {2, L"Setting 2", L"Choice 2"},
                             {3, L"Setting 3", L"Level 3"}, {4, L"Setting 4", L"0"}, {24, L"Setting 24", L"Level 6"}};
    for (const Expected& e : rows) {
        EXPECT_EQ(e.name, Text(e.row, 1)) << "row " << e.row;
        EXPECT_EQ(e.value, Text(e.row, kValue)) << "row " << e.row;
        EXPECT_EQ(L"", Text(e.row, 0)) << "row " << e.row;
    }
    // The help bitmap sits at (3, 2) in its 30-pixel cell, white drawn as the background.
    RECT help = Cell(0, 0);
    // The probe is 4 pixels right of and 8 below the bitmap's own origin.
    EXPECT_TRUE(Near(WindowPixel(list->m_hWnd, help.left + 3 + 4, help.top + 2 + 8), RGB(0, 166, 190), 40))
        << "help bitmap drawn";
    EXPECT_TRUE(Near(WindowPixel(list->m_hWnd, help.left + 1, help.top + 1), ::GetSysColor(COLOR_WINDOW), 8))
        << "white corners of the bitmap show the background";

    EXPECT_GT(guitest::SaveWindowPicture(dialog.m_hWnd, "settings_list_filled.bmp"), 10000L);
}

TEST_F(SettingsListDialogTest, ClicksChangeEachKindOfCell)
{
    // Row 1's check box shows "1" (Disable chosen): only the Enable half reacts.
    RECT check = Cell(1, kValue);
    // The cell is split in halves and each click lands in the middle of one, 5 pixels below the
    // top. The left half gives "0" and the right half gives "1".
    int half = (check.right - check.left) / 2;
    ClickAt(check.left + half + half / 2, check.top + 5);
    EXPECT_EQ(L"1", Text(1, kValue)) << "click on the chosen half";
    EXPECT_EQ(1, list->GetCurrentRow());
    ClickAt(check.left + half / 2, check.top + 5);
    EXPECT_EQ(L"0", Text(1, kValue)) << "click on the other half";
    // The next click comes only after the changed cell has been painted again.
    Repaint();
    ClickAt(check.left + half + half / 2, check.top + 5);
    EXPECT_EQ(L"1", Text(1, kValue)) << "and back";

    // The help button posts nothing but becomes current; the owner's hook sees the click.
    dialog.hooks.clear();
    // The hooks were cleared first, so only this click is counted.
    ClickCell(3, 0);
    EXPECT_EQ(3, list->GetCurrentRow());
    EXPECT_EQ(0, list->GetCurrentColumn());
    ASSERT_EQ(1u, dialog.hooks.size());
    EXPECT_FALSE(dialog.hooks[0].popup);
    EXPECT_EQ(3, dialog.hooks[0].row);
    EXPECT_EQ(0, dialog.hooks[0].column);

    // A combo opens its pop-up on a press; a press on a row chooses it.
    ClickCell(2, kValue);
    // Opening sends no report; the pop-up ends with a report only when an item is chosen.
    ASSERT_TRUE(PopupShown(2));
    EXPECT_EQ(1, dialog.popupOpen);
    EXPECT_TRUE(list->reports.empty());
    // Choosing item 0 sets the text, closes the pop-up and brings popupOpen back to 0, and the
    // hook sees it as a pop-up event on row 2.
    HoverAndPressPopup(2, 0);
    ASSERT_EQ(1u, list->reports.size());
    EXPECT_EQ(CELL_POPUP_CHOSEN, list->reports[0].code);
    EXPECT_EQ(0, list->reports[0].index);
    EXPECT_EQ(L"Choice 0", Text(2, kValue));
    EXPECT_EQ(0, Combo(2)->GetCurSel());
    EXPECT_FALSE(PopupShown(2));
    EXPECT_EQ(0, dialog.popupOpen);
    EXPECT_TRUE(dialog.hooks.back().popup);
    EXPECT_EQ(2, dialog.hooks.back().row);

    // A second press on an open combo closes it without a report.
    ClickCell(5, kValue);
    // Row 5 is another combo; the second press on it closes it, and the report count stays at 1.
    ASSERT_TRUE(PopupShown(5));
    ClickCell(5, kValue);
    EXPECT_FALSE(PopupShown(5));
    EXPECT_EQ(0, dialog.popupOpen);
    EXPECT_EQ(1u, list->reports.size());
}

TEST_F(SettingsListDialogTest, DisabledCellsLookGreyAndTakeNoInput)
{
    // Row 4 is a disabled check box and row 6 a disabled combo: clicking either changes nothing
    // and makes no row current.
    ClickCell(4, kValue);
    EXPECT_EQ(L"0", Text(4, kValue));
    EXPECT_EQ(-1, list->GetCurrentRow());
    ClickCell(6, kValue);
    EXPECT_FALSE(PopupShown(6));
    EXPECT_EQ(0, dialog.popupOpen);
    EXPECT_EQ(-1, list->GetCurrentRow());

    Repaint();
    // Disabled combo on the button face, enabled one on the window colour.
    RECT disabledCombo = Cell(6, kValue);
    // Both probes are 4 pixels right of and 5 below the cell's top left corner.
    RECT enabledCombo = Cell(3, kValue);
    EXPECT_TRUE(Near(WindowPixel(list->m_hWnd, disabledCombo.left + 4, disabledCombo.top + 5),
                     ::GetSysColor(COLOR_BTNFACE), 4));
    EXPECT_TRUE(
        Near(WindowPixel(list->m_hWnd, enabledCombo.left + 4, enabledCombo.top + 5), ::GetSysColor(COLOR_WINDOW), 4));
    // The radio rims: navy when enabled (row 7), grey images when disabled (row 4).
    auto radio = [&](int row) {
        // A 20 by 20 square at the cell's left edge, one pixel below its top, where the radio
        // image is drawn.
        RECT cell = Cell(row, kValue);
        return RECT{cell.left, cell.top + 1, cell.left + 20, cell.top + 21};
    };
    const COLORREF navy = RGB(34, 66, 120);
    EXPECT_TRUE(AnyPixelNear(list->m_hWnd, radio(7), navy, 30));
    EXPECT_FALSE(AnyPixelNear(list->m_hWnd, radio(4), navy, 30));
    EXPECT_TRUE(AnyPixelNear(list->m_hWnd, radio(4), RGB(170, 174, 182), 20));
}

TEST_F(SettingsListDialogTest, PopupKeysWheelAndF4)
{
    ClickCell(0, kValue); // nine items, "Level 0" selected
    ASSERT_TRUE(PopupShown(0));
    CPopUpScrollList* popup = Popup(0);
    // The pop-up takes the focus, so Key sends its keys to the pop-up.
    EXPECT_EQ(popup->m_hWnd, ::GetFocus());
    EXPECT_TRUE(::IsWindowVisible(popup->GetScrollBar().m_hWnd)) << "nine items scroll";

    // As in the navigator tests: two Downs highlight row 2, then End scrolls to 3 and keeps row 2,
    // which is item 5. The wheel then moves to position 2 with row 3 highlighted, still item 5.
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(2, popup->GetHighlightedRow());
    EXPECT_EQ(0, popup->GetScrollPosition());
    Key(VK_END);
    EXPECT_EQ(3, popup->GetScrollPosition());
    EXPECT_EQ(2, popup->GetHighlightedRow());
    ::SendMessageW(popup->m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    // SendMessage handles the wheel before it returns, so no pump is needed; WHEEL_DELTA in the
    // high word is one notch up.
    EXPECT_EQ(2, popup->GetScrollPosition()) << "a notch up scrolls one row";
    EXPECT_EQ(3, popup->GetHighlightedRow()) << "and keeps the item highlighted";

    Key(VK_RETURN);
    Key(VK_ESCAPE);
    EXPECT_TRUE(PopupShown(0)) << "Enter and Esc do nothing";
    EXPECT_TRUE(list->reports.empty());

    Key(VK_F4);
    ASSERT_EQ(1u, list->reports.size());
    // F4 closes the pop-up as a cancel and reports index 0, the kept selection, not the
    // highlighted item 5. The focus goes back to the list.
    EXPECT_EQ(CELL_POPUP_CANCELLED, list->reports[0].code);
    EXPECT_EQ(0, list->reports[0].index);
    EXPECT_FALSE(PopupShown(0));
    EXPECT_EQ(L"Level 0", Text(0, kValue)) << "a cancel keeps the selection";
    EXPECT_EQ(list->m_hWnd, ::GetFocus());

    // Row 0 is still the current combo after the cancel, so F4 opens it again.
    Key(VK_F4);
    EXPECT_TRUE(PopupShown(0)) << "F4 on the current combo opens it";
    EXPECT_EQ(1, dialog.popupOpen);
    Key(VK_DOWN);
    // The pop-up reopens scrolled to the top for selection 0, so pop-up row 4 is item 4.
    HoverAndPressPopup(0, 4);
    ASSERT_EQ(2u, list->reports.size());
    EXPECT_EQ(CELL_POPUP_CHOSEN, list->reports[1].code);
    EXPECT_EQ(4, list->reports[1].index);
    EXPECT_EQ(L"Level 4", Text(0, kValue));
}

TEST_F(SettingsListDialogTest, PressOutsideClosesThePopupButItsScrollBarWorks)
{
    ClickCell(0, kValue);
    ASSERT_TRUE(PopupShown(0));
    HWND bar = Popup(0)->GetScrollBar().m_hWnd;
    RECT barRect;
    ::GetClientRect(bar, &barRect);
    // The press lands 4 pixels above the bar's bottom edge, on its lower end. The bar handles it
    // and scrolls, and the pop-up stays open.
    guitest::MouseClickAt(bar, POINT{barRect.right / 2, barRect.bottom - 4});
    EXPECT_TRUE(PopupShown(0)) << "a press on the scroll bar reaches it";
    EXPECT_GE(Popup(0)->GetScrollPosition(), 1);
    EXPECT_TRUE(list->reports.empty());

    // A press on another control closes the pop-up without a report, clears the current row and
    // keeps the value.
    guitest::MouseClick(dialog.m_hWnd, IDC_TEST_EDIT);
    EXPECT_FALSE(PopupShown(0));
    EXPECT_EQ(0, dialog.popupOpen);
    EXPECT_EQ(-1, list->GetCurrentRow());
    EXPECT_TRUE(list->reports.empty()) << "closed without a report";
    EXPECT_EQ(L"Level 0", Text(0, kValue));
}

TEST_F(SettingsListDialogTest, PopupOpensAboveWhenTheScreenEndsBelow)
{
    // The lowest combo row wholly inside the list, brought to the bottom of the screen.
    RECT client;
    list->GetClientRect(&client);
    // Ends as the last enabled combo row whose value cell lies wholly inside the list's client
    // area.
    int low = 0;
    for (int row = 0; row < SettingsListTestDialog::kRows; ++row) {
        if (SettingsListTestDialog::IsComboRow(row) && !SettingsListTestDialog::IsDisabledRow(row)
            && Cell(row, kValue).bottom <= client.bottom)
            low = row;
    }
    ASSERT_GT(low, 10);
    RECT cell = Cell(low, kValue);
    ::MapWindowPoints(list->m_hWnd, nullptr, reinterpret_cast<POINT*>(&cell), 2);
    // The cell is now in screen coordinates: MapWindowPoints with a count of 2 converts both
    // corners of the RECT.
    RECT dialogRect;
    dialog.GetWindowRect(&dialogRect);
    // The dialog moves so the cell's bottom sits 2 pixels above the SM_CYFULLSCREEN height,
    // leaving no room below for the pop-up.
    int bottom = ::GetSystemMetrics(SM_CYFULLSCREEN) - 2;
    dialog.SetWindowPos(nullptr, dialogRect.left, dialogRect.top + bottom - cell.bottom, 0, 0,
                        SWP_NOSIZE | SWP_NOZORDER);
    Repaint();
    ClickCell(low, kValue);
    ASSERT_TRUE(PopupShown(low)) << "row " << low;
    RECT popup;
    ::GetWindowRect(Popup(low)->m_hWnd, &popup);
    // The cell is read again after the click, since the list may have redrawn it.
    cell = Cell(low, kValue);
    ::MapWindowPoints(list->m_hWnd, nullptr, reinterpret_cast<POINT*>(&cell), 2);
    // The pop-up's bottom meets the cell's top, so it opened above the cell.
    EXPECT_EQ(cell.top, popup.bottom);

    // The first press on row 3 only closes the open pop-up; the second one opens row 3's combo.
    ClickCell(3, kValue);
    EXPECT_FALSE(PopupShown(low)) << "a press outside the open pop-up only closes it";
    EXPECT_FALSE(PopupShown(3));
    ClickCell(3, kValue);
    ASSERT_TRUE(PopupShown(3));
    ::GetWindowRect(Popup(3)->m_hWnd, &popup);
    cell = Cell(3, kValue);
    ::MapWindowPoints(list->m_hWnd, nullptr, reinterpret_cast<POINT*>(&cell), 2);
    EXPECT_EQ(cell.bottom, popup.top) << "room below: opens below";
}

TEST_F(SettingsListDialogTest, TabVisitsEnabledCellsRowByRow)
{
    ::SetFocus(dialog.GetDlgItem(IDC_TEST_BUTTON)->m_hWnd);
    // The focus starts on the dialog's button, so this Tab reaches the list through the dialog's
    // own navigation.
    Key(VK_TAB);
    ASSERT_EQ(list->m_hWnd, ::GetFocus()) << "the dialog's Tab reaches the list";
    std::vector<std::pair<int, int>> visited;
    // Each Tab moves to the next enabled cell, column 0 and then column 2 of each row; the name
    // column is never visited. From (4, 0), Tab goes straight to (5, 0).
    for (int i = 0; i < 10; ++i) {
        Key(VK_TAB);
        visited.push_back({list->GetCurrentRow(), list->GetCurrentColumn()});
    }
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 2}, {1, 0}, {1, 2}, {2, 0},
                                                       {2, 2}, {3, 0}, {3, 2}, {4, 0}, {5, 0}};
    EXPECT_EQ(expected, visited) << "row 4's disabled value is skipped";
    EXPECT_FALSE(PopupShown(2)) << "Tab does not open a combo";
    // Shift+Tab from (5, 0) goes back to (4, 0), again passing over (4, 2). Shift is released at
    // once so later keys are unaffected.
    SetShift(true);
    Key(VK_TAB);
    SetShift(false);
    EXPECT_EQ(4, list->GetCurrentRow());
    EXPECT_EQ(0, list->GetCurrentColumn());
}

TEST_F(SettingsListDialogTest, RebuildingTwiceLeavesOneSetOfRowsAndCells)
{
    dialog.Fill();
    // A second Fill on top of the first must replace the rows and cells, not add to them.
    dialog.Fill();
    EXPECT_EQ(25, list->GetItemCount());
    EXPECT_EQ(50, list->GetCellCount());
    EXPECT_EQ(50, CellCensus::live);
}

TEST_F(SettingsListDialogTest, RebuildFromInsideAClickOrAChoiceTouchesNoDeletedCell)
{
    // The hook runs Fill while the click on row 1 is still being handled. TearDown's
    // touchedAfterDelete check shows whether the old cells were used after deletion.
    dialog.afterHook = [&] { dialog.Fill(); };
    ClickCell(1, kValue);
    EXPECT_EQ(50, CellCensus::live);
    EXPECT_EQ(-1, list->GetCurrentRow());

    // The press opens the combo and the rebuild removes it with its pop-up open.
    ClickCell(2, kValue);
    // This press opens the combo, and the rebuild removes it while its pop-up is open.
    EXPECT_EQ(0, dialog.popupOpen) << "a removed combo closes the page's pop-up state";
    EXPECT_EQ(50, CellCensus::live);
    EXPECT_FALSE(AnyPopupShown()) << "the removed combo's pop-up went with it";

    // A choice whose report rebuilds the list, pop-up included.
    dialog.afterHook = nullptr;
    // With the hook off, this press only opens the pop-up; the rebuild then happens on the choice.
    ClickCell(2, kValue);
    ASSERT_TRUE(PopupShown(2));
    dialog.afterHook = [&] { dialog.Fill(); };
    HoverAndPressPopup(2, 1);
    ASSERT_EQ(1u, list->reports.size());
    EXPECT_EQ(CELL_POPUP_CHOSEN, list->reports[0].code);
    EXPECT_EQ(50, CellCensus::live);
    EXPECT_EQ(0, dialog.popupOpen);
    // Item 1 was chosen, but Fill recreated row 2 with its initial value, "Choice 2".
    EXPECT_EQ(L"Choice 2", Text(2, kValue)) << "the rebuilt row";
    EXPECT_FALSE(AnyPopupShown());
}

TEST_F(SettingsListDialogTest, PressWatchThreadEndsWithItsCell)
{
    ClickCell(0, kValue);
    ASSERT_TRUE(PopupShown(0));
    // The press on the combo starts at least one watch thread.
    EXPECT_GE(DropButtonWatch::LiveThreadCount(), 1);
    dialog.Fill();
    // Right after Fill removes the combo, no watch thread is left.
    EXPECT_EQ(0, DropButtonWatch::LiveThreadCount()) << "stopped and joined, not left to run out its wait";
}

TEST_F(SettingsListDialogTest, RowsAndColumnsInsertedAndDeletedCarryTheirCells)
{
    CCellCtrl* check = list->GetCellCtrl(1, kValue);
    // The new row 0 has no value cell, and each cell below it moves down a row.
    list->InsertSettingRow(0, L"new");
    EXPECT_EQ(26, list->GetItemCount());
    EXPECT_EQ(check, list->GetCellCtrl(2, kValue)) << "the cell moved one row down";
    EXPECT_EQ(nullptr, list->GetCellCtrl(0, kValue));
    EXPECT_EQ(L"1", Text(2, kValue));

    list->DeleteSettingRow(0);
    EXPECT_EQ(check, list->GetCellCtrl(1, kValue)) << "and back up";
    // Row 1 is the check-box row again; deleting it removes its two cells, leaving 48.
    list->DeleteSettingRow(1);
    EXPECT_EQ(24, list->GetItemCount());
    EXPECT_EQ(48, list->GetCellCount());
    EXPECT_EQ(48, CellCensus::live);
    // The old row 2 is now row 1.
    EXPECT_EQ(L"Setting 2", Text(1, 1));

    // A column inserted in front moves the cells one column right.
    CCellCtrl* combo = list->GetCellCtrl(1, kValue);
    // Only the cell keys move: row 1's help button goes to column 1, so column 0 is left empty.
    list->RekeyCellsForInsertedColumn(0);
    EXPECT_EQ(combo, list->GetCellCtrl(1, kValue + 1));
    EXPECT_EQ(nullptr, list->GetCellCtrl(1, 0));
}

TEST_F(SettingsListDialogTest, ItemTextsShiftRightOnlyForColumnZero)
{
    // Shifting from column 1 leaves these texts as they were.
    list->ShiftItemTextsRight(1);
    EXPECT_EQ(L"Setting 2", Text(2, 1));
    EXPECT_EQ(L"Choice 2", Text(2, 2));
    // Shifting from column 0 moves each text one column right: the name goes to column 2, column 1
    // takes column 0's empty text, and column 0 is left empty.
    list->ShiftItemTextsRight(0);
    EXPECT_EQ(L"", Text(2, 0));
    EXPECT_EQ(L"", Text(2, 1)) << "column 0's text";
    EXPECT_EQ(L"Setting 2", Text(2, 2));
}

TEST_F(SettingsListDialogTest, ColumnsFitTheirContent)
{
    list->AutoFitColumn(0);
    // The help buttons are 20 wide, plus SM_CXEDGE.
    EXPECT_EQ(20 + ::GetSystemMetrics(SM_CXEDGE), list->GetColumnWidth(0))
        << "help buttons are 20 wide, column 0 an edge more";
    list->AutoFitColumn(1);
    // The widest name, "Setting 24", plus an extra "i"; the expected width comes from the list's
    // own string measure.
    CString widest = L"Setting 24i";
    int expected = static_cast<int>(
        ::SendMessageW(list->m_hWnd, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(widest.GetString())));
    EXPECT_EQ(expected, list->GetColumnWidth(1)) << "plain texts measured with an extra i";
}

TEST_F(SettingsListDialogTest, HeaderLayoutClosesTheOpenPopup)
{
    ClickCell(0, kValue);
    ASSERT_TRUE(PopupShown(0));
    RECT area = {};
    list->GetClientRect(&area);
    WINDOWPOS position = {};
    // The header gets the list's client area to lay out and a WINDOWPOS to fill in.
    HDLAYOUT layout = {&area, &position};
    ::SendMessageW(list->GetHeaderCtrl()->m_hWnd, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
    // The layout alone closes the pop-up, sends no report and brings popupOpen back to 0.
    EXPECT_FALSE(PopupShown(0));
    EXPECT_EQ(0, dialog.popupOpen);
    EXPECT_TRUE(list->reports.empty());
}

} // namespace
