// The control, drawing, menu and resource wrappers on a real dialog.
#include "platform/afx/AfxWin.h"
#include "tests/guikit/GuiTestKit.h"
#include "tests/window/TestControlsDialog.h"

#include <gtest/gtest.h>

namespace {

class ControlsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The common control classes and the rich edit 5 library are set up before the dialog is
        // created, because its template holds those controls.
        INITCOMMONCONTROLSEX controls = {sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
        ::InitCommonControlsEx(&controls);
        ASSERT_TRUE(AfxInitRichEdit5());
        ASSERT_TRUE(guitest::CreateModeless(dialog, IDD_TEST_CONTROLS));
        hwnd = dialog.m_hWnd;
    }
    void TearDown() override
    {
        // Destroys the dialog only if its window still exists, then handles pending messages so
        // that none reach the next test.
        if (dialog.m_hWnd != nullptr)
            dialog.DestroyWindow();
        guitest::PumpPending();
    }
    TestControlsDialog dialog;
    // The dialog's handle, kept for the guitest helpers, which work on a window and a control id.
    HWND hwnd = nullptr;
};

TEST_F(ControlsTest, ListViewCellsRectsAndHitTests)
{
    CountingListCtrl& list = dialog.list;
    ASSERT_NE(list.m_hWnd, nullptr);
    // Column 0 is 40 pixels wide; the sub-item rectangle check further down relies on this width.
    EXPECT_EQ(list.InsertColumn(0, L"Help", LVCFMT_LEFT, 40), 0);
    EXPECT_EQ(list.InsertColumn(1, L"Setting", LVCFMT_LEFT, 120), 1);
    const wchar_t* names[] = {L"Volume", L"Sidetone", L"Language"};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(list.InsertItem(row, L"?"), row);
        EXPECT_TRUE(list.SetItemText(row, 1, names[row]));
    }
    // The guitest helpers read the control through its handle and id, not through the wrapper, so
    // both paths are compared.
    EXPECT_EQ(guitest::ListViewRowCount(hwnd, IDC_CTL_LIST), 3);
    EXPECT_EQ(guitest::ListViewColumnCount(hwnd, IDC_CTL_LIST), 2);
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(guitest::ListViewCell(hwnd, IDC_CTL_LIST, row, 1), names[row]) << "row " << row;
        EXPECT_EQ(list.GetItemText(row, 1), CString(names[row])) << "row " << row;
    }
    EXPECT_EQ(list.GetHeaderCtrl()->GetItemCount(), 2);

    // The list view asks for the row height again on a size change (the
    // settings list relies on this), and the reflected MeasureItem answers.
    WINDOWPOS position = {
        list.m_hWnd, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER};
    // Sending WM_WINDOWPOSCHANGED directly makes the list ask for its row height again. The
    // reflected MeasureItem counts the call and answers kRowHeight.
    list.SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
    EXPECT_GT(list.measureCalls, 0);
    CRect row1;
    ASSERT_TRUE(list.GetItemRect(1, row1, LVIR_BOUNDS));
    EXPECT_EQ(row1.Height(), static_cast<int>(CountingListCtrl::kRowHeight));

    list.Invalidate();
    list.UpdateWindow();
    // Waits up to 2000 ms, handling messages, until the reflected DrawItem has recorded at least
    // three rows.
    EXPECT_TRUE(guitest::PumpUntil([&] { return list.drawnRows.size() >= 3; }, 2000))
        << "rows drawn through the reflected DrawItem: " << list.drawnRows.size();

    CRect cell;
    ASSERT_TRUE(list.GetSubItemRect(1, 1, LVIR_LABEL, cell));
    // Row 1's column-1 label must start at column 0's width of 40, with 2 pixels of slack.
    EXPECT_GE(cell.left, 40 - 2);
    LVHITTESTINFO hit = {};
    hit.pt = cell.CenterPoint();
    // A hit test at the cell's centre must report both the row and the sub-item.
    EXPECT_EQ(list.SubItemHitTest(&hit), 1);
    EXPECT_EQ(hit.iItem, 1);
    EXPECT_EQ(hit.iSubItem, 1);

    // The mask covers both selected and focused, but only selected is set, so this also clears the
    // focus.
    EXPECT_TRUE(list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED | LVIS_FOCUSED));
    EXPECT_EQ(list.GetItemState(2, LVIS_SELECTED), static_cast<UINT>(LVIS_SELECTED));
    EXPECT_TRUE(list.SetItemData(2, 0xBEEF));
    EXPECT_EQ(list.GetItemData(2), static_cast<DWORD_PTR>(0xBEEF));
    EXPECT_TRUE(list.DeleteAllItems());
    EXPECT_EQ(list.GetItemCount(), 0);
}

