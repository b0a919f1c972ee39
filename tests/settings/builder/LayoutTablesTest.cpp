// The tables hold together: a product code is dispatched by one family at
// most and never when it is rowless, every layout is reachable and fits the
// list, and every row shows a check box or a combo.
#include <gtest/gtest.h>

#include "settings/builder/LayoutRegistry.h"

#include <map>
#include <set>
#include <string>

namespace {

TEST(LayoutTables, CodesBelongToOneFamilyAndRowlessCodesToNone)
{
    const ProductCodes rowless = RowlessProductCodes();
    // Exactly 56 rowless codes are listed. The set built from them has the same size only when
    // none is listed twice.
    EXPECT_EQ(rowless.Count, 56);
    std::set<int> rowlessSet(rowless.Codes, rowless.Codes + rowless.Count);
    EXPECT_EQ(static_cast<int>(rowlessSet.size()), rowless.Count) << "a rowless code listed twice";
    for (int code : {0x4D10, 0x6460, 0x6480, 0x6490, 0x3130, 0x5210})
        EXPECT_TRUE(IsRowlessProductCode(code)) << std::hex << code;
    // 0x6461, a neighbour of the rowless 0x6460, must not be rowless itself.
    EXPECT_FALSE(IsRowlessProductCode(0x6461));

    std::map<int, std::string> familyOfCode;
    const LayoutFamilies families = AllLayoutFamilies();
    for (int f = 0; f < families.Count; ++f) {
        const LayoutFamily& family = *families.Families[f];
        for (int l = 0; l < family.LineCount; ++l) {
            const SelectionLine& line = family.Lines[l];
            for (int i = 0; i < line.CodeCount; ++i) {
                const int code = line.Codes[i];
                EXPECT_EQ(rowlessSet.count(code), 0u) << family.Name << " lists the rowless code " << std::hex << code;
                // emplace keeps the first family recorded for a code. A code met again under
                // another family finds that earlier name and fails; the same code listed twice
                // within one family passes.
                auto found = familyOfCode.emplace(code, family.Name);
                EXPECT_EQ(found.first->second, family.Name) << std::hex << code << " in two families";
            }
        }
    }
}

TEST(LayoutTables, LayoutsAreReachableAndWellFormed)
{
    const LayoutFamilies families = AllLayoutFamilies();
    std::set<std::string> names;
    for (int f = 0; f < families.Count; ++f) {
        const LayoutFamily& family = *families.Families[f];
        SCOPED_TRACE(family.Name);
        // A family must have both lines and layouts, or neither.
        EXPECT_EQ(family.LineCount == 0, family.LayoutCount == 0) << "lines without layouts or the reverse";
        std::set<const Layout*> chosen;
        for (int l = 0; l < family.LineCount; ++l) {
            EXPECT_GE(family.Lines[l].CodeCount, 1);
            chosen.insert(family.Lines[l].Chosen);
        }
        std::set<const Layout*> listed(family.Layouts, family.Layouts + family.LayoutCount);
        // The two sets match only if every line chooses a listed layout and every listed layout is
        // chosen by at least one line.
        EXPECT_EQ(chosen, listed) << "every listed layout is chosen by a line and only those";
        for (int i = 0; i < family.LayoutCount; ++i) {
            const Layout& layout = *family.Layouts[i];
            SCOPED_TRACE(layout.Name);
            // names is kept across all families, so a layout name may not repeat even in another
            // family.
            EXPECT_TRUE(names.insert(layout.Name).second) << "layout name used twice";
            // rfind at position 0 returns 0 only when the name starts with the family name
            // followed by a space.
            EXPECT_EQ(std::string(layout.Name).rfind(std::string(family.Name) + " ", 0), 0u)
                << "a layout is named after its family";
            // Each layout has between 1 and 25 rows.
            EXPECT_TRUE(layout.RowCount >= 1 && layout.RowCount <= 25);
            for (int r = 0; r < layout.RowCount; ++r) {
                const RowRecipe& row = layout.Rows[r];
                // A null Setting stops the whole test here, before it is dereferenced below.
                ASSERT_NE(row.Setting, nullptr) << "row " << r;
                EXPECT_NE(row.Setting->Cell, CellKind::Number)
                    << "row " << r << ": a list row is a check box or a combo";
                // A master must be present exactly when the disable rule is neither Never nor
                // StateProbeTwice; with those two it must be null.
                const bool needsMaster =
                    row.Disable.What != DisableRule::Never && row.Disable.What != DisableRule::StateProbeTwice;
                EXPECT_EQ(needsMaster, row.Disable.Master != nullptr) << "row " << r;
            }
        }
    }
}

} // namespace
