// The fuzz target's list check passes a sound build and fails each kind of
// wrong list: another probe answer's rows, a selection outside the items or
// not the value's, a missing or extra item, a wrong check state or name.
#include <gtest/gtest.h>

#include "tests/settings/builder/BuilderTestSupport.h"
#include "tests/settings/builder/BuiltListCheck.h"

#include <functional>
#include <string>

namespace {

// Record firmware 3.1, shared by the layout selection and the build. The layout stays null until
// Build3110 fills it.
struct Built
{
    DeviceProfile record = WithFirmware(3, 1);
    BuildRun run;
    const Layout* layout = nullptr;
};

// 0x3110 at 3.1: Unit Language (row 0) set to Finnish, VOX Phone (row 1) on.
void Build3110(Built& b)
{
    b.record.ProductCode = 0x3110;
    // Value 10 is the last of the Unit Language combo's 11 items, so the selection cases below can
    // step just past the end.
    b.record.Values[SLOT_BASIC_WORD_3] = 10;
    b.record.Values[SLOT_BASIC_WORD_0] = 0x0001;
    // The layout is chosen with a probe object of its own, so this choice does not touch
    // b.run.probes, which the build uses.
    ScriptedProbes probes;
    b.layout = SelectSettingsLayout(0x3110, b.record, probes);
    b.run.Build(0x3110, b.record);
}

TEST(BuiltListCheck, PassesSoundBuilds)
{
    Built b;
    Build3110(b);
    ASSERT_NE(b.layout, nullptr);
    // The recorded list is checked against the layout chosen for the same code and record, in
    // language 0.
    EXPECT_EQ("", BuiltListProblem(b.run.list, b.layout, b.record, 0));

    DeviceProfile record = WithFirmware(1, 0);
    // Several languages are tried, so both the names and the combo item texts are checked in each
    // of them.
    for (int language : {0, 8, 11}) {
        BuildRun run;
        run.language = language;
        run.probes.modeAnswers = {3};
        // The copy carries the same mode answer, 3, so the layout is chosen under the answer the
        // build will get while run.probes stays the build's own.
        ScriptedProbes probes = run.probes;
        const Layout* layout = SelectSettingsLayout(0x3070, record, probes);
        run.Build(0x3070, record);
        EXPECT_EQ("", BuiltListProblem(run.list, layout, record, language)) << "language " << language;
    }
}

TEST(BuiltListCheck, RowsOfAnotherProbeAnswerFail)
{
    const DeviceProfile record = WithFirmware(1, 0);
    BuildRun run;
    // The build sees mode answer 4 and records 3 rows, while the layout for answer 3 has 4 rows.
    // The count check catches this before any row is compared.
    run.probes.modeAnswers = {4};
    run.Build(0x3070, record);
    ScriptedProbes other;
    other.modeAnswers = {3};
    const Layout* layout = SelectSettingsLayout(0x3070, record, other);
    EXPECT_EQ("3 rows, the layout has 4", BuiltListProblem(run.list, layout, record, 0));
    // With no layout, 0 rows are expected, so the same 3-row list fails.
    EXPECT_EQ("3 rows, the layout has 0", BuiltListProblem(run.list, nullptr, record, 0));
}

TEST(BuiltListCheck, WrongRowsFail)
{
    struct Case
    {
        const char* name;
        std::function<void(RecordingListSink&)> spoil;
        const char* problem;
    };
    // Each case spoils a sound 0x3110 list in one way and names the first problem the check should
    // report. Combo faults are made on row 0, check-box faults on row 1 and the name fault on row
    // 2. Dropping the last of 18 rows is reported by count before any row is looked at.
    const Case cases[] = {
        {"selection past the items", [](RecordingListSink& l) { l.rows[0].selection = 11; },
         "row 0: selection 11 outside the items"},
        {"selection not the value's", [](RecordingListSink& l) { l.rows[0].selection = 3; },
         "row 0: selection 3, the value names 10"},
        {"no selection where the value names an item", [](RecordingListSink& l) { l.rows[0].selection = -1; },
         "row 0: selection -1, the value names 10"},
        {"an extra item", [](RecordingListSink& l) { l.rows[0].items.push_back(L"Czech"); },
         "row 0: item count 12, not 11"},
        {"a wrong item", [](RecordingListSink& l) { l.rows[0].items[6] = L"Czech"; }, "row 0: item 6 wrong"},
        {"check state turned", [](RecordingListSink& l) { l.rows[1].checkState = L"1"; },
         "row 1: check state not the value's"},
        {"a combo for a check box", [](RecordingListSink& l) { l.rows[1].cell = RecordedRow::Cell::Combo; },
         "row 1: not a check box"},
        {"unnamed", [](RecordingListSink& l) { l.rows[2].name.clear(); }, "row 2: wrong name"},
        {"a row missing", [](RecordingListSink& l) { l.rows.pop_back(); }, "17 rows, the layout has 18"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Built b;
        Build3110(b);
        // The unspoiled list must pass first, so the expected failure comes from the spoil alone.
        ASSERT_EQ("", BuiltListProblem(b.run.list, b.layout, b.record, 0));
        c.spoil(b.run.list);
        EXPECT_EQ(c.problem, BuiltListProblem(b.run.list, b.layout, b.record, 0));
    }
}

} // namespace
