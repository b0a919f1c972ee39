// The builder on the real settings list under Wine: the camera headset's
// newest layout in Russian, with its cells, disabled rows, help buttons and
// column widths read back from the list, and a picture saved for people.
#include "platform/afx/AfxWin.h"
#include "settings/catalogue/SettingDescriptor.h"
#include "settings/list/CCellCheckBox.h"
#include "settings/list/CCellComboBox.h"
#include "settings/list/CCellPushButton.h"
#include "settings/list/CConfigListCtrl.h"
#include "settings/list/CellStyles.h"
#include "settings/builder/ConfigListSink.h"
#include "tests/guikit/GuiTestKit.h"
#include "tests/guikit/ListTestDialog.h"
#include "tests/guikit/WindowPicture.h"
#include "tests/settings/builder/BuilderTestSupport.h"
#include "tests/settings/builder/builder_window_test_rc.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Language index used for Russian, both for the build and for the expected names and item texts.
constexpr int kRussian = 8;

class SettingsListWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The common control classes, list-view among them, are registered before the dialog that
        // contains the list is created.
        INITCOMMONCONTROLSEX controls = {sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
        ::InitCommonControlsEx(&controls);
        // A failed assertion in SetUp stops the test before any list access.
        ASSERT_TRUE(guitest::CreateModeless(dialog, IDD_BUILDER_LIST_TEST));
    }
    void TearDown() override
    {
        // The dialog is destroyed only if it was created. Pending messages are then pumped so the
        // destruction finishes before the next test.
        if (dialog.m_hWnd != nullptr)
            dialog.DestroyWindow();
        guitest::PumpPending();
    }
    void Build(int code, int language, const DeviceProfile& record)
    {
        // The same record serves as both the recognised and the working profile.
        ConfigListSink sink(dialog.list);
        SettingsListInputs inputs;
        inputs.ProductCode = code;
        inputs.Language = language;
        inputs.Recognised = &record;
        inputs.Working = &record;
        inputs.Probes = &probes;
        {
            // The build runs inside the list's UpdateScope, which closes before the widths are set
            // and the list is redrawn.
            CConfigListCtrl::UpdateScope scope(dialog.list);
            BuildSettingsList(sink, inputs);
        }
        // The widths depend on code and language: Russian on 0x5510 gives 30, 280 and 200, while
        // English keeps 310 for column 1.
        SetListColumnWidths(dialog.list, code, language);
        // Redrawing now, children included, paints the cells before any text is read back or the
        // picture is saved.
        dialog.list.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        guitest::PumpPending();
    }
    std::wstring Text(int row, int column) const
    {
        // Reads the text the list-view control itself holds, found through the dialog handle and
        // the control id.
        return guitest::ListViewCell(dialog.m_hWnd, IDC_BUILDER_TEST_LIST, row, column);
    }
    bool Disabled(int row) const
    {
        // Column 2 holds the value cell; a row without one counts as enabled.
        CCellCtrl* cell = dialog.list.GetCellCtrl(row, 2);
        return cell != nullptr && (cell->GetStyle() & CELL_STYLE_DISABLED) != 0;
    }

    ListTestDialog dialog;
    ScriptedProbes probes;
};

