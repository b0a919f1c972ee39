/*
 * Drives SettingsListInteraction the way the list control does, with this page as its host. Build
 * runs the real builder from the working copy into the in-memory list. Each click or pop-up close
 * first updates the recorded cell and then calls OnClick or OnPopupClosed. RebuildList counts and
 * builds again, and each box shown is recorded with its captions and size; a box without a link
 * gets empty link fields.
 */
#include "ScriptedPage.h"

ScriptedPage::ScriptedPage(int code, int major, int minor, int type, int build) : productCode(code)
{
    recognised.Firmware = VersionQuad{major, minor, type, build};
    working.Firmware = recognised.Firmware;
}

void ScriptedPage::Build()
{
    SettingsListInputs inputs;
    inputs.ProductCode = productCode;
    inputs.Language = language;
    inputs.Recognised = &recognised;
    inputs.Working = &working;
    inputs.Probes = &probes;
    BuildSettingsList(list, inputs);
}

void ScriptedPage::RebuildList()
{
    ++rebuilds;
    Build();
}

void ScriptedPage::ClickHelp(int row)
{
    m_interaction.OnClick(list, row, HELP_COLUMN);
}

void ScriptedPage::ClickCheckBox(int row, bool secondHalf)
{
    // Only an enabled check box switches, but OnClick runs in every case, so a click on a disabled
    // or other cell still reaches the handling.
    if (list.IsCheckBox(row) && !list.IsValueCellDisabled(row))
        list.SetCheck(row, secondHalf);
    m_interaction.OnClick(list, row, VALUE_COLUMN);
}

void ScriptedPage::ClickAt(int row, int column)
{
    m_interaction.OnClick(list, row, column);
}

void ScriptedPage::ChooseItem(int row, int index)
{
    // For a row not recorded, no selection is set, yet the chosen close is still reported.
    if (RecordedRow* r = list.At(row))
        r->selection = index;
    m_interaction.OnPopupClosed(list, row, VALUE_COLUMN, true);
}

void ScriptedPage::CancelPopup(int row)
{
    m_interaction.OnPopupClosed(list, row, VALUE_COLUMN, false);
}

void ScriptedPage::ShowHelpBox(const CString& text, const CString& okCaption, int width, int height)
{
    boxes.push_back(ShownBox{text.GetString(), okCaption.GetString(), L"", L"", width, height});
}

void ScriptedPage::ShowHelpBoxWithLink(const CString& text, const CString& okCaption, const CString& linkCaption,
                                       const CString& link, int width, int height)
{
    boxes.push_back(
        ShownBox{text.GetString(), okCaption.GetString(), linkCaption.GetString(), link.GetString(), width, height});
}
