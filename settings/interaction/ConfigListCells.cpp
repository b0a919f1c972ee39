/*
 * Reads and changes the column-2 value cells of the real list by fetching each cell control and
 * casting it to its check-box or combo type. A row whose cell is missing or of another kind reads
 * as unchecked, enabled or without a selection, and is left unchanged when set.
 */
#include "settings/interaction/ConfigListCells.h"

#include "settings/list/CCellCheckBox.h"
#include "settings/list/CCellComboBox.h"
#include "settings/list/CConfigListCtrl.h"
#include "settings/list/CellStyles.h"

namespace {

constexpr int kValueColumn = 2;

} // namespace

bool ConfigListCells::IsCheckBox(int row) const
{
    return dynamic_cast<CCellCheckBox*>(m_list.GetCellCtrl(row, kValueColumn)) != nullptr;
}

bool ConfigListCells::GetCheck(int row) const
{
    auto* check = dynamic_cast<CCellCheckBox*>(m_list.GetCellCtrl(row, kValueColumn));
    return check != nullptr && check->GetCheck() != FALSE;
}

void ConfigListCells::SetCheck(int row, bool second)
{
    if (auto* check = dynamic_cast<CCellCheckBox*>(m_list.GetCellCtrl(row, kValueColumn))) {
        check->SetCheck(second ? TRUE : FALSE);
        // The item text follows the cell, as after a click.
        m_list.SetCellText(row, kValueColumn, check->GetText());
        // Invalidating without erasing repaints the changed look; RedrawAll erases as well.
        m_list.Invalidate(FALSE);
    }
}

bool ConfigListCells::IsValueCellDisabled(int row) const
{
    CCellCtrl* cell = m_list.GetCellCtrl(row, kValueColumn);
    return cell != nullptr && (cell->GetStyle() & CELL_STYLE_DISABLED) != 0;
}

int ConfigListCells::ComboSelection(int row) const
{
    auto* combo = dynamic_cast<CCellComboBox*>(m_list.GetCellCtrl(row, kValueColumn));
    return combo != nullptr ? combo->GetCurSel() : -1;
}

void ConfigListCells::RedrawAll()
{
    m_list.Invalidate(TRUE);
}