TEST_F(ControlsTest, SimpleControlsForwardToTheirMessages)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(IDB_TEST_UP));
    dialog.picture.SetBitmap(bitmap);
    EXPECT_EQ(dialog.picture.GetBitmap(), static_cast<HBITMAP>(bitmap));

    dialog.spin.SetBuddy(&dialog.spinEdit);
    EXPECT_EQ(dialog.spin.GetBuddy()->m_hWnd, dialog.spinEdit.m_hWnd);
    dialog.spin.SetRange(0, 20);
    int lower = -1;
    int upper = -1;
    dialog.spin.GetRange(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 20);
    dialog.spin.SetPos(7);
    EXPECT_EQ(dialog.spin.GetPos(), 7);
    // The buddy edit is expected to show the position set on the spin control as its text.
    EXPECT_EQ(guitest::GetText(hwnd, IDC_CTL_SPIN_EDIT), L"7") << "the buddy shows the position";
    // Two acceleration steps are set, step 1 from 0 seconds and step 5 from 2 seconds. Both are
    // read back, and the second increment is checked.
    UDACCEL accel[2] = {{0, 1}, {2, 5}};
    EXPECT_TRUE(dialog.spin.SetAccel(2, accel));
    UDACCEL back[2] = {};
    EXPECT_EQ(dialog.spin.GetAccel(2, back), 2u);
    EXPECT_EQ(back[1].nInc, 5u);

    dialog.progress.SetRange32(0, 100);
    dialog.progress.SetPos(40);
    EXPECT_EQ(dialog.progress.GetPos(), 40);
    dialog.progress.GetRange(lower, upper);
    EXPECT_EQ(upper, 100);

    dialog.listBox.AddString(L"Basic");
    dialog.listBox.AddString(L"Speed Dial");
    EXPECT_EQ(dialog.listBox.GetCount(), 2);
    CString text;
    dialog.listBox.GetText(1, text);
    EXPECT_EQ(text, CString(L"Speed Dial"));

    dialog.spinEdit.SetWindowText(L"12345");
    dialog.spinEdit.SetSel(1, 3);
    int start = 0;
    int end = 0;
    dialog.spinEdit.GetSel(start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 3);

    SCROLLINFO info = {};
    info.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
    info.nMin = 0;
    info.nMax = 9;
    info.nPage = 3;
    // Position 20 lies beyond the range 0..9. With page 3 the furthest position is 9 - 3 + 1 = 7,
    // which is both the clamped position and the scroll limit.
    info.nPos = 20;
    dialog.scroll.SetScrollInfo(&info);
    EXPECT_EQ(dialog.scroll.GetScrollPos(), 7) << "the bar keeps the position within its range";
    EXPECT_EQ(dialog.scroll.GetScrollLimit(), 7);
}

