#pragma once
// A selection case: a product code, the recognised firmware and the probe
// answers, the layout they choose, its row count and the probes asked. Each
// family's cases live in a Selection<code>Test.cpp of their own.
#include "tests/settings/builder/BuilderTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct SelectionCase
{
    const char* name;
    int code;
    int major, minor, type, build;
    std::vector<int> stateAnswers;
    std::vector<int> modeAnswers;
    const char* layout; // "" when no rows
    int rows;
    int stateCalls;
    int modeCalls;
};

template <size_t N> void ExpectSelections(const SelectionCase (&cases)[N])
{
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        BuildRun run;
        run.probes.stateAnswers = c.stateAnswers;
        run.probes.modeAnswers = c.modeAnswers;
        const DeviceProfile recognised = WithFirmware(c.major, c.minor, c.type, c.build);
        const Layout* layout = SelectSettingsLayout(c.code, recognised, run.probes);
        EXPECT_EQ(std::string(c.layout), layout != nullptr ? layout->Name : "");
        EXPECT_EQ(c.stateCalls, run.probes.stateCalls) << "state probes asked";
        EXPECT_EQ(c.modeCalls, run.probes.modeCalls) << "mode probes asked";

        // The build makes exactly the chosen layout's rows.
        BuildRun build;
        build.probes.stateAnswers = c.stateAnswers;
        build.probes.modeAnswers = c.modeAnswers;
        build.Build(c.code, recognised, DeviceProfile());
        EXPECT_EQ(c.rows, build.list.RowCount());
    }
}
