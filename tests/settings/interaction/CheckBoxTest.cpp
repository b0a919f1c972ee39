// Value check boxes of the general settings list: each kind of write (setter,
// field, off flag, bit, off bit) with its polarity and nothing else touched,
// the rows that follow a switch, the three special procedures, and the
// clicks that count as no change.
#include "ProfileInts.h"
#include "ScriptedPage.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// One entry of the write table. The page is built for `code` at firmware `major`.`minor`, and
// `row` is the value check box that gets clicked. `expect` makes the same change by hand on a copy
// of the record, so the test can compare whole records.
struct WriteCase
{
    // Goes into the SCOPED_TRACE text, so a failure names its case.
    const char* name;
    int code;
    int major;
    int minor;
    int row;
    // The expected record after choosing Enable (true) or Disable (false).
    std::function<void(DeviceProfile&, bool)> expect;
};

// Expectation for a named int member. The stored value is `enable != offFlag`, so an off field
// turns the choice around. For example, Field(&DeviceProfile::VoicePrompt, true) with Enable gives
// true != true, which is false, and stores 0; Disable stores 1.
auto Field(int DeviceProfile::*field, bool offFlag)
{
    return [field, offFlag](DeviceProfile& p, bool enable) { p.*field = enable != offFlag ? 1 : 0; };
}

// Same polarity rule as Field, but it writes Values[slot]. Slot(18, true) stores 0 on Enable and 1
// on Disable.
auto Slot(int slot, bool offFlag)
{
    return [slot, offFlag](DeviceProfile& p, bool enable) { p.Values[slot] = enable != offFlag ? 1 : 0; };
}

// Same polarity rule, but it goes through SetBit for one bit of one word. With offBit true, Enable
// clears the bit and Disable sets it.
auto Bit(int slot, int bit, bool offBit)
{
    return [slot, bit, offBit](DeviceProfile& p, bool enable) { SetBit(p, slot, bit, enable != offBit); };
}

// The case names give where each write lands: a setter, a named field, an off word (Slot with
// true), a bit as wN.B, or an off bit. `row` is the list index of the clicked box at that
// firmware.
const WriteCase kWrites[] = {
    {"4210 VOX phone setter: word 2 bit 15", 0x4210, 1, 0, 0, Bit(2, 15, false)},
    {"4210 voice prompt setter: word 2 bit 10", 0x4210, 1, 2, 8, Bit(2, 10, false)},
    {"4210 audio boost setter: word 2 bit 7", 0x4210, 1, 2, 3, Bit(2, 7, false)},
    {"4610 white LED: word 4 bit 15", 0x4610, 1, 0, 13, Bit(4, 15, false)},
    {"5510 date caption setter: word 10 bit 5", 0x5510, 1, 0, 11, Bit(10, 5, false)},
    {"5520 VOX phone field", 0x5520, 1, 0, 1, Field(&DeviceProfile::HandsfreeVox, false)},
    {"5520 A2DP field", 0x5520, 1, 0, 5, Field(&DeviceProfile::BitpoolRate, false)},
    {"5520 voice prompt off field", 0x5520, 1, 0, 4, Field(&DeviceProfile::VoicePrompt, true)},
    {"5520 Hushwell off field", 0x5520, 1, 0, 7, Field(&DeviceProfile::Hushwell, true)},
    {"5520 audio boost off word", 0x5520, 1, 0, 0, Slot(18, true)},
    {"5576 auto-start recording off word", 0x5576, 1, 0, 0, Slot(19, true)},
    {"6320 HD voice word", 0x6320, 1, 0, 2, Slot(22, false)},
    {"6010 1.2 Routelle word", 0x6010, 1, 2, 0, Slot(25, false)},
    {"6028 auto on-off word", 0x6028, 1, 0, 2, Slot(26, false)},
    {"3110 VOX phone bit w0.0", 0x3110, 1, 0, 1, Bit(0, 0, false)},
    {"3110 voice prompt off bit w0.3", 0x3110, 1, 0, 4, Bit(0, 3, true)},
    {"3110 guest mode bit w0.15", 0x3110, 1, 0, 9, Bit(0, 15, false)},
    {"3110 voice command bit w1.10", 0x3110, 1, 0, 14, Bit(1, 10, false)},
    {"3142 volume management off bit w1.6", 0x3142, 1, 0, 3, Bit(1, 6, true)},
    {"6510 volume management bit w1.10", 0x6510, 1, 0, 5, Bit(1, 10, false)},
    {"6510 HD voice bit w0.13", 0x6510, 1, 0, 2, Bit(0, 13, false)},
    {"3320 advanced features bit w1.12", 0x3320, 1, 0, 15, Bit(1, 12, false)},
    {"3310 accessory bit w1.13", 0x3310, 1, 0, 1, Bit(1, 13, false)},
    {"4D16 EDR off bit w0.2", 0x4D16, 1, 0, 1, Bit(0, 2, true)},
    {"4D86 sidetone bit w0.8", 0x4D86, 1, 0, 3, Bit(0, 8, false)},
};

