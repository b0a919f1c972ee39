/*
 * Maps a product code to the update procedure that flashes it, by a linear scan over one constant
 * table of code/procedure rows, with DfuLibrary as the fallback. AllUpdateRoutes exposes the same
 * rows with their count, IsWorkerProcedure splits procedures into those run by a worker thread and
 * the two run on the UI thread, and UpdateProcedureName turns a procedure into text. Nothing here
 * keeps state; every function reads the constant table or the enum alone.
 */
#include "firmware_update/job/UpdateRouting.h"

namespace {

using P = UpdateProcedure;

// Order matters only in that the first matching row decides; no code has two rows.
constexpr UpdateRoute kRoutes[] = {
    {0x4210, P::VersionGatedPackage},

    {0x4310, P::TwoInterfacePackage},  {0x4350, P::TwoInterfacePackage},  {0x4330, P::TwoInterfacePackage},
    {0x4430, P::TwoInterfacePackage},  {0x4410, P::TwoInterfacePackage},  {0x4510, P::TwoInterfacePackage},
    {0x4530, P::TwoInterfacePackage},  {0x4610, P::TwoInterfacePackage},  {0x2030, P::TwoInterfacePackage},

    {0x5345, P::DualModule},

    {0x4D16, P::HidUpdateMode},        {0x6461, P::HidUpdateMode},        {0x6481, P::HidUpdateMode},
    {0x6491, P::HidUpdateMode},        {0x4D06, P::HidUpdateMode},        {0x4D86, P::HidUpdateMode},

    {0x6510, P::HidLoaderAndApp},      {0x6500, P::HidLoaderAndApp},      {0x3150, P::HidLoaderAndApp},

    {0x3134, P::HidCrcLoaderFirst},    {0x3170, P::HidCrcLoaderFirst},    {0x3132, P::HidCrcLoaderFirst},
    {0x3156, P::HidCrcLoaderFirst},    {0x3148, P::HidCrcLoaderFirst},    {0x3154, P::HidCrcLoaderFirst},
    {0x3320, P::HidCrcLoaderFirst},

    {0x3110, P::HidCrcLoaderLast},     {0x3146, P::HidCrcLoaderLast},     {0x3140, P::HidCrcLoaderLast},
    {0x3500, P::HidCrcLoaderLast},     {0x3550, P::HidCrcLoaderLast},     {0x3560, P::HidCrcLoaderLast},
    {0x3570, P::HidCrcLoaderLast},     {0x3540, P::HidCrcLoaderLast},     {0x3112, P::HidCrcLoaderLast},
    {0x3114, P::HidCrcLoaderLast},     {0x3116, P::HidCrcLoaderLast},     {0x3118, P::HidCrcLoaderLast},
    {0x3130, P::HidCrcLoaderLast},     {0x3142, P::HidCrcLoaderLast},     {0x3128, P::HidCrcLoaderLast},
    {0x3124, P::HidCrcLoaderLast},     {0x3126, P::HidCrcLoaderLast},     {0x3144, P::HidCrcLoaderLast},
    {0x3152, P::HidCrcLoaderLast},     {0x3127, P::HidCrcLoaderLast},

    {0x5610, P::CameraDriveOrHid},     {0x5611, P::CameraDriveOrHid},     {0x5612, P::CameraDriveOrHid},
    {0x5620, P::CameraDriveOrHid},     {0x5621, P::CameraDriveOrHid},     {0x5510, P::CameraDriveOrHid},
    {0x5580, P::CameraDriveOrHid},     {0x5570, P::CameraDriveOrHid},     {0x5576, P::CameraDriveOrHid},
    {0x3060, P::CameraDriveOrHid},     {0x5520, P::CameraDriveOrHid},     {0x6112, P::CameraDriveOrHid},
    {0x6114, P::CameraDriveOrHid},     {0x5534, P::CameraDriveOrHid},     {0x6310, P::CameraDriveOrHid},
    {0x5424, P::CameraDriveOrHid},     {0x5428, P::CameraDriveOrHid},     {0x5426, P::CameraDriveOrHid},
    {0x3310, P::CameraDriveOrHid},     {0x3330, P::CameraDriveOrHid},     {0x3070, P::CameraDriveOrHid},
    {0x3080, P::CameraDriveOrHid},     {0x6320, P::CameraDriveOrHid},     {0x6335, P::CameraDriveOrHid},
    {0x6330, P::CameraDriveOrHid},     {0x5560, P::CameraDriveOrHid},     {0x5562, P::CameraDriveOrHid},
    {0x5564, P::CameraDriveOrHid},     {0x4050, P::CameraDriveOrHid},     {0x5526, P::CameraDriveOrHid},
    {0x5720, P::CameraDriveOrHid},     {0x5530, P::CameraDriveOrHid},     {0x5532, P::CameraDriveOrHid},
    {0x5550, P::CameraDriveOrHid},     {0x5710, P::CameraDriveOrHid},     {0x5623, P::CameraDriveOrHid},
    {0x5622, P::CameraDriveOrHid},     {0x5624, P::CameraDriveOrHid},     {0x5524, P::CameraDriveOrHid},
    {0x5536, P::CameraDriveOrHid},     {0x5522, P::CameraDriveOrHid},     {0x3030, P::CameraDriveOrHid},
    {0x3032, P::CameraDriveOrHid},     {0x3050, P::CameraDriveOrHid},     {0x3040, P::CameraDriveOrHid},
    {0x6210, P::CameraDriveOrHid},     {0x6400, P::CameraDriveOrHid},     {0x5320, P::CameraDriveOrHid},
    {0x5330, P::CameraDriveOrHid},     {0x5910, P::CameraDriveOrHid},     {0x5920, P::CameraDriveOrHid},

    {0x6010, P::SwitchThenHidPackage}, {0x6018, P::SwitchThenHidPackage}, {0x6012, P::SwitchThenHidPackage},
    {0x6014, P::SwitchThenHidPackage}, {0x6016, P::SwitchThenHidPackage}, {0x6026, P::SwitchThenHidPackage},
    {0x6028, P::SwitchThenHidPackage}, {0x6030, P::SwitchThenHidPackage}, {0x6032, P::SwitchThenHidPackage},
    {0x6034, P::SwitchThenHidPackage}, {0x6036, P::SwitchThenHidPackage}, {0x5410, P::SwitchThenHidPackage},
    {0x5412, P::SwitchThenHidPackage}, {0x5414, P::SwitchThenHidPackage}, {0x5420, P::SwitchThenHidPackage},
    {0x5418, P::SwitchThenHidPackage}, {0x5416, P::SwitchThenHidPackage},

    {0x6020, P::InlineSwitchThenDfu},  {0x6022, P::InlineSwitchThenDfu},  {0x6024, P::InlineSwitchThenDfu},
};

} // namespace

