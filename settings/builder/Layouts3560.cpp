// The channel-only models: a channel choice, and a volume choice on 0x3560.
// No row has a help button and no row is a check box.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/catalogue/Settings.h"
#include "settings/builder/LayoutFamilies.h"

namespace {

using namespace setting;
using namespace condition;

const RowRecipe kRowsA[] = {
    RowWithoutHelp(Channel),
    RowWithoutHelp(Volume),
};

const RowRecipe kRowsB[] = {
    RowWithoutHelp(Channel),
};

const Layout kA = MakeLayout("0x3560 A", kRowsA);
const Layout kB = MakeLayout("0x3560 B", kRowsB);

const SelectionLine kLines[] = {
    Line(Codes(0x3560), Any(), kA),
    Line(Codes(0x3570, 0x3540, 0x3500), Any(), kB),
};

const Layout* const kLayouts[] = {&kA, &kB};

} // namespace

const LayoutFamily kLayouts3560 = MakeFamily("0x3560", kLines, kLayouts);
