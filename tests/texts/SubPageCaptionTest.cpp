/*
 * Checks that the sub-page caption for kinds 1, 2 and 3 is the matching SubPageName table entry in
 * each of languages 0 to 12, with exact English values. Kinds or languages outside those ranges
 * give an empty caption.
 */
#include <gtest/gtest.h>

#include "device/model/ModelCatalogue.h"
#include "texts/SubPageCaption.h"
#include "texts/SubPageNames.h"

namespace {

TEST(SubPageCaption, KindsAndLanguages)
{
    for (int language = 0; language < 13; ++language) {
        EXPECT_EQ(GetSubPageCaption(1, language), CString(SubPageNameBasic[language])) << "language " << language;
        EXPECT_EQ(GetSubPageCaption(2, language), CString(SubPageNameSpeedDial[language])) << "language " << language;
        EXPECT_EQ(GetSubPageCaption(3, language), CString(SubPageNameFmRadio[language])) << "language " << language;
        EXPECT_FALSE(GetSubPageCaption(1, language).IsEmpty()) << "language " << language;
    }
    EXPECT_EQ(GetSubPageCaption(1, 0), CString(L"Basic"));
    EXPECT_EQ(GetSubPageCaption(2, 0), CString(L"Speed Dial"));
    EXPECT_EQ(GetSubPageCaption(3, 0), CString(L"FM Radio"));
    // Language 13 and -1 are just past each end of the tables. Kinds 0 and 4 are just past each
    // end of the known kinds.
    EXPECT_TRUE(GetSubPageCaption(2, 13).IsEmpty());
    EXPECT_TRUE(GetSubPageCaption(2, -1).IsEmpty());
    EXPECT_TRUE(GetSubPageCaption(0, 0).IsEmpty());
    EXPECT_TRUE(GetSubPageCaption(4, 0).IsEmpty());
}

} // namespace
