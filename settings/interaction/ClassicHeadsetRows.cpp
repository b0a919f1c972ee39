/*
 * Keeps one fixed layout of four word-0 rows for the models whose table entry reports classic
 * settings rows, and answers which product codes those are.
 */
#include "settings/interaction/ClassicHeadsetRows.h"

#include "device/model/ModelTable.h"
#include "settings/catalogue/Settings.h"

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
    return Model(productCode).HasClassicSettingsRows();
}

const Layout& ClassicHeadsetLayout()
{
    return kLayout;
}
