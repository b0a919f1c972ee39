#pragma once
// The general settings page's hook on its settings list: hands every click
// and pop-up report of the real list to the portable handling.
#include "settings/list/ConfigListInteraction.h"
#include "settings/interaction/SettingsListInteraction.h"

class GeneralListInteraction : public ConfigListInteraction
{
public:
    explicit GeneralListInteraction(SettingsPageHost& host) : m_handling(host) {}

    void OnListClicked(CConfigListCtrl& list, int row, int column) override;
    void OnListPopupClosed(CConfigListCtrl& list, int row, int column, bool chosen) override;

private:
    SettingsListInteraction m_handling;
};
