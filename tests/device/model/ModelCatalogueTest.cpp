/*
 * Checks the model catalogue's two lookups against tables copied into the test. GetModelName(code,
 * idForm) returns the display name for idForm 0, the internal id for any other idForm, and an
 * empty string for a code not in kNames. GetSettingSubPages fills a count, up to three sub-page
 * kinds and a selected index for a code, a firmware version and a HID mode, and kSubPages with
 * kConditions gives the expected kinds under five such conditions. Codes without a kSubPages row
 * get no sub-pages, and ClearSettingSubPages resets all three outputs.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "device/model/ModelCatalogue.h"

namespace {

// One catalogue entry; several codes share a DisplayName and a few share an InternalId too, so
// each row is checked by its Code alone.
struct NameRow
{
    int Code;
    const wchar_t* DisplayName;
    const wchar_t* InternalId;
};

// Transcribed from the product catalogue, one line per product code.
const NameRow kNames[] = {
    {0x2010, L"DQ.TALQ", L"DQ-TALQ"},
    {0x2011, L"DQ.TALQ7", L"DQ.TALQ7"},
    {0x2020, L"Z-TALQ", L"Z-TALQ"},
    {0x2030, L"Z-TALQ7", L"Z-TALQ7"},
    {0x2110, L"Orvin Dakta N", L"ODQ"},
    {0x2120, L"Mivolo QKT", L"MivoloQKT"},
    {0x2210, L"Kormandel", L"Kormandel"},
    {0x2310, L"E868N", L"E868N"},
    {0x3010, L"Bluetooth Halden Pod", L"YF42"},
    {0x3020, L"ORBIS", L"ORBIS"},
    {0x3030, L"ZQ2", L"ZQ2"},
    {0x3032, L"ZQ2N", L"ZQ2N"},
    {0x3040, L"ZQ2 Nova", L"ZQ2_Nova"},
    {0x3050, L"WJ2", L"WJ2"},
    {0x3060, L"WJ2 Nova", L"WJ2_Nova"},
    {0x3070, L"VK2", L"VK2"},
    {0x3080, L"WJ7", L"WJ7"},
    {0x3110, L"74Y", L"74Y"},
    {0x3112, L"Quillosound 74Y", L"V-P_74Y"},
    {0x3114, L"Quillosound Z57", L"V-P_Halvern_Q"},
    {0x3116, L"Halvern ARC", L"Halvern_ARC"},
    {0x3118, L"Brevoc Q", L"Brevoc_Q"},
    {0x3124, L"WJ2 ARC", L"WJ2_ARC"},
    {0x3126, L"WJ2 ARC QM", L"WJ2_ARC_QM"},
    {0x3127, L"74W", L"74W"},
    {0x3128, L"WJ2 Pimbo", L"WJ2_Pimbo"},
    {0x3130, L"Lodwen", L"Lodwen"},
    {0x3132, L"68N", L"68N"},
    {0x3134, L"68W", L"68W"},
    {0x3140, L"RZT-QN4W", L"RZT-QN4W"},
    {0x3142, L"Vanteq", L"Vanteq"},
    {0x3144, L"VK2 ARC", L"VK2_ARC"},
    {0x3146, L"97e", L"97e"},
    {0x3148, L"Tanrek", L"Tanrek"},
    {0x3150, L"WJ7Z", L"WJ7Z"},
    {0x3152, L"WJ7 ARC", L"WJ7_ARC"},
    {0x3154, L"Quorlen", L"Quorlen"},
    {0x3156, L"Quillosound 68N", L"VP68N"},
    {0x3170, L"NF7", L"NF7"},
    {0x3310, L"V-TALQ 9", L"VTALQ9"},
    {0x3320, L"V-TALQ 21", L"VTALQ21"},
    {0x3330, L"V-TALQ 7", L"VTALQ7"},
    {0x3500, L"Trellan One", L"TrellanOne"},
    {0x3540, L"Quarnel Slate", L"QuarnelSlate"},
    {0x3550, L"Trellan One Omnivo", L"TrellanOneOmnivo"},
    {0x3560, L"Quarnel Amber", L"QuarnelAmber"},
    {0x3570, L"Quarnel Teal", L"QuarnelTeal"},
    {0x4010, L"Quindo", L"Quindo"},
    {0x4020, L"KVT6", L"KVT6"},
    {0x4021, L"6NQ", L"6NQ"},
    {0x4030, L"KVT2", L"KVT2"},
    {0x4040, L"Glimmit", L"Glimmit"},
    {0x4050, L"Glimmit7", L"Glimmit7"},
    {0x4110, L"STRIVEL", L"STRIVEL"},
    {0x4111, L"Quillo Sound STRIVEL", L"V-P_STRIVEL"},
    {0x4112, L"Quillosound Strivel7.5", L"V-P_STRIVEL7"},
    {0x4113, L"Strivel Quillo", L"Strivel_Quillo"},
    {0x4120, L"WG42", L"WG42"},
    {0x4210, L"86N", L"86N"},
    {0x4310, L"Halvern", L"Halvern"},
    {0x4330, L"Halvern Nova", L"Halvern_Nova"},
    {0x4350, L"Halvern U", L"Halvern_U"},
    {0x4410, L"Halvern TOR", L"Halvern_TOR"},
    {0x4430, L"Halvern TORN", L"Halvern_TORN"},
    {0x4510, L"QVD Polvane7", L"QVD"},
    {0x4530, L"QVD7", L"QVD7"},
    {0x4610, L"QEW 86J", L"86J"},
    {0x4D05, L"KVT8", L"KVT8"},
    {0x4D35, L"KVT8", L"KVT8"},
    {0x4D55, L"KVT8", L"KVT8"},
    {0x4D06, L"KVT8", L"QCCKVT8"},
    {0x4D10, L"KVT42", L"KVT42"},
    {0x4D30, L"KVT42", L"KVT42"},
    {0x4D40, L"KVT42", L"KVT42"},
    {0x4D15, L"KVT8-FM", L"KVT8-FM"},
    {0x4D45, L"KVT8-FM", L"KVT8-FM"},
    {0x4D65, L"KVT8-FM", L"KVT8-FM"},
    {0x4D16, L"KVT8-FM", L"QCCKVT8FM"},
    {0x4D20, L"KVT42W", L"KVT42W"},
    {0x4D50, L"KVT42W", L"KVT42W"},
    {0x4D21, L"Kesta-Vorn", L"TZR_KVT42W"},
    {0x4D75, L"KVT8_Duocast", L"KVT8_Duocast"},
    {0x4D85, L"KVT8-JL", L"KVT8-JL"},
    {0x4D86, L"KVT8-JL", L"QCCKVT8JL"},
    {0x5010, L"LQN42", L"LQN42"},
    {0x5060, L"LQN42", L"LQN42"},
    {0x5061, L"LQN42", L"LQN42"},
    {0x5011, L"Quillo Sound LQN42", L"V-P_LQN42"},
    {0x5020, L"LQN42N", L"LQN42N"},
    {0x5070, L"LQN42N", L"LQN42N"},
    {0x5030, L"LQN42K", L"LQN42K"},
    {0x5080, L"LQN42K", L"LQN42K"},
    {0x5040, L"LQN42K-FM", L"LQN42K-FM"},
    {0x5050, L"LQN42K-FM", L"LQN42K-FM"},
    {0x5210, L"PZ42", L"PZ42"},
    {0x5310, L"PV42", L"PV42"},
    {0x5320, L"Taltrix for Vorsk-Pembrow", L"TaltrixVP"},
    {0x5330, L"Taltrix for Morvik Paletrace", L"TaltrixMP"},
    {0x5345, L"GORK", L"GORK"},
    {0x5410, L"TQK2", L"TQK2"},
    {0x5412, L"TQK7", L"TQK7"},
    {0x5414, L"TQK9", L"TQK9"},
    {0x5416, L"VOQ-59", L"VOQ_59"},
    {0x5418, L"TQKW", L"TQKW"},
    {0x5420, L"NUX ZOT", L"NUX_ZOT"},
    {0x5424, L"BRACKEL W", L"BRACKELW"},
    {0x5426, L"KESTRUN ARC", L"KESTRUNARC"},
    {0x5428, L"FENMOOR N", L"FENMOORN"},
    {0x5510, L"42Q", L"42Q"},
    {0x5520, L"42W", L"42W"},
    {0x5522, L"Quillosound Z59 42W", L"V-P_Peltrane"},
    {0x5524, L"Peltrane", L"Peltrane"},
    {0x5526, L"Halvern Wisp", L"Halvern_Wisp"},
    {0x5530, L"42N", L"42N"},
    {0x5532, L"Quillosound 42N", L"V-P_42N"},
    {0x5534, L"8NQ", L"8NQ"},
    {0x5536, L"Peltrane Wisp", L"Peltrane_Wisp"},
    {0x5550, L"Droval", L"Droval"},
    {0x5560, L"Corvayne NW", L"Corvayne_NW"},
    {0x5562, L"Corvayne DQ", L"Corvayne_DQ"},
    {0x5564, L"Corvayne N2", L"Corvayne_N2"},
    {0x5570, L"42Q ARC", L"42Q_ARC"},
    {0x5576, L"RZT-QN6J", L"RZT-QN6J"},
    {0x5580, L"42Q Nova", L"42Q_Nova"},
    {0x5610, L"42D QX-Wend", L"42D_QX-Wend"},
    {0x5611, L"42D Polvane", L"42D_Polvane"},
    {0x5612, L"42D B-Tallon", L"42D_B-Tallon"},
    {0x5620, L"42D K8/K8Nova", L"42D_K8_K8Nova"},
    {0x5621, L"42D Mekko", L"42D_Mekko"},
    {0x5622, L"NF2E", L"NF2E"},
    {0x5623, L"NF42D", L"NF42D"},
    {0x5624, L"NF2N", L"NF2N"},
    {0x5710, L"Brevoc", L"Brevoc"},
    {0x5720, L"Brevoc Wisp", L"Brevoc_Wisp"},
    {0x5910, L"DRAV Teshmo", L"DravTeshmo"},
    {0x5920, L"Venmark Rattlewick", L"VenmarkRattlewick"},
    {0x6000, L"QEW 42J", L"42J"},
    {0x6010, L"VK9", L"VK9"},
    {0x6012, L"J457GW", L"JX9G"},
    {0x6014, L"J457W", L"JX9"},
    {0x6016, L"J457Y", L"JZ9"},
    {0x6018, L"J457N", L"JX5"},
    {0x6020, L"J497W", L"J497_W"},
    {0x6022, L"J497N", L"J497_N"},
    {0x6024, L"J497Z", L"J497_Z"},
    {0x6026, L"J457Z", L"J457Z"},
    {0x6028, L"J453 Z", L"J453Z"},
    {0x6030, L"J453 W", L"J453W"},
    {0x6032, L"J453 Q", L"J453Q"},
    {0x6034, L"J453G W", L"J453GW"},
    {0x6036, L"J463 NY", L"J453F"},
    {0x6110, L"TorQ TYN-8", L"TorQ_TYN-8"},
    {0x6111, L"VAMORA TYN8-NOVA", L"Torq_TYN8-NOVA"},
    {0x6112, L"VAMORA TYN1-NOVA", L"TYN1"},
    {0x6114, L"VAMORA TYN-1", L"TYN1E"},
    {0x6120, L"DORAVE", L"DORAVE"},
    {0x6121, L"QDNIV", L"DORAVE7"},
    {0x6210, L"42Dfex", L"42Dfex"},
    {0x6310, L"VYX", L"VYX"},
    {0x6320, L"6NQ DYNE", L"6NQ_DYNE"},
    {0x6330, L"Yanto", L"Yanto"},
    {0x6335, L"KORB", L"KORB"},
    {0x6400, L"NF2Q", L"NF2Q"},
    {0x6420, L"Kes Trun", L"Kestrun"},
    {0x6430, L"Parvi", L"Parvi"},
    {0x6440, L"FENMOOR", L"FENMOOR"},
    {0x6450, L"BRACKEL", L"BRACKEL"},
    {0x6460, L"Velacor V42", L"V42"},
    {0x6461, L"Velacor V42", L"QCCV42"},
    {0x6470, L"Kestrun7", L"Kestrun7"},
    {0x6480, L"Velacor E42", L"E42"},
    {0x6481, L"Velacor E42", L"QCCE42"},
    {0x6490, L"Velacor E86", L"E86"},
    {0x6491, L"Velacor E86", L"QCCE86"},
    {0x6500, L"FALREN FQ2", L"FQ2"},
    {0x6510, L"FALREN NQ2", L"NQ2"},
};

TEST(ModelCatalogue, EveryCodeHasItsNameAndId)
{
    // The count pins the table at 176 rows, which CodesOutsideTheCatalogueHaveNoName also relies
    // on for its total.
    EXPECT_EQ(sizeof kNames / sizeof kNames[0], 176u);
    for (const NameRow& row : kNames) {
        EXPECT_EQ(GetModelName(row.Code, 0), CString(row.DisplayName)) << std::hex << "code 0x" << row.Code;
        EXPECT_EQ(GetModelName(row.Code, 1), CString(row.InternalId)) << std::hex << "code 0x" << row.Code;
        // Any non-zero idForm, a negative one included, selects the internal id, not only 1.
        EXPECT_EQ(GetModelName(row.Code, -3), CString(row.InternalId)) << std::hex << "non-zero idForm, 0x" << row.Code;
    }
}

TEST(ModelCatalogue, CodesOutsideTheCatalogueHaveNoName)
{
    // Used as a set of the codes that have a name.
    std::map<int, bool> known;
    for (const NameRow& row : kNames)
        known[row.Code] = true;
    int unknown = 0;
    // The range -2 to 0x10000 holds 0x10003 codes; subtracting 176 is right only while each row's
    // code is distinct and inside that range, as every code in kNames, from 0x2010 to 0x6510, is.
    // A duplicated code would shrink known and raise the count.
    for (int code = -2; code <= 0x10000; ++code) {
        if (known.count(code))
            continue;
        ++unknown;
        // ASSERT stops at the first code that wrongly has a name, so a broken lookup reports one
        // failure instead of tens of thousands.
        ASSERT_TRUE(GetModelName(code, 0).IsEmpty()) << std::hex << "code 0x" << code;
        ASSERT_TRUE(GetModelName(code, 1).IsEmpty()) << std::hex << "code 0x" << code;
    }
    EXPECT_EQ(unknown, 0x10003 - 176);
}

TEST(ModelCatalogue, SharedNamesKeepTheirOwnIds)
{
    // 0x6460 and 0x6461 share their display name but keep distinct ids, while 0x4D10 and 0x4D30
    // share both.
    EXPECT_EQ(GetModelName(0x6461, 0), GetModelName(0x6460, 0));
    EXPECT_EQ(GetModelName(0x6461, 1), CString(L"QCCV42"));
    EXPECT_EQ(GetModelName(0x6460, 1), CString(L"V42"));
    EXPECT_EQ(GetModelName(0x4D30, 1), CString(L"KVT42"));
    EXPECT_EQ(GetModelName(0x4D30, 1), GetModelName(0x4D10, 1));
    EXPECT_TRUE(GetModelName(0x1234, 0).IsEmpty());
}

struct SubPageRow
{
    int Code;
    // Expected kinds (B Basic, S Speed Dial, F FM Radio) at firmware 1.2 / 1.3 /
    // 4.2 / 4.3 in HID mode 3, and at 4.3 in HID mode 4.
    const char* Expected[5];
};

// Transcribed from the sub-page table.
const SubPageRow kSubPages[] = {
    {0x2010, {"B", "B", "B", "B", "B"}},           {0x2011, {"B", "B", "B", "B", "B"}},
    {0x2110, {"B", "B", "B", "B", "B"}},           {0x2120, {"B", "B", "B", "B", "B"}},
    {0x2210, {"B", "B", "B", "B", "B"}},           {0x2310, {"B", "B", "B", "B", "B"}},
    {0x3010, {"B", "B", "B", "B", "B"}},           {0x3020, {"B", "B", "B", "B", "B"}},
    {0x3080, {"B", "B", "B", "B", "B"}},           {0x3152, {"B", "B", "B", "B", "B"}},
    {0x4010, {"B", "B", "B", "B", "B"}},           {0x4020, {"B", "B", "B", "B", "B"}},
    {0x4021, {"B", "B", "B", "B", "B"}},           {0x4030, {"B", "B", "B", "B", "B"}},
    {0x4040, {"B", "B", "B", "B", "B"}},           {0x5210, {"B", "B", "B", "B", "B"}},
    {0x5624, {"B", "B", "B", "B", "B"}},           {0x2020, {"BS", "BS", "BS", "BS", "BS"}},
    {0x4110, {"BS", "BS", "BS", "BS", "BS"}},      {0x4113, {"BS", "BS", "BS", "BS", "BS"}},
    {0x4120, {"BS", "BS", "BS", "BS", "BS"}},      {0x4D06, {"BS", "BS", "BS", "BS", "BS"}},
    {0x4D75, {"BS", "BS", "BS", "BS", "BS"}},      {0x5011, {"BS", "BS", "BS", "BS", "BS"}},
    {0x5410, {"BS", "BS", "BS", "BS", "BS"}},      {0x6000, {"BS", "BS", "BS", "BS", "BS"}},
    {0x6020, {"BS", "BS", "BS", "BS", "BS"}},      {0x6022, {"BS", "BS", "BS", "BS", "BS"}},
    {0x6024, {"BS", "BS", "BS", "BS", "BS"}},      {0x6036, {"BS", "BS", "BS", "BS", "BS"}},
    {0x6110, {"BS", "BS", "BS", "BS", "BS"}},      {0x6111, {"BS", "BS", "BS", "BS", "BS"}},
    {0x6120, {"BS", "BS", "BS", "BS", "BS"}},      {0x6121, {"BS", "BS", "BS", "BS", "BS"}},
    {0x6420, {"BS", "BS", "BS", "BS", "BS"}},      {0x6430, {"BS", "BS", "BS", "BS", "BS"}},
    {0x6440, {"BS", "BS", "BS", "BS", "BS"}},      {0x6450, {"BS", "BS", "BS", "BS", "BS"}},
    {0x6470, {"BS", "BS", "BS", "BS", "BS"}},      {0x6500, {"BS", "BS", "BS", "BS", "BS"}},
    {0x6510, {"BS", "BS", "BS", "BS", "BS"}},      {0x3142, {"BF", "BF", "BF", "BF", "BF"}},
    {0x5560, {"BF", "BF", "BF", "BF", "BF"}},      {0x5562, {"BF", "BF", "BF", "BF", "BF"}},
    {0x2030, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x3030, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x3040, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x3060, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x3110, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x3112, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x3114, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x3116, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x3118, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x3127, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x3130, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x3132, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x3134, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x3140, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x3146, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x3148, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x3150, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x3154, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x3156, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x3170, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x3310, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x3320, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x3330, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x4210, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x4310, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x4330, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x4350, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x4410, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x4430, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x4510, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x4530, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x4610, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x4D16, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x4D85, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x4D86, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x5412, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x5414, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x5416, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x5418, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x5420, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x5424, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x5426, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x5428, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x5510, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x5520, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x5522, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x5524, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x5526, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x5530, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x5532, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x5534, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x5536, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x5550, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x5570, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x5576, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x5580, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x5610, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x5611, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x5612, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x5620, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x5621, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x5622, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x5623, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x5710, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x5720, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x5910, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x5920, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x6010, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x6012, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x6014, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x6016, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x6018, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x6026, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x6028, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x6030, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x6032, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x6034, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x6112, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x6114, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x6210, {"BSF", "BSF", "BSF", "BSF", "BSF"}},
    {0x6400, {"BSF", "BSF", "BSF", "BSF", "BSF"}}, {0x4111, {"S", "S", "S", "S", "S"}},
    {0x4112, {"S", "S", "S", "S", "S"}},           {0x6460, {"S", "S", "S", "S", "S"}},
    {0x6461, {"S", "S", "S", "S", "S"}},           {0x6480, {"S", "S", "S", "S", "S"}},
    {0x6481, {"S", "S", "S", "S", "S"}},           {0x6490, {"S", "S", "S", "S", "S"}},
    {0x6491, {"S", "S", "S", "S", "S"}},           {0x4D10, {"B", "B", "B", "BS", "BS"}},
    {0x4D20, {"B", "B", "B", "BS", "BS"}},         {0x4D30, {"B", "B", "B", "BS", "BS"}},
    {0x4D40, {"B", "B", "B", "BS", "BS"}},         {0x4D50, {"B", "B", "B", "BS", "BS"}},
    {0x5010, {"B", "B", "B", "BS", "BS"}},         {0x5020, {"B", "B", "B", "BS", "BS"}},
    {0x5030, {"B", "B", "B", "BS", "BS"}},         {0x5060, {"B", "B", "B", "BS", "BS"}},
    {0x5061, {"B", "B", "B", "BS", "BS"}},         {0x5070, {"B", "B", "B", "BS", "BS"}},
    {0x5080, {"B", "B", "B", "BS", "BS"}},         {0x5040, {"BF", "BF", "BF", "BSF", "BSF"}},
    {0x5050, {"BF", "BF", "BF", "BSF", "BSF"}},    {0x4D05, {"B", "BS", "BS", "BS", "BS"}},
    {0x4D35, {"B", "BS", "BS", "BS", "BS"}},       {0x4D55, {"B", "BS", "BS", "BS", "BS"}},
    {0x4D15, {"BF", "BSF", "BSF", "BSF", "BSF"}},  {0x4D45, {"BF", "BSF", "BSF", "BSF", "BSF"}},
    {0x4D65, {"BF", "BSF", "BSF", "BSF", "BSF"}},  {0x3032, {"BSF", "BSF", "BSF", "BSF", "BS"}},
    {0x3050, {"BSF", "BSF", "BSF", "BSF", "BS"}},  {0x3070, {"BF", "BF", "BF", "BF", "B"}},
    {0x3124, {"BF", "BF", "BF", "BF", "B"}},       {0x3126, {"BF", "BF", "BF", "BF", "B"}},
    {0x3128, {"BF", "BF", "BF", "BF", "B"}},       {0x3144, {"BF", "BF", "BF", "BF", "B"}},
};

// Firmware major.minor and HID mode for one column of SubPageRow::Expected.
struct Condition
{
    int Major;
    int Minor;
    int HidMode;
};

// In the same order as the Expected columns: 1.2, 1.3, 4.2 and 4.3 in HID mode 3, then 4.3 in HID
// mode 4. The table holds three gates: codes such as 0x4D10 and 0x5040 gain Speed Dial only above
// 4.2, codes such as 0x4D05 and 0x4D15 gain it above 1.2, and codes such as 0x3032 and 0x3070 lose
// FM Radio in HID mode 4.
const Condition kConditions[5] = {{1, 2, 3}, {1, 3, 3}, {4, 2, 3}, {4, 3, 3}, {4, 3, 4}};

// Reads only the first count kinds; a kind that is none of the three constants shows as '?', and a
// count of zero or less gives an empty string.
std::string KindLetters(int count, const int kinds[3])
{
    std::string letters;
    for (int i = 0; i < count; ++i)
        letters += kinds[i] == SUB_PAGE_BASIC ? 'B'
            : kinds[i] == SUB_PAGE_SPEED_DIAL ? 'S'
            : kinds[i] == SUB_PAGE_FM_RADIO   ? 'F'
                                              : '?';
    return letters;
}

// Each row is checked under all five conditions, and a mismatch names the code, firmware and HID
// mode.
TEST(SettingSubPages, EveryCodeAcrossFirmwareAndHidModeGates)
{
    for (const SubPageRow& row : kSubPages) {
        for (int i = 0; i < 5; ++i) {
            const Condition& c = kConditions[i];
            // -1 and 9 are not valid outputs, so any of them left by the call makes a check below
            // fail.
            int count = -1, selected = -1;
            int kinds[3] = {9, 9, 9};
            GetSettingSubPages(row.Code, c.Major, c.Minor, &count, kinds, &selected, c.HidMode);
            EXPECT_EQ(KindLetters(count, kinds), row.Expected[i])
                << std::hex << "code 0x" << row.Code << std::dec << " firmware " << c.Major << "." << c.Minor
                << " HID mode " << c.HidMode;
            // Every listed code, under every condition, starts with the first sub-page selected.
            EXPECT_EQ(selected, 0) << std::hex << "code 0x" << row.Code;
            // Kinds past count must be zeroed, not left as they were.
            for (int k = count; k < 3; ++k)
                EXPECT_EQ(kinds[k], 0) << std::hex << "unused kind of 0x" << row.Code;
        }
    }
}

TEST(SettingSubPages, OtherCodesHaveNone)
{
    std::map<int, bool> listed;
    // kNames codes without a row here, such as 0x5345 and 0x5564, fall into the unlisted loop
    // below.
    for (const SubPageRow& row : kSubPages)
        listed[row.Code] = true;
    for (int code = 0; code <= 0xFFFF; ++code) {
        if (listed.count(code))
            continue;
        int count = -1, selected = -1;
        int kinds[3] = {9, 9, 9};
        // At firmware 5.0, above every firmware gate in kSubPages, and HID mode 4, an unlisted
        // code must still report count 0 with all kinds and selected zeroed.
        GetSettingSubPages(code, 5, 0, &count, kinds, &selected, 4);
        ASSERT_EQ(count, 0) << std::hex << "code 0x" << code;
        ASSERT_EQ(kinds[0] | kinds[1] | kinds[2] | selected, 0) << std::hex << "code 0x" << code;
    }
}

TEST(SettingSubPages, EdgeCases)
{
    // kinds is reused across calls without a reset; KindLetters reads only the first count
    // entries, so stale kinds past count do not affect these checks.
    int count = 0, selected = 0;
    int kinds[3] = {};
    // The firmware gate is strictly above 4.2: 4.2 gives B, while 4.3 gives BS.
    GetSettingSubPages(0x4D10, 4, 2, &count, kinds, &selected, 3);
    EXPECT_EQ(KindLetters(count, kinds), "B") << "4.2 itself is not above 4.2";
    GetSettingSubPages(0x4D10, 4, 3, &count, kinds, &selected, 3);
    EXPECT_EQ(KindLetters(count, kinds), "BS");
    // 5.0 passes the gate although its minor 0 is below 2, so the major number is compared first.
    GetSettingSubPages(0x4D10, 5, 0, &count, kinds, &selected, 3);
    EXPECT_EQ(KindLetters(count, kinds), "BS") << "a newer major counts as above 4.2";
    // 0x6461 has only the Speed Dial page, at firmware 1.0 and in HID mode 4 too.
    GetSettingSubPages(0x6461, 1, 0, &count, kinds, &selected, 4);
    EXPECT_EQ(KindLetters(count, kinds), "S");
    // 0x3128 shows the HID mode gate alone: the same firmware gives BF in mode 3 and B in mode 4.
    GetSettingSubPages(0x3128, 1, 0, &count, kinds, &selected, 3);
    EXPECT_EQ(KindLetters(count, kinds), "BF");
    GetSettingSubPages(0x3128, 1, 0, &count, kinds, &selected, 4);
    EXPECT_EQ(KindLetters(count, kinds), "B");
    // 0x5345 has a name in kNames but no row in kSubPages, so it gets no sub-pages.
    GetSettingSubPages(0x5345, 1, 0, &count, kinds, &selected, 4);
    EXPECT_EQ(count, 0);
}

TEST(SettingSubPages, ClearEmptiesEverything)
{
    int count = 3, selected = 2;
    int kinds[3] = {1, 2, 3};
    // Sets count and selected to 0 and zeroes all three kinds, whatever they held.
    ClearSettingSubPages(&count, kinds, &selected);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(kinds[0] | kinds[1] | kinds[2], 0);
}

} // namespace
