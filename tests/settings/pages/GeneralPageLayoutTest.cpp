// The general settings page's choice by product code and firmware: which
// classic rows stay shown, the settings list or nothing, and which classic
// layout places the controls; each firmware threshold just below, at and above.
#include "settings/pages/GeneralPageLayout.h"

#include <gtest/gtest.h>

namespace {

// Each alias names one ClassicRow bit, so a case's expected rows read as those bits or-ed
// together. N, the restart note, is in every Classic case and in no other case.
constexpr uint32_t N = RowRestartNote;
constexpr uint32_t VP = RowVoxPhone, VI = RowVoxIntercom, E = RowEdr, EN = RowEdrNote, P = RowPlc;
constexpr uint32_t A = RowHighQualityA2dp, M = RowMicrophoneBoosting, S = RowSidetone, H = RowHushwell;

// One expectation for ChooseGeneralPresentation: the product code and firmware major.minor go in,
// and the presentation and the row mask must come out. The name only labels failure messages.
struct PresentationCase
{
    const char* name;
    int code, major, minor;
    GeneralPresentation presentation;
    // Compared whole with choice.rows, so one extra or missing bit fails the case. The List and
    // Nothing cases expect 0, meaning no classic row at all.
    uint32_t rows;
};

// One-letter aliases keep each table entry on one line; X stands for Nothing.
constexpr auto C = GeneralPresentation::Classic;
constexpr auto L = GeneralPresentation::List;
constexpr auto X = GeneralPresentation::Nothing;

// Neighbouring entries bracket each firmware threshold. For 0x4D10, 3.9 has EN without P, 4.0 adds
// P, 4.1 adds A and M, 4.2 drops EN and P, and 5.0 adds S. Version 4.9 still matches 4.2, so major
// and minor are compared together. 0x5020 gains no S at 5.0, unlike 0x4D20, and code 0 falls to
// Nothing.
const PresentationCase kPresentationCases[] = {
    {"2010 any", 0x2010, 0, 1, C, VP | E | A | N},
    {"2020 1.0", 0x2020, 1, 0, C, VP | VI | E | A | S | N},
    {"2020 1.1", 0x2020, 1, 1, C, VP | VI | E | A | S | H | N},
    {"2020 1.2", 0x2020, 1, 2, C, VP | VI | E | A | S | H | N},
    {"6430", 0x6430, 2, 0, C, VP | N},
    {"4D21", 0x4D21, 1, 0, C, S | N},
    {"4113", 0x4113, 1, 0, C, E | A | N},
    {"4120", 0x4120, 1, 0, C, E | A | S | H | RowAutoGainControl | N},
    {"6121", 0x6121, 1, 0, C, E | A | S | H | N},
    {"4D65 1.1", 0x4D65, 1, 1, C, VP | E | EN | P | N},
    {"4D65 1.2", 0x4D65, 1, 2, C, VP | E | A | N},
    {"4D65 1.9", 0x4D65, 1, 9, C, VP | E | A | N},
    {"4D65 2.0", 0x4D65, 2, 0, C, VP | E | A | S | N},
    {"6000", 0x6000, 3, 0, C, VP | E | A | S | N},
    {"5011", 0x5011, 1, 0, C, VP | VI | E | A | S | N},
    {"4D10 3.9", 0x4D10, 3, 9, C, VP | VI | E | EN | N},
    {"4D10 4.0", 0x4D10, 4, 0, C, VP | VI | E | EN | P | N},
    {"4D10 4.1", 0x4D10, 4, 1, C, VP | VI | E | EN | P | A | M | N},
    {"4D10 4.2", 0x4D10, 4, 2, C, VP | VI | E | A | M | N},
    {"4D10 4.9", 0x4D10, 4, 9, C, VP | VI | E | A | M | N},
    {"4D10 5.0", 0x4D10, 5, 0, C, VP | VI | E | A | M | S | N},
    {"4D20 3.9", 0x4D20, 3, 9, C, VP | VI | E | EN | N},
    {"4D20 4.0", 0x4D20, 4, 0, C, VP | VI | E | EN | P | N},
    {"4D20 4.1", 0x4D20, 4, 1, C, VP | VI | E | EN | P | A | N},
    {"4D20 4.2", 0x4D20, 4, 2, C, VP | VI | E | A | N},
    {"4D20 5.0", 0x4D20, 5, 0, C, VP | VI | E | A | S | N},
    {"5020 4.1", 0x5020, 4, 1, C, VP | VI | E | EN | P | A | N},
    {"5020 4.2", 0x5020, 4, 2, C, VP | VI | E | A | N},
    {"5020 5.0 no sidetone", 0x5020, 5, 0, C, VP | VI | E | A | N},
    {"5210", 0x5210, 1, 0, C, RowRadioTransmitGain | RowAudioChannelTimeout | N},
    {"6490", 0x6490, 1, 0, C, VP | E | N},
    {"4210 list", 0x4210, 1, 2, L, 0},
    {"6461 list, rowless", 0x6461, 1, 0, L, 0},
    {"6510 list", 0x6510, 1, 0, L, 0},
    {"1234 nothing", 0x1234, 1, 0, X, 0},
    {"0 nothing", 0, 0, 0, X, 0},
};

TEST(GeneralPageLayout, PresentationByCodeAndFirmware)
{
    // EXPECT rather than ASSERT lets every case run, so one run reports each wrong entry by its
    // name.
    for (const PresentationCase& c : kPresentationCases) {
        GeneralPageChoice choice = ChooseGeneralPresentation(c.code, c.major, c.minor);
        EXPECT_EQ(c.presentation, choice.presentation) << c.name;
        EXPECT_EQ(c.rows, choice.rows) << c.name;
    }
}

// One expectation for SelectClassicLayout: a code and firmware go in, and the classic layout
// number comes out.
struct LayoutCase
{
    const char* name;
    int code, major, minor;
    int layout;
};

const LayoutCase kLayoutCases[] = {
    {"4D10 3.9", 0x4D10, 3, 9, 1},   {"4D10 4.0", 0x4D10, 4, 0, 2},   {"4D10 4.1", 0x4D10, 4, 1, 3},
    {"4D10 4.2", 0x4D10, 4, 2, 5},   {"4D10 4.9", 0x4D10, 4, 9, 5},   {"4D10 5.0", 0x4D10, 5, 0, 7},
    {"5080 3.9", 0x5080, 3, 9, 1},   {"5080 4.0", 0x5080, 4, 0, 2},   {"5080 4.1", 0x5080, 4, 1, 4},
    {"5080 4.2", 0x5080, 4, 2, 6},   {"5080 5.0", 0x5080, 5, 0, 8},   {"5020 4.1", 0x5020, 4, 1, 4},
    {"5020 4.2", 0x5020, 4, 2, 6},   {"5020 5.0", 0x5020, 5, 0, 6},   {"2020 1.0", 0x2020, 1, 0, 8},
    {"2020 1.1", 0x2020, 1, 1, 12},  {"4D75", 0x4D75, 9, 0, 8},       {"6000", 0x6000, 1, 0, 9},
    {"4D21", 0x4D21, 1, 0, 10},      {"4040", 0x4040, 1, 0, 11},      {"6110", 0x6110, 1, 0, 13},
    {"4112", 0x4112, 1, 0, 14},      {"4120", 0x4120, 1, 0, 15},      {"6420", 0x6420, 1, 0, 16},
    {"6430", 0x6430, 1, 0, 17},      {"4D05 1.1", 0x4D05, 1, 1, 18},  {"4D05 1.2", 0x4D05, 1, 2, 19},
    {"4D05 1.9", 0x4D05, 1, 9, 19},  {"4D05 2.0", 0x4D05, 2, 0, 20},  {"2310", 0x2310, 1, 0, 19},
    {"4D85", 0x4D85, 1, 0, 20},      {"6491", 0x6491, 1, 0, 21},      {"4D16", 0x4D16, 1, 0, 22},
    {"4021", 0x4021, 1, 0, 23},      {"5210", 0x5210, 1, 0, 24},      {"4210 1.0", 0x4210, 1, 0, 25},
    {"4210 1.1", 0x4210, 1, 1, 26},  {"4210 1.2", 0x4210, 1, 2, 27},  {"4210 2.0", 0x4210, 2, 0, 27},
    {"3030", 0x3030, 1, 0, 28},      {"6400", 0x6400, 1, 0, 28},      {"3150 none", 0x3150, 1, 0, 29},
    {"6510 none", 0x6510, 1, 0, 29}, {"1234 none", 0x1234, 1, 0, 29},
};

TEST(GeneralPageLayout, ClassicLayoutByCodeAndFirmware)
{
    for (const LayoutCase& c : kLayoutCases)
        EXPECT_EQ(c.layout, SelectClassicLayout(c.code, c.major, c.minor)) << c.name;
}

// The tables name 58 classic and 111 list codes, and no code is in both.
TEST(GeneralPageLayout, EveryCodeHasOnePresentation)
{
    // Four firmware pairs from 0.0 to 9.9. The totals must be the same at each, so firmware may
    // change rows and layouts but not how many codes are Classic or List.
    const int firmwares[][2] = {{0, 0}, {1, 1}, {4, 1}, {9, 9}};
    for (const auto& fw : firmwares) {
        int classic = 0, list = 0;
        // Sweeps all 65536 codes; each comparison below adds 1 when true and 0 when false.
        for (int code = 0; code <= 0xFFFF; ++code) {
            GeneralPageChoice choice = ChooseGeneralPresentation(code, fw[0], fw[1]);
            classic += choice.presentation == GeneralPresentation::Classic;
            list += choice.presentation == GeneralPresentation::List;
            if (choice.presentation == GeneralPresentation::Classic) {
                // A Classic code must also get a real layout at that firmware. std::hex prints the
                // failing code in the same form the tables use.
                EXPECT_NE(kClassicLayoutNone, SelectClassicLayout(code, fw[0], fw[1])) << std::hex << code;
            }
        }
        EXPECT_EQ(58, classic) << fw[0] << "." << fw[1];
        EXPECT_EQ(111, list) << fw[0] << "." << fw[1];
    }
}

} // namespace

namespace {

TEST(GeneralPageLayout, MoreButtonOnlyInFrenchDutchAndRussian)
{
    // Sweeps language indexes 0 to 12 and expects the button for 1, 7 and 8 only; an index of 13
    // or above is never checked.
    for (int language = 0; language < 13; ++language)
        EXPECT_EQ(language == 1 || language == 7 || language == 8, RestartNoteMoreButtonShown(language)) << language;
}

} // namespace
