#pragma once
// Decisions of the wizard's navigation that depend only on the shared state:
// which models have a DEVICE SETTING step and where it opens, which
// recognised codes count as the target, and how steps map to sub-pages.
#include "device/model/ModelTable.h"
#include "wizard/WizardState.h"

// Models without a DEVICE SETTING step.
bool IsNoSettingsCode(int productCode);
// Models whose DEVICE SETTING step opens on the speed-dial page.
bool IsSpeedDialFirstCode(int productCode);

// The settings rule: DEVICE SETTING is open for the recognised model.
// checkUsbStatus 0 leaves out the management-mode condition (the tab's form).
bool IsSettingsStepOpen(const WizardState& state, int checkUsbStatus = 1);
// The step DEVICE SETTING opens on when the rule is open: 7 or 5.
int FirstSettingStep(int targetProduct);
// Where NEXT leads on FIRMWARE UPDATE and FIRMWARE RESTORE.
int NextStepAfterFirmwareStep(const WizardState& state);

// Sub-page kind of a DEVICE SETTING step (5 -> 1, 6 -> 3, 7 -> 2), 0 for others.
int SubPageKindOfStep(int step);
// Index of the step's kind in the sub-page list, -1 when absent or not a settings step.
int FindSubPageIndex(const WizardState& state, int step);

// Whether the switcher of `targetStep` asks the save question when the
// wizard currently shows `currentStep`.
bool SwitcherAsksToSave(int targetStep, int currentStep);

// Step tab (1007..1011) that shows `step` pushed; 0 for step 0.
int TabOfStep(int step);

// Whether a settings step (5, 6, 7).
inline bool IsSettingStep(int step)
{
    return step >= STEP_DEVICE_SETTING && step <= STEP_SPEED_DIAL;
}
