// What a build puts into the list: the passes in order, help buttons, values
// of the all-zero and all-set records, disabled cells, combos whose value the
// items lack, the probe-driven rows, clearing, languages and column widths.
#include <gtest/gtest.h>

#include "settings/catalogue/Settings.h"
#include "settings/builder/ListColumnWidths.h"
#include "tests/settings/builder/BuilderTestSupport.h"
#include "texts/CameraSettingNames.h"
#include "texts/SettingNames.h"
#include "texts/SharedWords.h"

#include <set>
#include <string>
#include <vector>

namespace {

// Rows showing Enable ("0") among the check boxes, and the disabled rows.
struct Pattern
{
    // Positions in the list of check-box rows whose check state is the string "0". A combo row
    // never lands here, even when its value text is "0".
    std::set<int> enabled;
    // Positions of any row, check box or combo, that the recorded list marks disabled.
    std::set<int> disabled;
};

// Walks the recorded rows once, in list order, so both sets hold row positions that compare
// directly with a FixtureCase's expected sets. A list without rows gives two empty sets.
Pattern PatternOf(const RecordingListSink& list)
{
    Pattern p;
    for (int r = 0; r < list.RowCount(); ++r) {
        if (list.rows[r].cell == RecordedRow::Cell::CheckBox && list.rows[r].checkState == L"0")
            p.enabled.insert(r);
        if (list.rows[r].disabled)
            p.disabled.insert(r);
    }
    return p;
}

// One line of the enable/disable table: product code, firmware version, which record fills the
// working copy, and the exact row sets PatternOf must return.
struct FixtureCase
{
    const char* name;
    int code;
    int major, minor;
    // true makes the working copy with AllSet, false with AllZero. Either way the recognised
    // record is the one returned by WithFirmware.
    bool allSet;
    std::set<int> enabled; // check-box rows showing Enable
    std::set<int> disabled;
};

// The whole sets are compared, so an extra row fails a case just as a missing or wrong row does.
TEST(Build, AllZeroAndAllSetRecordsGiveTheEnableDisablePattern)
{
    const FixtureCase cases[] = {
        // Audio Boost, Voice Prompt and Hushwell hold an off flag: Enable when 0.
        {"5510 D zero", 0x5510, 3, 0, false, {0, 7, 10}, {20, 21, 22, 23}},
        {"5510 D set", 0x5510, 3, 0, true, {1, 2, 3, 5, 6, 8, 9, 18, 19, 20, 21, 22, 23, 24}, {4, 5, 6}},
        {"5510 A zero", 0x5510, 1, 0, false, {0, 3, 6}, {13, 14, 15, 16}},
        {"5510 A set", 0x5510, 1, 0, true, {1, 2, 4, 5, 11, 12, 13, 14, 15, 16, 17}, {}},
        {"5510 C set", 0x5510, 2, 5, true, {1, 2, 3, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22}, {}},
        // The word getters of the 0x4210 family are all plain on bits.
        {"4210 A zero", 0x4210, 1, 0, false, {}, {3}},
        {"4210 A set", 0x4210, 1, 0, true, {0, 1, 2}, {}},
        {"4210 C zero", 0x4210, 1, 3, false, {}, {1, 2}},
        {"4210 F set", 0x4310, 1, 0, true, {0, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12}, {}},
        {"4210 H zero", 0x4430, 1, 0, false, {}, {1, 2}},
        {"3560 A zero", 0x3560, 1, 0, false, {}, {}},
    };
    for (const FixtureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DeviceProfile versioned = WithFirmware(c.major, c.minor);
        // Build gets the versioned record as the recognised one and its all-zero or all-set copy
        // as the working one.
        const DeviceProfile working = c.allSet ? AllSet(versioned) : AllZero(versioned);
        BuildRun run;
        run.Build(c.code, versioned, working);
        // Needed because "3560 A zero" expects two empty sets: without this check, a build that
        // gives no rows would pass that case unnoticed.
        ASSERT_GT(run.list.RowCount(), 0);
        const Pattern p = PatternOf(run.list);
        EXPECT_EQ(c.enabled, p.enabled);
        EXPECT_EQ(c.disabled, p.disabled);
    }
}

TEST(Build, PassesRunInOrderAndHelpButtonsSkipTheSourceRows)
{
    BuildRun run;
    const DeviceProfile record = WithFirmware(3, 0);
    run.Build(0x5510, record);
    const std::vector<std::string>& calls = run.list.calls;
    // Help-button pass: every row inserted (with its button) before any name.
    std::vector<std::string> expectedStart;
    // Builds the expected prefix: "insert r" for every row, then "help r" except for rows 20 to
    // 23. Rows 19 to 21 give "insert 19", "help 19", "insert 20", "insert 21". That is 25 inserts
    // plus 21 helps, 46 entries.
    for (int r = 0; r < 25; ++r) {
        expectedStart.push_back("insert " + std::to_string(r));
        if (r < 20 || r > 23)
            expectedStart.push_back("help " + std::to_string(r));
    }
    // Checked first, because slicing calls.begin() + 46 on a shorter vector would run past its
    // end.
    ASSERT_GE(calls.size(), expectedStart.size());
    EXPECT_EQ(expectedStart, std::vector<std::string>(calls.begin(), calls.begin() + expectedStart.size()));
    // Row pass: row 4 is a combo selected, then disabled; labels come last, check boxes only.
    const std::vector<std::string> row4 = {"name 4", "combo 4", "select 4 0", "disable 4 0"};
    // std::search looks for the four calls as one contiguous run, so any other call between naming
    // row 4 and disabling it fails the check.
    auto at = std::search(calls.begin(), calls.end(), row4.begin(), row4.end());
    EXPECT_NE(at, calls.end()) << "row 4's calls in order";
    int labels = 0;
    bool labelsLast = true;
    // rfind with position 0 tests for the "labels " prefix. Once a label call has been seen, any
    // later call of another kind clears labelsLast, so the label calls must form the tail of the
    // call list.
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].rfind("labels ", 0) == 0)
            ++labels;
        else if (labels > 0)
            labelsLast = false;
    }
    // 25 rows less 8 combo rows leaves 17: only check-box rows get labels.
    EXPECT_EQ(17, labels) << "25 rows less 8 combos";
    EXPECT_TRUE(labelsLast);
    for (int r = 0; r < 25; ++r) {
        const RecordedRow& row = run.list.rows[r];
        EXPECT_EQ(r < 20 || r > 23, row.helpButton) << "row " << r;
        if (row.helpButton) {
            EXPECT_EQ(SETTINGS_HELP_BITMAP, row.helpBitmap);
        }
        if (row.cell == RecordedRow::Cell::CheckBox) {
            EXPECT_EQ(L"Enable", row.firstLabel) << "row " << r;
            EXPECT_EQ(L"Disable", row.secondLabel) << "row " << r;
        } else {
            EXPECT_TRUE(row.firstLabel.empty()) << "no labels on combo row " << r;
        }
    }
    // A fresh BuildRun's list starts empty and is expected not to be cleared. The repeat-build
    // tests below each expect exactly one clear, from their second build.
    EXPECT_EQ(0, run.list.clears) << "an empty list is not cleared";
}

