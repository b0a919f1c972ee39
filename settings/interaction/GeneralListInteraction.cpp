/*
 * Wraps the real list in a ConfigListCells made fresh for each report and passes the click or
 * pop-up close on to the shared handling.
 */
#include "settings/interaction/GeneralListInteraction.h"

#include "settings/interaction/ConfigListCells.h"

void GeneralListInteraction::OnListClicked(CConfigListCtrl& list, int row, int column)
{
    ConfigListCells cells(list);
    m_handling.OnClick(cells, row, column);
}

void GeneralListInteraction::OnListPopupClosed(CConfigListCtrl& list, int row, int column, bool chosen)
{
    ConfigListCells cells(list);
    m_handling.OnPopupClosed(cells, row, column, chosen);
}
