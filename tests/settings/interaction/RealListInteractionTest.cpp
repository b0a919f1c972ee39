// The interaction on the real settings list under Wine: presses on real
// cells go through the list's own handling into the page's record, a choice
// reported by a combo's pop-up is stored, and the Concurrix exclusion
// rebuilds the list inside the press without harm to the list.
#include "platform/afx/AfxWin.h"
#include "settings/list/CCellCheckBox.h"
#include "settings/list/CCellPushButton.h"
#include "settings/list/CConfigListCtrl.h"
#include "settings/list/CellMessages.h"
#include "settings/builder/ConfigListSink.h"
#include "settings/builder/SettingsListBuilder.h"
#include "settings/interaction/GeneralListInteraction.h"
#include "tests/guikit/GuiTestKit.h"
#include "tests/guikit/ListTestDialog.h"
#include "tests/settings/builder/ScriptedProbes.h"
#include "tests/settings/builder/builder_window_test_rc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// Column of the value cells. Column 0 holds the help buttons.
constexpr int kValue = 2;

// The page around the real list: rebuilds with the real builder and records
// the boxes and refreshes.
class RealPage : public SettingsPageHost
{
public:
    // Keeps a reference to the dialog's list, so the page must not outlive the dialog. The fixture
    // declares the dialog before the page for this.
    explicit RealPage(CConfigListCtrl& list) : m_list(list) {}

    int productCode = 0;
    DeviceProfile recognised;
    DeviceProfile working;
    ScriptedProbes probes;
    std::vector<std::wstring> boxes;
    // Counts RefreshPageAndMain calls. The next field counts RebuildList calls.
    int refreshes = 0;
    int rebuilds = 0;

    // Runs the real builder into the real list through ConfigListSink, with inputs that point at
    // this page's records and probes. It then sets the column widths for the product and repaints
    // the list and its child cells at once.
    void Build()
    {
        ConfigListSink sink(m_list);
        SettingsListInputs inputs;
        inputs.ProductCode = productCode;
        inputs.Recognised = &recognised;
        inputs.Working = &working;
        inputs.Probes = &probes;
        {
            // The update scope covers only the build. It has ended before the column widths are
            // set and the list is redrawn.
            CConfigListCtrl::UpdateScope scope(m_list);
            BuildSettingsList(sink, inputs);
        }
        SetListColumnWidths(m_list, productCode, 0);
        m_list.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }

    bool OnDeviceSettingStep() const override { return true; }
    int ProductCode() const override { return productCode; }
    int Language() const override { return 0; }
    const DeviceProfile& Recognised() const override { return recognised; }
    DeviceProfile& Working() override { return working; }
    DeviceProbes& Probes() override { return probes; }
    // The interaction calls this from inside a press, as in the Concurrix test, so the list is
    // rebuilt while it is still handling that click.
    void RebuildList() override
    {
        ++rebuilds;
        Build();
    }
    void RefreshPageAndMain() override { ++refreshes; }
    // Only the text is recorded. Captions and size are ignored by this page.
    void ShowHelpBox(const CString& text, const CString&, int, int) override { boxes.push_back(text.GetString()); }
    void ShowHelpBoxWithLink(const CString& text, const CString&, const CString&, const CString&, int, int) override
    {
        boxes.push_back(text.GetString());
    }

private:
    CConfigListCtrl& m_list;
};

