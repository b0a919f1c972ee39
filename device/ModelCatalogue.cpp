// Product code to model display name and internal id.
#include "device/ModelCatalogue.h"

#include "device/ProductCodeSet.h"

namespace {

// One catalogue row: every product code in Codes maps to the same display name and internal id.
struct CatalogueEntry
{
    // Room for three codes; rows use one to three, and CountCodes sums each row's Count.
    ProductCodeSet<3> Codes;
    // Shown to users; several rows repeat the same one, as the paired codes below do.
    const wchar_t* DisplayName;
    // GetModelName then answers with DisplayName even when the internal id is asked for.
    const wchar_t* InternalId;  // nullptr: the same as the display name
};

// A short alias of MakeCodeSet<3>, so each row below builds its code set inline.
constexpr auto Codes = MakeCodeSet<3>;

// Searched from the top, with the first row containing a code winning, so a code listed in two
// rows would only ever resolve through the earlier one. Several rows share a display name and
// differ only in internal id: 0x4D05, 0x4D35 and 0x4D55 give their display name in both forms,
// while 0x4D06, with that same display name, has an id of its own. Each of the six demo codes
// pairs with a neighbour of the same display name, 0x6460 with 0x6461 and so on, told apart by the
// internal id alone.
constexpr CatalogueEntry kCatalogue[] = {
    {Codes({0x2010}), L"DQ.TALQ", L"DQ-TALQ"},
    {Codes({0x2011}), L"DQ.TALQ7", nullptr},
    {Codes({0x2020}), L"Z-TALQ", nullptr},
    {Codes({0x2030}), L"Z-TALQ7", nullptr},
    {Codes({0x2110}), L"Orvin Dakta N", L"ODQ"},
    {Codes({0x2120}), L"Mivolo QKT", L"MivoloQKT"},
    {Codes({0x2210}), L"Kormandel", nullptr},
    {Codes({0x2310}), L"E868N", nullptr},
    {Codes({0x3010}), L"Bluetooth Halden Pod", L"YF42"},
    {Codes({0x3020}), L"ORBIS", nullptr},
    {Codes({0x3030}), L"ZQ2", nullptr},
    {Codes({0x3032}), L"ZQ2N", nullptr},
    {Codes({0x3040}), L"ZQ2 Nova", L"ZQ2_Nova"},
    {Codes({0x3050}), L"WJ2", nullptr},
    {Codes({0x3060}), L"WJ2 Nova", L"WJ2_Nova"},
    {Codes({0x3070}), L"VK2", nullptr},
    {Codes({0x3080}), L"WJ7", nullptr},
    {Codes({0x3110}), L"74Y", nullptr},
    {Codes({0x3112}), L"Quillosound 74Y", L"V-P_74Y"},
    {Codes({0x3114}), L"Quillosound Z57", L"V-P_Halvern_Q"},
    {Codes({0x3116}), L"Halvern ARC", L"Halvern_ARC"},
    {Codes({0x3118}), L"Brevoc Q", L"Brevoc_Q"},
    {Codes({0x3124}), L"WJ2 ARC", L"WJ2_ARC"},
    {Codes({0x3126}), L"WJ2 ARC QM", L"WJ2_ARC_QM"},
    {Codes({0x3127}), L"74W", nullptr},
    {Codes({0x3128}), L"WJ2 Pimbo", L"WJ2_Pimbo"},
    {Codes({0x3130}), L"Lodwen", nullptr},
    {Codes({0x3132}), L"68N", nullptr},
    {Codes({0x3134}), L"68W", nullptr},
    {Codes({0x3140}), L"RZT-QN4W", nullptr},
    {Codes({0x3142}), L"Vanteq", nullptr},
    {Codes({0x3144}), L"VK2 ARC", L"VK2_ARC"},
    {Codes({0x3146}), L"97e", nullptr},
    {Codes({0x3148}), L"Tanrek", nullptr},
    {Codes({0x3150}), L"WJ7Z", nullptr},
    {Codes({0x3152}), L"WJ7 ARC", L"WJ7_ARC"},
    {Codes({0x3154}), L"Quorlen", nullptr},
    {Codes({0x3156}), L"Quillosound 68N", L"VP68N"},
    {Codes({0x3170}), L"NF7", nullptr},
    {Codes({0x3310}), L"V-TALQ 9", L"VTALQ9"},
    {Codes({0x3320}), L"V-TALQ 21", L"VTALQ21"},
    {Codes({0x3330}), L"V-TALQ 7", L"VTALQ7"},
    {Codes({0x3500}), L"Trellan One", L"TrellanOne"},
    {Codes({0x3540}), L"Quarnel Slate", L"QuarnelSlate"},
    {Codes({0x3550}), L"Trellan One Omnivo", L"TrellanOneOmnivo"},
    {Codes({0x3560}), L"Quarnel Amber", L"QuarnelAmber"},
    {Codes({0x3570}), L"Quarnel Teal", L"QuarnelTeal"},
    {Codes({0x4010}), L"Quindo", nullptr},
    {Codes({0x4020}), L"KVT6", nullptr},
    {Codes({0x4021}), L"6NQ", nullptr},
    {Codes({0x4030}), L"KVT2", nullptr},
    {Codes({0x4040}), L"Glimmit", nullptr},
    {Codes({0x4050}), L"Glimmit7", nullptr},
    {Codes({0x4110}), L"STRIVEL", nullptr},
    {Codes({0x4111}), L"Quillo Sound STRIVEL", L"V-P_STRIVEL"},
    {Codes({0x4112}), L"Quillosound Strivel7.5", L"V-P_STRIVEL7"},
    {Codes({0x4113}), L"Strivel Quillo", L"Strivel_Quillo"},
    {Codes({0x4120}), L"WG42", nullptr},
    {Codes({0x4210}), L"86N", nullptr},
    {Codes({0x4310}), L"Halvern", nullptr},
    {Codes({0x4330}), L"Halvern Nova", L"Halvern_Nova"},
    {Codes({0x4350}), L"Halvern U", L"Halvern_U"},
    {Codes({0x4410}), L"Halvern TOR", L"Halvern_TOR"},
    {Codes({0x4430}), L"Halvern TORN", L"Halvern_TORN"},
    {Codes({0x4510}), L"QVD Polvane7", L"QVD"},
    {Codes({0x4530}), L"QVD7", nullptr},
    {Codes({0x4610}), L"QEW 86J", L"86J"},
    {Codes({0x4D05, 0x4D35, 0x4D55}), L"KVT8", nullptr},
    {Codes({0x4D06}), L"KVT8", L"QCCKVT8"},
    {Codes({0x4D10, 0x4D30, 0x4D40}), L"KVT42", nullptr},
    {Codes({0x4D15, 0x4D45, 0x4D65}), L"KVT8-FM", nullptr},
    {Codes({0x4D16}), L"KVT8-FM", L"QCCKVT8FM"},
    {Codes({0x4D20, 0x4D50}), L"KVT42W", nullptr},
    {Codes({0x4D21}), L"Kesta-Vorn", L"TZR_KVT42W"},
    {Codes({0x4D75}), L"KVT8_Duocast", nullptr},
    {Codes({0x4D85}), L"KVT8-JL", nullptr},
    {Codes({0x4D86}), L"KVT8-JL", L"QCCKVT8JL"},
    {Codes({0x5010, 0x5060, 0x5061}), L"LQN42", nullptr},
    {Codes({0x5011}), L"Quillo Sound LQN42", L"V-P_LQN42"},
    {Codes({0x5020, 0x5070}), L"LQN42N", nullptr},
    {Codes({0x5030, 0x5080}), L"LQN42K", nullptr},
    {Codes({0x5040, 0x5050}), L"LQN42K-FM", nullptr},
    {Codes({0x5210}), L"PZ42", nullptr},
    {Codes({0x5310}), L"PV42", nullptr},
    {Codes({0x5320}), L"Taltrix for Vorsk-Pembrow", L"TaltrixVP"},
    {Codes({0x5330}), L"Taltrix for Morvik Paletrace", L"TaltrixMP"},
    {Codes({0x5345}), L"GORK", nullptr},
    {Codes({0x5410}), L"TQK2", nullptr},
    {Codes({0x5412}), L"TQK7", nullptr},
    {Codes({0x5414}), L"TQK9", nullptr},
    {Codes({0x5416}), L"VOQ-59", L"VOQ_59"},
    {Codes({0x5418}), L"TQKW", nullptr},
    {Codes({0x5420}), L"NUX ZOT", L"NUX_ZOT"},
    {Codes({0x5424}), L"BRACKEL W", L"BRACKELW"},
    {Codes({0x5426}), L"KESTRUN ARC", L"KESTRUNARC"},
    {Codes({0x5428}), L"FENMOOR N", L"FENMOORN"},
    {Codes({0x5510}), L"42Q", nullptr},
    {Codes({0x5520}), L"42W", nullptr},
    {Codes({0x5522}), L"Quillosound Z59 42W", L"V-P_Peltrane"},
    {Codes({0x5524}), L"Peltrane", nullptr},
    {Codes({0x5526}), L"Halvern Wisp", L"Halvern_Wisp"},
    {Codes({0x5530}), L"42N", nullptr},
    {Codes({0x5532}), L"Quillosound 42N", L"V-P_42N"},
    {Codes({0x5534}), L"8NQ", nullptr},
    {Codes({0x5536}), L"Peltrane Wisp", L"Peltrane_Wisp"},
    {Codes({0x5550}), L"Droval", nullptr},
    {Codes({0x5560}), L"Corvayne NW", L"Corvayne_NW"},
    {Codes({0x5562}), L"Corvayne DQ", L"Corvayne_DQ"},
    {Codes({0x5564}), L"Corvayne N2", L"Corvayne_N2"},
    {Codes({0x5570}), L"42Q ARC", L"42Q_ARC"},
    {Codes({0x5576}), L"RZT-QN6J", nullptr},
    {Codes({0x5580}), L"42Q Nova", L"42Q_Nova"},
    {Codes({0x5610}), L"42D QX-Wend", L"42D_QX-Wend"},
    {Codes({0x5611}), L"42D Polvane", L"42D_Polvane"},
    {Codes({0x5612}), L"42D B-Tallon", L"42D_B-Tallon"},
    {Codes({0x5620}), L"42D K8/K8Nova", L"42D_K8_K8Nova"},
    {Codes({0x5621}), L"42D Mekko", L"42D_Mekko"},
    {Codes({0x5622}), L"NF2E", nullptr},
    {Codes({0x5623}), L"NF42D", nullptr},
    {Codes({0x5624}), L"NF2N", nullptr},
    {Codes({0x5710}), L"Brevoc", nullptr},
    {Codes({0x5720}), L"Brevoc Wisp", L"Brevoc_Wisp"},
    {Codes({0x5910}), L"DRAV Teshmo", L"DravTeshmo"},
    {Codes({0x5920}), L"Venmark Rattlewick", L"VenmarkRattlewick"},
    {Codes({0x6000}), L"QEW 42J", L"42J"},
    {Codes({0x6010}), L"VK9", nullptr},
    {Codes({0x6012}), L"J457GW", L"JX9G"},
    {Codes({0x6014}), L"J457W", L"JX9"},
    {Codes({0x6016}), L"J457Y", L"JZ9"},
    {Codes({0x6018}), L"J457N", L"JX5"},
    {Codes({0x6020}), L"J497W", L"J497_W"},
    {Codes({0x6022}), L"J497N", L"J497_N"},
    {Codes({0x6024}), L"J497Z", L"J497_Z"},
    {Codes({0x6026}), L"J457Z", nullptr},
    {Codes({0x6028}), L"J453 Z", L"J453Z"},
    {Codes({0x6030}), L"J453 W", L"J453W"},
    {Codes({0x6032}), L"J453 Q", L"J453Q"},
    {Codes({0x6034}), L"J453G W", L"J453GW"},
    {Codes({0x6036}), L"J463 NY", L"J453F"},
    {Codes({0x6110}), L"TorQ TYN-8", L"TorQ_TYN-8"},
    {Codes({0x6111}), L"VAMORA TYN8-NOVA", L"Torq_TYN8-NOVA"},
    {Codes({0x6112}), L"VAMORA TYN1-NOVA", L"TYN1"},
    {Codes({0x6114}), L"VAMORA TYN-1", L"TYN1E"},
    {Codes({0x6120}), L"DORAVE", nullptr},
    {Codes({0x6121}), L"QDNIV", L"DORAVE7"},
    {Codes({0x6210}), L"42Dfex", nullptr},
    {Codes({0x6310}), L"VYX", nullptr},
    {Codes({0x6320}), L"6NQ DYNE", L"6NQ_DYNE"},
    {Codes({0x6330}), L"Yanto", nullptr},
    {Codes({0x6335}), L"KORB", nullptr},
    {Codes({0x6400}), L"NF2Q", nullptr},
    {Codes({0x6420}), L"Kes Trun", L"Kestrun"},
    {Codes({0x6430}), L"Parvi", nullptr},
    {Codes({0x6440}), L"FENMOOR", nullptr},
    {Codes({0x6450}), L"BRACKEL", nullptr},
    {Codes({0x6460}), L"Velacor V42", L"V42"},
    {Codes({0x6461}), L"Velacor V42", L"QCCV42"},
    {Codes({0x6470}), L"Kestrun7", nullptr},
    {Codes({0x6480}), L"Velacor E42", L"E42"},
    {Codes({0x6481}), L"Velacor E42", L"QCCE42"},
    {Codes({0x6490}), L"Velacor E86", L"E86"},
    {Codes({0x6491}), L"Velacor E86", L"QCCE86"},
    {Codes({0x6500}), L"FALREN FQ2", L"FQ2"},
    {Codes({0x6510}), L"FALREN NQ2", L"NQ2"},
};

// Sums the codes of every row rather than counting rows; constexpr, so the static_assert below
// evaluates it while compiling.
constexpr std::size_t CountCodes()
{
    std::size_t total = 0;
    for (const CatalogueEntry& entry : kCatalogue)
        total += entry.Codes.Count;
    return total;
}

// Pins the row count: adding or removing a row stops the build until this number and its message
// are updated.
static_assert(sizeof kCatalogue / sizeof kCatalogue[0] == 164, "the catalogue has 164 entries");
// Rows with several codes add to the total: the three-code rows at 0x4D05, 0x4D10, 0x4D15 and
// 0x5010 add two each, and the two-code rows at 0x4D20, 0x5020, 0x5030 and 0x5040 one each, 12 in
// all, so 164 rows cover 176 codes.
static_assert(CountCodes() == 176, "the catalogue covers 176 product codes");

} // namespace

// Scans the catalogue in order and answers from the first row containing productCode. A nonzero
// idForm asks for the internal id, given only when the row has one; otherwise, and for idForm 0,
// the display name comes back. For example 0x6481 yields its internal id with idForm 1 and, with
// idForm 0, the display name it shares with 0x6480, while 0x2011, whose id is nullptr, yields its
// display name either way.
CString GetModelName(int productCode, int idForm)
{
    // A linear pass over all 164 rows; a code no row lists walks every one before falling through.
    for (const CatalogueEntry& entry : kCatalogue) {
        if (!entry.Codes.Contains(productCode))
            continue;
        // Any nonzero idForm counts, not only 1.
        if (idForm != 0 && entry.InternalId != nullptr)
            return CString(entry.InternalId);
        return CString(entry.DisplayName);
    }
    // A code no row lists, zero included, gives an empty string, so callers can tell a miss with
    // IsEmpty.
    return CString();
}
