/*
 * Maps a product code and firmware major.minor to what the general settings page shows and to the
 * classic layout that places its controls. Both answers come from first-match scans of ordered
 * tables, each entry pairing a code group with a half-open firmware band.
 * ChooseGeneralPresentation tries the classic row table before the settings-list codes.
 * SelectClassicLayout falls back to layout 29. Code groups recur across entries, so table order
 * decides which entry wins.
 */
#include "settings/pages/GeneralPageLayout.h"

#include "device/model/VersionCompare.h"

#include <cstddef>

namespace {

// A firmware band [from, below); a bound of -1 leaves that side open.
struct Band
{
    // All bounds default open, so a default Band (kAny) matches every firmware; a minor counts
    // only when the major beside it is 0 or more.
    int fromMajor = -1, fromMinor = 0, belowMajor = -1, belowMinor = 0;
};

constexpr Band kAny{};
// From(1, 1) matches 1.1 and later, and Below(1, 1) matches everything before it, so the two split
// a code group with no gap or overlap.
constexpr Band From(int major, int minor)
{
    return {major, minor, -1, 0};
}
constexpr Band Below(int major, int minor)
{
    return {-1, 0, major, minor};
}
// The upper bound is excluded: Between(4, 1, 4, 2) takes 4.1 but not 4.2, where the next band in
// the tables starts.
constexpr Band Between(int fromMajor, int fromMinor, int belowMajor, int belowMinor)
{
    return {fromMajor, fromMinor, belowMajor, belowMinor};
}

bool InBand(const Band& band, int major, int minor)
{
    // A version below the lower bound fails, and one equal to the upper bound also fails, so
    // adjacent bands never both match.
    if (band.fromMajor >= 0 && CompareVersion2(major, minor, band.fromMajor, band.fromMinor) < 0)
        return false;
    if (band.belowMajor >= 0 && CompareVersion2(major, minor, band.belowMajor, band.belowMinor) >= 0)
        return false;
    return true;
}

struct CodeSet
{
    const uint16_t* codes;
    size_t count;
};

template <size_t N> constexpr CodeSet Codes(const uint16_t (&codes)[N])
{
    return {codes, N};
}

// Codes are compared as int, so a value outside 0..0xFFFF never matches.
bool Contains(const CodeSet& set, int code)
{
    for (size_t i = 0; i < set.count; ++i)
        if (set.codes[i] == code)
            return true;
    return false;
}

// A code group on one firmware band and what it gets: a row mask or a layout.
struct Entry
{
    CodeSet codes;
    Band band;
    uint32_t value;
};

// Returns the first entry in table order whose group holds the code and whose band holds the
// firmware, or nullptr; later entries see only what earlier ones let through.
template <size_t N> const Entry* Find(const Entry (&table)[N], int code, int major, int minor)
{
    for (const Entry& e : table)
        if (Contains(e.codes, code) && InBand(e.band, major, minor))
            return &e;
    return nullptr;
}

// --- code groups ---
constexpr uint16_t kEarlyA2dp[] = {0x2010, 0x2011, 0x2110, 0x2210, 0x2310, 0x4010, 0x4020, 0x4030};
constexpr uint16_t k2020[] = {0x2020};
constexpr uint16_t kVoxOnly[] = {0x2120, 0x4021, 0x6430};
constexpr uint16_t kSidetoneOnly[] = {0x4040, 0x4D21};
constexpr uint16_t k4110[] = {0x4110, 0x4111, 0x4112, 0x4113};
constexpr uint16_t k4120[] = {0x4120};
constexpr uint16_t k6110[] = {0x6110, 0x6111, 0x6120, 0x6121};
constexpr uint16_t k4D05[] = {0x4D05, 0x4D15, 0x4D35, 0x4D45, 0x4D55, 0x4D65};
constexpr uint16_t k4D06[] = {0x4D06, 0x4D16, 0x4D85, 0x4D86, 0x6000};
constexpr uint16_t k4D75[] = {0x4D75, 0x5011};
constexpr uint16_t k4D10[] = {0x4D10, 0x4D30, 0x4D40};
constexpr uint16_t k4D20[] = {0x4D20, 0x4D50, 0x5010, 0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5080};
constexpr uint16_t k5020[] = {0x5020, 0x5070};
constexpr uint16_t k5210[] = {0x5210};
constexpr uint16_t k6420[] = {0x6420, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490};

// These codes get the settings list, but only when kClassicRows has no entry for the code and
// firmware.
constexpr uint16_t kListCodes[] = {
    0x2030, 0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124,
    0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154,
    0x3156, 0x3170, 0x3310, 0x3320, 0x3330, 0x3500, 0x3540, 0x3560, 0x3570, 0x4050, 0x4210, 0x4310, 0x4330, 0x4350,
    0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428,
    0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5560, 0x5562, 0x5564, 0x5570,
    0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920,
    0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036,
    0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6330, 0x6335, 0x6400, 0x6461, 0x6481, 0x6491, 0x6500, 0x6510};

// The list models whose classic controls are still placed and loaded (hidden).
constexpr uint16_t kLayout28[] = {
    0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126,
    0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3152, 0x3154, 0x3156, 0x3170,
    0x3310, 0x3320, 0x3330, 0x5424, 0x5426, 0x5428, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534,
    0x5536, 0x5550, 0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710,
    0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030,
    0x6032, 0x6034, 0x6036, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6330, 0x6335, 0x6400};

// This group is used only for layouts 1 and 2, below firmware 4.1, where k4D10 and k4D20And5020
// share a layout; from 4.1 the two groups part.
constexpr uint16_t k4D10Group[] = {0x4D10, 0x4D20, 0x4D30, 0x4D40, 0x4D50, 0x5010, 0x5020,
                                   0x5030, 0x5040, 0x5050, 0x5060, 0x5061, 0x5070, 0x5080};
constexpr uint16_t k4D20And5020[] = {0x4D20, 0x4D50, 0x5010, 0x5020, 0x5030, 0x5040,
                                     0x5050, 0x5060, 0x5061, 0x5070, 0x5080};
// These two codes take layout 8 on every firmware.
constexpr uint16_t kLayout8Any[] = {0x4D75, 0x5011};
constexpr uint16_t k6000[] = {0x6000};
constexpr uint16_t k4D21[] = {0x4D21};
constexpr uint16_t k4040[] = {0x4040};
constexpr uint16_t k6430[] = {0x6430};
constexpr uint16_t k6461[] = {0x6461, 0x6481, 0x6491};
constexpr uint16_t k4D06Layout[] = {0x4D06, 0x4D16, 0x4D86};
constexpr uint16_t k4D85[] = {0x4D85};
constexpr uint16_t k2120[] = {0x2120, 0x4021};
constexpr uint16_t k4210[] = {0x4210};

// Every kClassicRows entry includes kNote, so each classic choice keeps the restart note shown.
constexpr uint32_t kNote = RowRestartNote;
constexpr uint32_t kVoxEdrA2dp = RowVoxPhone | RowEdr | RowHighQualityA2dp;
// Shared row sets; a table entry ORs its extra rows onto them.
constexpr uint32_t kBothVoxEdr = RowVoxPhone | RowVoxIntercom | RowEdr;

// Rows shown per code and firmware; the first matching entry holds.
constexpr Entry kClassicRows[] = {
    {Codes(kEarlyA2dp), kAny, kVoxEdrA2dp | kNote},
    {Codes(k2020), Below(1, 1), kBothVoxEdr | RowHighQualityA2dp | RowSidetone | kNote},
    {Codes(k2020), From(1, 1), kBothVoxEdr | RowHighQualityA2dp | RowSidetone | RowHushwell | kNote},
    {Codes(kVoxOnly), kAny, RowVoxPhone | kNote},
    {Codes(kSidetoneOnly), kAny, RowSidetone | kNote},
    {Codes(k4110), kAny, RowEdr | RowHighQualityA2dp | kNote},
    {Codes(k4120), kAny, RowEdr | RowHighQualityA2dp | RowSidetone | RowHushwell | RowAutoGainControl | kNote},
    {Codes(k6110), kAny, RowEdr | RowHighQualityA2dp | RowSidetone | RowHushwell | kNote},
    {Codes(k4D05), Below(1, 2), RowVoxPhone | RowEdr | RowEdrNote | RowPlc | kNote},
    {Codes(k4D05), Between(1, 2, 2, 0), kVoxEdrA2dp | kNote},
    {Codes(k4D05), From(2, 0), kVoxEdrA2dp | RowSidetone | kNote},
    {Codes(k4D06), kAny, kVoxEdrA2dp | RowSidetone | kNote},
    {Codes(k4D75), kAny, kBothVoxEdr | RowHighQualityA2dp | RowSidetone | kNote},
    {Codes(k4D10), Below(4, 0), kBothVoxEdr | RowEdrNote | kNote},
    {Codes(k4D10), Between(4, 0, 4, 1), kBothVoxEdr | RowEdrNote | RowPlc | kNote},
    {Codes(k4D10), Between(4, 1, 4, 2),
     kBothVoxEdr | RowEdrNote | RowPlc | RowHighQualityA2dp | RowMicrophoneBoosting | kNote},
    {Codes(k4D10), Between(4, 2, 5, 0), kBothVoxEdr | RowHighQualityA2dp | RowMicrophoneBoosting | kNote},
    {Codes(k4D10), From(5, 0), kBothVoxEdr | RowHighQualityA2dp | RowMicrophoneBoosting | RowSidetone | kNote},
    {Codes(k4D20And5020), Below(4, 0), kBothVoxEdr | RowEdrNote | kNote},
    {Codes(k4D20And5020), Between(4, 0, 4, 1), kBothVoxEdr | RowEdrNote | RowPlc | kNote},
    {Codes(k4D20And5020), Between(4, 1, 4, 2), kBothVoxEdr | RowEdrNote | RowPlc | RowHighQualityA2dp | kNote},
    {Codes(k5020), From(4, 2), kBothVoxEdr | RowHighQualityA2dp | kNote},
    {Codes(k4D20), Between(4, 2, 5, 0), kBothVoxEdr | RowHighQualityA2dp | kNote},
    {Codes(k4D20), From(5, 0), kBothVoxEdr | RowHighQualityA2dp | RowSidetone | kNote},
    {Codes(k5210), kAny, RowRadioTransmitGain | RowAudioChannelTimeout | kNote},
    {Codes(k6420), kAny, RowVoxPhone | RowEdr | kNote},
};

// Classic layout per code and firmware; codes in no entry take the empty layout.
constexpr Entry kClassicLayouts[] = {
    {Codes(k4D10Group), Below(4, 0), 1},
    {Codes(k4D10Group), Between(4, 0, 4, 1), 2},
    {Codes(k4D10), Between(4, 1, 4, 2), 3},
    {Codes(k4D20And5020), Between(4, 1, 4, 2), 4},
    {Codes(k4D10), Between(4, 2, 5, 0), 5},
    {Codes(k4D20), Between(4, 2, 5, 0), 6},
    {Codes(k5020), From(4, 2), 6},
    {Codes(k4D10), From(5, 0), 7},
    {Codes(k4D20), From(5, 0), 8},
    {Codes(k2020), Below(1, 1), 8},
    {Codes(kLayout8Any), kAny, 8},
    {Codes(k6000), kAny, 9},
    {Codes(k4D21), kAny, 10},
    {Codes(k4040), kAny, 11},
    {Codes(k2020), From(1, 1), 12},
    {Codes(k6110), kAny, 13},
    {Codes(k4110), kAny, 14},
    {Codes(k4120), kAny, 15},
    {Codes(k6420), kAny, 16},
    {Codes(k6430), kAny, 17},
    {Codes(k4D05), Below(1, 2), 18},
    {Codes(k4D05), Between(1, 2, 2, 0), 19},
    {Codes(kEarlyA2dp), kAny, 19},
    {Codes(k4D05), From(2, 0), 20},
    {Codes(k4D85), kAny, 20},
    {Codes(k6461), kAny, 21},
    {Codes(k4D06Layout), kAny, 22},
    {Codes(k2120), kAny, 23},
    {Codes(k5210), kAny, 24},
    {Codes(k4210), Below(1, 1), 25},
    {Codes(k4210), Between(1, 1, 1, 2), 26},
    {Codes(k4210), From(1, 2), 27},
    {Codes(kLayout28), kAny, 28},
};

} // namespace