TEST_F(ControlsTest, ScrollAndClickNotificationsReachTheDialog)
{
    // The scroll message carries the bar's handle, and the dialog records the bar object bound to
    // it.
    dialog.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), reinterpret_cast<LPARAM>(dialog.scroll.m_hWnd));
    EXPECT_EQ(dialog.lastScrollBar, &dialog.scroll) << "the bound scroll bar object is handed over";
    EXPECT_EQ(dialog.lastScrollCode, static_cast<UINT>(SB_LINEDOWN));
    // With no handle the message is for the window's own scroll bar, so no control object is
    // recorded.
    dialog.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), 0);
    EXPECT_EQ(dialog.lastScrollBar, nullptr) << "the window's own bar has no control";

    HWND clickable = ::GetDlgItem(hwnd, IDC_CTL_CLICK_STATIC);
    ::SendMessageW(clickable, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    ::SendMessageW(clickable, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    EXPECT_TRUE(guitest::PumpUntil([&] { return dialog.staticClicks == 1; }, 1000)) << "SS_NOTIFY click";

    dialog.listBox.AddString(L"a");
    dialog.listBox.AddString(L"b");
    RECT item;
    // The click lands 2 pixels inside item 1's rectangle, so it must select that item and raise
    // the dialog's change count.
    dialog.listBox.GetItemRect(1, &item);
    ::SendMessageW(dialog.listBox.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(item.left + 2, item.top + 2));
    ::SendMessageW(dialog.listBox.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(item.left + 2, item.top + 2));
    EXPECT_TRUE(guitest::PumpUntil([&] { return dialog.listBoxChanges >= 1; }, 1000));
    EXPECT_EQ(dialog.listBox.GetCurSel(), 1);
}

TEST_F(ControlsTest, RichEditLinksAndTextRanges)
{
    CRichEditCtrl& rich = dialog.rich;
    ASSERT_NE(rich.m_hWnd, nullptr);
    wchar_t name[32] = {};
    ::GetClassNameW(rich.m_hWnd, name, 32);
    // The class name is compared without regard to letter case.
    EXPECT_EQ(_wcsicmp(name, L"RICHEDIT50W"), 0) << "class of msftedit.dll";
    // ENM_LINK must be in the event mask before the control sends EN_LINK notifications; auto URL
    // detection marks the address as a link.
    rich.SetEventMask(rich.GetEventMask() | ENM_LINK);
    EXPECT_TRUE(rich.GetEventMask() & ENM_LINK);
    rich.SetAutoURLDetect(TRUE);
    rich.SetWindowText(L"See http://example.com/x now");
    // "See " takes positions 0..3, and the 20-character address runs from 4 to 24. With " now" the
    // length is 4 + 20 + 4 = 28.
    EXPECT_EQ(rich.GetTextRange(4, 24), CString(L"http://example.com/x"));
    EXPECT_EQ(rich.GetTextLength(), 28);
    rich.SetSel(4, 8);
    long start = 0;
    long end = 0;
    rich.GetSel(start, end);
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 8);

    // A click on the link arrives at the dialog as EN_LINK with the link's range.
    POINTL where = {};
    // EM_POSFROMCHAR fills the POINTL with the client position of character 10, which lies inside
    // the address. The click is offset 1 right and 3 down so that it lands on the glyph.
    rich.SendMessage(EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&where), 10);
    rich.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(where.x + 1, where.y + 3));
    rich.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(where.x + 1, where.y + 3));
    guitest::PumpPending();
    bool sawUp = false;
    // The dialog may record several EN_LINK messages; only those for button-up are checked for the
    // link's range.
    for (const auto& link : dialog.links) {
        if (link.message == WM_LBUTTONUP) {
            sawUp = true;
            EXPECT_EQ(rich.GetTextRange(link.range.cpMin, link.range.cpMax), CString(L"http://example.com/x"));
        }
    }
    EXPECT_TRUE(sawUp) << "EN_LINK notifications seen: " << dialog.links.size();
}

COLORREF PixelAt(HWND window, int x, int y)
{
    HDC dc = ::GetDC(window);
    // Reads the colour from the window's device context, so it sees what the window has painted.
    COLORREF pixel = ::GetPixel(dc, x, y);
    ::ReleaseDC(window, dc);
    return pixel;
}

