#pragma once
// The general settings page as the list's handling sees it, in memory: the
// records, scripted device answers, the real builder for rebuilds, and a
// record of every box, refresh and mail link. Clicks go through the same
// order as the list control's: the cell handles the click, then the page.
#include "tests/settings/interaction/MemoryListCells.h"
#include "settings/builder/SettingsListBuilder.h"
#include "settings/interaction/SettingsListInteraction.h"
#include "tests/settings/builder/ScriptedProbes.h"

#include <string>
#include <vector>

struct ShownBox
{
    std::wstring text;
    std::wstring ok;
    std::wstring linkCaption; // empty for a box without the link button
    std::wstring link;
    int width = 0;
    int height = 0;
};

class ScriptedPage : public SettingsPageHost
{
public:
    int productCode = 0;
    int language = 0;
    bool deviceSettingStep = true;
    DeviceProfile recognised;
    DeviceProfile working;
    ScriptedProbes probes;
    MemoryListCells list;

    std::vector<ShownBox> boxes;
    int refreshes = 0;
    int rebuilds = 0;

    ScriptedPage(int code, int major, int minor, int type = 0, int build = 0);

    // Builds the list from the working copy, as the page does when entered.
    void Build();
    // A click on the help button of the row.
    void ClickHelp(int row);
    // A click on the given half of the row's check box (false = "Enable");
    // a disabled cell does not switch.
    void ClickCheckBox(int row, bool secondHalf);
    // A click in any column where nothing is switched first.
    void ClickAt(int row, int column);
    // The pop-up of the row's combo closes on an item, or is cancelled.
    void ChooseItem(int row, int index);
    void CancelPopup(int row);

    // --- SettingsPageHost ---
    bool OnDeviceSettingStep() const override { return deviceSettingStep; }
    int ProductCode() const override { return productCode; }
    int Language() const override { return language; }
    const DeviceProfile& Recognised() const override { return recognised; }
    DeviceProfile& Working() override { return working; }
    DeviceProbes& Probes() override { return probes; }
    void RebuildList() override;
    void RefreshPageAndMain() override { ++refreshes; }
    void ShowHelpBox(const CString& text, const CString& okCaption, int width, int height) override;
    void ShowHelpBoxWithLink(const CString& text, const CString& okCaption, const CString& linkCaption,
                             const CString& link, int width, int height) override;

private:
    SettingsListInteraction m_interaction{*this};
};
