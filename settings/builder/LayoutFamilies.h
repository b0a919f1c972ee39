#pragma once
// The layout families, one per Layouts*.cpp file, each named after its first
// product code.
//
// How to add a layout (one Layouts*.cpp file per family of product codes):
// 1. Rows. For each row of the layout write one recipe, in row order:
//      Row(setting::X)                       help button, no disable rule
//      RowWithoutHelp(setting::X)            no help button in column 0
//      Row(setting::X, DisabledWhenZero(setting::M))   disabled while M's stored value is 0
//      Row(setting::X, DisabledWhenSet(setting::M))    disabled while it is non-zero
//      Row(setting::X, DisabledByStateProbeOrWhenSet(setting::M)) / DisabledByStateProbeTwice()
//                                            the accessory rows that ask the state probe
//    X names the descriptor that shows the row's name, cell, items and value
//    (settings/catalogue/Settings.h): pick the one whose name, items, value
//    source, index expression and sense match the row. A missing one goes into
//    the Settings*.cpp of its kind, declared in Settings.h and listed in
//    SettingCatalogue.cpp's table (builders: settings/catalogue/DescriptorBuilders.h).
//    "Enable when X == 0" is Polarity::Inverted; a combo index "X - 1" is
//    Plus(-1), "10 - X" is From(10). A master M is compared by its storage, so
//    any descriptor reading the same field, word, bits or getter will do; the
//    rule reads M's stored value whether or not the layout has a row for M.
//    A combo offers exactly the items its table gives, even where the getter
//    can return an index beyond them (such a value selects nothing); the
//    catalogue test lists those indexes.
// 2. Layouts: const Layout kA = MakeLayout("0x5510 A", kRowsA); one per letter,
//    even where a table says "as layout A" (then reuse kA on the selection line).
// 3. Selection: one Line(Codes(...), condition, layout) per line of the family's
//    selection table, in the order of testing: Any(), Below(1, 1), Band(1, 1, 1, 2) for
//    "1.1 or newer, older than 1.2", From(3, 0), FourPartBelow(2, 0, 2, 3),
//    ProbeStateIs(1), ProbeModeIs(4); a fourth argument adds a second
//    condition tested only when the first holds. A code in no line builds no
//    rows; a code must not appear in two families or in RowlessProductCodes.
// 4. const LayoutFamily kLayoutsNNNN = MakeFamily("0xNNNN", kLines, kLayouts);
//    with every layout in letter order, replacing the empty family.
// 5. Golden listing: tests/settings_list_builder/golden/layouts_NNNN.txt, written
//    from the family's layout tables (format: settings/builder/LayoutListing.h);
//    run settings_list_builder_tests: a mismatch prints both lines, and with
//    VELACOR_WRITE_GOLDEN=1 the test writes the actual listing beside the golden
//    file (as .actual) for review. Never copy .actual over the golden file without
//    checking each line against the tables. Mends go in golden/MENDS.md.
// 6. Selection cases (code x firmware just below and at each threshold x probe
//    answers -> layout, rows, probes asked): a table in
//    tests/settings_list_builder/Selection<NNNN>Test.cpp (SelectionCases.h),
//    TEST(Selection<NNNN>, ...) calling ExpectSelections; CMake picks the file up.
#include "settings/builder/SettingsLayout.h"

extern const LayoutFamily kLayouts4210;
extern const LayoutFamily kLayouts5424;
extern const LayoutFamily kLayouts5520;
extern const LayoutFamily kLayouts3070;
extern const LayoutFamily kLayouts5610;
extern const LayoutFamily kLayouts5510;
extern const LayoutFamily kLayouts5580;
extern const LayoutFamily kLayouts5530;
extern const LayoutFamily kLayouts3560;
extern const LayoutFamily kLayouts3110;
extern const LayoutFamily kLayouts3112;
extern const LayoutFamily kLayouts3128;
extern const LayoutFamily kLayouts6510;
extern const LayoutFamily kLayouts3132;
extern const LayoutFamily kLayouts3116;
extern const LayoutFamily kLayouts5710;
extern const LayoutFamily kLayouts5622;
extern const LayoutFamily kLayouts3030;
extern const LayoutFamily kLayouts6210;
extern const LayoutFamily kLayouts5910;
extern const LayoutFamily kLayouts5560;
extern const LayoutFamily kLayouts5412;
extern const LayoutFamily kLayouts6010;