class RealListInteractionTest : public ::testing::Test
{
protected:
    // Initialises the common controls, creates the test dialog from its resource and attaches the
    // interaction, so presses on the list's cells reach GeneralListInteraction.
    void SetUp() override
    {
        INITCOMMONCONTROLSEX controls = {sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
        ::InitCommonControlsEx(&controls);
        ASSERT_TRUE(guitest::CreateModeless(dialog, IDD_BUILDER_LIST_TEST));
        dialog.list.SetInteraction(&interaction);
    }
    void TearDown() override
    {
        dialog.list.SetInteraction(nullptr);
        if (dialog.m_hWnd != nullptr)
            dialog.DestroyWindow();
        guitest::PumpPending();
    }
    // Recognised and working copies share the firmware, with type and build 0. Pumping after the
    // build lets the cells settle before the test reads them.
    void Start(int code, int major, int minor)
    {
        page.productCode = code;
        page.recognised.Firmware = VersionQuad{major, minor, 0, 0};
        page.working.Firmware = page.recognised.Firmware;
        page.Build();
        guitest::PumpPending();
    }
    RECT Cell(int row, int column)
    {
        RECT rect = {};
        dialog.list.GetSubItemRect(row, column, LVIR_LABEL, rect);
        return rect;
    }
    // Presses the half of the row's check box that is not chosen, as a user does to switch it.
    void SwitchCheckBox(int row)
    {
        auto* check = dynamic_cast<CCellCheckBox*>(dialog.list.GetCellCtrl(row, kValue));
        ASSERT_NE(check, nullptr) << "row " << row;
        const RECT r = Cell(row, kValue);
        // Aims at the middle of the half that is not chosen: the left quarter point when the box
        // is checked, the right one otherwise. For a cell spanning 0 to 100, a checked box is
        // pressed at x = 25 and an unchecked one at x = 75.
        const int quarter = (r.right - r.left) / 4;
        const int x = check->GetCheck() ? r.left + quarter : r.right - quarter;
        ASSERT_TRUE(guitest::MouseClickAt(dialog.list.m_hWnd, POINT{x, (r.top + r.bottom) / 2}));
        guitest::PumpPending();
    }
    void ClickCell(int row, int column)
    {
        const RECT r = Cell(row, column);
        ASSERT_TRUE(guitest::MouseClickAt(dialog.list.m_hWnd, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}));
        guitest::PumpPending();
    }
    bool Shows(int row, const wchar_t* state)
    {
        auto* check = dynamic_cast<CCellCheckBox*>(dialog.list.GetCellCtrl(row, kValue));
        // Compares the first character of the cell's text with the given state.
        return check != nullptr && check->GetText().Left(1) == state;
    }

    ListTestDialog dialog;
    // Members are built in declaration order: the dialog first, then the page holding its list,
    // then the interaction holding the page.
    RealPage page{dialog.list};
    GeneralListInteraction interaction{page};
};

TEST_F(RealListInteractionTest, PressOnCheckBoxWritesTheRecord)
{
    Start(0x5520, 1, 0); // row 1 VOX phone: the general field
    ASSERT_TRUE(Shows(1, L"1"));
    SwitchCheckBox(1);
    EXPECT_TRUE(guitest::PumpUntil([&] { return page.working.HandsfreeVox == 1; }));
    EXPECT_TRUE(Shows(1, L"0"));
    // Each press is expected to refresh the page once.
    EXPECT_EQ(page.refreshes, 1);
    SwitchCheckBox(1);
    EXPECT_TRUE(guitest::PumpUntil([&] { return page.working.HandsfreeVox == 0; }));
}

TEST_F(RealListInteractionTest, HelpButtonOpensItsRowsBox)
{
    Start(0x5520, 1, 0);
    ClickCell(0, 0);
    ASSERT_TRUE(guitest::PumpUntil([&] { return page.boxes.size() == 1; }));
    EXPECT_NE(page.boxes[0].find(L"Audio"), std::wstring::npos);
    EXPECT_EQ(page.refreshes, 0);
}

TEST_F(RealListInteractionTest, ChoiceFromThePopupIsStored)
{
    Start(0x4210, 1, 0); // row 3: sensitivity 10 - item, enabled while Concurrix is on
    // Rebuilding after the change lets the list show the combo enabled.
    page.working.SetConcurrix(1);
    page.Build();
    guitest::PumpPending();
    ClickCell(3, kValue); // the combo becomes current and opens its pop-up
    ::SendMessageW(dialog.list.m_hWnd, WM_CELL_POPUP_CLOSED, CELL_POPUP_CHOSEN, 2);
    guitest::PumpPending();
    EXPECT_EQ(page.working.Values[0], 8);
    EXPECT_EQ(page.refreshes, 1);

    ClickCell(3, kValue);
    ::SendMessageW(dialog.list.m_hWnd, WM_CELL_POPUP_CLOSED, CELL_POPUP_CANCELLED, 0);
    guitest::PumpPending();
    EXPECT_EQ(page.working.Values[0], 8) << "a cancelled pop-up writes nothing";
    EXPECT_EQ(page.refreshes, 2);
}

