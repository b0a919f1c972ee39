// Every registered text in every language: nothing empty, the placeholders of
// the English wording, formattable, and English for a language outside 0..12.
// A text joins this sweep by joining the registry; no test line is needed.
#include "tests/texts/PlaceholderCheck.h"

#include "texts/TextRegistry.h"
#include "texts/Wordings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>
#include <utility>
#include <string>

namespace {

using placeholder_check::FormatsWithSamples;
using placeholder_check::SamePlaceholders;

using placeholder_check::Placeholders;

// Wordings that leave out one of English's fill-ins (their sentence names the
// feature without it): text name and language.
const std::set<std::pair<std::string, int>> kLeavesOutAFillIn = {
    {"GetHelpTextAudioBoost", 3},
    {"GetHelpTextNavigationAppSupport", 10},
};

::testing::AssertionResult FillInsFit(const TextFunctionEntry& entry, const CString& english, const CString& wording,
                                      int language)
{
    if (entry.Form == TextForm::DatePattern) {
        // A language may order the date's fields its own way, but needs them all.
        std::vector<std::wstring> mine = Placeholders(wording);
        std::vector<std::wstring> theirs = Placeholders(english);
        std::sort(mine.begin(), mine.end());
        std::sort(theirs.begin(), theirs.end());
        return mine == theirs ? ::testing::AssertionSuccess()
                              : ::testing::AssertionFailure() << "the date fields differ from English's";
    }
    if (kLeavesOutAFillIn.count({entry.Name, language}) != 0) {
        if (Placeholders(wording).size() + 1 == Placeholders(english).size())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "expected exactly one fill-in fewer than English";
    }
    return SamePlaceholders(english, wording);
}

TEST(TextRegistrySweep, EveryTextFunctionInEveryLanguage)
{
    const TextFunctions all = AllTextFunctions();
    ASSERT_GT(all.Count, 150);
    std::set<std::string> names;
    for (int i = 0; i < all.Count; ++i) {
        const TextFunctionEntry& entry = all.Entries[i];
        EXPECT_TRUE(names.insert(entry.Name).second) << entry.Name << " is registered twice";
        const CString english = entry.Text(0);
        ASSERT_FALSE(english.IsEmpty()) << entry.Name;
        if (entry.Form == TextForm::FormatPattern) {
            EXPECT_TRUE(FormatsWithSamples(english)) << entry.Name << " English";
        }
        for (int language = 1; language < LANGUAGE_COUNT; ++language) {
            const CString wording = entry.Text(language);
            EXPECT_FALSE(wording.IsEmpty()) << entry.Name << " language " << language;
            EXPECT_TRUE(FillInsFit(entry, english, wording, language)) << entry.Name << " language " << language;
            if (entry.Form == TextForm::FormatPattern) {
                EXPECT_TRUE(FormatsWithSamples(wording)) << entry.Name << " language " << language;
            }
        }
        for (int outside : {-1, LANGUAGE_COUNT, 100})
            EXPECT_EQ(english, entry.Text(outside)) << entry.Name << " language " << outside;
    }
}

TEST(TextRegistrySweep, EveryTextArrayInEveryLanguage)
{
    const TextArrays all = AllTextArrays();
    ASSERT_GT(all.Count, 100);
    std::set<std::string> names;
    for (int i = 0; i < all.Count; ++i) {
        const TextArrayEntry& entry = all.Entries[i];
        EXPECT_TRUE(names.insert(entry.Name).second) << entry.Name << " is registered twice";
        ASSERT_GE(entry.Count, 1) << entry.Name;
        EXPECT_TRUE(placeholder_check::CheckItemTable(entry.Name, entry.Items, entry.Count));
    }
}

} // namespace
