/*
 * Answers the wizard's navigation questions from the shared state and from the model table, which
 * is looked up by product code.
 */
#include "app/NavigationRules.h"

#include "resources/MainDialog_rc.h"
#include "device/model/ModelCatalogue.h"
#include "device/model/ModelTable.h"

bool IsNoSettingsCode(int productCode)
{
    return Model(productCode).NoSettings();
}

bool IsSpeedDialFirstCode(int productCode)
{
    return Model(productCode).SpeedDialFirst();
}

bool IsSettingsStepOpen(const WizardState& state, int checkUsbStatus)
{
    // The checks run in order: management mode or beyond (when asked for), then a model without
    // settings, then the model's condition on firmware major and minor.
    if (checkUsbStatus && state.UsbStatus >= USB_STATUS_MANAGEMENT_MODE)
        return false;
    if (IsNoSettingsCode(state.TargetProduct))
        return false;
    // Some models have settings only from a firmware version on.
    const VersionQuad& firmware = state.MainProfile.Firmware;
    return Model(state.TargetProduct).SettingsOpen.Holds(FirmwareContext(firmware.Major, firmware.Minor));
}

int FirstSettingStep(int targetProduct)
{
    return IsSpeedDialFirstCode(targetProduct) ? STEP_SPEED_DIAL : STEP_DEVICE_SETTING;
}

int NextStepAfterFirmwareStep(const WizardState& state)
{
    return IsSettingsStepOpen(state) ? FirstSettingStep(state.TargetProduct) : STEP_WELCOME;
}

int SubPageKindOfStep(int step)
{
    switch (step) {
    case STEP_DEVICE_SETTING: return SUB_PAGE_BASIC;
    case STEP_FM_PRESETS: return SUB_PAGE_FM_RADIO;
    case STEP_SPEED_DIAL: return SUB_PAGE_SPEED_DIAL;
    // Non-settings steps have no sub-page kind, which FindSubPageIndex turns into -1.
    default: return 0;
    }
}

int FindSubPageIndex(const WizardState& state, int step)
{
    const int kind = SubPageKindOfStep(step);
    if (kind == 0)
        return -1;
    // No more than three entries are looked at, whatever SubPageCount says, and the first entry of
    // the kind wins. With kinds {SUB_PAGE_BASIC, SUB_PAGE_FM_RADIO}, STEP_FM_PRESETS gives 1 and
    // STEP_SPEED_DIAL gives -1.
    for (int i = 0; i < state.SubPageCount && i < 3; ++i) {
        if (state.SubPageKinds[i] == kind)
            return i;
    }
    return -1;
}

bool SwitcherAsksToSave(int targetStep, int currentStep)
{
    // Every switcher asks, the current page's own too: entering a settings
    // page reloads it from the device values, which would drop its changes.
    return IsSettingStep(currentStep) && targetStep >= STEP_WELCOME && targetStep <= STEP_SPEED_DIAL;
}

int TabOfStep(int step)
{
    switch (step) {
    case STEP_WELCOME: return IDC_MAIN_TAB_WELCOME;
    case STEP_DEVICE_RECOGNITION: return IDC_MAIN_TAB_RECOGNITION;
    case STEP_FIRMWARE_UPDATE: return IDC_MAIN_TAB_UPDATE;
    case STEP_FIRMWARE_RESTORE: return IDC_MAIN_TAB_RESTORE;
    // All three settings steps light the same tab.
    case STEP_DEVICE_SETTING:
    case STEP_FM_PRESETS:
    case STEP_SPEED_DIAL: return IDC_MAIN_TAB_SETTING;
    default: return 0;
    }
}
