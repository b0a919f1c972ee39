/*
 * Holds the per-model tables of the identification steps as fixed code sets and answers lookups on
 * them. VersionGroupOf tests the groups in a fixed order and returns the first that contains the
 * code. LoaderProductIdOf pairs the 0x6510 group with its loader ids by position. NameRequestOf
 * scans the name rows in order and ends at a catch-all row.
 */
#include "recognition/HidRecognitionTables.h"

#include "device/access/HidReports.h"
#include "device/model/ModelTable.h"
#include "recognition/HidRecognitionLink.h"

namespace {

constexpr auto GROUP_4210 =
    MakeCodeSet<32>({0x4210, 0x4310, 0x4350, 0x4330, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x2030});

constexpr auto GROUP_6510 = MakeCodeSet<32>({0x6510, 0x6500, 0x3150});
// Index-aligned with GROUP_6510: 0x6510 maps to 0x6511, 0x6500 to 0x6501 and 0x3150 to 0x3160.
// Reordering either list breaks the pairing.
constexpr int LOADERS_6510[] = {0x6511, 0x6501, 0x3160};

constexpr auto GROUP_3110 = MakeCodeSet<32>({
    0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3140, 0x3142,
    0x3144, 0x3146, 0x3148, 0x3152, 0x3154, 0x3156, 0x3170, 0x3320, 0x3500, 0x3540, 0x3550, 0x3560, 0x3570,
});
constexpr int LOADER_3110 = 0x3120;

constexpr auto GROUP_UPDATE_MODE = MakeCodeSet<32>({0x4D16, 0x4D06, 0x4D86, 0x6461, 0x6481, 0x6491});

constexpr auto GROUP_DUAL_MODULE = MakeCodeSet<32>({0x5345, 0x5346});

// First matching row; the last row matches every code.
const HidNameRequest NAME_REQUESTS[] = {
    {MakeCodeSet<32>({0x6510, 0x6500, 0x3150, 0x6461, 0x6481, 0x6491, 0x4D16, 0x4D06, 0x4D86}), HID_BLOCK_NAME,
     HID_INTERFACE_PRIMARY},
    {GROUP_4210, HID_BLOCK_NAME_USUAL, HID_INTERFACE_SECONDARY},
    {MakeCodeSet<32>({0x5345}), 0, 0},
    {HidCodeList{}, HID_BLOCK_NAME_USUAL, HID_INTERFACE_PRIMARY},
};

} // namespace

const wchar_t HID_FIXED_NAME_5345[] = L"GORK";

bool IsHidProductCode(int productCode)
{
    return Model(productCode).IsVendorHid();
}

bool IsIn4210Group(int productCode)
{
    return GROUP_4210.Contains(productCode);
}

bool IsIn6510Group(int productCode)
{
    return GROUP_6510.Contains(productCode);
}

bool IsIn3110Group(int productCode)
{
    return GROUP_3110.Contains(productCode);
}

bool IsInDualModuleGroup(int productCode)
{
    return GROUP_DUAL_MODULE.Contains(productCode);
}

HidVersionGroup VersionGroupOf(int productCode)
{
    // The first group containing the code wins. Codes in none of the groups read interface 1 only.
    if (GROUP_DUAL_MODULE.Contains(productCode))
        return HidVersionGroup::DualModule;
    if (GROUP_3110.Contains(productCode))
        return HidVersionGroup::BootLoader3110;
    if (GROUP_UPDATE_MODE.Contains(productCode))
        return HidVersionGroup::UpdateMode;
    if (GROUP_6510.Contains(productCode))
        return HidVersionGroup::Loader6510;
    if (GROUP_4210.Contains(productCode))
        return HidVersionGroup::TwoInterface4210;
    return HidVersionGroup::Single;
}

int LoaderProductIdOf(int productCode)
{
    // The index is bounded by the code set's own Count, and LOADERS_6510 is read at the matching
    // position.
    for (std::size_t i = 0; i < GROUP_6510.Count; ++i)
        if (GROUP_6510.Codes[i] == productCode)
            return LOADERS_6510[i];
    // The whole 0x3110 group shares one loader id; 0 means the model has no loader.
    return GROUP_3110.Contains(productCode) ? LOADER_3110 : 0;
}

const HidNameRequest& NameRequestOf(int productCode)
{
    // The loop stops before the catch-all row, which is returned for any code not found earlier.
    // For example, 0x4210 matches the GROUP_4210 row (interface 2), and 0x5345 matches its own row
    // with block 0.
    constexpr std::size_t last = sizeof(NAME_REQUESTS) / sizeof(NAME_REQUESTS[0]) - 1;
    for (std::size_t i = 0; i < last; ++i)
        if (NAME_REQUESTS[i].Codes.Contains(productCode))
            return NAME_REQUESTS[i];
    return NAME_REQUESTS[last];
}