TEST(Build, ChannelAndVolumeRowsHaveNoHelpAndNoLabels)
{
    BuildRun run;
    DeviceProfile record = WithFirmware(1, 0);
    record.Values[0] = 1;
    record.Values[1] = 12;
    run.Build(0x3560, record);
    // 0x3560 gives two combo rows with neither help buttons nor disable calls. Row 0 has nine
    // items.
    ASSERT_EQ(2, run.list.RowCount());
    for (const RecordedRow& row : run.list.rows) {
        EXPECT_FALSE(row.helpButton);
        EXPECT_EQ(RecordedRow::Cell::Combo, row.cell);
        EXPECT_EQ(0, row.disableCalls);
    }
    EXPECT_EQ(L"Channel 1", run.list.rows[0].ValueText());
    EXPECT_EQ(L"5", run.list.rows[1].ValueText());
    EXPECT_EQ(9u, run.list.rows[0].items.size());
    // Two cells in all, one value cell per row and no help cells; this is the same rule as the 25
    // + 21 count in BuildingTwice.
    EXPECT_EQ(2, run.list.CellCount());
}

// One combo check: the raw word written to Values[slot], the row whose value text is read, and the
// text that row must show.
struct ComboCase
{
    const char* name;
    int code;
    int major, minor;
    int slot;
    int value;
    int row;
    const wchar_t* shown; // "" for no selection
};

