/*
 * Supplies the fixed four-row layout for product codes 0x4D16, 0x4D06 and 0x4D86. IsClassicHeadset
 * recognises those codes, and ClassicHeadsetLayout returns the single static layout built from
 * kRows.
 */
#include "settings_list_interaction/ClassicHeadsetRows.h"

#include "setting_catalogue/Settings.h"

namespace {

const RowRecipe kRows[] = {
    Row(setting::VoxPhoneInWord0Bits),
    Row(setting::EdrInWord0Bits),
    Row(setting::HighQualityA2dpInWord0Bits),
    Row(setting::SidetoneInWord0Bits),
};

const Layout kLayout = MakeLayout("classic 0x4D16", kRows);

} // namespace

bool IsClassicHeadset(int productCode)
{
    return productCode == 0x4D16 || productCode == 0x4D06 || productCode == 0x4D86;
}

const Layout& ClassicHeadsetLayout()
{
    return kLayout;
}