// Runs every case from both fills and with both choices, which is four clicks per case. The whole
// record must equal the hand-edited copy, so a write that spills into a neighbouring word or bit
// fails here. Each click must cause exactly one refresh.
TEST(CheckBoxes, EachWriteRuleTouchesOnlyItsStorage)
{
    for (const WriteCase& c : kWrites) {
        // Both fills are needed: from all off, a write that only sets can't be told apart from one
        // that also clears; from all on, the reverse holds.
        for (bool startOn : {false, true}) {
            for (bool enable : {true, false}) {
                SCOPED_TRACE(std::string(c.name) + (startOn ? ", from all on" : ", from all off")
                             + (enable ? ", Enable" : ", Disable"));
                ScriptedPage page(c.code, c.major, c.minor);
                FillProfile(page.working, startOn);
                page.Build();
                // The classic headsets build no rows: their cells stand alone.
                if (page.list.RowCount() == 0) {
                    page.list.rows.resize(4);
                    page.list.SetCheckBox(c.row, L"0");
                }
                // The copy is taken after Build, so anything the builder itself wrote into the
                // record is part of the baseline and is not counted as a change.
                DeviceProfile expected = page.working;
                c.expect(expected, enable);
                // The second argument is the check state the click leaves. The tests pass true to
                // switch a setting off, so Enable is `!enable` == false.
                page.ClickCheckBox(c.row, !enable);
                EXPECT_EQ(ProfileInts(page.working), ProfileInts(expected));
                EXPECT_EQ(page.refreshes, 1);
            }
        }
    }
}

// One switch that other rows depend on. `enable` is the choice clicked; `disabled` and `enabled`
// list the rows whose locked state it must set.
struct DependentCase
{
    const char* name;
    int code;
    int major;
    int minor;
    int row;
    bool enable;
    std::vector<int> disabled; // rows disabled afterwards
    std::vector<int> enabled; // rows enabled afterwards
    // The clicked row's own storage after the click; nothing else changes.
    std::function<void(DeviceProfile&, bool)> expect;
};

// The 6028 case shows that a switch can lock some rows and unlock others in the same click. Row
// indices change with firmware, so the same setting appears at different rows.
const DependentCase kDependents[] = {
    {"4210 Concurrix off disables sensitivity and navigation", 0x4210, 1, 2, 0, false, {1, 2}, {}, Bit(2, 11, false)},
    {"4210 Concurrix on enables them", 0x4210, 1, 2, 0, true, {}, {1, 2}, Bit(2, 11, false)},
    {"5520 Concurrix on disables priority, HD voice, HD intercom",
     0x5520,
     2,
     0,
     3,
     true,
     {4, 5, 6},
     {},
     Slot(24, false)},
    {"5520 Concurrix off enables them", 0x5520, 2, 0, 3, false, {}, {4, 5, 6}, Slot(24, false)},
    {"3110 3.1 intercom Concurrix on disables HD intercom", 0x3110, 3, 1, 3, true, {4}, {}, Bit(1, 11, false)},
    {"3110 3.1 intercom Concurrix off enables it", 0x3110, 3, 1, 3, false, {}, {4}, Bit(1, 11, false)},
    {"3112 3.1 the same one row up", 0x3112, 3, 1, 2, true, {3}, {}, Bit(1, 11, false)},
    {"6028 Concurrix on disables Routelle and HD intercom",
     0x6028,
     1,
     0,
     0,
     true,
     {1, 6},
     {2, 3, 4, 5},
     Slot(24, false)},
    {"3310 accessory off disables the equalizer", 0x3310, 1, 0, 1, false, {2}, {}, Bit(1, 13, false)},
    {"5410 1.1 Blendora on disables HD voice", 0x5410, 1, 1, 3, true, {4}, {}, Slot(24, false)},
};

