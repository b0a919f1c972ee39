#pragma once
// The general settings page inside the real main dialog: a recognised model
// of any product code shown on DEVICE SETTING, its classic rows read back
// from the real controls, and boxes the page opens watched while they are up.
#include "tests/settings/pages/SettingsPageFixture.h"

#include "settings/pages/GeneralPageLayout.h"

#include <functional>
#include <string>
#include <vector>

class GeneralPageTest : public SettingsPageTest
{
protected:
    // The model recognised on this firmware, the device values filled by
    // `fill`, then DEVICE SETTING shown; an earlier case's changes are discarded.
    void ShowGeneralPage(int productCode, int major, int minor,
                         const std::function<void(DeviceProfile&)>& fill = nullptr);

    HWND PageWindow() const { return Dialog->SettingPage.m_hWnd; }
    HWND Control(int id) const { return ::GetDlgItem(PageWindow(), id); }
    DeviceProfile& Working() { return Dialog->SettingPage.WorkingProfile; }
    // Whether every control of the row is visible (the "..." button aside, which follows the language).
    bool RowVisible(ClassicRow row) const;
    // Whether every control of the row is enabled (labels too: a disabled label is drawn grey).
    bool RowEnabled(ClassicRow row) const;
    // Whether any input control of the row (not a label or note) is enabled.
    bool RowTakesInput(ClassicRow row) const;
    // The control's top relative to the page.
    int TopInPage(int id) const;

    struct SeenBox
    {
        std::wstring Text;
        SIZE Size = {0, 0};
        std::wstring LinkCaption; // empty when the box has no visible link button
    };
    // Clicks `id` on the page (BM_CLICK; `asCommand`: its BN_CLICKED sent to
    // the page whatever the button's state); when a box comes up, records it
    // and runs `script` on it, which must close it. Returns the boxes seen.
    std::vector<SeenBox> ClickWithBox(int id, const std::function<void(HWND box)>& script, bool asCommand = false);
};