UpdateRoutes AllUpdateRoutes()
{
    // Count is derived from the array size at compile time, so adding or removing a row needs no
    // other change; Rows points at the table, which has static storage and stays valid for the
    // whole run.
    return {kRoutes, static_cast<int>(sizeof(kRoutes) / sizeof(kRoutes[0]))};
}

UpdateProcedure FindUpdateProcedure(int productCode)
{
    // Every row is compared in turn and the first match returns at once. Example: 0x6022 returns
    // InlineSwitchThenDfu, 0x5345 returns DualModule.
    for (const UpdateRoute& route : kRoutes) {
        if (route.Code == productCode)
            return route.Procedure;
    }
    // Any code without a row, e.g. 0x1234, lands here on the DFU library route, which
    // IsWorkerProcedure treats as not run by a worker.
    return P::DfuLibrary;
}

bool IsWorkerProcedure(UpdateProcedure procedure)
{
    // Defined by exclusion: any enumerator other than these two counts as a worker procedure,
    // including one added to the enum later unless it is also named here. Example:
    // CameraDriveOrHid gives true, DfuLibrary gives false.
    return procedure != P::InlineSwitchThenDfu && procedure != P::DfuLibrary;
}

const char* UpdateProcedureName(UpdateProcedure procedure)
{
    // Each enumerator has its own case and there is no default, so a procedure added to the enum
    // without a case here falls out of the switch.
    switch (procedure) {
    case P::VersionGatedPackage: return "VersionGatedPackage";
    case P::TwoInterfacePackage: return "TwoInterfacePackage";
    case P::DualModule: return "DualModule";
    case P::HidUpdateMode: return "HidUpdateMode";
    case P::HidLoaderAndApp: return "HidLoaderAndApp";
    case P::HidCrcLoaderFirst: return "HidCrcLoaderFirst";
    case P::HidCrcLoaderLast: return "HidCrcLoaderLast";
    case P::CameraDriveOrHid: return "CameraDriveOrHid";
    case P::SwitchThenHidPackage: return "SwitchThenHidPackage";
    case P::InlineSwitchThenDfu: return "InlineSwitchThenDfu";
    case P::DfuLibrary: return "DfuLibrary";
    }
    // Reached only for a value outside the named enumerators, such as one cast from an
    // out-of-range number.
    return "?";
}