TEST_F(RealListInteractionTest, ConcurrixRebuildsTheListInsideThePress)
{
    Start(0x3170, 1, 0); // rows 4 intercom Concurrix, 5 HD intercom, 6 HD voice
    // Whole words are assigned here, so every other bit of Values[0] and Values[3] is cleared.
    page.working.Values[0] = 0x0800;
    page.working.Values[3] = 0x0400;
    page.Build();
    guitest::PumpPending();
    ASSERT_TRUE(Shows(5, L"0"));
    SwitchCheckBox(4);
    // The rebuild count marks the end of the press, since the list is rebuilt inside it.
    ASSERT_TRUE(guitest::PumpUntil([&] { return page.rebuilds == 1; }));
    EXPECT_EQ(page.working.Values[0] & 0x0800, 0);
    EXPECT_EQ(page.working.Values[3] & 0x0400, 0);
    EXPECT_TRUE(Shows(4, L"0"));
    EXPECT_TRUE(Shows(5, L"1"));
    EXPECT_TRUE(Shows(6, L"1"));
    EXPECT_EQ(page.refreshes, 1);
    // The list keeps working on its new cells.
    SwitchCheckBox(6);
    ASSERT_TRUE(guitest::PumpUntil([&] { return page.rebuilds == 2; }));
    EXPECT_EQ(page.working.Values[1] & 0x0800, 0);
    EXPECT_TRUE(Shows(4, L"1"));
}

// The pixels a push-button cell draws into a white 40 x 24 picture.
std::vector<uint32_t> DrawnPixels(CCellPushButton& button)
{
    // A 32-bit DIB section with positive height, filled white, which the button draws into. A
    // pixel left untouched reads 0x00FFFFFF.
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = 40;
    info.bmiHeader.biHeight = 24;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP picture = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = ::SelectObject(memory, picture);
    RECT rect = {0, 0, 40, 24};
    ::FillRect(memory, &rect, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    button.Draw(CDC::FromHandle(memory), &rect, 0);
    ::GdiFlush();
    // Copies the pixels out before the bitmap is deselected and deleted.
    std::vector<uint32_t> pixels(static_cast<const uint32_t*>(bits), static_cast<const uint32_t*>(bits) + 40 * 24);
    ::SelectObject(memory, old);
    ::DeleteObject(picture);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return pixels;
}

// SetBitmapId returns the button, so calls chain. GetBitmapId gives back the whole stored value,
// while drawing uses only its low 16 bits. 0x100BC therefore draws exactly as 188 does, and an id
// with no bitmap leaves every pixel white.
TEST(HelpButtonBitmap, SetBitmapIdChainsKeepsTheLastAndDrawsByTheLow16Bits)
{
    CCellPushButton button(nullptr, 0u, WPARAM(0), LPARAM(0));
    EXPECT_EQ(button.SetBitmapId(7), &button);
    EXPECT_EQ(button.SetBitmapId(188)->GetBitmapId(), 188);
    const std::vector<uint32_t> help = DrawnPixels(button);
    // At least one pixel differs from white, so the help bitmap was drawn.
    EXPECT_NE(std::count(help.begin(), help.end(), 0x00FFFFFFu), static_cast<long>(help.size()))
        << "the help bitmap draws";
    button.SetBitmapId(0x100BC); // 188 in the low 16 bits
    EXPECT_EQ(button.GetBitmapId(), 0x100BC) << "the id is kept unchecked";
    EXPECT_EQ(DrawnPixels(button), help);
    button.SetBitmapId(0x7FFE); // no such bitmap: nothing drawn
    const std::vector<uint32_t> none = DrawnPixels(button);
    EXPECT_EQ(std::count(none.begin(), none.end(), 0x00FFFFFFu), static_cast<long>(none.size()));
}

TEST_F(RealListInteractionTest, EveryHelpButtonShowsTheHelpBitmap)
{
    Start(0x5510, 3, 0); // the longest layout, with rows that have no help button
    int buttons = 0;
    // Counts the rows whose help column holds a push button and checks that each one carries
    // bitmap 188.
    for (int row = 0; row < dialog.list.GetItemCount(); ++row) {
        auto* button = dynamic_cast<CCellPushButton*>(dialog.list.GetCellCtrl(row, 0));
        if (button == nullptr)
            continue;
        ++buttons;
        EXPECT_EQ(button->GetBitmapId(), 188) << "row " << row;
    }
    // Four rows have no button, all of them recording sources.
    EXPECT_EQ(buttons, dialog.list.GetItemCount() - 4) << "all but the four recording sources";
}

} // namespace