// Puts the button through released, pushed, focused and disabled, and checks
// the colour drawn in each.
void ExpectEachStateDraws(TestControlsDialog& dialog, const COLORREF (&expected)[4])
{
    // The cases run in order, and each starts from the state the previous one left. Focused first
    // releases the push, and disabled first moves the focus to OK.
    CBitmapButton& button = dialog.bitmapButton;
    struct Case
    {
        const char* name;
        std::function<void()> enter;
        COLORREF expected;
    };
    const Case cases[] = {
        {"released", [&] { button.Invalidate(); }, expected[0]},
        {"pushed", [&] { button.SetState(TRUE); }, expected[1]},
        {"focused",
         [&] {
             button.SetState(FALSE);
             button.SetFocus();
         },
         expected[2]},
        {"disabled",
         [&] {
             dialog.GotoDlgCtrl(dialog.GetDlgItem(IDOK));
             button.EnableWindow(FALSE);
         },
         expected[3]},
    };
    for (const Case& c : cases) {
        c.enter();
        button.UpdateWindow();
        // Polls the pixel at (20, 10) for up to 1000 ms until it has the colour expected for the
        // state.
        EXPECT_TRUE(guitest::PumpUntil([&] { return PixelAt(button.m_hWnd, 20, 10) == c.expected; }, 1000))
            << c.name << ": pixel " << std::hex << PixelAt(button.m_hWnd, 20, 10);
    }
}

TEST_F(ControlsTest, BitmapButtonSizesToItsBitmapAndDrawsEachState)
{
    CBitmapButton& button = dialog.bitmapButton;
    ASSERT_TRUE(button.LoadBitmaps(IDB_TEST_UP, IDB_TEST_DOWN, IDB_TEST_FOCUS, IDB_TEST_DISABLED));
    // SizeToContent sizes the button to its bitmap, which is expected to be 40 by 20.
    button.SizeToContent();
    CRect rect;
    button.GetWindowRect(rect);
    EXPECT_EQ(rect.Width(), 40);
    EXPECT_EQ(rect.Height(), 20);
    // The colours are for released, pushed, focused and disabled, in that order.
    ExpectEachStateDraws(dialog, {RGB(240, 240, 0), RGB(0, 160, 160), RGB(250, 130, 0), RGB(128, 128, 128)});
}

TEST_F(ControlsTest, ABoldFontOfAWindowKeepsItsFaceAndSize)
{
    LOGFONTW dialogFont = {};
    ASSERT_NE(::GetObjectW(reinterpret_cast<HFONT>(dialog.SendMessage(WM_GETFONT)), sizeof(dialogFont), &dialogFont), 0);
    // The dialog font must not already be bold, or the weight check below would prove nothing.
    ASSERT_NE(dialogFont.lfWeight, FW_BOLD);

    CFont same;
    ASSERT_TRUE(same.CreateBoldOf(dialog.m_hWnd));
    LOGFONTW bold = {};
    same.GetLogFont(&bold);
    EXPECT_EQ(bold.lfWeight, FW_BOLD);
    EXPECT_EQ(bold.lfHeight, dialogFont.lfHeight);
    EXPECT_STREQ(bold.lfFaceName, dialogFont.lfFaceName);

    CFont changed;
    // The second argument is added to the font height, so here the height is the dialog's plus 1.
    ASSERT_TRUE(changed.CreateBoldOf(dialog.m_hWnd, 1));
    changed.GetLogFont(&bold);
    EXPECT_EQ(bold.lfHeight, dialogFont.lfHeight + 1);

    // A window without a font of its own: the default GUI font, in bold.
    LOGFONTW guiFont = {};
    ::GetObjectW(::GetStockObject(DEFAULT_GUI_FONT), sizeof(guiFont), &guiFont);
    HWND plain = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, hwnd, nullptr, nullptr, nullptr);
    ASSERT_NE(plain, nullptr);
    ::SendMessageW(plain, WM_SETFONT, 0, FALSE);
    CFont fallback;
    ASSERT_TRUE(fallback.CreateBoldOf(plain));
    fallback.GetLogFont(&bold);
    EXPECT_EQ(bold.lfWeight, FW_BOLD);
    EXPECT_EQ(bold.lfHeight, guiFont.lfHeight);
    EXPECT_STREQ(bold.lfFaceName, guiFont.lfFaceName);
    ::DestroyWindow(plain);
}

