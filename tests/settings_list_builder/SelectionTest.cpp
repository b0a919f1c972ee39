// The layout each product code gets for its firmware and the probe answers,
// and which probes the choice asks.
#include <gtest/gtest.h>

#include "tests/settings_list_builder/BuilderTestSupport.h"

#include <string>
#include <vector>

namespace {

// One expected outcome: the firmware given to the selector, the answers queued for each probe, the
// layout name and row count to expect, and how often each probe must be asked.
struct SelectionCase
{
    const char* name;
    int code;
    int major, minor, type, build;
    // Answers queued for the state probe. The "4210 2.1 probe fails" row queues none and expects
    // one call, which gives layout E, the same result as an answer of 0.
    std::vector<int> stateAnswers;
    std::vector<int> modeAnswers;
    const char* layout; // "" when no rows
    int rows;
    // Only 0x4210 expects a state call. It does so from 2.0 with type 2 and build 3, from 2.0 with
    // type 3, and from 2.1 on; every other row expects 0.
    int stateCalls;
    int modeCalls;
};

// For 0x4210 a state answer counts only where a call is expected. At 2.0.3 an answer of 1 keeps D
// (13 rows), while 0 or 2 gives E (15 rows). Below that the queued answers go unread, so 1.4 with
// {1} gets C and 1.5 with {0} gets D by version alone. Rowless and unknown codes, and code 0,
// expect the name "" and 0 rows.
const SelectionCase kCases[] = {
    {"4210 1.0", 0x4210, 1, 0, 0, 0, {}, {}, "0x4210 A", 4, 0, 0},
    {"4210 1.1", 0x4210, 1, 1, 0, 0, {}, {}, "0x4210 B", 6, 0, 0},
    {"4210 1.2", 0x4210, 1, 2, 0, 0, {}, {}, "0x4210 C", 11, 0, 0},
    {"4210 1.4", 0x4210, 1, 4, 0, 0, {1}, {}, "0x4210 C", 11, 0, 0},
    {"4210 1.5", 0x4210, 1, 5, 0, 0, {0}, {}, "0x4210 D", 13, 0, 0},
    {"4210 1.9", 0x4210, 1, 9, 0, 0, {0}, {}, "0x4210 D", 13, 0, 0},
    {"4210 2.0 plain", 0x4210, 2, 0, 0, 9, {0}, {}, "0x4210 D", 13, 0, 0},
    {"4210 2.0 rc", 0x4210, 2, 0, 1, 9, {0}, {}, "0x4210 D", 13, 0, 0},
    {"4210 2.0.2", 0x4210, 2, 0, 2, 2, {0}, {}, "0x4210 D", 13, 0, 0},
    {"4210 2.0.3 state 1", 0x4210, 2, 0, 2, 3, {1}, {}, "0x4210 D", 13, 1, 0},
    {"4210 2.0.3 state 0", 0x4210, 2, 0, 2, 3, {0}, {}, "0x4210 E", 15, 1, 0},
    {"4210 2.0.3 state 2", 0x4210, 2, 0, 2, 3, {2}, {}, "0x4210 E", 15, 1, 0},
    {"4210 2.0 type 3 state 0", 0x4210, 2, 0, 3, 0, {0}, {}, "0x4210 E", 15, 1, 0},
    {"4210 2.1 state 1", 0x4210, 2, 1, 0, 0, {1}, {}, "0x4210 D", 13, 1, 0},
    {"4210 2.1 probe fails", 0x4210, 2, 1, 0, 0, {}, {}, "0x4210 E", 15, 1, 0},
    {"4310", 0x4310, 0, 0, 0, 0, {1}, {}, "0x4210 F", 13, 0, 0},
    {"4350", 0x4350, 9, 9, 0, 0, {}, {}, "0x4210 F", 13, 0, 0},
    {"4330", 0x4330, 1, 0, 0, 0, {}, {}, "0x4210 F", 13, 0, 0},
    {"4510", 0x4510, 1, 0, 0, 0, {}, {}, "0x4210 F", 13, 0, 0},
    {"4530", 0x4530, 1, 0, 0, 0, {}, {}, "0x4210 F", 13, 0, 0},
    {"2030", 0x2030, 1, 0, 0, 0, {}, {}, "0x4210 F", 13, 0, 0},
    {"4610", 0x4610, 1, 0, 0, 0, {}, {}, "0x4210 G", 14, 0, 0},
    {"4410", 0x4410, 1, 0, 0, 0, {}, {}, "0x4210 H", 12, 0, 0},
    {"4430", 0x4430, 3, 0, 0, 0, {}, {}, "0x4210 H", 12, 0, 0},
    {"5510 0.0", 0x5510, 0, 0, 0, 0, {}, {}, "0x5510 A", 18, 0, 0},
    {"5510 1.9", 0x5510, 1, 9, 0, 0, {}, {}, "0x5510 A", 18, 0, 0},
    {"5510 2.0", 0x5510, 2, 0, 0, 0, {}, {}, "0x5510 B", 22, 0, 0},
    {"5510 2.1", 0x5510, 2, 1, 0, 0, {}, {}, "0x5510 B", 22, 0, 0},
    {"5510 2.2", 0x5510, 2, 2, 0, 0, {}, {}, "0x5510 C", 23, 0, 0},
    {"5510 2.9", 0x5510, 2, 9, 0, 0, {}, {}, "0x5510 C", 23, 0, 0},
    {"5510 3.0", 0x5510, 3, 0, 0, 0, {}, {}, "0x5510 D", 25, 0, 0},
    {"5510 7.3", 0x5510, 7, 3, 0, 0, {}, {}, "0x5510 D", 25, 0, 0},
    {"3560", 0x3560, 1, 0, 0, 0, {}, {}, "0x3560 A", 2, 0, 0},
    {"3560 9.9", 0x3560, 9, 9, 0, 0, {}, {}, "0x3560 A", 2, 0, 0},
    {"3570", 0x3570, 1, 0, 0, 0, {}, {}, "0x3560 B", 1, 0, 0},
    {"3540", 0x3540, 0, 1, 0, 0, {}, {}, "0x3560 B", 1, 0, 0},
    {"3500", 0x3500, 4, 0, 0, 0, {}, {}, "0x3560 B", 1, 0, 0},
    {"rowless 4D10 at 4.0", 0x4D10, 4, 0, 0, 0, {1}, {4}, "", 0, 0, 0},
    {"rowless 4D10 at 4.2", 0x4D10, 4, 2, 0, 0, {}, {}, "", 0, 0, 0},
    {"rowless 4D10 at 5.0", 0x4D10, 5, 0, 0, 0, {}, {}, "", 0, 0, 0},
    {"rowless vendor-HID 6460", 0x6460, 1, 0, 0, 0, {}, {}, "", 0, 0, 0},
    {"unknown 6461", 0x6461, 1, 0, 0, 0, {}, {}, "", 0, 0, 0},
    {"no target 0", 0, 0, 0, 0, 0, {}, {}, "", 0, 0, 0},
};

TEST(Selection, CodeFirmwareAndProbeChooseTheLayout)
{
    for (const SelectionCase& c : kCases) {
        // Labels every failure inside this iteration with the case name, so a failing row can be
        // told apart from the others.
        SCOPED_TRACE(c.name);
        BuildRun run;
        run.probes.stateAnswers = c.stateAnswers;
        run.probes.modeAnswers = c.modeAnswers;
        const DeviceProfile recognised = WithFirmware(c.major, c.minor, c.type, c.build);
        // The selector is called directly here, so the probe counters checked next reflect the
        // selection alone.
        const Layout* layout = SelectSettingsLayout(c.code, recognised, run.probes);
        // A null layout is compared as "", which matches the rows that expect no layout.
        EXPECT_EQ(std::string(c.layout), layout != nullptr ? layout->Name : "");
        EXPECT_EQ(c.stateCalls, run.probes.stateCalls) << "state probes asked";
        EXPECT_EQ(c.modeCalls, run.probes.modeCalls) << "mode probes asked";

        // The build makes exactly the chosen layout's rows.
        BuildRun build;
        build.probes.stateAnswers = c.stateAnswers;
        build.probes.modeAnswers = c.modeAnswers;
        // The third argument is a default DeviceProfile; the firmware that steers the choice is
        // passed second, as the next test relies on.
        build.Build(c.code, recognised, DeviceProfile());
        EXPECT_EQ(c.rows, build.list.RowCount());
    }
}

TEST(Selection, FirmwareComesFromTheRecognisedRecordNotTheWorkingCopy)
{
    BuildRun run;
    // The recognised record says 3.0 and the working copy says 1.0. The expected 25 rows is the
    // 0x5510 D count from 3.0 on, while 1.0 would give A with 18.
    run.Build(0x5510, WithFirmware(3, 0), WithFirmware(1, 0));
    EXPECT_EQ(25, run.list.RowCount());
}

} // namespace