TEST(Build, CombosShowTheirValueOrNothingOutsideTheItems)
{
    const ComboCase cases[] = {
        {"channel 1", 0x3570, 1, 0, 0, 1, 0, L"Channel 1"},
        {"channel 9", 0x3570, 1, 0, 0, 9, 0, L"Channel 9"},
        {"channel 0", 0x3570, 1, 0, 0, 0, 0, L""},
        {"channel 10", 0x3570, 1, 0, 0, 10, 0, L""},
        {"volume 8", 0x3560, 1, 0, 1, 8, 1, L"1"},
        {"volume 7", 0x3560, 1, 0, 1, 7, 1, L""},
        {"volume 13", 0x3560, 1, 0, 1, 13, 1, L""},
        {"sensitivity 10", 0x4210, 1, 0, 0, 10, 3, L"Level 1"},
        {"sensitivity 1", 0x4210, 1, 0, 0, 1, 3, L"Level 10"},
        {"sensitivity 0", 0x4210, 1, 0, 0, 0, 3, L""},
        {"sensitivity 11", 0x4210, 1, 0, 0, 11, 3, L""},
        {"motion 1", 0x4210, 1, 4, 3, 1, 4, L"Disable"},
        {"motion 2", 0x4210, 1, 4, 3, 2, 4, L"Low"},
        {"motion 3", 0x4210, 1, 4, 3, 3, 4, L"High"},
        {"motion 0", 0x4210, 1, 4, 3, 0, 4, L""},
        {"motion 4", 0x4210, 1, 4, 3, 4, 4, L""},
        {"equalizer bit 14", 0x4210, 2, 1, 4, 0x4000, 14, L"Treble Boost"},
        {"priority 0", 0x5510, 3, 0, SLOT_AUDIO_SOURCE_PRIORITY, 0, 4, L"Intercom"},
        {"priority 1", 0x5510, 3, 0, SLOT_AUDIO_SOURCE_PRIORITY, 1, 4, L"Music"},
        {"priority 2", 0x5510, 3, 0, SLOT_AUDIO_SOURCE_PRIORITY, 2, 4, L""},
        {"resolution bits 2 and 3", 0x5510, 3, 0, 10, 0x000C, 13, L"1080p/30fps"},
        {"resolution bit 3", 0x5510, 3, 0, 10, 0x0008, 13, L"720p/30fps"},
        {"video mode bits 6 and 7", 0x5510, 3, 0, 12, 0x00C0, 12, L"Video Mode"},
        {"video mode loop", 0x5510, 3, 0, 12, 0x0080, 12, L"Loop Recording Mode"},
        {"gain bit 5", 0x5510, 3, 0, 12, 0x0020, 17, L"High"},
        {"layout A video mode ignores word 12", 0x5510, 1, 0, 12, 0x0040, 8, L"Video Mode"},
        {"layout A video mode bit 1", 0x5510, 1, 0, 10, 0x0002, 8, L"Timelapse Mode"},
    };
    for (const ComboCase& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceProfile record = WithFirmware(c.major, c.minor);
        record.Values[c.slot] = c.value;
        BuildRun run;
        // Each case gets a single state-probe answer of 0. For the probed codes the first answer
        // chooses the layout, so every case builds with the layout that answer 0 picks.
        run.probes.stateAnswers = {0};
        run.Build(c.code, record);
        // An ASSERT failing inside the loop returns from the whole test, so the remaining cases
        // are skipped rather than indexing rows[c.row] past the end.
        ASSERT_GT(run.list.RowCount(), c.row);
        const RecordedRow& row = run.list.rows[c.row];
        ASSERT_EQ(RecordedRow::Cell::Combo, row.cell);
        // ValueText is empty when the value names no item. For example, channel 1 and channel 9
        // are shown, while 0 and 10 fall outside the nine channel items and show "".
        EXPECT_EQ(std::wstring(c.shown), row.ValueText());
    }
}