TEST_F(ControlsTest, ABitmapButtonWithOnePictureForEveryStateDrawsItInEach)
{
    // The settings pages' help buttons name one picture for all four states.
    CBitmapButton& button = dialog.bitmapButton;
    ASSERT_TRUE(button.LoadBitmaps(IDB_TEST_DOWN, IDB_TEST_DOWN, IDB_TEST_DOWN, IDB_TEST_DOWN));
    const COLORREF teal = RGB(0, 160, 160);
    ExpectEachStateDraws(dialog, {teal, teal, teal, teal});
}

TEST(GdiWrappers, ImageListFromABitmapStripWithMaskColour)
{
    CImageList images;
    // The strip is cut into 16-pixel-wide images, and magenta is taken as the mask colour.
    ASSERT_TRUE(images.Create(IDB_TEST_STRIP, 16, 0, RGB(255, 0, 255)));
    EXPECT_EQ(images.GetImageCount(), 3);

    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(nullptr));
    CClientDC screen(nullptr);
    CBitmap canvas;
    ASSERT_TRUE(canvas.CreateCompatibleBitmap(&screen, 16, 16));
    CBitmap* old = memory.SelectObject(&canvas);
    memory.FillSolidRect(0, 0, 16, 16, RGB(255, 255, 255));
    ASSERT_TRUE(images.Draw(&memory, 1, CPoint(0, 0), ILD_TRANSPARENT));
    // The centre of image 1 is green, while the corner at (1, 1) is mask colour and shows the
    // white background through.
    EXPECT_EQ(memory.GetPixel(8, 8), RGB(0, 200, 0)) << "the second image";
    EXPECT_EQ(memory.GetPixel(1, 1), RGB(255, 255, 255)) << "the mask colour stays transparent";
    memory.SelectObject(old);
}

