// The model table, one row per product code in code order. Columns:
// code, display name, internal id, picture, flags, hold key, hold key pair,
// successor of, settings open, sub-pages, settings layout, defaults family.
#include "device/model/ModelTable.h"

#include <algorithm>

namespace {

using condition::Any;
using condition::From;
using condition::ProbeModeIs;

// B, S and F are short aliases for the three sub-page kinds, so that the sub-page rules below fit
// on one line. A list's kinds are given in the order the main dialog shows its sub-pages, so {B,
// S, F} puts general settings first, speed dial second and FM radio third.
constexpr int B = SUB_PAGE_BASIC;
// Alias of SUB_PAGE_SPEED_DIAL (2), used in every list that includes the speed-dial page.
constexpr int S = SUB_PAGE_SPEED_DIAL;
// Alias of SUB_PAGE_FM_RADIO (3). Only lists for FM-capable layouts or modes include it.
constexpr int F = SUB_PAGE_FM_RADIO;
// The empty sub-page list: a count of 0 and three zero kinds. It fills the unused second list of
// each unconditional rule and makes up kNoSubPages. A reader that honours the count never looks at
// the zero kinds.
constexpr SubPageList kNone{0, {0, 0, 0}};

// A rule with no sub-pages under any firmware or HID mode. It has the same values as RowBuilder's
// default SubPages, so a row written with either form behaves the same. For such a code
// GetSettingSubPages reports count 0.
constexpr SubPageRule kNoSubPages{Any(), kNone, kNone};
// The unconditional rules (142 to 146) pair Any() with kNone as the second list. Their first list
// is the whole answer, whatever the firmware version or HID device mode. Kinds not named in a
// braced list, such as the second and third entries here, are zero-initialised by aggregate
// initialisation.
constexpr SubPageRule kSubPagesB{Any(), {1, {B}}, kNone};
// Speed dial alone, with no general-settings page. In this table only rows flagged
// SPEED_DIAL_FIRST use it.
constexpr SubPageRule kSubPagesS{Any(), {1, {S}}, kNone};
// General settings and speed dial, with no FM page, for any firmware.
constexpr SubPageRule kSubPagesBS{Any(), {2, {B, S}}, kNone};
// General settings and FM radio, skipping speed dial. This is the only unconditional pair that
// leaves out S.
constexpr SubPageRule kSubPagesBF{Any(), {2, {B, F}}, kNone};
// All three pages for any firmware and mode, with the count 3 equal to MAX_SUB_PAGES. This is the
// most common rule for FM-capable rows.
constexpr SubPageRule kSubPagesBSF{Any(), {3, {B, S, F}}, kNone};
// Speed dial from firmware 4.3 on (above 4.2) or 1.3 on (above 1.2).
constexpr SubPageRule kSubPagesBSFrom4_3{From(4, 3), {2, {B, S}}, {1, {B}}};
// Same From(4, 3) cut-off as the rule above, but FM is in both lists. Firmware 4.3 or later gives
// B, S, F; anything earlier gives B, F. So only the speed-dial page depends on the version.
constexpr SubPageRule kSubPagesBSFFrom4_3{From(4, 3), {3, {B, S, F}}, {2, {B, F}}};
// The 1.x-firmware counterpart of kSubPagesBSFrom4_3. Firmware 1.3 or later gives B, S, and 1.2 or
// earlier gives B alone. KVT8 rows such as 0x4D05 use it.
constexpr SubPageRule kSubPagesBSFrom1_3{From(1, 3), {2, {B, S}}, {1, {B}}};
// From(1, 3) with FM kept in both lists: B, S, F from firmware 1.3 on, otherwise B, F. The KVT8-FM
// rows 0x4D15, 0x4D45 and 0x4D65 use it.
constexpr SubPageRule kSubPagesBSFFrom1_3{From(1, 3), {3, {B, S, F}}, {2, {B, F}}};
// The FM page exists only in HID device mode 3.
constexpr SubPageRule kSubPagesBSMode4{ProbeModeIs(4), {2, {B, S}}, {3, {B, S, F}}};
// Mode 4 gives general settings alone. Any other mode gives general settings and FM, with no speed
// dial in either case.
constexpr SubPageRule kSubPagesBMode4{ProbeModeIs(4), {1, {B}}, {2, {B, F}}};

// One aggregate-initialised row per product code. The values are positional, so each must follow
// ModelRow's member order. Two columns of the same type, such as picture and successor-of (both
// int), can be swapped without a compile error. Codes must rise strictly from row to row, which
// the static_assert below enforces. Display names may repeat, as KVT8 does on 0x4D05, 0x4D06,
// 0x4D35 and 0x4D55, but codes may not. A null internal id makes GetModelName fall back to the
// display name even when the id form is asked for. A non-zero successor-of column names an earlier
// code in this table, as 0x4D30 names 0x4D10.
constexpr ModelRow kModels[] = {
    {0x2010, L"DQ.TALQ", L"DQ-TALQ", 222, 0, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesB, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x2011, L"DQ.TALQ7", nullptr, 312, 0, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesB, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x2020, L"Z-TALQ", nullptr, 223, 0, HoldKey::Center, HoldKeyPair::CenterPlus, 0, Any(), kSubPagesBS, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x2030, L"Z-TALQ7", nullptr, 386, TWO_INTERFACE | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x2110, L"Orvin Dakta N", L"ODQ", 222, 0, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesB, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x2120, L"Mivolo QKT", L"MivoloQKT", 394, 0, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesB, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x2210, L"Kormandel", nullptr, 345, 0, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesB, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x2310, L"E868N", nullptr, 364, 0, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesB, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x3010, L"Bluetooth Halden Pod", L"YF42", 224, NO_SETTINGS, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesB, SettingsLayout::None, DefaultsFamily::None},
    {0x3020, L"ORBIS", nullptr, 286, CAMERA_ORDER_VERSION | NO_SETTINGS, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesB, SettingsLayout::None, DefaultsFamily::None},
    {0x3030, L"ZQ2", nullptr, 354, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureFm, DefaultsFamily::Feature},
    {0x3032, L"ZQ2N", nullptr, 354, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesBSMode4, SettingsLayout::FeatureFm, DefaultsFamily::Feature},
    {0x3040, L"ZQ2 Nova", L"ZQ2_Nova", 354, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureFm, DefaultsFamily::Feature},
    {0x3050, L"WJ2", nullptr, 379, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesBSMode4, SettingsLayout::FeatureFm, DefaultsFamily::Feature},
    {0x3060, L"WJ2 Nova", L"WJ2_Nova", 382, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureFm, DefaultsFamily::Feature},
    {0x3070, L"VK2", nullptr, 419, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBMode4, SettingsLayout::FeatureBasicFm, DefaultsFamily::Feature},
    {0x3080, L"WJ7", nullptr, 442, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesB, SettingsLayout::FeatureBasicFm, DefaultsFamily::Feature},
    {0x3110, L"74Y", nullptr, 366, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3112, L"Quillosound 74Y", L"V-P_74Y", 366, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3114, L"Quillosound Z57", L"V-P_Halvern_Q", 360, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3116, L"Halvern ARC", L"Halvern_ARC", 360, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3118, L"Brevoc Q", L"Brevoc_Q", 391, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3124, L"WJ2 ARC", L"WJ2_ARC", 379, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBMode4, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3126, L"WJ2 ARC QM", L"WJ2_ARC_QM", 379, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBMode4, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3127, L"74W", nullptr, 366, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3128, L"WJ2 Pimbo", L"WJ2_Pimbo", 379, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBMode4, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3130, L"Lodwen", nullptr, 391, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3132, L"68N", nullptr, 401, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3134, L"68W", nullptr, 402, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3140, L"RZT-QN4W", nullptr, 408, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3142, L"Vanteq", nullptr, 441, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3144, L"VK2 ARC", L"VK2_ARC", 419, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBMode4, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3146, L"97e", nullptr, 429, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3148, L"Tanrek", nullptr, 443, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3150, L"WJ7Z", nullptr, 442, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3152, L"WJ7 ARC", L"WJ7_ARC", 442, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesB, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3154, L"Quorlen", nullptr, 443, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3156, L"Quillosound 68N", L"VP68N", 401, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3170, L"NF7", nullptr, 402, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3310, L"V-TALQ 9", L"VTALQ9", 435, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3320, L"V-TALQ 21", L"VTALQ21", 434, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3330, L"V-TALQ 7", L"VTALQ7", 436, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x3500, L"Trellan One", L"TrellanOne", 387, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, From(2, 2), kNoSubPages, SettingsLayout::Basic, DefaultsFamily::BasicWord},
    {0x3540, L"Quarnel Slate", L"QuarnelSlate", 387, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kNoSubPages, SettingsLayout::Basic, DefaultsFamily::BasicWord},
    {0x3550, L"Trellan One Omnivo", L"TrellanOneOmnivo", 387, MODULE1_VERSION | NO_SETTINGS | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kNoSubPages, SettingsLayout::None, DefaultsFamily::None},
    {0x3560, L"Quarnel Amber", L"QuarnelAmber", 417, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, From(1, 1), kNoSubPages, SettingsLayout::Basic, DefaultsFamily::BasicWord},
    {0x3570, L"Quarnel Teal", L"QuarnelTeal", 418, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, From(1, 1), kNoSubPages, SettingsLayout::Basic, DefaultsFamily::BasicWord},
    {0x4010, L"Quindo", nullptr, 215, 0, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesB, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x4020, L"KVT6", nullptr, 211, 0, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesB, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x4021, L"6NQ", nullptr, 288, 0, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesB, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x4030, L"KVT2", nullptr, 219, 0, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesB, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x4040, L"Glimmit", nullptr, 289, 0, HoldKey::L, HoldKeyPair::LR, 0, Any(), kSubPagesB, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x4050, L"Glimmit7", nullptr, 421, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kNoSubPages, SettingsLayout::FeatureBasic, DefaultsFamily::Feature},
    {0x4110, L"STRIVEL", nullptr, 216, 0, HoldKey::Center, HoldKeyPair::CenterPlus, 0, Any(), kSubPagesBS, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x4111, L"Quillo Sound STRIVEL", L"V-P_STRIVEL", 216, SPEED_DIAL_FIRST, HoldKey::Center, HoldKeyPair::CenterPlus, 0, Any(), kSubPagesS, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x4112, L"Quillosound Strivel7.5", L"V-P_STRIVEL7", 416, HEADER_MODEL_NAME | SPEED_DIAL_FIRST, HoldKey::Center, HoldKeyPair::CenterPlus, 0, Any(), kSubPagesS, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x4113, L"Strivel Quillo", L"Strivel_Quillo", 416, 0, HoldKey::Center, HoldKeyPair::CenterPlus, 0, Any(), kSubPagesBS, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x4120, L"WG42", nullptr, 230, 0, HoldKey::Center, HoldKeyPair::CenterPlus, 0, Any(), kSubPagesBS, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x4210, L"86N", nullptr, PICTURE_BY_VARIANT_ID, TWO_INTERFACE | PICTURE_BY_VARIANT | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x4310, L"Halvern", nullptr, 360, TWO_INTERFACE | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x4330, L"Halvern Nova", L"Halvern_Nova", 361, TWO_INTERFACE | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x4350, L"Halvern U", L"Halvern_U", 360, TWO_INTERFACE | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x4410, L"Halvern TOR", L"Halvern_TOR", 360, TWO_INTERFACE | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x4430, L"Halvern TORN", L"Halvern_TORN", 361, TWO_INTERFACE | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x4510, L"QVD Polvane7", L"QVD", 367, TWO_INTERFACE | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x4530, L"QVD7", nullptr, 367, TWO_INTERFACE | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x4610, L"QEW 86J", L"86J", 397, TWO_INTERFACE | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x4D05, L"KVT8", nullptr, 177, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSFrom1_3, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x4D06, L"KVT8", L"QCCKVT8", 177, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBS, SettingsLayout::BasicFm, DefaultsFamily::None},
    {0x4D10, L"KVT42", nullptr, 178, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSFrom4_3, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x4D15, L"KVT8-FM", nullptr, 195, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSFFrom1_3, SettingsLayout::FeatureFm, DefaultsFamily::ClassicHeadset},
    {0x4D16, L"KVT8-FM", L"QCCKVT8FM", 195, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::Feature},
    {0x4D20, L"KVT42W", nullptr, 200, 0, HoldKey::Center, HoldKeyPair::CenterPlus, 0, Any(), kSubPagesBSFrom4_3, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x4D21, L"Kesta-Vorn", L"TZR_KVT42W", 388, 0, HoldKey::Center, HoldKeyPair::CenterPlus, 0, Any(), kNoSubPages, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x4D30, L"KVT42", nullptr, 178, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0x4D10, Any(), kSubPagesBSFrom4_3, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x4D35, L"KVT8", nullptr, 177, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0x4D05, Any(), kSubPagesBSFrom1_3, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x4D40, L"KVT42", nullptr, 178, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0x4D10, Any(), kSubPagesBSFrom4_3, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x4D45, L"KVT8-FM", nullptr, 195, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0x4D15, Any(), kSubPagesBSFFrom1_3, SettingsLayout::FeatureFm, DefaultsFamily::ClassicHeadset},
    {0x4D50, L"KVT42W", nullptr, 200, 0, HoldKey::Center, HoldKeyPair::CenterPlus, 0x4D20, Any(), kSubPagesBSFrom4_3, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x4D55, L"KVT8", nullptr, 177, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0x4D05, Any(), kSubPagesBSFrom1_3, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x4D65, L"KVT8-FM", nullptr, 195, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0x4D15, Any(), kSubPagesBSFFrom1_3, SettingsLayout::FeatureFm, DefaultsFamily::ClassicHeadset},
    {0x4D75, L"KVT8_Duocast", nullptr, 356, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBS, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x4D85, L"KVT8-JL", nullptr, 297, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureFm, DefaultsFamily::ClassicHeadset},
    {0x4D86, L"KVT8-JL", L"QCCKVT8JL", 297, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::BasicFm, DefaultsFamily::Feature},
    {0x5010, L"LQN42", nullptr, 179, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSFrom4_3, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x5011, L"Quillo Sound LQN42", L"V-P_LQN42", 179, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBS, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x5020, L"LQN42N", nullptr, 180, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSFrom4_3, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x5030, L"LQN42K", nullptr, 192, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSFrom4_3, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x5040, L"LQN42K-FM", nullptr, 199, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSFFrom4_3, SettingsLayout::FeatureFm, DefaultsFamily::ClassicHeadset},
    {0x5050, L"LQN42K-FM", nullptr, 199, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0x5040, Any(), kSubPagesBSFFrom4_3, SettingsLayout::FeatureFm, DefaultsFamily::ClassicHeadset},
    {0x5060, L"LQN42", nullptr, 179, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0x5010, Any(), kSubPagesBSFrom4_3, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x5061, L"LQN42", nullptr, 179, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0x5010, Any(), kSubPagesBSFrom4_3, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x5070, L"LQN42N", nullptr, 180, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0x5020, Any(), kSubPagesBSFrom4_3, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x5080, L"LQN42K", nullptr, 192, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0x5030, Any(), kSubPagesBSFrom4_3, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x5210, L"PZ42", nullptr, 181, 0, HoldKey::Pairing, HoldKeyPair::PttPairing, 0, Any(), kSubPagesB, SettingsLayout::Radio, DefaultsFamily::ClassicHeadset},
    {0x5310, L"PV42", nullptr, 193, NO_SETTINGS, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kNoSubPages, SettingsLayout::None, DefaultsFamily::None},
    {0x5320, L"Taltrix for Vorsk-Pembrow", L"TaltrixVP", 319, NO_SETTINGS | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kNoSubPages, SettingsLayout::None, DefaultsFamily::None},
    {0x5330, L"Taltrix for Morvik Paletrace", L"TaltrixMP", 320, NO_SETTINGS | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kNoSubPages, SettingsLayout::None, DefaultsFamily::None},
    {0x5345, L"GORK", nullptr, 355, THREE_PART_MODULES | NO_SETTINGS | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kNoSubPages, SettingsLayout::None, DefaultsFamily::None},
    {0x5346, nullptr, nullptr, PICTURE_UNKNOWN_MODEL, THREE_PART_MODULES, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kNoSubPages, SettingsLayout::None, DefaultsFamily::None},
    {0x5410, L"TQK2", nullptr, 368, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBS, SettingsLayout::FeatureSmartVolumeVox, DefaultsFamily::Feature},
    {0x5412, L"TQK7", nullptr, 369, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureSmartVolumeVoxFm, DefaultsFamily::Feature},
    {0x5414, L"TQK9", nullptr, 370, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureSmartVolumeVoxFm, DefaultsFamily::Feature},
    {0x5416, L"VOQ-59", L"VOQ_59", 371, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureSmartVolumeVoxFm, DefaultsFamily::Feature},
    {0x5418, L"TQKW", nullptr, 370, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureSmartVolumeVoxFm, DefaultsFamily::Feature},
    {0x5420, L"NUX ZOT", L"NUX_ZOT", 390, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureSmartVolumeVoxFm, DefaultsFamily::Feature},
    {0x5424, L"BRACKEL W", L"BRACKELW", 430, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureVoxBasicSmartVolumeFm, DefaultsFamily::Feature},
    {0x5426, L"KESTRUN ARC", L"KESTRUNARC", 431, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureVoxBasicSmartVolumeFm, DefaultsFamily::Feature},
    {0x5428, L"FENMOOR N", L"FENMOORN", 403, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureVoxBasicSmartVolumeFm, DefaultsFamily::Feature},
    {0x5510, L"42Q", nullptr, 295, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureCameraFm, DefaultsFamily::Feature},
    {0x5520, L"42W", nullptr, 296, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::CenterPlus, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureVoxFm, DefaultsFamily::Feature},
    {0x5522, L"Quillosound Z59 42W", L"V-P_Peltrane", 346, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureFm, DefaultsFamily::Feature},
    {0x5524, L"Peltrane", nullptr, 346, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureFm, DefaultsFamily::Feature},
    {0x5526, L"Halvern Wisp", L"Halvern_Wisp", 360, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::CenterPlus, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureVoxFm, DefaultsFamily::Feature},
    {0x5530, L"42N", nullptr, 304, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureFm, DefaultsFamily::Feature},
    {0x5532, L"Quillosound 42N", L"V-P_42N", 304, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureFm, DefaultsFamily::Feature},
    {0x5534, L"8NQ", nullptr, 407, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureBasicFm, DefaultsFamily::Feature},
    {0x5536, L"Peltrane Wisp", L"Peltrane_Wisp", 346, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureFm, DefaultsFamily::Feature},
    {0x5550, L"Droval", nullptr, 378, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureFm, DefaultsFamily::Feature},
    {0x5560, L"Corvayne NW", L"Corvayne_NW", 399, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBF, SettingsLayout::FeatureFm, DefaultsFamily::Feature},
    {0x5562, L"Corvayne DQ", L"Corvayne_DQ", 399, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBF, SettingsLayout::FeatureFm, DefaultsFamily::Feature},
    {0x5564, L"Corvayne N2", L"Corvayne_N2", 399, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kNoSubPages, SettingsLayout::FeatureBasic, DefaultsFamily::Feature},
    {0x5570, L"42Q ARC", L"42Q_ARC", 383, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureBasicFrom1_4Fm, DefaultsFamily::Feature},
    {0x5576, L"RZT-QN6J", nullptr, 409, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureAutoStartRecordingFm, DefaultsFamily::Feature},
    {0x5580, L"42Q Nova", L"42Q_Nova", 380, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureBasicFrom2_6Fm, DefaultsFamily::Feature},
    {0x5610, L"42D QX-Wend", L"42D_QX-Wend", 294, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureFm, DefaultsFamily::Feature},
    {0x5611, L"42D Polvane", L"42D_Polvane", 294, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureFm, DefaultsFamily::Feature},
    {0x5612, L"42D B-Tallon", L"42D_B-Tallon", 294, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureFm, DefaultsFamily::Feature},
    {0x5620, L"42D K8/K8Nova", L"42D_K8_K8Nova", 294, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureFm, DefaultsFamily::Feature},
    {0x5621, L"42D Mekko", L"42D_Mekko", 294, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureFm, DefaultsFamily::Feature},
    {0x5622, L"NF2E", nullptr, 353, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureSmartVolumeVoxFrom1_1Fm, DefaultsFamily::Feature},
    {0x5623, L"NF42D", nullptr, 350, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureVoxFrom1_1Fm, DefaultsFamily::Feature},
    {0x5624, L"NF2N", nullptr, 353, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesB, SettingsLayout::FeatureSmartVolumeVoxFrom1_1Fm, DefaultsFamily::Feature},
    {0x5710, L"Brevoc", nullptr, 313, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureFm, DefaultsFamily::Feature},
    {0x5720, L"Brevoc Wisp", L"Brevoc_Wisp", 313, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::CenterPlus, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureVoxFm, DefaultsFamily::Feature},
    {0x5910, L"DRAV Teshmo", L"DravTeshmo", 314, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::CenterPlus, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureFm, DefaultsFamily::Feature},
    {0x5920, L"Venmark Rattlewick", L"VenmarkRattlewick", 314, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::CenterPlus, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureFm, DefaultsFamily::Feature},
    {0x6000, L"QEW 42J", L"42J", 398, 0, HoldKey::Center, HoldKeyPair::CenterPlus, 0, Any(), kSubPagesBS, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x6010, L"VK9", nullptr, 331, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureBasicVoxFm6, DefaultsFamily::Compact},
    {0x6012, L"J457GW", L"JX9G", 333, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureBasicVoxFm6, DefaultsFamily::Compact},
    {0x6014, L"J457W", L"JX9", 329, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureBasicVoxFm6, DefaultsFamily::Compact},
    {0x6016, L"J457Y", L"JZ9", 332, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureBasicVoxFm6, DefaultsFamily::Compact},
    {0x6018, L"J457N", L"JX5", 357, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureBasicVoxFm6, DefaultsFamily::Compact},
    {0x6020, L"J497W", L"J497_W", 375, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBS, SettingsLayout::FeatureVox, DefaultsFamily::Compact},
    {0x6022, L"J497N", L"J497_N", 376, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBS, SettingsLayout::FeatureVox, DefaultsFamily::Compact},
    {0x6024, L"J497Z", L"J497_Z", 377, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBS, SettingsLayout::FeatureVox, DefaultsFamily::Compact},
    {0x6026, L"J457Z", nullptr, 381, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureBasicVoxFm6, DefaultsFamily::Compact},
    {0x6028, L"J453 Z", L"J453Z", 424, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureBasicVoxFm6, DefaultsFamily::Compact},
    {0x6030, L"J453 W", L"J453W", 423, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureBasicVoxFm6, DefaultsFamily::Compact},
    {0x6032, L"J453 Q", L"J453Q", 381, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureBasicVoxFm6, DefaultsFamily::Compact},
    {0x6034, L"J453G W", L"J453GW", 422, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureBasicVoxFm6, DefaultsFamily::Compact},
    {0x6036, L"J463 NY", L"J453F", 381, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBS, SettingsLayout::FeatureBasicVoxFm6, DefaultsFamily::Compact},
    {0x6110, L"TorQ TYN-8", L"TorQ_TYN-8", 318, 0, HoldKey::Center, HoldKeyPair::CenterPlus, 0, Any(), kSubPagesBS, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x6111, L"VAMORA TYN8-NOVA", L"Torq_TYN8-NOVA", 318, 0, HoldKey::Center, HoldKeyPair::CenterPlus, 0, Any(), kSubPagesBS, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x6112, L"VAMORA TYN1-NOVA", L"TYN1", 400, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::CenterPlus, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureVoxFm, DefaultsFamily::Feature},
    {0x6114, L"VAMORA TYN-1", L"TYN1E", 426, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::CenterPlus, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureVoxFm, DefaultsFamily::Feature},
    {0x6120, L"DORAVE", nullptr, 322, 0, HoldKey::Center, HoldKeyPair::CenterPlus, 0, Any(), kSubPagesBS, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x6121, L"QDNIV", L"DORAVE7", 365, 0, HoldKey::Center, HoldKeyPair::CenterPlus, 0, Any(), kSubPagesBS, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x6210, L"42Dfex", nullptr, 342, UPDATE_WORKER, HoldKey::Minus, HoldKeyPair::PlusMinus, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureFm, DefaultsFamily::Feature},
    {0x6310, L"VYX", nullptr, 428, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kNoSubPages, SettingsLayout::FeatureBasic, DefaultsFamily::Feature},
    {0x6320, L"6NQ DYNE", L"6NQ_DYNE", 420, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kNoSubPages, SettingsLayout::FeatureBasic, DefaultsFamily::Feature},
    {0x6330, L"Yanto", nullptr, 425, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kNoSubPages, SettingsLayout::FeatureBasic, DefaultsFamily::Feature},
    {0x6335, L"KORB", nullptr, 420, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kNoSubPages, SettingsLayout::FeatureBasic, DefaultsFamily::Feature},
    {0x6400, L"NF2Q", nullptr, 385, UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBSF, SettingsLayout::FeatureVoxFm, DefaultsFamily::Feature},
    {0x6420, L"Kes Trun", L"Kestrun", 384, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBS, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x6430, L"Parvi", nullptr, 384, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBS, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x6440, L"FENMOOR", nullptr, 403, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBS, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x6450, L"BRACKEL", nullptr, 404, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBS, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x6460, L"Velacor V42", L"V42", 406, SPEED_DIAL_FIRST, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesS, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x6461, L"Velacor V42", L"QCCV42", 406, SPEED_DIAL_FIRST | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesS, SettingsLayout::None, DefaultsFamily::None},
    {0x6470, L"Kestrun7", nullptr, 405, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBS, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x6480, L"Velacor E42", L"E42", 444, SPEED_DIAL_FIRST, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesS, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x6481, L"Velacor E42", L"QCCE42", 444, SPEED_DIAL_FIRST | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesS, SettingsLayout::None, DefaultsFamily::None},
    {0x6490, L"Velacor E86", L"E86", 445, SPEED_DIAL_FIRST, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesS, SettingsLayout::Feature, DefaultsFamily::ClassicHeadset},
    {0x6491, L"Velacor E86", L"QCCE86", 445, SPEED_DIAL_FIRST | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesS, SettingsLayout::None, DefaultsFamily::None},
    {0x6500, L"FALREN FQ2", L"FQ2", 438, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBS, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},
    {0x6510, L"FALREN NQ2", L"NQ2", 437, MODULE1_VERSION | UPDATE_WORKER, HoldKey::Phone, HoldKeyPair::JogDialPhone, 0, Any(), kSubPagesBS, SettingsLayout::BasicFm, DefaultsFamily::BasicWord},

};

// The number of rows, worked out at compile time as the array's byte size divided by one row's
// size. It grows by itself as rows are added. Both the order check and the binary search in Model
// use it as the end bound.
constexpr int ModelCount = static_cast<int>(sizeof kModels / sizeof kModels[0]);

// Checks at compile time that the table is sorted strictly by code. Model's binary search needs
// this, and it also rules out two rows sharing one code. With zero or one row the loop body never
// runs and the answer is true.
constexpr bool InCodeOrder()
{
    // Starts at 1 so that each row is compared with the row before it. For n rows this makes n - 1
    // comparisons, covering every neighbouring pair.
    for (int i = 1; i < ModelCount; ++i) {
        // Uses >= rather than >, so an equal pair fails as well as a descending one. For example,
        // adding a second 0x4D06 row, or placing 0x4D06 after 0x4D10, turns the assertion false.
        if (kModels[i - 1].Code >= kModels[i].Code)
            return false;
    }
    // Reached only when every neighbouring pair rose strictly, which by transitivity means the
    // whole table is in ascending order.
    return true;
}

// Fails the build instead of letting std::lower_bound run on an unsorted range, where lookups
// could silently miss existing codes or find the wrong row. After inserting a row, place it by its
// code so that this still holds.
static_assert(InCodeOrder(), "model rows are in product-code order, one per code");

// The row Model returns for any code not in the table. It has code 0, no names, the unknown-model
// picture, no flags, no successor, no sub-pages, and no settings layout or defaults family. These
// match RowBuilder's empty row. It is a namespace-scope constexpr object, so it has static storage
// duration, and the reference Model hands out to it never dangles.
constexpr ModelRow kNoModel{0, nullptr, nullptr, PICTURE_UNKNOWN_MODEL, 0, HoldKey::Phone, HoldKeyPair::JogDialPhone,
                            0, Any(), kNoSubPages, SettingsLayout::None, DefaultsFamily::None};

} // namespace

