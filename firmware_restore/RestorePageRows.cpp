/*
 * Decides which of the restore page's six label/value pairs stay visible for a connected model
 * code, its archived profile and the selected sub-page kind, and whether the backup list replaces
 * them. A table of model families gives one action per kind, and the first family that lists the
 * code is used. Every action starts from all pairs shown and only hides pairs. Some actions first
 * check the archived firmware's major.minor. A code in no family hides all six pairs and shows no
 * list.
 */
#include "firmware_restore/RestorePageRows.h"

#include <algorithm>
#include <initializer_list>

#include "device/model/ModelTable.h"

namespace {

// What a family does on one sub-page kind.
enum class RowAction {
    Nothing,
    Hide2To6,
    Hide3To6,
    Hide4To6,
    Hide5To6,
    Hide6,
    Hide4To5,
    List, // hide every pair, show the backup list
    // Resolved through BlueCoreAction into one of the plain hide actions, chosen by archived
    // firmware and model features.
    BlueCoreByFirmware,
    Hide6Below1_1, // 0x2020
    // Firmware below 2.0 hides pairs 4 to 6; 2.0 and later hides only 5 and 6.
    Hide4To6Below2_0Else5To6,
};

struct FamilyRow
{
    std::initializer_list<int> Codes;
    // Action for kind 1. SpeedDial and FmRadio serve kinds 2 and 3.
    RowAction Basic;
    RowAction SpeedDial;
    RowAction FmRadio;
    bool AnyKind; // the Basic action on every kind
};

// Families in the order the page tests them.
const FamilyRow FAMILIES[] = {
    {{0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50, 0x5010, 0x5060, 0x5061, 0x5020, 0x5070, 0x5030, 0x5080, 0x5040, 0x5050},
     RowAction::BlueCoreByFirmware,
     RowAction::Hide4To6,
     RowAction::Nothing,
     false},
    {{0x6000}, RowAction::Hide5To6, RowAction::Hide4To6, RowAction::Nothing, false},
    {{0x4D21}, RowAction::Hide2To6, RowAction::Hide4To6, RowAction::Nothing, false},
    {{0x4D75}, RowAction::Hide6, RowAction::Hide4To6, RowAction::Nothing, false},
    {{0x5011}, RowAction::Hide6, RowAction::Hide4To6, RowAction::Nothing, false},
    {{0x4040}, RowAction::Hide2To6, RowAction::Nothing, RowAction::Nothing, false},
    {{0x2020}, RowAction::Hide6Below1_1, RowAction::Hide4To6, RowAction::Nothing, false},
    {{0x6110, 0x6111, 0x6120, 0x6121}, RowAction::Hide5To6, RowAction::Hide4To6, RowAction::Nothing, false},
    {{0x4110, 0x4111, 0x4112, 0x4113}, RowAction::Hide3To6, RowAction::Hide4To6, RowAction::Nothing, false},
    {{0x4120}, RowAction::Hide6, RowAction::Hide4To6, RowAction::Nothing, false},
    {{0x6420, 0x6470, 0x6460, 0x6480, 0x6490, 0x6440, 0x6450},
     RowAction::Hide3To6,
     RowAction::Hide4To6,
     RowAction::Nothing,
     false},
    {{0x6430}, RowAction::Hide2To6, RowAction::Hide4To6, RowAction::Nothing, false},
    {{0x4D05, 0x4D35, 0x4D55, 0x4D15, 0x4D45, 0x4D65},
     RowAction::Hide4To6Below2_0Else5To6,
     RowAction::Hide4To6,
     RowAction::Nothing,
     false},
    {{0x4D85}, RowAction::Hide5To6, RowAction::Hide4To6, RowAction::Nothing, false},
    {{0x4020, 0x2310, 0x2010, 0x2011, 0x2110, 0x2210, 0x4030, 0x4010},
     RowAction::Hide4To6,
     RowAction::Nothing,
     RowAction::Nothing,
     true},
    {{0x4021, 0x2120}, RowAction::Hide2To6, RowAction::Nothing, RowAction::Nothing, true},
    {{0x5210}, RowAction::Hide3To6, RowAction::Nothing, RowAction::Nothing, true},
    {{0x4210, 0x4310, 0x4350, 0x4330, 0x4430, 0x4410, 0x4510, 0x4530, 0x4610, 0x2030, 0x5610, 0x5611, 0x5612,
      0x5620, 0x5621, 0x5520, 0x5424, 0x5428, 0x5426, 0x6112, 0x6114, 0x5534, 0x6310, 0x3070, 0x3080, 0x6320,
      0x6335, 0x6330, 0x5526, 0x5720, 0x5510, 0x5580, 0x5570, 0x5576, 0x5530, 0x5532, 0x5550, 0x6510, 0x6500,
      0x3150, 0x6461, 0x6481, 0x6491, 0x4D16, 0x4D06, 0x4D86, 0x3110, 0x3560, 0x3570, 0x3540, 0x3500, 0x3146,
      0x3140, 0x3112, 0x3114, 0x3116, 0x3118, 0x3130, 0x3142, 0x3128, 0x3124, 0x3126, 0x3144, 0x3152, 0x3127,
      0x3170, 0x3134, 0x3132, 0x3156, 0x3148, 0x3154, 0x3320, 0x3310, 0x3330, 0x5710, 0x5623, 0x5622, 0x5624,
      0x5524, 0x5536, 0x5522, 0x3030, 0x3032, 0x3050, 0x3060, 0x3040, 0x6210, 0x6400, 0x5910, 0x5920, 0x5560,
      0x5562, 0x5564, 0x4050, 0x5410, 0x5412, 0x5414, 0x5420, 0x5418, 0x5416},
     RowAction::List,
     RowAction::Hide4To6,
     RowAction::Nothing,
     false},
    {{0x6020, 0x6022, 0x6024, 0x6010, 0x6012, 0x6018, 0x6014, 0x6016, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036},
     RowAction::List,
     RowAction::Hide4To6,
     RowAction::Hide4To5,
     false},
};

// Linear search in table order, so a code listed twice takes the earlier family; nullptr when no
// family lists it.
const FamilyRow* FindFamily(int code)
{
    for (const FamilyRow& row : FAMILIES) {
        if (std::find(row.Codes.begin(), row.Codes.end(), code) != row.Codes.end())
            return &row;
    }
    return nullptr;
}

// Strictly lower major.minor: archived 3.9 is below 4.0, while 4.0 is not below 4.0.
bool Below(const DeviceProfile& archived, int major, int minor)
{
    return archived.CompareFirmwareMajorMinor(major, minor) < 0;
}

// The Basic sub-page of the BlueCore family: which pairs each firmware fills.
RowAction BlueCoreAction(int code, const DeviceProfile& archived)
{
    // Bounds are tested from the lowest up and the first that holds decides. Example: firmware 4.1
    // with boosting passes 4.0 and 4.1 and is below 4.2, so Nothing (all six pairs). At 4.5
    // without boosting it is below 5.0, so Hide5To6. At 5.0 or later, without boosting but with
    // sidetone, the result is Hide6.
    const bool boosting = Model(code).HasMicrophoneBoosting();
    const bool sidetone = Model(code).HasSidetoneFrom5_0();
    if (Below(archived, 4, 0))
        return RowAction::Hide4To6;
    if (Below(archived, 4, 1))
        return RowAction::Hide5To6;
    if (Below(archived, 4, 2))
        return boosting ? RowAction::Nothing : RowAction::Hide6;
    if (Below(archived, 5, 0))
        return boosting ? RowAction::Hide6 : RowAction::Hide5To6;
    if (boosting)
        return RowAction::Nothing;
    return sidetone ? RowAction::Hide6 : RowAction::Hide5To6;
}

// Pairs are 1-based and the range is inclusive: (4, 6) clears PairShown[3] to PairShown[5].
void HidePairs(RestorePageRows& rows, int first, int last)
{
    for (int pair = first; pair <= last; ++pair)
        rows.PairShown[pair - 1] = false;
}

// The BlueCoreByFirmware case recurses once. BlueCoreAction returns only Nothing or plain hide
// actions, so the recursion goes no deeper.
void Apply(RowAction action, int code, const DeviceProfile& archived, RestorePageRows& rows)
{
    switch (action) {
    case RowAction::Nothing: break;
    case RowAction::Hide2To6: HidePairs(rows, 2, 6); break;
    case RowAction::Hide3To6: HidePairs(rows, 3, 6); break;
    case RowAction::Hide4To6: HidePairs(rows, 4, 6); break;
    case RowAction::Hide5To6: HidePairs(rows, 5, 6); break;
    case RowAction::Hide6: HidePairs(rows, 6, 6); break;
    case RowAction::Hide4To5: HidePairs(rows, 4, 5); break;
    case RowAction::List:
        HidePairs(rows, 1, 6);
        rows.ListShown = true;
        break;
    case RowAction::BlueCoreByFirmware: Apply(BlueCoreAction(code, archived), code, archived, rows); break;
    case RowAction::Hide6Below1_1:
        // Pair 6 is hidden only before firmware 1.1; from 1.1 all six pairs stay.
        if (Below(archived, 1, 1))
            HidePairs(rows, 6, 6);
        break;
    case RowAction::Hide4To6Below2_0Else5To6: HidePairs(rows, Below(archived, 2, 0) ? 4 : 5, 6); break;
    }
}

} // namespace

RestorePageRows ComputeRestorePageRows(int targetProductCode, const DeviceProfile& archived, int kind)
{
    RestorePageRows rows;
    const FamilyRow* family = FindFamily(targetProductCode);
    // For an unknown model every pair is hidden and ListShown stays false, so the page shows no
    // archived settings rows.
    if (family == nullptr) {
        HidePairs(rows, 1, 6);
        return rows;
    }
    RowAction action = RowAction::Nothing;
    // AnyKind families apply Basic on every kind, even kind 0. Other families with kind 0 or an
    // unknown kind keep Nothing, so all six pairs are shown.
    if (family->AnyKind || kind == 1)
        action = family->Basic;
    else if (kind == 2)
        action = family->SpeedDial;
    else if (kind == 3)
        action = family->FmRadio;
    Apply(action, targetProductCode, archived, rows);
    return rows;
}
