/*
 * Routes the general list's clicks by column once the wizard is on its device-setting step. Column
 * 0 opens the row's help box, and column 2 hands a check-box click to ApplyCheckBoxClick under the
 * model's click rule. Each call picks the model's layout again from the product code, the
 * recognised record and the live probes. A closed pop-up writes the chosen combo index into the
 * working record, and every pop-up report ends in a refresh of the page and the main dialog.
 */
#include "settings/interaction/SettingsListInteraction.h"

#include "device/model/ModelTable.h"
#include "settings/pages/EdrHelpBoxSize.h"
#include "settings/builder/SettingsListBuilder.h"
#include "settings/interaction/CheckBoxChange.h"
#include "settings/interaction/ClassicHeadsetRows.h"
#include "settings/interaction/HelpBoxes.h"
#include "texts/Captions.h"
#include "texts/MakerInfo.h"

void SettingsListInteraction::OnClick(SettingsListCells& list, int row, int column)
{
    if (!m_host.OnDeviceSettingStep())
        return;
    // Clicks in column 1, or with column -1 for a miss, do nothing.
    if (column == HELP_COLUMN) {
        ShowRowHelp(row);
        return;
    }
    if (column == VALUE_COLUMN && ChangeCheckBox(list, row))
        m_host.RefreshPageAndMain();
}

void SettingsListInteraction::ShowRowHelp(int row)
{
    const int code = m_host.ProductCode();
    // Classic headsets use their fixed four-row layout instead of a selected one.
    if (IsClassicHeadset(code)) {
        ShowClassicHelp(row);
        return;
    }
    const Layout* layout = SelectSettingsLayout(code, m_host.Recognised(), m_host.Probes());
    if (layout == nullptr)
        return;
    const int language = m_host.Language();
    HelpBox box;
    if (RowHelpBox(*layout, row, code, language, &box)) {
        m_host.ShowHelpBox(box.Text, GetCaptionOk(language), box.Width, box.Height);
        return;
    }
    // Some models refresh even when the help button had no box to show.
    if (Model(code).RefreshesOnHelpWithoutBox())
        m_host.RefreshPageAndMain();
}

void SettingsListInteraction::ShowClassicHelp(int row)
{
    const int language = m_host.Language();
    const Layout& layout = ClassicHeadsetLayout();
    if (row != CLASSIC_EDR_ROW) {
        HelpBox box;
        if (RowHelpBox(layout, row, m_host.ProductCode(), language, &box))
            m_host.ShowHelpBox(box.Text, GetCaptionOk(language), box.Width, box.Height);
        return;
    }
    // The text names the support address itself; the box's own button mails.
    m_host.ShowHelpBoxWithLink(layout.Rows[row].Setting->Help(language), GetCaptionOk(language),
                               GetCaptionSendEmail(language), CString(L"mailto:") + kMakerSupportEmail,
                               EDR_HELP_BOX_WIDTH, EDR_HELP_BOX_HEIGHT);
}

bool SettingsListInteraction::ChangeCheckBox(SettingsListCells& list, int row)
{
    const int code = m_host.ProductCode();
    // Classic headsets always use All, ahead of the rule table.
    if (IsClassicHeadset(code))
        return ApplyCheckBoxClick(list, m_host, ClassicHeadsetLayout(), row, ClickFlagRule::All);
    const ClickFlagRule rule = ClickFlagRuleFor(code, m_host.Recognised());
    // None returns before any layout is selected, so the probes are not fetched.
    if (rule == ClickFlagRule::None)
        return false;
    const Layout* layout = SelectSettingsLayout(code, m_host.Recognised(), m_host.Probes());
    if (layout == nullptr)
        return false;
    return ApplyCheckBoxClick(list, m_host, *layout, row, rule);
}

void SettingsListInteraction::OnPopupClosed(SettingsListCells& list, int row, int column, bool chosen)
{
    // A cancelled pop-up keeps its selection and so writes nothing.
    if (column == VALUE_COLUMN && chosen) {
        const Layout* layout = SelectSettingsLayout(m_host.ProductCode(), m_host.Recognised(), m_host.Probes());
        // A row outside the layout, or a setting that is not a combo, writes nothing, but the page
        // is still refreshed.
        if (layout != nullptr && row >= 0 && row < layout->RowCount) {
            const SettingDescriptor& setting = *layout->Rows[row].Setting;
            const int index = list.ComboSelection(row);
            if (setting.Cell == CellKind::Combo && index >= 0)
                WriteSetting(setting, m_host.Working(), index);
        }
    }
    m_host.RefreshPageAndMain();
}