GeneralPageChoice ChooseGeneralPresentation(int productCode, int major, int minor)
{
    GeneralPageChoice choice;
    // Example: 0x4D10 on firmware 4.1 passes the Below(4, 0) and Between(4, 0, 4, 1) entries and
    // takes Between(4, 1, 4, 2). That entry adds PLC, High Quality A2DP and Microphone Boosting to
    // both VOX rows, EDR, the EDR note and the restart note.
    if (const Entry* e = Find(kClassicRows, productCode, major, minor)) {
        choice.presentation = GeneralPresentation::Classic;
        choice.rows = e->value;
    } else if (Contains(Codes(kListCodes), productCode)) {
        choice.presentation = GeneralPresentation::List;
    }
    return choice;
}

int SelectClassicLayout(int productCode, int major, int minor)
{
    // Example: 0x5020 on firmware 4.3 misses every earlier entry and takes k5020 From(4, 2),
    // giving layout 6. List models in kLayout28 get 28, and any other miss gets 29.
    const Entry* e = Find(kClassicLayouts, productCode, major, minor);
    return e ? static_cast<int>(e->value) : kClassicLayoutNone;
}

bool RestartNoteMoreButtonShown(int language)
{
    // Any other language id, negative ones included, hides the button.
    constexpr int kFrench = 1, kDutch = 7, kRussian = 8;
    return language == kFrench || language == kDutch || language == kRussian;
}