TEST(GdiWrappers, DrawingCallsReachTheBitmap)
{
    CClientDC screen(nullptr);
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
    CBitmap canvas;
    // The bitmap is made compatible with the screen DC; a new memory DC starts with only a 1-by-1
    // monochrome bitmap.
    ASSERT_TRUE(canvas.CreateCompatibleBitmap(&screen, 40, 40));
    CBitmap* oldBitmap = memory.SelectObject(&canvas);

    memory.FillSolidRect(0, 0, 40, 40, RGB(255, 255, 255));
    // The first colour draws the top and left edges, the second the bottom and right. The right
    // edge is x = 19, inside the rectangle that ends at 20.
    memory.Draw3dRect(CRect(0, 0, 20, 20), RGB(255, 0, 0), RGB(0, 0, 255));
    EXPECT_EQ(memory.GetPixel(0, 5), RGB(255, 0, 0)) << "top-left edge";
    EXPECT_EQ(memory.GetPixel(19, 5), RGB(0, 0, 255)) << "bottom-right edge";
    EXPECT_EQ(memory.GetPixel(10, 10), RGB(255, 255, 255)) << "inside untouched";

    CBrush brush(RGB(0, 128, 0));
    CPen pen(PS_SOLID, 1, RGB(0, 128, 0));
    CBrush* oldBrush = memory.SelectObject(&brush);
    CPen* oldPen = memory.SelectObject(&pen);
    // The pen and the brush are the same green, so the centre (30, 30) is green whether it is
    // outline or fill.
    memory.RoundRect(CRect(20, 20, 40, 40), CPoint(6, 6));
    EXPECT_EQ(memory.GetPixel(30, 30), RGB(0, 128, 0));
    memory.SelectObject(oldBrush);
    memory.SelectObject(oldPen);

    int saved = memory.SaveDC();
    memory.SetTextColor(RGB(1, 2, 3));
    memory.SetBkMode(TRANSPARENT);
    memory.RestoreDC(saved);
    EXPECT_NE(memory.GetTextColor(), RGB(1, 2, 3)) << "RestoreDC brings back the saved state";
    // After the restore, the background mode is back to the DC's default, OPAQUE.
    EXPECT_EQ(memory.GetBkMode(), OPAQUE);

    CFont font;
    LOGFONTW logFont = {};
    logFont.lfHeight = -16;
    logFont.lfWeight = FW_BOLD;
    wcscpy(logFont.lfFaceName, L"Arial");
    ASSERT_TRUE(font.CreateFontIndirect(&logFont));
    LOGFONTW back = {};
    font.GetLogFont(&back);
    EXPECT_EQ(back.lfWeight, FW_BOLD);
    CFont* oldFont = memory.SelectObject(&font);
    CSize wide = memory.GetTextExtent(CString(L"WWWW"));
    CSize narrow = memory.GetTextExtent(CString(L"iiii"));
    EXPECT_GT(wide.cx, narrow.cx);
    EXPECT_GT(wide.cy, 0);
    memory.SelectObject(oldFont);

    // A pattern brush repeats its bitmap.
    CBitmap pattern;
    ASSERT_TRUE(pattern.CreateCompatibleBitmap(&screen, 8, 8));
    {
        CDC patternDC;
        patternDC.CreateCompatibleDC(&screen);
        CBitmap* oldPattern = patternDC.SelectObject(&pattern);
        // The 8-by-8 pattern is orange in columns 0..3 and blue in columns 4..7.
        patternDC.FillSolidRect(0, 0, 8, 8, RGB(0, 0, 255));
        patternDC.FillSolidRect(0, 0, 4, 8, RGB(255, 128, 0));
        patternDC.SelectObject(oldPattern);
    }
    CBrush patternBrush;
    ASSERT_TRUE(patternBrush.CreatePatternBrush(&pattern));
    memory.FillRect(CRect(0, 20, 16, 28), &patternBrush);
    EXPECT_EQ(memory.GetPixel(1, 21), RGB(255, 128, 0));
    EXPECT_EQ(memory.GetPixel(5, 21), RGB(0, 0, 255));
    // Column 9 is 9 mod 8 = 1 of the pattern, so it is orange again.
    EXPECT_EQ(memory.GetPixel(9, 21), RGB(255, 128, 0)) << "the pattern repeats";

    CBrush stock;
    ASSERT_TRUE(stock.CreateStockObject(WHITE_BRUSH));
    // DeleteObject is called through the wrapper on a stock brush; the stock brush must still be a
    // valid object afterwards.
    stock.DeleteObject();
    EXPECT_NE(::GetObjectType(::GetStockObject(WHITE_BRUSH)), 0u) << "stock objects are never deleted";

    // TransparentBlt leaves out the transparent colour of the source.
    CDC source;
    source.CreateCompatibleDC(&screen);
    CBitmap sourceBitmap;
    sourceBitmap.CreateCompatibleBitmap(&screen, 4, 4);
    CBitmap* oldSource = source.SelectObject(&sourceBitmap);
    source.FillSolidRect(0, 0, 4, 4, RGB(255, 255, 255));
    source.FillSolidRect(0, 0, 2, 4, RGB(200, 0, 0));
    memory.FillSolidRect(0, 0, 4, 4, RGB(0, 0, 0));
    // White is the transparent colour, so only the two red source columns are copied, and columns
    // 2..3 keep their black.
    ASSERT_TRUE(memory.TransparentBlt(0, 0, 4, 4, &source, 0, 0, 4, 4, RGB(255, 255, 255)));
    EXPECT_EQ(memory.GetPixel(0, 0), RGB(200, 0, 0));
    EXPECT_EQ(memory.GetPixel(3, 0), RGB(0, 0, 0)) << "white left out";
    source.SelectObject(oldSource);
    // The original bitmaps are selected back before the DCs and bitmaps are destroyed.
    memory.SelectObject(oldBitmap);
}

