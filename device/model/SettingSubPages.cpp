// Which DEVICE SETTING sub-pages a model has, by firmware and HID device mode.
#include "device/model/ModelCatalogue.h"

#include "device/model/ModelTable.h"

void GetSettingSubPages(int productCode, int major, int minor, int* count, int kinds[MAX_SUB_PAGES], int* selected,
                        int hidDeviceMode)
{
    const SubPageRule& rule = Model(productCode).SubPages;
    ConditionContext context = FirmwareContext(major, minor);
    context.ProbeMode = hidDeviceMode;
    // The rule's condition sees the firmware version plus the HID device mode as probe mode,
    // picking IfHolds when it holds, else Otherwise; a code without a row gets the empty row's
    // rule.
    const SubPageList& pages = rule.When.Holds(context) ? rule.IfHolds : rule.Otherwise;
    *count = pages.Count;
    // Slots past Count are zeroed so no earlier kinds remain.
    for (int i = 0; i < MAX_SUB_PAGES; ++i)
        kinds[i] = i < pages.Count ? pages.Kinds[i] : 0;
    *selected = 0;
}

void ClearSettingSubPages(int* count, int kinds[MAX_SUB_PAGES], int* selected)
{
    *count = 0;
    for (int i = 0; i < MAX_SUB_PAGES; ++i)
        kinds[i] = 0;
    *selected = 0;
}
