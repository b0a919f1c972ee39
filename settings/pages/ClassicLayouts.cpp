/*
 * Holds the general page's classic layouts as constant tables. Each layout lists the rows it shows
 * and the slot of each, and a fractional slot places a row between two whole slots.
 * GetClassicLayout turns a layout id into its entry, and ClassicLayoutLoadedRows ORs together the
 * rows that entry uses. ClassicRowControls gives a row's control ids, and ClassicRowSlotTop turns
 * a slot into a pixel top within the page. The two combo helpers map stored values to combo-box
 * item positions.
 */
#include "settings/pages/ClassicLayouts.h"

namespace {

// Short aliases keep the placement tables readable. ClassicRow values are ORed into a uint32_t
// mask, both in loadedOnly and in ClassicLayoutLoadedRows.
constexpr ClassicRow B = RowButtons, MS = RowMoreSettings, VP = RowVoxPhone, VI = RowVoxIntercom, E = RowEdr;
constexpr ClassicRow EN = RowEdrNote, P = RowPlc, A = RowHighQualityA2dp, MB = RowMicrophoneBoosting;
constexpr ClassicRow S = RowSidetone, H = RowHushwell, AGC = RowAutoGainControl, N = RowRestartNote;
constexpr ClassicRow AB = RowAudioBoost, MSS = RowMotionSensorSensitivity, CX = RowConcurrix;
constexpr ClassicRow IBS = RowIntercomBlendoraSensitivity, NAV = RowNavigationAppSupport;

// Each pair is a slot position and a row. Slots may repeat, as in kC26 where MoreSettings shares
// slot 0 with the buttons.
constexpr ClassicPlacement kC1[] = {{0, B}, {1, VP}, {2, VI}, {3, E}, {4, EN}, {7, N}};
constexpr ClassicPlacement kC2[] = {{0, B}, {1, VP}, {2, VI}, {3, E}, {4, EN}, {5.5f, P}, {7, N}};
constexpr ClassicPlacement kC3[] = {{0, B},    {1, VP},   {2, VI},    {3, E},   {4, EN},
                                    {5.5f, P}, {6.5f, A}, {7.5f, MB}, {8.5f, N}};
constexpr ClassicPlacement kC4[] = {{0, B}, {1, VP}, {2, VI}, {3, E}, {4, EN}, {5.5f, P}, {6.5f, A}, {7.5f, N}};
constexpr ClassicPlacement kC5[] = {{0, B}, {1, VP}, {2, VI}, {3, E}, {4, A}, {5, MB}, {7, N}};
constexpr ClassicPlacement kC6[] = {{0, B}, {1, VP}, {2, VI}, {3, E}, {4, A}, {7, N}};
constexpr ClassicPlacement kC7[] = {{0, B}, {1, VP}, {2, VI}, {3, E}, {4, A}, {5, S}, {6, MB}, {7, N}};
constexpr ClassicPlacement kC8[] = {{0, B}, {1, VP}, {2, VI}, {3, E}, {4, A}, {5, S}, {7, N}};
constexpr ClassicPlacement kC9[] = {{0, B}, {1, VP}, {2, E}, {3, A}, {4, S}, {7, N}};
constexpr ClassicPlacement kC10[] = {{0, B}, {1, S}, {6, N}};
constexpr ClassicPlacement kC11[] = {{0, B}, {1, S}, {7, N}};
constexpr ClassicPlacement kC12[] = {{0, B}, {1, VP}, {2, VI}, {3, E}, {4, A}, {5, S}, {6, H}, {7, N}};
constexpr ClassicPlacement kC13[] = {{0, B}, {1, E}, {2, A}, {3, S}, {4, H}, {5, N}};
constexpr ClassicPlacement kC14[] = {{0, B}, {1, E}, {2, A}, {7, N}};
constexpr ClassicPlacement kC15[] = {{0, B}, {1, E}, {2, A}, {3, S}, {4, H}, {5, AGC}, {7, N}};
constexpr ClassicPlacement kC16[] = {{0, B}, {1, VP}, {2, E}};
constexpr ClassicPlacement kC17[] = {{0, B}, {1, VP}};
constexpr ClassicPlacement kC18[] = {{0, B}, {1, VP}, {2, E}, {3, EN}, {4.5f, P}, {7, N}};
constexpr ClassicPlacement kC19[] = {{0, B}, {1, VP}, {2, E}, {3, A}, {7, N}};
constexpr ClassicPlacement kC20[] = {{0, B}, {1, VP}, {2, E}, {3, A}, {4, S}, {7, N}};
constexpr ClassicPlacement kC21[] = {{0, B}};
constexpr ClassicPlacement kC22[] = {{0, B}, {1, VP}, {2, E}, {3, A}, {4, S}, {7, N}};
constexpr ClassicPlacement kC23[] = {{0, B}, {1, VP}, {7, N}};
constexpr ClassicPlacement kC24[] = {{0, B}, {7, N}};
constexpr ClassicPlacement kC25[] = {{0, B}, {1, VP}, {2, S}, {3, CX}, {4, IBS}};
constexpr ClassicPlacement kC26[] = {{0, B}, {0, MS}, {1, VP}, {2, S}, {3, MSS}, {4, CX}, {5, IBS}, {6, NAV}};
constexpr ClassicPlacement kC27[] = {{0, B}, {1, VP}, {2, S}, {3, MSS}, {4, CX}, {5, IBS}, {6, NAV}, {7, MS}};
constexpr ClassicPlacement kC28[] = {{0, B}, {1, AB}, {2, VP}, {3, VI}, {4, A}, {5, S}, {6, H}, {7, MS}};

// K comes from the array's length, so the placement count always matches the placements.
// loadedOnly defaults to no extra rows.
template <size_t K>
constexpr ClassicLayout Make(int id, float n, int m, const ClassicPlacement (&rows)[K], uint32_t loadedOnly = 0)
{
    return {id, n, m, rows, K, loadedOnly};
}

// GetClassicLayout reads kLayouts[id - 1], so entries must stay in id order from 1 with no gaps.
// The last entry has no placements, so it loads only nothing.
const ClassicLayout kLayouts[] = {
    Make(1, 6.5f, 5, kC1),
    Make(2, 7.5f, 5, kC2),
    Make(3, 9.5f, 2, kC3),
    Make(4, 8.5f, 2, kC4),
    Make(5, 8, 5, kC5),
    Make(6, 7, 5, kC6),
    Make(7, 8, 5, kC7),
    Make(8, 7, 5, kC8),
    Make(9, 7, 5, kC9),
    Make(10, 7, 5, kC10),
    Make(11, 7, 5, kC11, VI | VP | E | A),
    Make(12, 7, 5, kC12),
    Make(13, 7, 5, kC13),
    Make(14, 7, 5, kC14, VI | VP),
    Make(15, 7, 5, kC15, VI | VP),
    Make(16, 6, 2, kC16),
    Make(17, 6, 2, kC17),
    Make(18, 6.5f, 5, kC18, VI),
    Make(19, 6, 2, kC19, VI),
    Make(20, 6, 2, kC20, VI),
    Make(21, 6, 2, kC21),
    Make(22, 6, 2, kC22),
    Make(23, 6, 2, kC23),
    Make(24, 4, 5, kC24, RowRadioTransmitGain | RowAudioChannelTimeout),
    Make(25, 4, 5, kC25),
    Make(26, 6, 5, kC26),
    Make(27, 7, 5, kC27),
    Make(28, 7, 5, kC28),
    {29, 8, 0, nullptr, 0, 0},
};

// Holds up to five control ids per row. count says how many are used, and the rest are zero.
struct RowControls
{
    ClassicRow row;
    int ids[5];
    size_t count;
};

const RowControls kRowControls[] = {
    {RowButtons, {1035, 1036}, 2},
    {RowMoreSettings, {1100}, 1},
    {RowVoxPhone, {1037, 1038, 1039}, 3},
    {RowVoxIntercom, {1040, 1041, 1042}, 3},
    {RowEdr, {1043, 1044, 1045, 1046}, 4},
    {RowEdrNote, {1047}, 1},
    {RowPlc, {1048, 1049, 1050, 1051}, 4},
    {RowHighQualityA2dp, {1052, 1053, 1054, 1055}, 4},
    {RowMicrophoneBoosting, {1056, 1057, 1058, 1059}, 4},
    {RowSidetone, {1076, 1077, 1078, 1079}, 4},
    {RowHushwell, {1082, 1093, 1094, 1095}, 4},
    {RowAutoGainControl, {1096, 1097, 1098, 1099}, 4},
    {RowAudioBoost, {1071, 1072, 1073, 1074}, 4},
    {RowMotionSensorSensitivity, {1080, 1081, 1182}, 3},
    {RowConcurrix, {1083, 1084, 1085, 1086}, 4},
    {RowIntercomBlendoraSensitivity, {1087, 1088, 1183}, 3},
    {RowNavigationAppSupport, {1089, 1090, 1091, 1092}, 4},
    {RowRestartNote, {1069, 1075}, 2},
    {RowRadioTransmitGain, {1060, 1061, 1062, 1063, 1064}, 5},
    {RowAudioChannelTimeout, {1065, 1066, 1067, 1068, 1070}, 5},
};

} // namespace