TEST_F(SettingsListWindowTest, CameraHeadsetInRussianThroughTheRealList)
{
    // Firmware 3.0 on 0x5510 chooses "0x5510 D", whose 25 rows the loop walks.
    DeviceProfile record = WithFirmware(3, 0);
    record.ProductCode = 0x5510;
    record.Values[SLOT_BLENDORA] = 1; // Concurrix on: rows 4 to 6 disabled
    record.Values[SLOT_AUDIO_SOURCE_PRIORITY] = 1;
    record.Values[10] = 0x0501; // burst shot, no speaker recording, music and intercom sources
    record.Values[12] = 0x0056; // tagging 5 mins, loop 3 mins, gain medium, timelapse mode
    record.Hushwell = 1;
    Build(0x5510, kRussian, record);

    // The layout's row descriptors give the expected names, cell kinds and values for each row.
    const Layout* layout = FindLayout("0x5510 D");
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(25, guitest::ListViewRowCount(dialog.m_hWnd, IDC_BUILDER_TEST_LIST));
    EXPECT_EQ(30, dialog.list.GetColumnWidth(0));
    EXPECT_EQ(280, dialog.list.GetColumnWidth(1));
    EXPECT_EQ(200, dialog.list.GetColumnWidth(2));
    for (int row = 0; row < 25; ++row) {
        SCOPED_TRACE(row);
        const SettingDescriptor& setting = *layout->Rows[row].Setting;
        EXPECT_EQ(std::wstring(SettingName(setting, kRussian).GetString()), Text(row, 1));
        auto* help = dynamic_cast<CCellPushButton*>(dialog.list.GetCellCtrl(row, 0));
        // Rows 20 to 23 are the source rows: they have no help button and stay disabled. Every
        // other row has a button with bitmap 188.
        if (row >= 20 && row <= 23) {
            EXPECT_EQ(nullptr, dialog.list.GetCellCtrl(row, 0)) << "source rows have no help button";
        } else {
            ASSERT_NE(nullptr, help);
            EXPECT_EQ(188, help->GetBitmapId());
        }
        EXPECT_EQ((row >= 4 && row <= 6) || (row >= 20 && row <= 23), Disabled(row));
        // A combo must select the index ReadSetting returns and show that item's Russian text.
        // Every other row must hold a check box.
        if (setting.Cell == CellKind::Combo) {
            auto* combo = dynamic_cast<CCellComboBox*>(dialog.list.GetCellCtrl(row, 2));
            ASSERT_NE(nullptr, combo);
            const int index = ReadSetting(setting, record);
            EXPECT_EQ(index, combo->GetCurSel());
            EXPECT_EQ(std::wstring(ComboItemText(setting.Items, index, kRussian).GetString()), Text(row, 2));
        } else {
            ASSERT_NE(nullptr, dynamic_cast<CCellCheckBox*>(dialog.list.GetCellCtrl(row, 2)));
        }
    }
    // Values as the record holds them.
    EXPECT_EQ(L"0", Text(3, 2)) << "Concurrix on";
    EXPECT_EQ(L"1", Text(10, 2)) << "Hushwell off flag set";
    EXPECT_EQ(L"1", Text(19, 2)) << "speaker sound not recorded";
    EXPECT_EQ(L"0", Text(20, 2)) << "music source set, though disabled";
    EXPECT_EQ(L"1", Text(21, 2));
    EXPECT_EQ(L"0", Text(22, 2));
    EXPECT_EQ(1, ReadSetting(*layout->Rows[12].Setting, record)) << "video mode: bit 6 of word 12 alone";
    EXPECT_EQ(2, ReadSetting(*layout->Rows[15].Setting, record)) << "tagging: bit 1 alone";

    // SaveWindowPicture must return more than 10000 for the saved picture of the list.
    EXPECT_GT(guitest::SaveWindowPicture(dialog.m_hWnd, "settings_list_5510_d_russian.bmp"), 10000L);
}

TEST_F(SettingsListWindowTest, RebuildsReplaceEveryCellAndRowlessCodesEmptyTheList)
{
    const DeviceProfile record = WithFirmware(3, 0);
    Build(0x5510, 0, record);
    // Building twice must replace the cells, not add to them. The 25 + 21 cells are 25 value cells
    // plus a help button on each of the 21 rows outside 20 to 23.
    Build(0x5510, 0, record);
    EXPECT_EQ(25, guitest::ListViewRowCount(dialog.m_hWnd, IDC_BUILDER_TEST_LIST));
    EXPECT_EQ(25 + 21, dialog.list.GetCellCount());
    EXPECT_EQ(310, dialog.list.GetColumnWidth(1)) << "English keeps the usual widths";
    // A code without rows empties both the rows and the cells.
    Build(0x4D10, 0, record);
    EXPECT_EQ(0, guitest::ListViewRowCount(dialog.m_hWnd, IDC_BUILDER_TEST_LIST));
    EXPECT_EQ(0, dialog.list.GetCellCount());
    // 0x3560 builds two combo rows with no help buttons, so column 0 is empty.
    Build(0x3560, 0, record);
    EXPECT_EQ(2, guitest::ListViewRowCount(dialog.m_hWnd, IDC_BUILDER_TEST_LIST));
    EXPECT_EQ(2, dialog.list.GetCellCount()) << "two combos, no help buttons";
    EXPECT_EQ(L"", Text(0, 0));
}

} // namespace
