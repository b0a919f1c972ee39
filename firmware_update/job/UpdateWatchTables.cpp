/*
 * Classifies a product code for the job watcher in three ways: its watch family, which picks the
 * progress and hold-key rules; its phase lengths in ticks, which scale the progress estimate; and
 * the result box shown after a successful job. Each lookup is a first-match linear scan over
 * constant code lists, with the model table's FourthNumberIsBuild flag deciding codes the lists
 * leave out before the fallback applies. PhaseLengthsOf calls WatchFamilyOf, so a code's family
 * can decide its lengths.
 */
#include "firmware_update/job/UpdateWatchTables.h"

#include "device/model/ModelTable.h"

#include <initializer_list>

namespace {

bool In(int code, std::initializer_list<int> codes)
{
    // Linear search; an empty list gives false.
    for (int c : codes) {
        if (c == code)
            return true;
    }
    return false;
}

struct FamilyRow
{
    WatchFamily Family;
    std::initializer_list<int> Codes;
};

// Tested in order, and the first row listing the code decides. Example: 0x4D16 lies only in the
// third row, so it is watched as HoldOneOrTwoKeys.
const FamilyRow kFamilies[] = {
    {WatchFamily::InterfacePackage, {0x2030, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610}},
    {WatchFamily::NoHoldKey,
     {0x3500, 0x3540, 0x3550, 0x3560, 0x3570, 0x5320, 0x5330, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418,
      0x5420, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036}},
    {WatchFamily::HoldOneOrTwoKeys, {0x4D06, 0x4D16, 0x4D86}},
    {WatchFamily::HoldOneKey,
     {0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3310, 0x3330, 0x4050, 0x5424, 0x5426, 0x5428,
      0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5560, 0x5562, 0x5564,
      0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720,
      0x5910, 0x5920, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6330, 0x6335, 0x6400}},
    {WatchFamily::DualModule, {0x5345, 0x5346}},
};

struct PhaseRow
{
    PhaseLengths Lengths;
    std::initializer_list<int> Codes;
};

// Tested in order; the package workers and the build-numbered models are asked first, below.
const PhaseRow kPhases[] = {
    {{20, 360, 20},
     {0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4021, 0x4030, 0x4D05, 0x4D15, 0x4D35,
      0x4D45, 0x4D55, 0x4D65, 0x4D85, 0x6420, 0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490}},
    {{15, 273, 20}, {0x3010, 0x3020}},
    {{5, 240, 10},
     {0x3030, 0x3032, 0x3040, 0x3050, 0x3070, 0x3080, 0x3310, 0x3330, 0x3500, 0x3540, 0x3550, 0x3560, 0x3570, 0x4050,
      0x5320, 0x5330, 0x5424, 0x5426, 0x5428, 0x5522, 0x5524, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5564, 0x5622,
      0x5623, 0x5624, 0x5710, 0x5910, 0x5920, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6330, 0x6335, 0x6400}},
    {{5, 300, 10}, {0x3060, 0x5510, 0x5570, 0x5576, 0x5580}},
    {{15, 80, 15}, {0x5210}},
    {{20, 90, 20}, {0x5310}},
    {{5, 250, 10},
     {0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028, 0x6030,
      0x6032, 0x6034, 0x6036}},
    {{5, 220, 10}, {0x5520, 0x5526, 0x5560, 0x5562, 0x5720}},
    {{5, 210, 10}, {0x5610, 0x5611, 0x5612, 0x5620, 0x5621}},
    {{5, 400, 10}, {0x6020, 0x6022, 0x6024}},
};

constexpr PhaseLengths INTERFACE_PACKAGE_PHASES = {5, 245, 40};
constexpr PhaseLengths BUILD_NUMBERED_PHASES = {5, 500, 65};
// Equal to JobWatcher's default Lengths field, so an unlisted code scales like the watcher's
// starting state.
constexpr PhaseLengths DEFAULT_PHASES = {20, 420, 20};

} // namespace

WatchFamily WatchFamilyOf(int productCode)
{
    // The listed families are checked before the model flag, so a listed code keeps its family
    // even when its model's FourthNumberIsBuild is true.
    for (const FamilyRow& row : kFamilies) {
        if (In(productCode, row.Codes))
            return row.Family;
    }
    // The other models whose server version names their build.
    if (Model(productCode).FourthNumberIsBuild())
        return WatchFamily::HoldKeyAtEnd;
    return WatchFamily::DfuLibrary;
}

bool IsHidWorkerFamily(WatchFamily family)
{
    // DualModule and DfuLibrary give false; every other family, such as HoldKeyAtEnd or NoHoldKey,
    // gives true.
    return family != WatchFamily::DualModule && family != WatchFamily::DfuLibrary;
}

PhaseLengths PhaseLengthsOf(int productCode)
{
    // Tests run in this order: interface-package family, then the model's build flag, then the
    // kPhases rows, then the default. Example: 0x4310 gets INTERFACE_PACKAGE_PHASES here; a code
    // listed in kPhases reaches its row only when its model flag is false.
    if (WatchFamilyOf(productCode) == WatchFamily::InterfacePackage)
        return INTERFACE_PACKAGE_PHASES;
    if (Model(productCode).FourthNumberIsBuild())
        return BUILD_NUMBERED_PHASES;
    for (const PhaseRow& row : kPhases) {
        if (In(productCode, row.Codes))
            return row.Lengths;
    }
    return DEFAULT_PHASES;
}

ResultBox ResultBoxOf(int productCode)
{
    // Three checks in order; the None result tells EndWithSuccess to show no box and go straight
    // to recognition.
    if (In(productCode, {0x4D10, 0x4D30, 0x4D40, 0x5010, 0x5060, 0x5061, 0x5011, 0x5020, 0x5070}))
        return {ResultBoxKind::PairAgain, 1, 530, 160};
    if (productCode == TWO_PASS_DFU_PRODUCT)
        return {ResultBoxKind::PowerCycle, 0, 380, 145};
    if (productCode == 0x3020)
        return {ResultBoxKind::CameraReconnect, 1, 550, 180};
    return {ResultBoxKind::None, 0, 0, 0};
}
