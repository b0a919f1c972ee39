// The version text of a camera's memory card.
#include "firmware_update/package/CardVersionText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The cases fix what ParseCardVersion returns. Line ends between fields are skipped, as in
// "4\r\n.7\n" giving 4.7. A missing minor reads 0. Text after the minor is ignored. A major beyond
// int range stops at 2147483647. Leading blanks are allowed.
TEST(CardVersionText, ReadsMajorAndMinorOfTheJoinedLines)
{
    struct Case
    {
        const char* Name;
        std::string Text;
        int Major, Minor;
    };
    const Case cases[] = {
        {"plain", "4.12", 4, 12},
        {"line end", "4.12\r\n", 4, 12},
        {"lines joined", "4\r\n.7\n", 4, 7},
        {"major only", "5", 5, 0},
        {"third field ignored", "1.2.3", 1, 2},
        {"trailing text", "2.3beta", 2, 3},
        {"not decimal", "abc", 0, 0},
        {"empty", "", 0, 0},
        {"leading blanks", " 3. 9", 3, 9},
        {"huge", "99999999999999.1", 2147483647, 1},
        {"zero byte inside",
         std::string("6.\0"
                     "8",
                     4),
         6, 0},
    };
    for (const Case& c : cases) {
        // The text goes in with its length rather than as a C string, so the last case's embedded
        // zero byte reaches the parser; reading stops there, and the minor stays 0.
        const CardVersion v = ParseCardVersion(c.Text.data(), c.Text.size());
        EXPECT_EQ(v.Major, c.Major) << c.Name;
        EXPECT_EQ(v.Minor, c.Minor) << c.Name;
    }
}

} // namespace