TEST(Build, OutOfRangeComboStillTakesItsDisableRule)
{
    // Audio Source Priority 7 matches no item (0 and 1 do), so the selection stays -1. Row 4 must
    // still be disabled because the Concurrix word is 1, which row 3 shows as Enable.
    DeviceProfile record = WithFirmware(3, 0);
    record.Values[SLOT_AUDIO_SOURCE_PRIORITY] = 7;
    record.Values[SLOT_BLENDORA] = 1;
    BuildRun run;
    run.Build(0x5510, record);
    EXPECT_EQ(-1, run.list.rows[4].selection);
    EXPECT_TRUE(run.list.rows[4].disabled);
    EXPECT_EQ(L"0", run.list.rows[3].checkState) << "Concurrix on";
}

// Expected effects of one state-probe script on the 0x4210 accessory rows: how many probe calls
// are made, and the disable calls and disabled flags of the boost, accessory and equalizer rows.
struct ProbeCase
{
    const char* name;
    std::vector<int> answers; // the first one chooses the layout
    bool accessoryBit;
    int stateCalls;
    int boostDisableCalls;
    bool boostDisabled;
    int accessoryDisableCalls;
    bool accessoryDisabled;
    bool equalizerDisabled;
};

TEST(Build, AccessoryRowsAskTheStateProbeAgain)
{
    // Answer 2 raises the probe calls from 3 to 5 and gives the accessory row a disable call. An
    // empty script stands for failed exchanges; its expectations equal those of "answers 0, bit
    // set".
    const ProbeCase cases[] = {
        {"answers 0, bit set", {0}, true, 3, 1, true, 0, false, false},
        {"answers 0, bit clear", {0}, false, 3, 1, false, 0, false, true},
        {"answers 2, bit set", {2}, true, 5, 1, true, 1, true, false},
        {"answers 2, bit clear", {2}, false, 5, 1, true, 1, true, true},
        {"second answer not 2", {0, 1, 0, 1, 1}, true, 5, 0, false, 0, false, false},
        {"failed exchanges", {}, true, 3, 1, true, 0, false, false},
    };
    for (const ProbeCase& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceProfile record = WithFirmware(2, 1);
        // accessoryBit sets bit 15 of basic word 4; when clear, the word is 0.
        record.Values[SLOT_BASIC_WORD_4] = c.accessoryBit ? 0x8000 : 0;
        BuildRun run;
        run.probes.stateAnswers = c.answers;
        run.Build(0x4210, record);
        // Every script gives 15 rows for 0x4210 at 2.1, and this code never asks the mode probe.
        ASSERT_EQ(15, run.list.RowCount());
        ExpectProbedRows(run, c, 12);
        EXPECT_EQ(0, run.probes.modeCalls);
    }
}