const ClassicLayout& GetClassicLayout(int id)
{
    // An id below 1 or above kClassicLayoutNone falls back to the kClassicLayoutNone entry rather
    // than indexing outside kLayouts.
    if (id < 1 || id > kClassicLayoutNone)
        id = kClassicLayoutNone;
    return kLayouts[id - 1];
}

uint32_t ClassicLayoutLoadedRows(const ClassicLayout& layout)
{
    // Rows named only in loadedOnly count as loaded even though they have no slot. For layout 24
    // this adds RowRadioTransmitGain and RowAudioChannelTimeout to its buttons and restart note.
    uint32_t rows = layout.loadedOnly;
    for (size_t i = 0; i < layout.placementCount; ++i)
        rows |= layout.placements[i].row;
    return rows;
}

// count must point to writable storage, because it is set on both paths: 0 with nullptr for a row
// without an entry. The returned pointer is into the static table.
const int* ClassicRowControls(ClassicRow row, size_t* count)
{
    for (const RowControls& r : kRowControls)
        if (r.row == row) {
            *count = r.count;
            return r.ids;
        }
    *count = 0;
    return nullptr;
}

int ClassicRowSlotTop(int pageTop, int pageBottom, float n, int m, float k, int h)
{
    // Example: pageTop 0, pageBottom 410, m 5, h 20 and n 6.5, raised to 8. rowHeight is 400 / 8 =
    // 50 and slack is 30, so slot 2 starts at 5 + 100 + 15 = 120. Fewer than eight slots still get
    // eighth-height rows, and a control taller than its row gets no centring offset.
    if (n < 8.0f)
        n = 8.0f;
    const float rowHeight = static_cast<float>(pageBottom - pageTop - 2 * m) / n;
    float slack = rowHeight - static_cast<float>(h);
    if (slack < 0.0f)
        slack = 0.0f;
    return static_cast<int>(static_cast<float>(pageTop + m) + rowHeight * k + slack / 2.0f);
}

int MotionSensorComboIndex(int value)
{
    // Stored values 1..3 map to items 0..2, and anything else gives -1.
    return value >= 1 && value <= 3 ? value - 1 : -1;
}

int BlendoraSensitivityComboIndex(int value)
{
    // The order is reversed: 10 is item 0 and 1 is item 9. Values outside 1..10 give -1.
    return value >= 1 && value <= 10 ? 10 - value : -1;
}
