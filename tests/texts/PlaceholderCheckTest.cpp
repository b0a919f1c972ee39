// The placeholder checker must catch the mistakes that would make Format
// print the wrong thing.
#include "tests/texts/PlaceholderCheck.h"

#include <gtest/gtest.h>

namespace {

using namespace placeholder_check;

// Flags, width, precision and conversion are kept as written, and a doubled percent is skipped as
// literal text.
TEST(PlaceholderCheck, FindsConversionsAndSkipsDoubledPercent)
{
    const std::vector<std::wstring> expected = {L"%s", L"%-5d", L"%.2f", L"%s"};
    EXPECT_EQ(expected, Placeholders(L"a %s b %-5d c %.2f 100%% %s"));
    // The second '%' of "%%" is used up by the skip, so the 's' after it is plain text and there
    // are no placeholders.
    EXPECT_TRUE(Placeholders(L"Ready for %%s").empty());
    // A lone percent sign before a letter is a conversion to the formatter.
    EXPECT_EQ(std::vector<std::wstring>{L"% o"}, Placeholders(L"50% off"));
    // '!' is not a flag, digit, length or conversion letter, so the percent sign is reported as
    // "%?".
    EXPECT_EQ(std::vector<std::wstring>{L"%?"}, Placeholders(L"50%!"));
    // A '%' at the end of the text has nothing after it to make a conversion, so it also gives
    // "%?".
    EXPECT_EQ(std::vector<std::wstring>{L"%?"}, Placeholders(L"ends in %"));
}

// One comparison case: name labels a failure and same is the expected outcome of SamePlaceholders.
struct PairCase
{
    const char* name;
    const wchar_t* english;
    const wchar_t* wording;
    bool same;
};

// Both lists are sorted before comparing, so only order is forgiven; a missing, extra or different
// conversion fails, and so does a "%%" that lost a percent sign.
TEST(PlaceholderCheck, ComparesCountsAndKindsInAnyOrder)
{
    const PairCase cases[] = {
        {"reordered", L"%s of %d", L"%d の %s", true},
        {"missing", L"%s and %s", L"%s", false},
        {"extra", L"%s", L"%s %s", false},
        {"other kind", L"%s", L"%d", false},
        {"doubled percent kept literal", L"Ready for %%s. %s", L"%%sの準備完了. %s", true},
        {"doubled percent lost", L"Ready for %%s. %s", L"%sの準備完了. %s", false},
    };
    for (const PairCase& c : cases)
        EXPECT_EQ(c.same, static_cast<bool>(SamePlaceholders(c.english, c.wording))) << c.name;
}

// Each %s gets a numbered sample and %d gets 42, which the result must show in the order of the
// pattern.
TEST(PlaceholderCheck, FormatsThroughTheProgramsFormatter)
{
    CString result;
    ASSERT_TRUE(FormatsWithSamples(L"%s %s(%d)", &result));
    EXPECT_EQ(CString(L"<sample1> <sample2>(42)"), result);
    // The stray percent fails before anything is formatted.
    EXPECT_FALSE(FormatsWithSamples(L"100%!"));
}

// good fills English and ten translations and leaves languages 11 and 12 as nullptr, which passes
// only when nullptr is allowed.
TEST(PlaceholderCheck, TableCheckNamesTheFaultyLanguage)
{
    const wchar_t* const good[13] = {L"%s x", L"%s a", L"%s b", L"%s c", L"%s d", L"%s e", L"%s f",
                                     L"%s g", L"%s h", L"%s i", L"%s j", nullptr, nullptr};
    EXPECT_TRUE(CheckTable("good", good, true));
    EXPECT_FALSE(CheckTable("good without fallbacks", good, false));
    // Language 3 of bad has lost its %s, and the failure message must name it as "bad[3]".
    const wchar_t* const bad[13] = {L"%s x", L"%s a", L"%s b", L"c",    L"%s d", L"%s e", L"%s f",
                                    L"%s g", L"%s h", L"%s i", L"%s j", L"%s k", L"%s l"};
    const ::testing::AssertionResult result = CheckTable("bad", bad);
    ASSERT_FALSE(result);
    EXPECT_NE(std::string::npos, std::string(result.message()).find("bad[3]"));
    // An empty string at language 2 fails even though English and every other wording are filled.
    const wchar_t* const empty[13] = {L"x", L"a", L"", L"c", L"d", L"e", L"f", L"g", L"h", L"i", L"j", L"k", L"l"};
    EXPECT_FALSE(CheckTable("empty", empty));
}

} // namespace