TEST(Build, RowlessAndUnknownCodesLeaveAFilledListEmpty)
{
    // Each code is built on a list already filled with the 25 rows of 0x5510. That shows a code
    // without rows clears the list once, rather than leaving the old rows.
    for (int code : {0x4D10, 0x6460, 0x6461, 0x3130, 0x0000}) {
        SCOPED_TRACE(code);
        BuildRun run;
        const DeviceProfile record = WithFirmware(3, 0);
        run.Build(0x5510, record);
        ASSERT_EQ(25, run.list.RowCount());
        run.Build(code, record);
        EXPECT_EQ(0, run.list.RowCount());
        EXPECT_EQ(0, run.list.CellCount());
        EXPECT_EQ(1, run.list.clears);
        // The probe counters span both builds, so the 0x5510 build must also have asked neither
        // probe.
        EXPECT_EQ(0, run.probes.stateCalls + run.probes.modeCalls);
    }
}

TEST(Build, BuildingTwiceLeavesOneSetOfRowsAndCells)
{
    BuildRun run;
    DeviceProfile record = WithFirmware(3, 0);
    // A non-zero word 10, so the value texts compared between the builds are not only those of a
    // zero record.
    record.Values[10] = 0x0F41;
    run.Build(0x5510, record);
    const std::vector<RecordedRow> first = run.list.rows;
    run.Build(0x5510, record);
    EXPECT_EQ(1, run.list.clears);
    ASSERT_EQ(25, run.list.RowCount());
    // 46 cells: one value cell for each of the 25 rows, plus help buttons on the 21 rows outside
    // 20 to 23.
    EXPECT_EQ(25 + 21, run.list.CellCount()) << "a value cell per row, a help button on 21";
    for (int r = 0; r < 25; ++r) {
        EXPECT_EQ(first[r].name, run.list.rows[r].name) << "row " << r;
        EXPECT_EQ(first[r].ValueText(), run.list.rows[r].ValueText()) << "row " << r;
        EXPECT_EQ(first[r].disabled, run.list.rows[r].disabled) << "row " << r;
    }
}

// The codes that ask the device's mode ask it again on every build: two builds
// of one working copy follow the two answers, the list without FM Station
// Guide for mode 4 and the list with it for any other answer.
TEST(Build, ModeProbedCodesFollowEachBuildsAnswer)
{
    struct Case
    {
        const char* name;
        int code;
        int rowsForMode4;
        int rowsOtherwise;
    };
    const Case cases[] = {
        {"3070", 0x3070, 3, 4}, {"3032", 0x3032, 2, 3}, {"3050", 0x3050, 2, 3}, {"3124", 0x3124, 4, 5},
        {"3126", 0x3126, 4, 5}, {"3144", 0x3144, 4, 5}, {"3128", 0x3128, 4, 5},
    };
    const std::wstring fmStationGuide = SettingNameFmStationGuide[0];
    for (const Case& c : cases) {
        // Three scripts: 4 then 3, 3 then 4, and 4 alone, where the second build finds the script
        // empty.
        for (const std::vector<int>& answers : {std::vector<int>{4, 3}, std::vector<int>{3, 4}, std::vector<int>{4}}) {
            SCOPED_TRACE(std::string(c.name) + " answers " + std::to_string(answers[0])
                         + (answers.size() > 1 ? " then " + std::to_string(answers[1]) : " then none"));
            BuildRun run;
            run.probes.modeAnswers = answers;
            const DeviceProfile record = WithFirmware(1, 0);
            for (int build = 0; build < 2; ++build) {
                // Once the answers run out the probe answers as a failed exchange: 3.
                const int mode = build < static_cast<int>(answers.size()) ? answers[build] : 3;
                // Emptying the script makes the second build meet no answer, however the probe
                // treats answers it has used. This matches the mode 3 worked out above.
                if (build == 1 && answers.size() == 1)
                    run.probes.modeAnswers.clear();
                run.Build(c.code, record);
                // modeCalls accumulates over the builds, so build + 1 means exactly one mode
                // question per build.
                EXPECT_EQ(build + 1, run.probes.modeCalls) << "build " << build;
                EXPECT_EQ(mode == 4 ? c.rowsForMode4 : c.rowsOtherwise, run.list.RowCount()) << "build " << build;
                int fmRows = 0;
                for (const RecordedRow& row : run.list.rows)
                    fmRows += row.name == fmStationGuide ? 1 : 0;
                // Each rowsOtherwise is rowsForMode4 plus one, and that extra row is FM Station
                // Guide. For example, 0x3070 has 3 rows for mode 4 and 4 rows for any other
                // answer.
                EXPECT_EQ(mode == 4 ? 0 : 1, fmRows) << "build " << build;
            }
            // Only the second build clears, removing the first build's rows.
            EXPECT_EQ(1, run.list.clears);
        }
    }
}