// Looks a product code up by binary search and returns a reference to its row. For an unknown code
// it returns the shared kNoModel row, so callers always get a row and never a null pointer. Both
// outcomes refer to objects that live for the whole program, so the reference may be kept. An
// unknown code's row has Code 0, not the code that was asked for, so a caller can detect a miss by
// comparing the codes.
const ModelRow& Model(int productCode)
{
    // One past the last row. It marks the end of the search range and is the value lower_bound
    // returns when every code is smaller than the one sought.
    const ModelRow* end = kModels + ModelCount;
    // The comparator takes a row and the code sought, and reports whether the row sorts before
    // that code. lower_bound therefore lands on the first row whose Code is not less than
    // productCode. That row may hold the code itself or the next larger one. For example, 0x4D07
    // lands on the 0x4D10 row, and 0x5346 lands on its own row.
    const ModelRow* row = std::lower_bound(kModels, end, productCode,
                                           [](const ModelRow& r, int code) { return r.Code < code; });
    // The end check comes before the dereference, so a code above the last row (greater than
    // 0x6510) never reads past the table. The equality test rejects the larger code lower_bound
    // may find: 0x4D07 reaches 0x4D10, fails the test and gets kNoModel. Any code below the first
    // row, including 0, also lands on a different code and gets kNoModel.
    return row != end && row->Code == productCode ? *row : kNoModel;
}

