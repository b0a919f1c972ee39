// The job watcher's per-model tables, row by row: the family of every listed
// product code, the phase lengths of every row and the result boxes, with a
// few codes outside every row.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "firmware_update/job/UpdateRouting.h"
#include "firmware_update/job/UpdateWatchTables.h"

namespace {

// One watch family and the complete set of codes the watcher must place in it. Name only labels
// failure messages.
struct FamilyList
{
    const char* Name;
    WatchFamily Family;
    std::vector<int> Codes;
};

const std::vector<FamilyList>& Lists()
{
    // Order matters: sizes in the first test and Lists()[0], [2] and [3] in the phase test are
    // indexed by position.
    static const std::vector<FamilyList> lists = {
        {"interface package",
         WatchFamily::InterfacePackage,
         {0x2030, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610}},
        {"no hold key", WatchFamily::NoHoldKey, {0x3500, 0x3540, 0x3550, 0x3560, 0x3570, 0x5320, 0x5330, 0x5410,
                                                 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x6010, 0x6012, 0x6014,
                                                 0x6016, 0x6018, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036}},
        {"hold key at end", WatchFamily::HoldKeyAtEnd, {0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126,
                                                        0x3127, 0x3128, 0x3130, 0x3132, 0x3134, 0x3140, 0x3142,
                                                        0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154, 0x3156,
                                                        0x3170, 0x3320, 0x6461, 0x6481, 0x6491, 0x6500, 0x6510}},
        {"hold one or two keys", WatchFamily::HoldOneOrTwoKeys, {0x4D06, 0x4D16, 0x4D86}},
        {"hold one key",
         WatchFamily::HoldOneKey,
         {0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3070, 0x3080, 0x3310, 0x3330, 0x4050, 0x5424, 0x5426, 0x5428,
          0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5560, 0x5562, 0x5564,
          0x5570, 0x5576, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623, 0x5624, 0x5710, 0x5720,
          0x5910, 0x5920, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6330, 0x6335, 0x6400}},
        {"dual-module", WatchFamily::DualModule, {0x5345, 0x5346}},
    };
    return lists;
}

// Codes in no list: the DFU library models and codes no table names.
const int UNLISTED[] = {0x6460, 0x6480, 0x6490, 0x3010, 0x3020, 0x5310, 0x5210, 0x6020, 0x6022,
                        0x6024, 0x4D10, 0x4D05, 0x2010, 0x6420, 0x0000, 0x1234, 0xFFFF};

TEST(UpdateWatchTablesTest, EveryListedCodeIsInItsFamily)
{
    std::set<int> seen;
    // Parallel to Lists(): 10 interface package, 24 no hold key, 28 hold key at end, 3 hold one or
    // two keys, 49 hold one key and 2 dual-module, 116 codes in all.
    const size_t sizes[] = {10, 24, 28, 3, 49, 2};
    for (size_t i = 0; i < Lists().size(); ++i) {
        const FamilyList& list = Lists()[i];
        // Checks the length of the test's own list, so a code dropped from a list here is caught
        // rather than left untested.
        EXPECT_EQ(list.Codes.size(), sizes[i]) << list.Name << ": the test's own list is complete";
        for (int code : list.Codes) {
            // One set is shared across all lists, so a code placed in two families fails.
            EXPECT_TRUE(seen.insert(code).second) << std::hex << code << " in two lists";
            EXPECT_EQ(WatchFamilyOf(code), list.Family) << list.Name << " " << std::hex << code;
            // Every family except DualModule must count as a HID worker family. This is checked
            // once per code, though it depends only on the family.
            EXPECT_EQ(IsHidWorkerFamily(list.Family), list.Family != WatchFamily::DualModule) << list.Name;
        }
    }
    for (int code : UNLISTED) {
        // Unlisted codes, 0x0000 and 0xFFFF included, fall back to the DfuLibrary family, which is
        // not a HID worker family. 0x6020 to 0x6024 land here, and the routing sends them to
        // InlineSwitchThenDfu.
        EXPECT_EQ(WatchFamilyOf(code), WatchFamily::DfuLibrary) << std::hex << code;
        EXPECT_FALSE(IsHidWorkerFamily(WatchFamilyOf(code))) << std::hex << code;
    }
}

// The five worker families are exactly the codes that a vendor-HID worker other than the
// dual-module one updates; the routing table must agree.
TEST(UpdateWatchTablesTest, WorkerFamiliesAreTheHidWorkerCodesOfTheRouting)
{
    for (const FamilyList& list : Lists()) {
        for (int code : list.Codes) {
            const UpdateProcedure procedure = FindUpdateProcedure(code);
            // Only 0x5345 is checked against the routing. For 0x5346 only its family is pinned.
            if (list.Family == WatchFamily::DualModule) {
                if (code == 0x5345) {
                    EXPECT_EQ(procedure, UpdateProcedure::DualModule);
                }
                continue;
            }
            // Each non-dual listed code must route to a worker procedure other than DualModule.
            // For example, 0x4210 routes to VersionGatedPackage and shares the interface package
            // family with the nine TwoInterfacePackage codes.
            EXPECT_TRUE(IsWorkerProcedure(procedure) && procedure != UpdateProcedure::DualModule)
                << list.Name << " " << std::hex << code << " routes to " << UpdateProcedureName(procedure);
        }
    }
    const UpdateRoutes routes = AllUpdateRoutes();
    for (int i = 0; i < routes.Count; ++i) {
        const UpdateRoute& route = routes.Rows[i];
        // This is the reverse direction. The routing test allows no DfuLibrary rows, so 118 rows
        // minus 3 InlineSwitchThenDfu and 1 DualModule leave 114. That equals 10+24+28+3+49, so
        // the two loops together make both code sets equal.
        if (IsWorkerProcedure(route.Procedure) && route.Procedure != UpdateProcedure::DualModule) {
            EXPECT_TRUE(IsHidWorkerFamily(WatchFamilyOf(route.Code))) << std::hex << route.Code;
        }
    }
}

// The expected Start, Transfer and End phase lengths shared by every code in Codes.
struct PhaseRow
{
    const char* Name;
    int Start;
    int Transfer;
    int End;
    std::vector<int> Codes;
};

TEST(UpdateWatchTablesTest, PhaseLengthsOfEveryRow)
{
    // Reusing Lists() entries ties these rows to the family lists. Codes in no named row, 0x5345,
    // 0x0000 and 0xFFFF among them, must get 20/420/20, unlike the first row's 20/360/20.
    // Neighbours split: 0x6480 is in the first row, while 0x6481 takes 5/500/65.
    std::vector<PhaseRow> rows = {
        {"first row", 20, 360, 20, {0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4021,
                                    0x4030, 0x4D05, 0x4D15, 0x4D35, 0x4D45, 0x4D55, 0x4D65, 0x4D85, 0x6420,
                                    0x6430, 0x6440, 0x6450, 0x6460, 0x6470, 0x6480, 0x6490}},
        {"interface package", 5, 245, 40, Lists()[0].Codes},
        {"cameras", 15, 273, 20, {0x3010, 0x3020}},
        {"5/240/10", 5, 240, 10, {0x3030, 0x3032, 0x3040, 0x3050, 0x3070, 0x3080, 0x3310, 0x3330, 0x3500,
                                  0x3540, 0x3550, 0x3560, 0x3570, 0x4050, 0x5320, 0x5330, 0x5424, 0x5426,
                                  0x5428, 0x5522, 0x5524, 0x5530, 0x5532, 0x5534, 0x5536, 0x5550, 0x5564,
                                  0x5622, 0x5623, 0x5624, 0x5710, 0x5910, 0x5920, 0x6112, 0x6114, 0x6210,
                                  0x6310, 0x6320, 0x6330, 0x6335, 0x6400}},
        {"5/300/10", 5, 300, 10, {0x3060, 0x5510, 0x5570, 0x5576, 0x5580}},
        {"hold key at end", 5, 500, 65, Lists()[2].Codes},
        {"hold one or two keys", 5, 500, 65, Lists()[3].Codes},
        {"0x5210", 15, 80, 15, {0x5210}},
        {"0x5310", 20, 90, 20, {0x5310}},
        {"5/250/10",
         5,
         250,
         10,
         {0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026, 0x6028,
          0x6030, 0x6032, 0x6034, 0x6036}},
        {"5/220/10", 5, 220, 10, {0x5520, 0x5526, 0x5560, 0x5562, 0x5720}},
        {"5/210/10", 5, 210, 10, {0x5610, 0x5611, 0x5612, 0x5620, 0x5621}},
        {"inline switch", 5, 400, 10, {0x6020, 0x6022, 0x6024}},
        {"every other code", 20, 420, 20, {0x5345, 0x5346, 0x4D10, 0x4D30, 0x5010, 0x0000, 0x1234, 0xFFFF}},
    };
    for (const PhaseRow& row : rows) {
        for (int code : row.Codes) {
            // One lookup per code, with each length compared separately so a failure names the
            // phase that differs.
            const PhaseLengths lengths = PhaseLengthsOf(code);
            EXPECT_EQ(lengths.Start, row.Start) << row.Name << " " << std::hex << code;
            EXPECT_EQ(lengths.Transfer, row.Transfer) << row.Name << " " << std::hex << code;
            EXPECT_EQ(lengths.End, row.End) << row.Name << " " << std::hex << code;
        }
    }
}

TEST(UpdateWatchTablesTest, ResultBoxOfEveryRow)
{
    // The expected kind, icon kind, width and height of the result box for a set of codes.
    struct Row
    {
        const char* Name;
        ResultBoxKind Kind;
        int IconKind;
        int Width;
        int Height;
        std::vector<int> Codes;
    };
    // 0x4D20 and 0x5030 expect no box although they lie among pairing-advice codes such as 0x4D10,
    // 0x4D30, 0x5020 and 0x5060. Likewise 0x3010 expects none while 0x3020 gets the camera
    // reconnect box.
    const std::vector<Row> rows = {
        {"pairing advice",
         ResultBoxKind::PairAgain,
         1,
         530,
         160,
         {0x4D10, 0x4D30, 0x4D40, 0x5010, 0x5060, 0x5061, 0x5011, 0x5020, 0x5070}},
        {"power cycle", ResultBoxKind::PowerCycle, 0, 380, 145, {0x5310}},
        {"camera reconnect", ResultBoxKind::CameraReconnect, 1, 550, 180, {0x3020}},
        {"no box", ResultBoxKind::None, 0, 0, 0, {0x3010, 0x6460, 0x6461, 0x6480, 0x4D20, 0x5030, 0x5345, 0x0000}},
    };
    for (const Row& row : rows) {
        for (int code : row.Codes) {
            const ResultBox box = ResultBoxOf(code);
            EXPECT_EQ(box.Kind, row.Kind) << row.Name << " " << std::hex << code;
            // For rows without a box, the icon kind and size are not compared, so only the kind is
            // pinned.
            if (row.Kind == ResultBoxKind::None)
                continue;
            EXPECT_EQ(box.IconKind, row.IconKind) << row.Name << " " << std::hex << code;
            EXPECT_EQ(box.Width, row.Width) << row.Name << " " << std::hex << code;
            EXPECT_EQ(box.Height, row.Height) << row.Name << " " << std::hex << code;
        }
    }
}

} // namespace
