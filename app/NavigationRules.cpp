#include "app/NavigationRules.h"

#include "device/ProductCodeSet.h"
#include "resources/MainDialog_rc.h"
#include "device/ModelCatalogue.h"

namespace {

constexpr auto NO_SETTINGS_CODES =
    MakeCodeSet<7>({0x5310, 0x5320, 0x5330, 0x3550, 0x3010, 0x3020, 0x5345});

constexpr auto DEVICE_SETTING_SPEED_DIAL_CODES =
    MakeCodeSet<8>({0x4111, 0x4112, 0x6460, 0x6461, 0x6480, 0x6481, 0x6490, 0x6491});

struct SuccessorPair
{
    int Target;
    int Successor;
};

constexpr SuccessorPair SUCCESSORS[] = {
    {0x4D05, 0x4D35}, {0x4D05, 0x4D55},
    {0x4D15, 0x4D45}, {0x4D15, 0x4D65},
    {0x5040, 0x5050},
    {0x4D10, 0x4D30}, {0x4D10, 0x4D40},
    {0x4D20, 0x4D50},
    {0x5010, 0x5060}, {0x5010, 0x5061},
    {0x5020, 0x5070},
    {0x5030, 0x5080},
};

// Models that have settings only from a firmware version on.
struct FirmwareGate
{
    int ProductCode;
    int Major;
    int Minor;
};

constexpr FirmwareGate FIRMWARE_GATES[] = {
    {0x3560, 1, 1},
    {0x3570, 1, 1},
    {0x3500, 2, 2},
};

} // namespace

bool IsNoSettingsCode(int productCode)
{
    return NO_SETTINGS_CODES.Contains(productCode);
}

bool IsSpeedDialFirstCode(int productCode)
{
    return DEVICE_SETTING_SPEED_DIAL_CODES.Contains(productCode);
}

int MatchesTargetProductCode(int targetProduct, int productCode)
{
    if (productCode == targetProduct)
        return 1;
    for (const SuccessorPair& pair : SUCCESSORS) {
        if (pair.Target == targetProduct && pair.Successor == productCode)
            return 1;
    }
    return 0;
}

bool IsSettingsStepOpen(const WizardState& state, int checkUsbStatus)
{
    if (checkUsbStatus && state.UsbStatus >= USB_STATUS_MANAGEMENT_MODE)
        return false;
    if (IsNoSettingsCode(state.TargetProduct))
        return false;
    for (const FirmwareGate& gate : FIRMWARE_GATES) {
        if (gate.ProductCode == state.TargetProduct
            && state.MainProfile.CompareFirmwareMajorMinor(gate.Major, gate.Minor) < 0)
            return false;
    }
    return true;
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
    default: return 0;
    }
}

int FindSubPageIndex(const WizardState& state, int step)
{
    const int kind = SubPageKindOfStep(step);
    if (kind == 0)
        return -1;
    for (int i = 0; i < state.SubPageCount && i < 3; ++i) {
        if (state.SubPageKinds[i] == kind)
            return i;
    }
    return -1;
}

bool SwitcherAsksToSave(int targetStep, int currentStep)
{
    if (!IsSettingStep(currentStep))
        return false;
    // A settings switcher does not ask when its own page is the current one:
    // entering the same sub-page again reloads it from the device values.
    if (IsSettingStep(targetStep))
        return targetStep != currentStep;
    return targetStep >= STEP_WELCOME && targetStep <= STEP_FIRMWARE_RESTORE;
}

int TabOfStep(int step)
{
    switch (step) {
    case STEP_WELCOME: return IDC_MAIN_TAB_WELCOME;
    case STEP_DEVICE_RECOGNITION: return IDC_MAIN_TAB_RECOGNITION;
    case STEP_FIRMWARE_UPDATE: return IDC_MAIN_TAB_UPDATE;
    case STEP_FIRMWARE_RESTORE: return IDC_MAIN_TAB_RESTORE;
    case STEP_DEVICE_SETTING:
    case STEP_FM_PRESETS:
    case STEP_SPEED_DIAL: return IDC_MAIN_TAB_SETTING;
    default: return 0;
    }
}
