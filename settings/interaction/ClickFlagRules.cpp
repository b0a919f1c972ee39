/*
 * Maps a product code and the recognised firmware to the rule for which value-column clicks count
 * as a change. It scans a fixed table of code lists, each with a firmware condition, and takes the
 * first line whose list holds the code and whose condition holds.
 */
#include "settings/interaction/ClickFlagRules.h"

#include "settings/builder/SettingsLayout.h"

namespace {

struct FlagLine
{
    CodeList Codes;
    Condition When;
    ClickFlagRule Rule;
};

using namespace condition;

// Tested in order; a code on no line follows All. The 0x5623 band 1.1 to 2.0
// stands before the Range line that holds its other firmware.
const FlagLine kLines[] = {
    {Codes(0x3560, 0x3570, 0x3540, 0x3500, 0x3130, 0x5564, 0x4050), Any(), ClickFlagRule::None},
    {Codes(0x5623), Band(1, 1, 2, 0), ClickFlagRule::All},
    {Codes(0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5530, 0x5532, 0x5580, 0x5570, 0x5576, 0x5550, 0x5524, 0x5536,
           0x5522, 0x5710, 0x5623),
     Any(), ClickFlagRule::Range},
    {Codes(0x5910, 0x5920, 0x3030, 0x3060, 0x3040, 0x3032, 0x3050, 0x6210, 0x6400, 0x5560, 0x5562, 0x5410, 0x5412,
           0x5414, 0x5420, 0x5418),
     Any(), ClickFlagRule::Range},
    {Codes(0x5416, 0x6010, 0x6012, 0x6014, 0x6016, 0x6026, 0x6028, 0x6030, 0x6032, 0x6036, 0x6034, 0x6018, 0x6020,
           0x6022, 0x6024),
     Any(), ClickFlagRule::Range},
};

// A linear search; an empty list matches no code.
bool Lists(const CodeList& codes, int productCode)
{
    for (int i = 0; i < codes.Count; ++i) {
        if (codes.Codes[i] == productCode)
            return true;
    }
    return false;
}

} // namespace

ClickFlagRule ClickFlagRuleFor(int productCode, const DeviceProfile& recognised)
{
    ConditionContext context = FirmwareContext(recognised.Firmware.Major, recognised.Firmware.Minor);
    context.Firmware = recognised.Firmware;
    // First match wins. For 0x5623, firmware inside the band takes the second line and gets All;
    // any other firmware passes it and reaches the Range line that lists 0x5623 again.
    for (const FlagLine& line : kLines) {
        if (Lists(line.Codes, productCode) && line.When.Holds(context))
            return line.Rule;
    }
    // Codes on no line, zero among them, count every non-combo click as a change.
    return ClickFlagRule::All;
}