TEST_F(ControlsTest, MenusLoadModifyTrackAndSystemMenu)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_TEST_MENU));
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetMenuItemCount(), 2);
    EXPECT_TRUE(popup->ModifyMenu(IDM_TEST_SECOND, MF_BYCOMMAND | MF_STRING, IDM_TEST_SECOND, L"Zweite"));
    wchar_t caption[32] = {};
    popup->GetMenuString(IDM_TEST_SECOND, caption, 32, MF_BYCOMMAND);
    EXPECT_STREQ(caption, L"Zweite");

    // Choose the second item with the keyboard while the menu's own loop runs.
    guitest::RunLater(100, [this] {
        ::PostMessageW(hwnd, WM_KEYDOWN, VK_DOWN, 0);
        ::PostMessageW(hwnd, WM_KEYDOWN, VK_DOWN, 0);
        ::PostMessageW(hwnd, WM_KEYDOWN, VK_RETURN, 0);
    });
    // Closes the menu after 3 seconds if the posted keys did not, so that the blocking call below
    // always returns.
    guitest::RunLater(3000, [] { ::EndMenu(); });
    CRect where;
    dialog.GetWindowRect(where);
    // TrackPopupMenu runs the menu's own loop until it closes. The posted Down, Down and Enter
    // choose the second item, which reaches the dialog as a command.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, where.left + 20, where.top + 20, &dialog);
    EXPECT_TRUE(guitest::PumpUntil([&] { return !dialog.menuCommands.empty(); }, 2000));
    ASSERT_EQ(dialog.menuCommands.size(), 1u);
    EXPECT_EQ(dialog.menuCommands[0], static_cast<UINT>(IDM_TEST_SECOND)) << "the chosen item arrives as a command";

    CMenu* system = dialog.GetSystemMenu(FALSE);
    ASSERT_NE(system, nullptr);
    int before = system->GetMenuItemCount();
    wchar_t about[32] = {};
    ASSERT_GT(::LoadStringW(::GetModuleHandleW(nullptr), IDS_TEST_ABOUT, about, 32), 0);
    // 0x0010 keeps the low four bits clear; Windows uses those bits of WM_SYSCOMMAND itself, so
    // appended ids must be multiples of 16.
    EXPECT_TRUE(system->AppendMenu(MF_STRING, 0x0010, about));
    EXPECT_EQ(system->GetMenuItemCount(), before + 1);
    // The message is sent directly, so the dialog records the id without any menu being opened.
    dialog.SendMessage(WM_SYSCOMMAND, 0x0010, 0);
    ASSERT_EQ(dialog.sysCommands.size(), 1u);
    EXPECT_EQ(dialog.sysCommands[0], 0x0010u);
}

TEST_F(ControlsTest, ToolTipsRegisterToolsByWindow)
{
    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&dialog));
    CWnd* ok = dialog.GetDlgItem(IDOK);
    CWnd* cancel = dialog.GetDlgItem(IDCANCEL);
    // Tools are registered by their window, and the text is read back and updated by the same
    // window.
    EXPECT_TRUE(tips.AddTool(ok, L"Close the box"));
    EXPECT_TRUE(tips.AddTool(cancel, L"Leave"));
    EXPECT_EQ(tips.GetToolCount(), 2);
    EXPECT_EQ(tips.GetToolText(ok), CString(L"Close the box"));
    tips.UpdateTipText(L"Schließen", ok);
    EXPECT_EQ(tips.GetToolText(ok), CString(L"Schließen"));
    MSG move = {ok->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3), ::GetTickCount(), {0, 0}};
    // RelayEvent is given a mouse move over OK, then removing Cancel must leave one tool.
    tips.RelayEvent(&move);
    tips.DelTool(cancel);
    EXPECT_EQ(tips.GetToolCount(), 1);
}

} // namespace

