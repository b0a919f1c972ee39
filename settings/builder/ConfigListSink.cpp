/*
 * Carries out the settings list builder's row operations on a CConfigListCtrl. Each row has a help
 * button in column 0, the name in column 1 and a value cell in column 2. Cell controls are created
 * with new and handed to the list. SelectComboItem and LabelCheckBox find them again by row and
 * column, and do nothing when the cell holds another kind of control. SetListColumnWidths sizes
 * the same three columns for a product and language.
 */
#include "settings/builder/ConfigListSink.h"

#include "settings/list/CCellCheckBox.h"
#include "settings/list/CCellComboBox.h"
#include "settings/list/CCellPushButton.h"
#include "settings/list/CConfigListCtrl.h"
#include "settings/builder/ListColumnWidths.h"

namespace {

constexpr int kHelpColumn = 0;
constexpr int kNameColumn = 1;
constexpr int kValueColumn = 2;

} // namespace

int ConfigListSink::RowCount() const
{
    return m_list.GetItemCount();
}

void ConfigListSink::DeleteAllRows()
{
    m_list.DeleteAllSettingRows();
}

void ConfigListSink::InsertRow(int row)
{
    m_list.InsertSettingRow(row, L"");
}

void ConfigListSink::SetHelpButton(int row, int bitmapId)
{
    // The list receives the button before its bitmap is set, so the bitmap is applied to the
    // control the list already holds.
    auto* button = new CCellPushButton(nullptr, 0u, WPARAM(0), LPARAM(0));
    m_list.SetCellCtrl(row, kHelpColumn, button, L"");
    button->SetBitmapId(bitmapId);
}

void ConfigListSink::SetName(int row, const CString& name)
{
    m_list.SetTextItem(row, kNameColumn, LVIF_TEXT, name, 0, 0, 0, 0);
}

void ConfigListSink::SetCheckBox(int row, const wchar_t* state)
{
    m_list.SetCellCtrl(row, kValueColumn, new CCellCheckBox, state);
}

void ConfigListSink::SetCombo(int row, const CString& items)
{
    // The items alone: nothing is selected until SelectComboItem, even where
    // an item repeats the first.
    m_list.SetCellCtrl(row, kValueColumn, new CCellComboBox(CCellComboBox::InitText::ItemsOnly), items);
}

void ConfigListSink::SelectComboItem(int row, int index)
{
    // dynamic_cast yields null when the value cell is not a combo, such as on a check box row, and
    // the call then does nothing.
    if (auto* combo = dynamic_cast<CCellComboBox*>(m_list.GetCellCtrl(row, kValueColumn)))
        combo->SetCurSel(index);
}

void ConfigListSink::DisableValueCell(int row, int flag)
{
    // Any non-zero flag disables the cell; 0 enables it.
    m_list.DisableCellCtrl(row, kValueColumn, flag != 0 ? TRUE : FALSE);
}

void ConfigListSink::LabelCheckBox(int row, const CString& first, const CString& second)
{
    // Both labels are set only when the value cell really is a check box.
    if (auto* check = dynamic_cast<CCellCheckBox*>(m_list.GetCellCtrl(row, kValueColumn))) {
        check->SetFirstLabel(first);
        check->SetSecondLabel(second);
    }
}

void SetListColumnWidths(CListCtrl& list, int productCode, int language)
{
    // The widths depend on both the product code and the UI language, because the names and items
    // differ in length.
    const ListColumnWidths widths = SettingsListColumnWidths(productCode, language);
    list.SetColumnWidth(kHelpColumn, widths.Help);
    list.SetColumnWidth(kNameColumn, widths.Name);
    list.SetColumnWidth(kValueColumn, widths.Value);
}