TEST(Build, EveryLanguageChangesNamesAndItemsButNotSelections)
{
    // Non-zero camera words, Concurrix on and priority 1, so selections and disabled flags differ
    // from their defaults and the per-language comparison checks real values.
    DeviceProfile record = WithFirmware(3, 0);
    record.Values[10] = 0x0A55;
    record.Values[12] = 0x0026;
    record.Values[SLOT_BLENDORA] = 1;
    record.Values[SLOT_AUDIO_SOURCE_PRIORITY] = 1;
    record.Hushwell = 1;
    BuildRun english;
    english.Build(0x5510, record);
    int languagesWithOwnNames = 0;
    int itemsDiffer = 0;
    // Language 0 is included: it is compared with itself, never counts as differing, and still
    // checks the labels and the row 11 and row 12 names.
    for (int language = 0; language < LANGUAGE_COUNT; ++language) {
        SCOPED_TRACE(language);
        BuildRun run;
        run.language = language;
        run.Build(0x5510, record);
        ASSERT_EQ(english.list.RowCount(), run.list.RowCount());
        bool namesDiffer = false;
        for (int r = 0; r < run.list.RowCount(); ++r) {
            const RecordedRow& row = run.list.rows[r];
            const RecordedRow& base = english.list.rows[r];
            // Selections, check states, disabled flags and item counts must match the English
            // build; only the wording may change.
            EXPECT_EQ(base.selection, row.selection) << "row " << r;
            EXPECT_EQ(base.checkState, row.checkState) << "row " << r;
            EXPECT_EQ(base.disabled, row.disabled) << "row " << r;
            EXPECT_EQ(base.items.size(), row.items.size()) << "row " << r;
            EXPECT_FALSE(row.name.empty()) << "row " << r;
            namesDiffer = namesDiffer || row.name != base.name;
            if (row.cell == RecordedRow::Cell::CheckBox) {
                EXPECT_EQ(std::wstring(GetTextEnable(language).GetString()), row.firstLabel);
                EXPECT_EQ(std::wstring(GetTextDisable(language).GetString()), row.secondLabel);
            }
        }
        EXPECT_EQ(std::wstring(SettingNamePhotoMode[language]), run.list.rows[11].name);
        EXPECT_EQ(std::wstring(SettingNameVideoMode[language]), run.list.rows[12].items[0])
            << "Video Mode's first item is the row's own name";
        languagesWithOwnNames += namesDiffer ? 1 : 0;
        itemsDiffer += run.list.rows[11].items != english.list.rows[11].items ? 1 : 0;
    }
    // At least 10 of the LANGUAGE_COUNT builds must word some row name differently from language
    // 0.
    EXPECT_GE(languagesWithOwnNames, 10);
    EXPECT_GE(itemsDiffer, 5) << "Photo Mode's items are worded per language";
}

TEST(Build, ChannelItemsTakeTheLanguagesNameAndVolumesStayDigits)
{
    DeviceProfile record = WithFirmware(1, 0);
    record.Values[0] = 3;
    record.Values[1] = 9;
    BuildRun run;
    // Language 1: the channel item is that language's channel name plus " 3", while the volume
    // items stay the digits 1 to 5, and a raw 9 shows "2".
    run.language = 1;
    run.Build(0x3560, record);
    ASSERT_EQ(2, run.list.RowCount());
    EXPECT_EQ(std::wstring(SettingNameChannel[1]) + L" 3", run.list.rows[0].ValueText());
    EXPECT_EQ(std::wstring(SettingNameChannel[1]), run.list.rows[0].name);
    EXPECT_EQ((std::vector<std::wstring>{L"1", L"2", L"3", L"4", L"5"}), run.list.rows[1].items);
    EXPECT_EQ(L"2", run.list.rows[1].ValueText());
}