namespace {

// The file name box of the system's explorer-style file dialog.
HWND FileNameBox(HWND fileDialog)
{
    // Tries the combo box id first and then the edit id, returning the first one that exists and
    // is visible, or null.
    for (int id : {0x47C /* cmb13 */, 0x480 /* edt1 */}) {
        HWND box = ::GetDlgItem(fileDialog, id);
        if (box != nullptr && ::IsWindowVisible(box))
            return box;
    }
    return nullptr;
}

TEST_F(ControlsTest, FileDialogReturnsTheChosenPath)
{
    wchar_t folder[MAX_PATH] = {};
    ASSERT_GT(::GetTempPathW(MAX_PATH, folder), 0u);
    // A full path in the temp folder, entered in place of the default "first.txt".
    std::wstring chosen = std::wstring(folder) + L"velacor_file_dialog_test.txt";

    struct Case
    {
        const char* name;
        bool accept;
        INT_PTR expected;
    };
    const Case cases[] = {{"OK", true, IDOK}, {"Cancel", false, IDCANCEL}};
    for (const Case& c : cases) {
        CFileDialog save(FALSE, L"txt", L"first.txt", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         L"Text files (*.txt)|*.txt|All files (*.*)|*.*||", &dialog);
        save.m_ofn.lpstrInitialDir = folder;
        bool sawBox = false;
        // Runs 50 ms later, while DoModal's loop is running. It waits up to 8000 ms for a dialog
        // owned by the test dialog, then enters the path and posts OK, or posts Cancel. If no
        // dialog appears it does nothing, and sawBox stays false.
        guitest::RunLater(50, [&] {
            HWND box = guitest::WaitForOwnedDialog(hwnd, 8000);
            if (box == nullptr)
                return;
            HWND name = FileNameBox(box);
            sawBox = name != nullptr;
            if (c.accept && name != nullptr) {
                ::SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(chosen.c_str()));
                ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            } else {
                ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            }
        });
        EXPECT_EQ(save.DoModal(), c.expected) << c.name;
        EXPECT_TRUE(sawBox) << c.name << ": the file name box was found";
        if (c.accept) {
            // The path is compared without letter case. The file name, the extension without its
            // dot, and the title without its extension are checked exactly.
            EXPECT_EQ(_wcsicmp(save.GetPathName(), chosen.c_str()), 0) << c.name;
            EXPECT_EQ(save.GetFileName(), CString(L"velacor_file_dialog_test.txt"));
            EXPECT_EQ(save.GetFileExt(), CString(L"txt"));
            EXPECT_EQ(save.GetFileTitle(), CString(L"velacor_file_dialog_test"));
        }
    }
}

} // namespace

namespace {

TEST_F(ControlsTest, IconAndCursorComeFromTheResources)
{
    CWinApp app;
    HICON icon = app.LoadIcon(IDI_TEST_ICON);
    ASSERT_NE(icon, nullptr);
    dialog.SetIcon(icon, TRUE);
    // The big icon that was set must be the one WM_GETICON returns.
    EXPECT_EQ(reinterpret_cast<HICON>(dialog.SendMessage(WM_GETICON, ICON_BIG, 0)), icon);

    HCURSOR cursor = app.LoadCursor(IDC_TEST_CURSOR);
    ASSERT_NE(cursor, nullptr);
    ICONINFO info = {};
    // GetIconInfo creates mask and colour bitmaps that the caller must delete, which the lines
    // below do.
    ASSERT_TRUE(::GetIconInfo(cursor, &info));
    EXPECT_FALSE(info.fIcon);
    // A cursor reports fIcon as false, and this resource's hotspot is expected at (3, 4).
    EXPECT_EQ(info.xHotspot, 3u);
    EXPECT_EQ(info.yHotspot, 4u);
    if (info.hbmMask != nullptr)
        ::DeleteObject(info.hbmMask);
    if (info.hbmColor != nullptr)
        ::DeleteObject(info.hbmColor);
    EXPECT_NE(app.LoadStandardCursor(IDC_WAIT), nullptr);
}

} // namespace

namespace {

TEST(CursorWrappers, WaitCursorShowsForItsLifetime)
{
    HCURSOR arrow = ::LoadCursorW(nullptr, IDC_ARROW);
    HCURSOR wait = ::LoadCursorW(nullptr, IDC_WAIT);
    ::SetCursor(arrow);
    {
        // Constructing CWaitCursor shows the wait cursor. Restore shows it again after another
        // SetCursor, and the destructor brings back the arrow that was set before.
        CWaitCursor busy;
        EXPECT_EQ(::GetCursor(), wait);
        ::SetCursor(arrow);
        busy.Restore();
        EXPECT_EQ(::GetCursor(), wait);
    }
    EXPECT_EQ(::GetCursor(), arrow);
}

} // namespace
