/*
 * Chooses the settings list's column widths: 0x5510 with language 8 narrows the name column and
 * widens the value column.
 */
#include "settings/builder/ListColumnWidths.h"

namespace {

constexpr int kCameraHeadset = 0x5510;
constexpr int kRussian = 8;

} // namespace

ListColumnWidths SettingsListColumnWidths(int productCode, int language)
{
    // Both results total 510: 30+280+200 and 30+310+170.
    if (productCode == kCameraHeadset && language == kRussian)
        return ListColumnWidths{30, 280, 200};
    return ListColumnWidths{30, 310, 170};
}