// 0x5624 from 2.0 shows no Concurrix row, yet its Audio Source Priority, HD
// Voice and HD Intercom rows follow the working copy's Concurrix word: each
// gets a disable call with that word as the flag, and keeps showing its value.
TEST(Build, RowsFollowAConcurrixWordTheLayoutDoesNotShow)
{
    struct Case
    {
        const char* name;
        int working24;
        int recognised24;
        bool disabled;
    };
    const Case cases[] = {
        {"zero", 0, 0, false},
        {"one", 1, 0, true},
        {"any non-zero", 5, 0, true},
        {"the recognised record's word is not read", 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceProfile recognised = WithFirmware(2, 0);
        // The recognised and working records differ only in the Concurrix slot, so the last case
        // shows the build reads the working copy's word, not the recognised one.
        recognised.Values[SLOT_BLENDORA] = c.recognised24;
        DeviceProfile working = recognised;
        working.Values[SLOT_BLENDORA] = c.working24;
        working.Values[23] = 1; // music first
        working.Values[22] = 1; // HD Voice on
        working.Values[20] = 0; // HD Intercom off
        BuildRun run;
        run.Build(0x5624, recognised, working);
        // 0x5624 at 2.0 gives 10 rows, with the three dependent rows at positions 4 to 6.
        ASSERT_EQ(10, run.list.RowCount());
        EXPECT_EQ(std::wstring(SettingNameAudioSourcePriority[0]), run.list.rows[4].name);
        EXPECT_EQ(std::wstring(SettingNameHdVoice[0]), run.list.rows[5].name);
        EXPECT_EQ(std::wstring(SettingNameHdIntercom[0]), run.list.rows[6].name);
        for (int r = 0; r < run.list.RowCount(); ++r) {
            const bool dependent = r >= 4 && r <= 6;
            // Rows 4 to 6 each get exactly one disable call whatever the word; other rows get
            // none. Any non-zero word, such as 5, disables all three.
            EXPECT_EQ(dependent ? 1 : 0, run.list.rows[r].disableCalls) << "row " << r;
            EXPECT_EQ(dependent && c.disabled, run.list.rows[r].disabled) << "row " << r;
        }
        // The dependent rows keep showing their working values, even when disabled.
        EXPECT_EQ(L"Music", run.list.rows[4].ValueText());
        EXPECT_EQ(L"0", run.list.rows[5].ValueText()) << "Enable";
        EXPECT_EQ(L"1", run.list.rows[6].ValueText()) << "Disable";
    }
}

TEST(Build, ColumnWidths)
{
    struct Case
    {
        int code;
        int language;
        int name;
        int value;
    };
    // 0x5510 in language 8 takes 280/200; every other case takes 310/170. Both pairs add up to
    // 480.
    const Case cases[] = {{0x5510, 8, 280, 200}, {0x5510, 0, 310, 170}, {0x5510, 7, 310, 170},
                          {0x5510, 9, 310, 170}, {0x4210, 8, 310, 170}, {0x3560, 8, 310, 170}};
    for (const Case& c : cases) {
        const ListColumnWidths widths = SettingsListColumnWidths(c.code, c.language);
        // std::dec after the hex code prints the language in decimal. The help column is 30 in
        // every case.
        EXPECT_EQ(30, widths.Help) << std::hex << c.code << " language " << std::dec << c.language;
        EXPECT_EQ(c.name, widths.Name) << std::hex << c.code << " language " << std::dec << c.language;
        EXPECT_EQ(c.value, widths.Value) << std::hex << c.code << " language " << std::dec << c.language;
    }
}

} // namespace