// Checks three things after one click: the named rows are locked or unlocked, only the clicked
// row's own storage changed, and every row's disabled flag matches a fresh build from the new
// record.
TEST(CheckBoxes, DependentRowsFollowTheSwitch)
{
    for (const DependentCase& c : kDependents) {
        for (bool startOn : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (startOn ? ", from all on" : ", from all off"));
            ScriptedPage page(c.code, c.major, c.minor);
            FillProfile(page.working, startOn);
            page.Build();
            DeviceProfile expected = page.working;
            // Only the switch's own storage is expected to change; the dependent rows change their
            // look, not the record.
            c.expect(expected, c.enable);
            page.ClickCheckBox(c.row, !c.enable);
            for (int r : c.disabled)
                EXPECT_TRUE(page.list.IsValueCellDisabled(r)) << "row " << r;
            for (int r : c.enabled)
                EXPECT_FALSE(page.list.IsValueCellDisabled(r)) << "row " << r;
            // Only the clicked row's own storage changed.
            EXPECT_EQ(ProfileInts(expected), ProfileInts(page.working));
            // The dependent rows show what a rebuild from the new record shows.
            ScriptedPage fresh(c.code, c.major, c.minor);
            // The fresh page gets the record before Build, so its rows are derived from the
            // clicked result and not from a default record.
            fresh.working = page.working;
            fresh.Build();
            // Rows are compared by index up to the fresh build's count, so both lists are taken to
            // have the same layout.
            for (int r = 0; r < fresh.list.RowCount(); ++r)
                EXPECT_EQ(page.list.rows[r].disabled, fresh.list.rows[r].disabled) << "row " << r << " vs a rebuild";
        }
    }
}