// Gives callers the whole table for iteration, in the same ascending code order the static_assert
// guarantees. The rows are static constants, so the view stays valid for the program's lifetime
// and cannot be used to change them.
ModelRows AllModels()
{
    // Built from the array's first row and the compile-time row count. The kNoModel fallback is
    // not part of the table, so it never appears among these rows.
    return ModelRows{kModels, ModelCount};
}

// Returns 1 when productCode is the target itself, or when productCode's row names the target in
// its successor-of column; otherwise it returns 0. For example, with target 0x4D10, the codes
// 0x4D10, 0x4D30 and 0x4D40 give 1, and 0x4D05 gives 0. Only one step is followed, and the test is
// one-way: target 0x4D30 with code 0x4D10 gives 0, because 0x4D10's own successor-of is 0.
int MatchesTargetProductCode(int targetProduct, int productCode)
{
    // Equality is tested first and needs no table lookup, so two identical codes match even when
    // neither is in the table.
    if (productCode == targetProduct)
        return 1;
    // An unknown productCode gets kNoModel, whose successor-of is 0. Such a code can therefore
    // match only by the exact equality above.
    const int successorOf = Model(productCode).SuccessorOf;
    // The non-zero test matters when the target is 0. Without it, every row with no successor, and
    // every unknown code, would match a target of 0. The result is a plain int, 1 or 0, rather
    // than a bool.
    return successorOf != 0 && successorOf == targetProduct ? 1 : 0;
}
