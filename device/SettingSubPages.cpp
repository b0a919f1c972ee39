// Which DEVICE SETTING sub-pages a model has, by firmware and HID device mode.
#include "device/ModelCatalogue.h"

#include "device/ProductCodeSet.h"
#include "device/VersionCompare.h"

namespace {

// Short aliases of the page kinds, so each table row stays readable; a page list holds these kinds
// in display order.
constexpr int B = SUB_PAGE_BASIC;
constexpr int S = SUB_PAGE_SPEED_DIAL;
constexpr int F = SUB_PAGE_FM_RADIO;

// The condition that picks between a row's two page lists.
enum class Gate
{
    None,
    FirmwareAbove4_2,  // major.minor above 4.2 (4.2 itself does not count)
    // Strict as well: firmware 1.2 itself gives the Otherwise list.
    FirmwareAbove1_2,
    // Only mode exactly 4 holds; any other mode, 0 included, picks Otherwise.
    HidMode4,
};

// Count says how many leading Kinds entries are used; entries past it are zero from aggregate
// initialisation.
struct SubPageList
{
    int Count;
    int Kinds[MAX_SUB_PAGES];
};

struct SubPageRow
{
    // The capacity of 81 equals the largest row, the three-page row, which lists exactly 81 codes.
    ProductCodeSet<81> Codes;
    Gate When;
    SubPageList IfGate;     // the pages when the gate holds (or always, without a gate)
    SubPageList Otherwise;
};

constexpr auto Codes = MakeCodeSet<81>;
// Otherwise list of the ungated rows; GateHolds returns true for Gate::None, so it is never
// chosen.
constexpr SubPageList kNone{0, {0, 0, 0}};

constexpr SubPageRow kSubPageRows[] = {
    {Codes({0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x3010, 0x3020, 0x3080, 0x3152,
            0x4010, 0x4020, 0x4021, 0x4030, 0x4040, 0x5210, 0x5624}),
     Gate::None, {1, {B}}, kNone},
    {Codes({0x2020, 0x4110, 0x4113, 0x4120, 0x4D06, 0x4D75, 0x5011, 0x5410, 0x6000, 0x6020,
            0x6022, 0x6024, 0x6036, 0x6110, 0x6111, 0x6120, 0x6121, 0x6420, 0x6430, 0x6440,
            0x6450, 0x6470, 0x6500, 0x6510}),
     Gate::None, {2, {B, S}}, kNone},
    {Codes({0x3142, 0x5560, 0x5562}), Gate::None, {2, {B, F}}, kNone},
    {Codes({0x2030, 0x3030, 0x3040, 0x3060, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3127,
            0x3130, 0x3132, 0x3134, 0x3140, 0x3146, 0x3148, 0x3150, 0x3154, 0x3156, 0x3170,
            0x3310, 0x3320, 0x3330, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510,
            0x4530, 0x4610, 0x4D16, 0x4D85, 0x4D86, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420,
            0x5424, 0x5426, 0x5428, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532,
            0x5534, 0x5536, 0x5550, 0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620,
            0x5621, 0x5622, 0x5623, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014,
            0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6112, 0x6114, 0x6210,
            0x6400}),
     Gate::None, {3, {B, S, F}}, kNone},
    {Codes({0x4111, 0x4112, 0x6460, 0x6461, 0x6480, 0x6481, 0x6490, 0x6491}), Gate::None, {1, {S}}, kNone},
    {Codes({0x4D10, 0x4D20, 0x4D30, 0x4D40, 0x4D50, 0x5010, 0x5020, 0x5030, 0x5060, 0x5061,
            0x5070, 0x5080}),
     Gate::FirmwareAbove4_2, {2, {B, S}}, {1, {B}}},
    {Codes({0x5040, 0x5050}), Gate::FirmwareAbove4_2, {3, {B, S, F}}, {2, {B, F}}},
    {Codes({0x4D05, 0x4D35, 0x4D55}), Gate::FirmwareAbove1_2, {2, {B, S}}, {1, {B}}},
    {Codes({0x4D15, 0x4D45, 0x4D65}), Gate::FirmwareAbove1_2, {3, {B, S, F}}, {2, {B, F}}},
    {Codes({0x3032, 0x3050}), Gate::HidMode4, {2, {B, S}}, {3, {B, S, F}}},
    {Codes({0x3070, 0x3124, 0x3126, 0x3128, 0x3144}), Gate::HidMode4, {1, {B}}, {2, {B, F}}},
};

bool GateHolds(Gate gate, int major, int minor, int hidDeviceMode)
{
    switch (gate) {
    case Gate::None:
        return true;
    case Gate::FirmwareAbove4_2:
        // Strictly above 4.2: an equal version does not compare greater, so 4.2 picks Otherwise.
        return CompareVersion2(major, minor, 4, 2) > 0;
    case Gate::FirmwareAbove1_2:
        return CompareVersion2(major, minor, 1, 2) > 0;
    case Gate::HidMode4:
        return hidDeviceMode == 4;
    }
    // Reached only for a value outside the enum; false then picks the Otherwise list.
    return false;
}

} // namespace

// Finds the first row whose code set contains productCode, lets its gate choose IfGate or
// Otherwise, and copies that list out.
void GetSettingSubPages(int productCode, int major, int minor, int* count, int kinds[MAX_SUB_PAGES],
                        int* selected, int hidDeviceMode)
{
    for (const SubPageRow& row : kSubPageRows) {
        if (!row.Codes.Contains(productCode))
            continue;
        const SubPageList& pages = GateHolds(row.When, major, minor, hidDeviceMode) ? row.IfGate : row.Otherwise;
        *count = pages.Count;
        // Every slot is written, unused ones with 0, so kinds from an earlier call never remain.
        for (int i = 0; i < MAX_SUB_PAGES; ++i)
            kinds[i] = i < pages.Count ? pages.Kinds[i] : 0;
        *selected = 0;
        return;
    }
    // An unknown product code gives zero pages with everything cleared.
    ClearSettingSubPages(count, kinds, selected);
}

void ClearSettingSubPages(int* count, int kinds[MAX_SUB_PAGES], int* selected)
{
    *count = 0;
    for (int i = 0; i < MAX_SUB_PAGES; ++i)
        kinds[i] = 0;
    *selected = 0;
}
