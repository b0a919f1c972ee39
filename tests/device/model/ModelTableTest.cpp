// The model table's columns against the product-code lists they replaced
// (each list checked against the product documentation when it was written):
// every code from 0 to 0xFFFF must get the answer the old list gave.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "device/model/ModelCatalogue.h"
#include "device/model/ModelTable.h"

namespace {

// Two HID command interfaces (the 0x4210 group).
const int kTwoInterface[] = {
    0x2030, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610,
};

// The header shows the first module's version.
const int kModule1Version[] = {
    0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130,
    0x3132, 0x3134, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154,
    0x3156, 0x3170, 0x3320, 0x3500, 0x3540, 0x3550, 0x3560, 0x3570, 0x6500, 0x6510,
};

// No settings steps.
const int kNoSettings[] = {
    0x3010, 0x3020, 0x3550, 0x5310, 0x5320, 0x5330, 0x5345,
};

// The first settings step is SPEED DIAL.
const int kSpeedDialFirst[] = {
    0x4111, 0x4112, 0x6460, 0x6461, 0x6480, 0x6481, 0x6490, 0x6491,
};

// A failed backup's OK only releases the update worker.
const int kAckOnly[] = {
    0x2030, 0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124,
    0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154,
    0x3156, 0x3170, 0x3310, 0x3320, 0x3330, 0x3500, 0x3540, 0x3550, 0x3560, 0x3570, 0x4050, 0x4210, 0x4310, 0x4330,
    0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610, 0x4D06, 0x4D16, 0x4D86, 0x5320, 0x5330, 0x5345, 0x5410, 0x5412,
    0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428, 0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532,
    0x5534, 0x5536, 0x5550, 0x5560, 0x5562, 0x5564, 0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621,
    0x5622, 0x5623, 0x5624, 0x5710, 0x5720, 0x5910, 0x5920, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022,
    0x6024, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6330, 0x6335,
    0x6400, 0x6461, 0x6481, 0x6491, 0x6500, 0x6510,
};

// The models that take the server's fourth version number as their build and
// end their update on a held key (the watcher's hold-at-end and hold-one-or-two-keys models).
const int kFourthNumberIsBuild[] = {
    0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132,
    0x3134, 0x3140, 0x3142, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154, 0x3156, 0x3170,
    0x3320, 0x6461, 0x6481, 0x6491, 0x6500, 0x6510, 0x4D06, 0x4D16, 0x4D86,
};
// Each flag column that uses these three codes must be true on exactly them. Both
// HasAlternateVersionKey and HasMicrophoneBoosting are checked against this one list.
const int kKvt42[] = {0x4D10, 0x4D30, 0x4D40};

// The classic BlueCore headsets that show Sidetone from firmware 5.0 (of the
// family, only 0x5020 and 0x5070 never do).
const int kSidetoneFrom5_0[] = {
    0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50, 0x5010, 0x5060, 0x5061, 0x5030, 0x5080, 0x5040, 0x5050,
};

// The DFU update opens no box asking to hold a key.
const int kNoDfuHoldBox[] = {
    0x5310, 0x3010, 0x4120, 0x6000, 0x6420, 0x6470, 0x6460, 0x6480,
    0x6490, 0x6440, 0x6450, 0x6430, 0x6020, 0x6022, 0x6024, 0x3020,
};

// An unconnectable device in firmware-management mode keeps its own code
// rather than taking the target's.
const int kOwnCodeInManagementMode[] = {
    0x4D35, 0x4D55, 0x4D45, 0x4D65, 0x5050, 0x4D30, 0x4D40, 0x5060, 0x5061, 0x5070, 0x5080,
};

// Single hold key: Center Button.
const int kCenterKey[] = {
    0x2020, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D20, 0x4D21, 0x4D50, 0x6000, 0x6110, 0x6111, 0x6120, 0x6121,
};

// Single hold key: [-] Button.
const int kMinusKey[] = {
    0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x3030, 0x3032, 0x3040, 0x3050, 0x4010, 0x4020,
    0x4021, 0x4030, 0x5520, 0x5522, 0x5524, 0x5526, 0x5536, 0x5560, 0x5562, 0x5610, 0x5611, 0x5612,
    0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5720, 0x5910, 0x5920, 0x6112, 0x6114, 0x6210,
};

// Hold pair [+] and [-].
const int kPlusMinusPair[] = {
    0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x3030, 0x3032, 0x3040, 0x3050, 0x4010, 0x4020, 0x4021,
    0x4030, 0x5522, 0x5524, 0x5536, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x6210,
};

// Hold pair Center and [+].
const int kCenterPlusPair[] = {
    0x2020, 0x4110, 0x4111, 0x4112, 0x4113, 0x4120, 0x4D20, 0x4D21, 0x4D50, 0x5520, 0x5526,
    0x5720, 0x5910, 0x5920, 0x6000, 0x6110, 0x6111, 0x6112, 0x6114, 0x6120, 0x6121,
};

// One entry of the replaced picture list, pairing a product code with the picture number it
// expects. A code with no entry in kPictures is expected to get PICTURE_UNKNOWN_MODEL.
struct PictureOfCode
{
    int Code;
    int Picture;
};

// The picture test searches this list linearly for every code and keeps the last match. If a code
// were listed twice, its later picture would be the expected one.
const PictureOfCode kPictures[] = {
    {0x2010, 222}, {0x2011, 312}, {0x2020, 223}, {0x2030, 386}, {0x2110, 222}, {0x2120, 394}, {0x2210, 345},
    {0x2310, 364}, {0x3010, 224}, {0x3020, 286}, {0x3030, 354}, {0x3032, 354}, {0x3040, 354}, {0x3050, 379},
    {0x3060, 382}, {0x3070, 419}, {0x3080, 442}, {0x3110, 366}, {0x3112, 366}, {0x3114, 360}, {0x3116, 360},
    {0x3118, 391}, {0x3124, 379}, {0x3126, 379}, {0x3127, 366}, {0x3128, 379}, {0x3130, 391}, {0x3132, 401},
    {0x3134, 402}, {0x3140, 408}, {0x3142, 441}, {0x3144, 419}, {0x3146, 429}, {0x3148, 443}, {0x3150, 442},
    {0x3152, 442}, {0x3154, 443}, {0x3156, 401}, {0x3170, 402}, {0x3310, 435}, {0x3320, 434}, {0x3330, 436},
    {0x3500, 387}, {0x3540, 387}, {0x3550, 387}, {0x3560, 417}, {0x3570, 418}, {0x4010, 215}, {0x4020, 211},
    {0x4021, 288}, {0x4030, 219}, {0x4040, 289}, {0x4050, 421}, {0x4110, 216}, {0x4111, 216}, {0x4112, 416},
    {0x4113, 416}, {0x4120, 230}, {0x4310, 360}, {0x4330, 361}, {0x4350, 360}, {0x4410, 360}, {0x4430, 361},
    {0x4510, 367}, {0x4530, 367}, {0x4610, 397}, {0x4D05, 177}, {0x4D06, 177}, {0x4D10, 178}, {0x4D15, 195},
    {0x4D16, 195}, {0x4D20, 200}, {0x4D21, 388}, {0x4D30, 178}, {0x4D35, 177}, {0x4D40, 178}, {0x4D45, 195},
    {0x4D50, 200}, {0x4D55, 177}, {0x4D65, 195}, {0x4D75, 356}, {0x4D85, 297}, {0x4D86, 297}, {0x5010, 179},
    {0x5011, 179}, {0x5020, 180}, {0x5030, 192}, {0x5040, 199}, {0x5050, 199}, {0x5060, 179}, {0x5061, 179},
    {0x5070, 180}, {0x5080, 192}, {0x5210, 181}, {0x5310, 193}, {0x5320, 319}, {0x5330, 320}, {0x5345, 355},
    {0x5410, 368}, {0x5412, 369}, {0x5414, 370}, {0x5416, 371}, {0x5418, 370}, {0x5420, 390}, {0x5424, 430},
    {0x5426, 431}, {0x5428, 403}, {0x5510, 295}, {0x5520, 296}, {0x5522, 346}, {0x5524, 346}, {0x5526, 360},
    {0x5530, 304}, {0x5532, 304}, {0x5534, 407}, {0x5536, 346}, {0x5550, 378}, {0x5560, 399}, {0x5562, 399},
    {0x5564, 399}, {0x5570, 383}, {0x5576, 409}, {0x5580, 380}, {0x5610, 294}, {0x5611, 294}, {0x5612, 294},
    {0x5620, 294}, {0x5621, 294}, {0x5622, 353}, {0x5623, 350}, {0x5624, 353}, {0x5710, 313}, {0x5720, 313},
    {0x5910, 314}, {0x5920, 314}, {0x6000, 398}, {0x6010, 331}, {0x6012, 333}, {0x6014, 329}, {0x6016, 332},
    {0x6018, 357}, {0x6020, 375}, {0x6022, 376}, {0x6024, 377}, {0x6026, 381}, {0x6028, 424}, {0x6030, 423},
    {0x6032, 381}, {0x6034, 422}, {0x6036, 381}, {0x6110, 318}, {0x6111, 318}, {0x6112, 400}, {0x6114, 426},
    {0x6120, 322}, {0x6121, 365}, {0x6210, 342}, {0x6310, 428}, {0x6320, 420}, {0x6330, 425}, {0x6335, 420},
    {0x6400, 385}, {0x6420, 384}, {0x6430, 384}, {0x6440, 403}, {0x6450, 404}, {0x6460, 406}, {0x6461, 406},
    {0x6470, 405}, {0x6480, 444}, {0x6481, 444}, {0x6490, 445}, {0x6491, 445}, {0x6500, 438}, {0x6510, 437},
};

// Model(Successor).SuccessorOf must equal Target. One target may have several successors, e.g.
// 0x4D05 has both 0x4D35 and 0x4D55, but no successor code appears twice.
struct SuccessorPair
{
    int Target;
    int Successor;
};

const SuccessorPair kSuccessors[] = {
    {0x4D05, 0x4D35}, {0x4D05, 0x4D55}, {0x4D15, 0x4D45}, {0x4D15, 0x4D65}, {0x5040, 0x5050}, {0x4D10, 0x4D30},
    {0x4D10, 0x4D40}, {0x4D20, 0x4D50}, {0x5010, 0x5060}, {0x5010, 0x5061}, {0x5020, 0x5070}, {0x5030, 0x5080},
};
// Linear membership test over a fixed-size code array. N is deduced from the array reference, so
// callers pass the array itself rather than a pointer, and the whole array is searched.
template <std::size_t N> bool In(const int (&codes)[N], int code)
{
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

// Every sweep runs from 0 through 0xFFFF inclusive. A column that is set on a code no list names
// fails as surely as one that misses a listed code.
constexpr int LAST_CODE = 0xFFFF;

// One flag check, pairing a column with a predicate that gives that column's expected answer for
// any code. Name appears only in failure messages.
struct FlagCase
{
    const char* Name;
    // Pointer to a const member function of ModelRow, called through a looked-up row with .*
    bool (ModelRow::*Column)() const;
    bool (*Expected)(int code);
};

// Some columns reuse one list: UsesUpdateWorker is expected from kAckOnly, and two columns share
// kKvt42. ThreePartModules also expects 0x5346, a code that has no picture entry and is shown
// below to be outside the catalogue.
const FlagCase kFlagCases[] = {
    {"TwoInterface", &ModelRow::TwoInterface, [](int c) { return In(kTwoInterface, c); }},
    {"ShowsModule1Version", &ModelRow::ShowsModule1Version, [](int c) { return In(kModule1Version, c); }},
    {"ThreePartModules", &ModelRow::ThreePartModules, [](int c) { return c == 0x5345 || c == 0x5346; }},
    {"CameraOrderVersion", &ModelRow::CameraOrderVersion, [](int c) { return c == 0x3020; }},
    {"HeaderShowsModelName", &ModelRow::HeaderShowsModelName, [](int c) { return c == 0x4112; }},
    {"PictureByVariant", &ModelRow::PictureByVariant, [](int c) { return c == 0x4210; }},
    {"NoSettings", &ModelRow::NoSettings, [](int c) { return In(kNoSettings, c); }},
    {"SpeedDialFirst", &ModelRow::SpeedDialFirst, [](int c) { return In(kSpeedDialFirst, c); }},
    {"UsesUpdateWorker", &ModelRow::UsesUpdateWorker, [](int c) { return In(kAckOnly, c); }},
    {"HasAlternateVersionKey", &ModelRow::HasAlternateVersionKey, [](int c) { return In(kKvt42, c); }},
    {"HasMicrophoneBoosting", &ModelRow::HasMicrophoneBoosting, [](int c) { return In(kKvt42, c); }},
    {"SwitchesToUpdateInline", &ModelRow::SwitchesToUpdateInline,
     [](int c) { return c == 0x6020 || c == 0x6022 || c == 0x6024; }},
    {"FourthNumberIsBuild", &ModelRow::FourthNumberIsBuild, [](int c) { return In(kFourthNumberIsBuild, c); }},
    {"HasClassicSettingsRows", &ModelRow::HasClassicSettingsRows,
     [](int c) { return c == 0x4D06 || c == 0x4D16 || c == 0x4D86; }},
    {"RefreshesOnHelpWithoutBox", &ModelRow::RefreshesOnHelpWithoutBox,
     [](int c) { return c == 0x5510 || c == 0x5570 || c == 0x5576 || c == 0x5580; }},
    // The voice-prompt language goes into a block 4 of five words, and the update
    // announces both main images first, for these two models only.
    {"HasFiveWordBasicBlock", &ModelRow::HasFiveWordBasicBlock, [](int c) { return c == 0x3148 || c == 0x3154; }},
    // Recognition rewrites the radio table of an earlier batch's unit of these two only.
    {"NeedsEarlierBatchRadioTable", &ModelRow::NeedsEarlierBatchRadioTable,
     [](int c) { return c == 0x4D35 || c == 0x4D55; }},
    {"HasSidetoneFrom5_0", &ModelRow::HasSidetoneFrom5_0, [](int c) { return In(kSidetoneFrom5_0, c); }},
    // The two camera models' uncounted watcher ticks.
    {"SkipsWatchTicks", &ModelRow::SkipsWatchTicks, [](int c) { return c == 0x3010 || c == 0x3020; }},
    {"UpdatesWithoutHoldBox", &ModelRow::UpdatesWithoutHoldBox, [](int c) { return In(kNoDfuHoldBox, c); }},
    {"KeepsOwnCodeInManagementMode", &ModelRow::KeepsOwnCodeInManagementMode,
     [](int c) { return In(kOwnCodeInManagementMode, c); }},
};

// ASSERT_EQ returns from the whole test on the first mismatch, so one bad row stops the later flag
// cases from being checked. The count in set makes a column that is false on every code fail even
// if its predicate also matched nothing.
TEST(ModelTable, FlagColumnsMatchTheListsTheyReplaced)
{
    for (const FlagCase& c : kFlagCases) {
        int set = 0;
        for (int code = 0; code <= LAST_CODE; ++code) {
            // The sweep looks up every code in range, including ones no list names, such as 0, so
            // it relies on Model giving a row for any code.
            const bool actual = (Model(code).*c.Column)();
            ASSERT_EQ(actual, c.Expected(code)) << c.Name << " of code 0x" << std::hex << code;
            set += actual ? 1 : 0;
        }
        // A column with no true code would pass the sweep against an empty or mistyped predicate,
        // so at least one set code is demanded.
        EXPECT_GT(set, 0) << c.Name;
    }
    // The lengths of two lists are pinned, 118 and 16. An entry dropped from both a list and the
    // table would still pass the sweep, but not this count.
    EXPECT_EQ(std::size(kAckOnly), 118u);
    EXPECT_EQ(std::size(kNoDfuHoldBox), 16u);
}

TEST(ModelTable, PicturesMatchTheListTheyReplaced)
{
    for (int code = 0; code <= LAST_CODE; ++code) {
        if (code == 0x4210)
            continue; // the picture comes from the variant byte
        // Codes outside kPictures expect the unknown picture; for example, 0x5346 expects
        // PICTURE_UNKNOWN_MODEL. The 0x4210 skip above is the only code excused from comparison.
        int expected = PICTURE_UNKNOWN_MODEL;
        for (const PictureOfCode& p : kPictures) {
            if (p.Code == code)
                expected = p.Picture;
        }
        // The sweep stops at the first code whose picture differs, and the message names that code
        // in hex.
        ASSERT_EQ(Model(code).Picture, expected) << "code 0x" << std::hex << code;
    }
}

// The expected single hold key for a code. kCenterKey and kMinusKey share no code, so the order of
// the checks does not change any answer. Every code not named, 0 included, expects Phone.
HoldKey ExpectedHoldKey(int code)
{
    if (In(kCenterKey, code))
        return HoldKey::Center;
    if (In(kMinusKey, code))
        return HoldKey::Minus;
    if (code == 0x4040)
        return HoldKey::L;
    if (code == 0x5210)
        return HoldKey::Pairing;
    return HoldKey::Phone;
}

// The expected hold pair is not derived from the single key. For example, 0x5520 holds [-] alone
// but expects Center and [+] as a pair. kPlusMinusPair and kCenterPlusPair share no code, and
// unnamed codes expect JogDialPhone.
HoldKeyPair ExpectedHoldKeyPair(int code)
{
    if (In(kPlusMinusPair, code))
        return HoldKeyPair::PlusMinus;
    if (In(kCenterPlusPair, code))
        return HoldKeyPair::CenterPlus;
    if (code == 0x4040)
        return HoldKeyPair::LR;
    if (code == 0x5210)
        return HoldKeyPair::PttPairing;
    return HoldKeyPair::JogDialPhone;
}

TEST(ModelTable, HoldKeysMatchTheListsTheyReplaced)
{
    for (int code = 0; code <= LAST_CODE; ++code) {
        // Both hold columns are checked per code, and the first mismatch in either ends the test.
        ASSERT_EQ(Model(code).HoldButton, ExpectedHoldKey(code)) << "code 0x" << std::hex << code;
        ASSERT_EQ(Model(code).HoldButtons, ExpectedHoldKeyPair(code)) << "code 0x" << std::hex << code;
    }
}

TEST(ModelTable, SuccessorsMatchThePairsTheyReplaced)
{
    for (int code = 0; code <= LAST_CODE; ++code) {
        // 0 is expected for a code that is nobody's successor. Since each successor appears once
        // in kSuccessors, at most one pair matches, e.g. 0x4D40 expects 0x4D10 and 0x4D10 itself
        // expects 0.
        int expected = 0;
        for (const SuccessorPair& pair : kSuccessors) {
            if (pair.Successor == code)
                expected = pair.Target;
        }
        ASSERT_EQ(Model(code).SuccessorOf, expected) << "code 0x" << std::hex << code;
    }
}

TEST(ModelTable, SettingsOpenFromFirmwareForThreeModels)
{
    // The lowest firmware major.minor from which a gated model's settings open.
    struct Gate
    {
        int Code;
        int Major;
        int Minor;
    };
    const Gate gates[] = {{0x3560, 1, 1}, {0x3570, 1, 1}, {0x3500, 2, 2}};
    for (int code = 0; code <= LAST_CODE; ++code) {
        const Condition& open = Model(code).SettingsOpen;
        const Gate* gate = nullptr;
        for (const Gate& g : gates) {
            if (g.Code == code)
                gate = &g;
        }
        if (gate == nullptr) {
            // Every ungated code must carry an unconditional condition, so a stray gate on another
            // row fails here.
            ASSERT_EQ(open.What, Condition::Any) << "code 0x" << std::hex << code;
            continue;
        }
        // Each gate is probed at four points around its threshold. For 0x3500 (gate 2.2), the
        // settings must be closed at 2.1 and at 1.9, and open at 2.2 and at 3.0.
        const int belowMinor = gate->Minor - 1;
        EXPECT_FALSE(open.Holds(FirmwareContext(gate->Major, belowMinor))) << "code 0x" << std::hex << code;
        // Minor 9 on the previous major must still be closed. This shows the major is compared
        // first, not the minor alone.
        EXPECT_FALSE(open.Holds(FirmwareContext(gate->Major - 1, 9))) << "code 0x" << std::hex << code;
        EXPECT_TRUE(open.Holds(FirmwareContext(gate->Major, gate->Minor))) << "code 0x" << std::hex << code;
        EXPECT_TRUE(open.Holds(FirmwareContext(gate->Major + 1, 0))) << "code 0x" << std::hex << code;
    }
}

// Every row from AllModels is checked: its code must be unique, and looking that code up must
// return the very same row object. 176 rows must be in the catalogue.
TEST(ModelTable, OneRowPerCodeAndTheCatalogueCount)
{
    const ModelRows all = AllModels();
    std::set<int> codes;
    int catalogued = 0;
    for (int i = 0; i < all.Count; ++i) {
        EXPECT_TRUE(codes.insert(all.Rows[i].Code).second) << "code 0x" << std::hex << all.Rows[i].Code;
        // The addresses are compared, not the contents, so a lookup that returned an equal-looking
        // but different row would fail.
        EXPECT_EQ(&Model(all.Rows[i].Code), &all.Rows[i]) << "code 0x" << std::hex << all.Rows[i].Code;
        catalogued += all.Rows[i].InCatalogue() ? 1 : 0;
    }
    // The catalogue count is fixed, so adding or dropping a catalogued row makes this test fail.
    EXPECT_EQ(catalogued, 176);
    // 0x5346 (the second product id of the three-part module device) is known
    // to the header but not to the catalogue.
    EXPECT_FALSE(Model(0x5346).InCatalogue());
    // With 0 as the second argument, the name lookup for 0x5346 gives an empty string, in line
    // with its absence from the catalogue.
    EXPECT_TRUE(GetModelName(0x5346, 0).IsEmpty());
    // Code 0 has no catalogue entry and gets the unknown picture, like any code outside kPictures.
    EXPECT_FALSE(Model(0).InCatalogue());
    EXPECT_EQ(Model(0).Picture, PICTURE_UNKNOWN_MODEL);
}

} // namespace