// Switching the accessory on turns Audio Boost off and locks it, and unlocks the equalizer.
// Switching the accessory off unlocks Audio Boost without turning it back on, and locks the
// equalizer.
TEST(CheckBoxes, AccessorSwitchesAudioBoostOffAndLocksIt)
{
    struct Case
    {
        const char* name;
        int code;
        int major, minor, type, build;
        int row; // the accessory row; Audio Boost above, the equalizer below
        std::function<bool(const DeviceProfile&)> boostOn;
        std::function<void(DeviceProfile&)> switchBoostOn;
    };
    const Case cases[] = {
        {"4210 word 4", 0x4210, 2, 0, 2, 3, 13, [](const DeviceProfile& p) { return p.GetAudioBoost() != 0; },
         [](DeviceProfile& p) { p.SetAudioBoost(1); }},
        {"5580 word 1", 0x5580, 2, 6, 0, 0, 11, [](const DeviceProfile& p) { return p.Values[18] == 0; },
         [](DeviceProfile& p) { p.Values[18] = 0; }},
        {"3110 packed word 3", 0x3110, 3, 1, 0, 0, 16,
         [](const DeviceProfile& p) { return (p.Values[0] & 0x400) == 0; },
         [](DeviceProfile& p) { p.Values[0] &= ~0x400; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPage page(c.code, c.major, c.minor, c.type, c.build);
        c.switchBoostOn(page.working);
        page.Build();
        // "0" is the state of a row that is on, as the fixtures here show.
        ASSERT_EQ(page.list.rows[c.row - 1].checkState, L"0");
        // The generation is saved before the click, so the test can see the Audio Boost cell was
        // set up again rather than only having its check state changed.
        const int boostCell = page.list.rows[c.row - 1].cellGeneration;
        page.ClickCheckBox(c.row, false); // Enable
        EXPECT_FALSE(c.boostOn(page.working));
        EXPECT_EQ(page.list.rows[c.row - 1].checkState, L"1");
        EXPECT_GT(page.list.rows[c.row - 1].cellGeneration, boostCell) << "the Audio Boost cell is set anew";
        EXPECT_TRUE(page.list.IsValueCellDisabled(c.row - 1));
        EXPECT_FALSE(page.list.IsValueCellDisabled(c.row + 1));
        // If this click went through, the boost storage would turn on and the next check would
        // fail.
        page.ClickCheckBox(c.row - 1, false); // a locked cell ignores the click
        EXPECT_FALSE(c.boostOn(page.working));
        // After Disable, Audio Boost stays off but is unlocked again, and the equalizer below is
        // locked.
        page.ClickCheckBox(c.row, true); // Disable
        EXPECT_FALSE(c.boostOn(page.working)) << "Audio Boost stays off";
        EXPECT_FALSE(page.list.IsValueCellDisabled(c.row - 1));
        EXPECT_TRUE(page.list.IsValueCellDisabled(c.row + 1));
    }
}

// Switching off the last selected source turns Speaker Sound Recording off too. The test checks
// that with one click: the recording row shows "1", all four source rows are locked, and the whole
// list is redrawn exactly once.
TEST(CheckBoxes, LastRecordingSourceOffStopsRecording)
{
    ScriptedPage page(0x5510, 1, 0); // Speaker Sound Recording row 12, sources 13 to 16
    // Music is the only source switched on, so clearing it leaves none.
    page.working.SetSpeakerSoundRecording(1);
    page.working.SetRecordMusic(1);
    page.Build();
    page.ClickCheckBox(13, true); // Music off: no source left
    EXPECT_EQ(page.working.GetSpeakerSoundRecording(), 0);
    EXPECT_EQ(page.list.rows[12].checkState, L"1");
    for (int r = 13; r <= 16; ++r)
        EXPECT_TRUE(page.list.IsValueCellDisabled(r)) << "row " << r;
    EXPECT_EQ(page.list.redrawAllCalls, 1);

    // Switching recording back on with no source selected picks music, FM radio and intercom and
    // leaves phone off. The rows then show 13 to 15 as "0" and 16 as "1", and all four are
    // unlocked.
    page.ClickCheckBox(12, false); // recording on with no source selected
    EXPECT_EQ(page.working.GetSpeakerSoundRecording(), 1);
    EXPECT_EQ(page.working.GetRecordMusic(), 1);
    EXPECT_EQ(page.working.GetRecordFmRadio(), 1);
    EXPECT_EQ(page.working.GetRecordIntercom(), 1);
    EXPECT_EQ(page.working.GetRecordPhone(), 0);
    for (int r = 13; r <= 15; ++r)
        EXPECT_EQ(page.list.rows[r].checkState, L"0") << "row " << r;
    EXPECT_EQ(page.list.rows[16].checkState, L"1");
    for (int r = 13; r <= 16; ++r)
        EXPECT_FALSE(page.list.IsValueCellDisabled(r)) << "row " << r;
}

TEST(CheckBoxes, RecordingRowShowsTheRecordNotATurnOfItself)
{
    // Recording already off in the record while its row shows on: a source
    // switched off sets the row from the record.
    ScriptedPage page(0x5510, 2, 0); // row 16 records, sources 17 to 20
    // The record is changed after Build, so the list and the record disagree before the click.
    page.working.SetSpeakerSoundRecording(1);
    page.working.SetRecordPhone(1);
    page.Build();
    page.working.SetSpeakerSoundRecording(0);
    page.list.SetCheck(16, true);
    // Switching off the phone source, the only one selected, takes the recording procedure path.
    page.ClickCheckBox(20, true);
    // The row takes "1" from the record's 0; it is not flipped from the state it showed. The
    // record's recording value stays 0.
    EXPECT_EQ(page.list.rows[16].checkState, L"1");
    EXPECT_EQ(page.working.GetSpeakerSoundRecording(), 0);
}

TEST(CheckBoxes, IntercomConcurrixExcludesHdIntercomAndHdVoice)
{
    // 0x0800 is bit 11 of word 0 (HD intercom) and 0x0400 is bit 10 of word 3 (HD voice). Both
    // start on, so the Concurrix click has something to clear.
    ScriptedPage page(0x3170, 1, 0); // rows 4 Concurrix w1.11, 5 HD intercom w0.11, 6 HD voice w3.10
    page.working.Values[0] = 0x0800;
    page.working.Values[3] = 0x0400;
    page.Build();
    // Switching intercom Concurrix on sets w1.11 and clears both other bits. It rebuilds the list
    // once and refreshes once.
    page.ClickCheckBox(4, false);
    EXPECT_EQ(page.rebuilds, 1);
    EXPECT_EQ(page.working.Values[1] & 0x0800, 0x0800);
    EXPECT_EQ(page.working.Values[0] & 0x0800, 0);
    EXPECT_EQ(page.working.Values[3] & 0x0400, 0);
    EXPECT_EQ(page.list.rows[5].checkState, L"1");
    EXPECT_EQ(page.list.rows[6].checkState, L"1");
    EXPECT_EQ(page.refreshes, 1);
    // The rebuilt list is exactly a fresh build: nothing touched it afterwards.
    ScriptedPage fresh(0x3170, 1, 0);
    fresh.working = page.working;
    fresh.Build();
    for (int r = 0; r < fresh.list.RowCount(); ++r) {
        EXPECT_EQ(page.list.rows[r].checkState, fresh.list.rows[r].checkState) << "row " << r;
        EXPECT_EQ(page.list.rows[r].disabled, fresh.list.rows[r].disabled) << "row " << r;
    }

    // The exclusion works both ways: HD voice on clears w1.11 and causes a second rebuild.
    page.ClickCheckBox(6, false); // HD voice on clears the intercom Concurrix
    EXPECT_EQ(page.rebuilds, 2);
    EXPECT_EQ(page.working.Values[1] & 0x0800, 0);
    EXPECT_EQ(page.list.rows[4].checkState, L"1");

    const std::vector<int> before = ProfileInts(page.working);
    // Switching HD voice off takes the plain write path. There is no rebuild, and the only change
    // is bit 10 of word 3.
    page.ClickCheckBox(6, true); // switching one off clears nothing else
    EXPECT_EQ(page.rebuilds, 2);
    std::vector<int> expected = before;
    // VALUES_AT is the offset of Values[0] within the flattened ProfileInts vector.
    expected[VALUES_AT + 3] &= ~0x0400;
    EXPECT_EQ(ProfileInts(page.working), expected);
}

// Raw clicks by row and column that must leave the record alone and open no box. Column 2 is the
// value column in these cases; column 1 and column 3 miss it.
TEST(CheckBoxes, ClicksThatChangeNothing)
{
    struct Case
    {
        const char* name;
        int code;
        int major, minor;
        int row, column;
        // A click below the last row still refreshes for 0x5520, and for 0x5623 before 2.0, but
        // not for 0x5530 or for 0x5623 from 2.0.
        int refreshes;
    };
    const Case cases[] = {
        {"combo row", 0x4310, 1, 0, 1, 2, 0},
        {"below the rows, every row counts", 0x5520, 1, 0, 40, 2, 1},
        {"below the rows, only the layout's rows count", 0x5530, 1, 0, 40, 2, 0},
        {"0x5623 middle band counts every row", 0x5623, 1, 5, 40, 2, 1},
        {"0x5623 from 2.0 only the layout's rows", 0x5623, 2, 0, 40, 2, 0},
        {"channel-only model", 0x3560, 1, 0, 0, 2, 0},
        {"name column", 0x5520, 1, 0, 1, 1, 0},
        {"a column past the value", 0x5520, 1, 0, 1, 3, 0},
        {"no rows at all", 0x3130, 1, 0, 0, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPage page(c.code, c.major, c.minor);
        FillProfile(page.working, true);
        page.Build();
        const std::vector<int> before = ProfileInts(page.working);
        page.ClickAt(c.row, c.column);
        EXPECT_EQ(ProfileInts(page.working), before);
        EXPECT_EQ(page.refreshes, c.refreshes);
        EXPECT_TRUE(page.boxes.empty());
    }
}

// A locked cell takes neither choice. Both clicks leave the record as it was and cause no refresh.
TEST(CheckBoxes, DisabledCellIgnoresTheClick)
{
    struct Case
    {
        const char* name;
        int code;
        int major, minor;
        int concurrix; // values[24]
        int row;
    };
    const Case cases[] = {
        {"4210 1.2 Concurrix off disables row 2", 0x4210, 1, 2, 0, 2},
        {"5624 2.0 Concurrix on, no row of its own, disables HD Voice", 0x5624, 2, 0, 1, 5},
        {"5624 2.0 and HD Intercom", 0x5624, 2, 0, 3, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPage page(c.code, c.major, c.minor);
        // Values[24] is written before Build, so the builder locks the row from it. The value 3
        // case locks HD Intercom as well as HD Voice.
        page.working.Values[24] = c.concurrix;
        page.Build();
        ASSERT_TRUE(page.list.IsValueCellDisabled(c.row));
        const std::vector<int> before = ProfileInts(page.working);
        page.ClickCheckBox(c.row, false);
        page.ClickCheckBox(c.row, true);
        EXPECT_EQ(ProfileInts(page.working), before);
        EXPECT_EQ(page.refreshes, 0);
    }
}

// Clicking Enable on a field that is already on is not skipped by comparing with the stored value.
// The field is written again (it stays 1), and the page refreshes once.
TEST(CheckBoxes, EnableOnEnableWritesAgainAndRefreshes)
{
    ScriptedPage page(0x5520, 1, 0);
    page.working.HandsfreeVox = 1;
    page.Build();
    page.ClickCheckBox(1, false);
    EXPECT_EQ(page.working.HandsfreeVox, 1);
    EXPECT_EQ(page.refreshes, 1);
}

} // namespace
