// Every value form prints the archived value as the list shows it, including
// the values past the ends of its table.
#include <gtest/gtest.h>

#include <string>

#include "backup_info_view/BackupValueForm.h"
#include "texts/Wordings.h"

namespace {

using F = BackupValueForm;

// One row of the table. The test passes form, x, a language and bit to BackupValueText and
// compares the result with english; name only labels failures.
struct FormCase
{
    const char* name;
    F form;
    // The archived value. It is a plain int, so the rows at the least and the largest int test
    // what each form does past the ends of its table.
    int x;
    // The expected text at language 0. An empty text means the form shows an empty cell for x, and
    // the second test also requires that cell to be empty in every language.
    const wchar_t* english;
    // The bit position read by the Bit and NBit forms. Rows that leave it out pass 0.
    int bit = 0;
};

// Some worked rows. "bit 6 set" is 0x0040, which is 1 << 6, so it reads Enabled. "bit 6 clear"
// sets bits 16 and 5 but not bit 6, so other bits must not count. 11 - x of the least int is 11 +
// 2147483648 = 2147483659, and x + 1 of 2147483647 is 2147483648, so these forms must not wrap at
// int. The least int is written as -2147483647 - 1 because 2147483648 does not fit in an int
// literal.
const FormCase kCases[] = {
    {"on 0", F::On, 0, L"Disabled"},
    {"on 2", F::On, 2, L"Enabled"},
    {"off1 1", F::Off1, 1, L"Disabled"},
    {"off1 0", F::Off1, 0, L"Enabled"},
    {"off1 2", F::Off1, 2, L"Enabled"},
    {"bit 6 set", F::Bit, 0x0040, L"Enabled", 6},
    {"bit 6 clear", F::Bit, 0x10000 | 0x0020, L"Disabled", 6},
    {"nbit 6 set", F::NBit, 0x0040, L"Disabled", 6},
    {"nbit 6 clear", F::NBit, 0x0000, L"Enabled", 6},
    {"num", F::Num, 5, L"5"},
    {"num x+1", F::NumPlus1, 5, L"6"},
    {"num x-1 of 0", F::NumMinus1, 0, L"-1"},
    {"num 11-x of 12", F::Num11Minus, 12, L"-1"},
    {"num 11-x of 1", F::Num11Minus, 1, L"10"},
    {"num 11-x of the least int", F::Num11Minus, -2147483647 - 1, L"2147483659"},
    {"num x+1 of the largest int", F::NumPlus1, 2147483647, L"2147483648"},
    {"num x-1 of the least int", F::NumMinus1, -2147483647 - 1, L"-2147483649"},
    {"level of the least int", F::Level, -2147483647 - 1, L""},
    {"lmh1 of the least int", F::Lmh1, -2147483647 - 1, L""},
    {"ch1 of the least int", F::Ch1, -2147483647 - 1, L""},
    {"level 1", F::Level, 1, L"Level 1"},
    {"level 10", F::Level, 10, L"Level 10"},
    {"level 0", F::Level, 0, L""},
    {"level 11", F::Level, 11, L""},
    {"level negative", F::Level, -5, L""},
    {"lmh1 3", F::Lmh1, 3, L"High"},
    {"lmh1 0", F::Lmh1, 0, L""},
    {"lmh1 4", F::Lmh1, 4, L""},
    {"ch1 1", F::Ch1, 1, L"CH 1 (Common)"},
    {"ch1 9", F::Ch1, 9, L"CH 9"},
    {"ch1 0", F::Ch1, 0, L""},
    {"ch1 10", F::Ch1, 10, L""},
    {"svc 0", F::Svc, 0, L"Disabled"},
    {"svc 2", F::Svc, 2, L"Medium"},
    {"svc 5", F::Svc, 5, L"High"},
    {"motion 1", F::Motion, 1, L"Disable"},
    {"motion 2", F::Motion, 2, L"Low"},
    {"motion 0", F::Motion, 0, L"High"},
    {"lang 6", F::Lang, 6, L"Russian"},
    {"lang 10", F::Lang, 10, L"Finnish"},
    {"lang 11", F::Lang, 11, L"English"},
    {"lang negative", F::Lang, -1, L"English"},
    {"lang6 5", F::Lang6, 5, L"Dutch"},
    {"lang6 6", F::Lang6, 6, L"Chinese"},
    {"lang6 10", F::Lang6, 10, L"Czech"},
    {"lang6 11", F::Lang6, 11, L"English"},
    {"eq 2", F::Eq, 2, L"Bass Boost"},
    {"eq 7", F::Eq, 7, L"Off"},
    {"ess 1", F::Ess, 1, L"Position Light + ESS ON"},
    {"ess 3", F::Ess, 3, L"ESS OFF"},
    {"ess 4", F::Ess, 4, L"ESS ON"},
    {"esssens 3", F::EssSens, 3, L"High"},
    {"esssens 0", F::EssSens, 0, L"Medium"},
    {"photo 1", F::Photo, 1, L"Burst Shot"},
    {"res 1", F::Res, 1, L"720p/60fps"},
    {"res 9", F::Res, 9, L"720p/30fps"},
    {"tl 0", F::Tl, 0, L"1 sec"},
    {"tl 3", F::Tl, 3, L"10 secs"},
    {"vmode 0", F::VMode, 0, L"Video Mode"},
    {"vmode 2", F::VMode, 2, L"Loop Recording Mode"},
    {"vmode2 2", F::VMode2, 2, L"Timelapse Mode"},
    {"mins 1", F::Mins, 1, L"3 mins"},
    {"mins -1", F::Mins, -1, L"5 mins"},
    {"gain 1", F::Gain, 1, L"Medium"},
    {"gain 4", F::Gain, 4, L"High"},
    {"prio 0", F::Prio, 0, L"Intercom"},
    {"prio 3", F::Prio, 3, L"Music"},
    {"vol 8", F::Vol, 8, L"1"},
    {"vol 12", F::Vol, 12, L"5"},
    {"vol 0", F::Vol, 0, L"3"},
    {"vol 13", F::Vol, 13, L"3"},
};

// Checks every row in language 0 against its expected text, with the row's bit forwarded.
TEST(BackupValueForm, EnglishTexts)
{
    // Both sides become std::wstring, so the CString and the literal are compared by contents
    // rather than by pointer.
    for (const FormCase& c : kCases)
        EXPECT_EQ(std::wstring(c.english), std::wstring(BackupValueText(c.form, c.x, 0, c.bit).GetString())) << c.name;
}

// Every form gives some text in every language for values around its table,
// and an out-of-range language falls back to English instead of reading past
// the tables.
TEST(BackupValueForm, EveryLanguageAndBadLanguage)
{
    for (const FormCase& c : kCases) {
        // Covers each valid language index, 0 up to LANGUAGE_COUNT - 1.
        for (int language = 0; language < LANGUAGE_COUNT; ++language) {
            const CString text = BackupValueText(c.form, c.x, language, c.bit);
            // Only emptiness is compared, because the wording differs per language. An empty
            // English cell must be empty everywhere, and any other cell must have some text in
            // each language.
            EXPECT_EQ(std::wstring(c.english).empty(), text.IsEmpty()) << c.name << " language " << language;
        }
        // LANGUAGE_COUNT is one past the last index. It must give exactly the English text rather
        // than read past the language tables.
        EXPECT_EQ(std::wstring(c.english),
                  std::wstring(BackupValueText(c.form, c.x, LANGUAGE_COUNT, c.bit).GetString()))
            << c.name;
    }
}

// The language texts are the UI language's, not always the English ones.
TEST(BackupValueForm, UsesTheUiLanguage)
{
    // Lang of 0 in language 1 must come out in that language's wording ("Anglais"), not in
    // English.
    EXPECT_EQ(std::wstring(L"Anglais"), std::wstring(BackupValueText(F::Lang, 0, 1).GetString()));
    // Only checks that the text differs from English, so any translation of the enabled state
    // passes.
    EXPECT_NE(std::wstring(L"Enabled"), std::wstring(BackupValueText(F::On, 1, 1).GetString()));
}

} // namespace
