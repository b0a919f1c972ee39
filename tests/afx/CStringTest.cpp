/*
 * Checks CString, CStringA and CStringArray against the behaviour the program relies on.
 * Out-of-range indices and counts clamp or give empty results instead of failing, searches give -1
 * when nothing matches, and edits give the results their cases list. Searches, substrings and
 * edits are table-driven: each case pairs a name with a lambda and its expected value, so a
 * failing check names its case.
 */
#include "platform/afx/CString.h"
#include "platform/afx/CStringA.h"
#include "platform/afx/CStringArray.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <functional>

namespace {

// A null wide pointer builds an empty string. The (text, count) form copies only the first count
// characters, and the (char, count) form repeats the character count times.
TEST(CString, Construction)
{
    EXPECT_TRUE(CString().IsEmpty());
    EXPECT_TRUE(CString(static_cast<const wchar_t*>(nullptr)).IsEmpty());
    EXPECT_EQ(CString(L"abcdef", 3), L"abc");
    EXPECT_EQ(CString(L'x', 3), L"xxx");
    EXPECT_EQ(CString("ansi"), L"ansi");
    EXPECT_EQ(CString(CStringA("narrow")), L"narrow");
    CString copy(L"abc");
    CString other = copy;
    other += L"d";
    EXPECT_EQ(copy, L"abc") << "a copy is independent";
    EXPECT_EQ(other.GetLength(), 4);
    other.Empty();
    EXPECT_TRUE(other.IsEmpty());
    // After Empty, the implicit wide-pointer conversion still yields a terminated buffer, here of
    // length 0.
    EXPECT_EQ(std::wcslen(other), 0u);
}

// GetAt outside 0..length-1 returns L'\0', and SetAt outside that range changes nothing, so
// SetAt(5) on a two-character string leaves it as it is.
TEST(CString, IndexingOutOfRangeIsHarmless)
{
    CString s(L"ab");
    EXPECT_EQ(s[0], L'a');
    EXPECT_EQ(s.GetAt(1), L'b');
    EXPECT_EQ(s.GetAt(2), L'\0');
    EXPECT_EQ(s.GetAt(-1), L'\0');
    s.SetAt(5, L'z');
    s.SetAt(1, L'c');
    EXPECT_EQ(s, L"ac");
}

struct SearchCase
{
    const char* name;
    std::function<int()> run;
    int expected;
};

TEST(CString, Searches)
{
    // The literal holds single backslashes, so the text starts with two backslashes, '?' and one
    // backslash. That puts 'h' at 4, '#' at 7 and 25, "pid_" at 17 and the '_' found from 13 at
    // 20. A negative start counts as 0, a start past the end gives -1, and an empty needle matches
    // at 0.
    const CString s(L"\\\\?\\hid#vid_1f2e&pid_6460#a");
    const SearchCase cases[] = {
        {"find char", [&] { return s.Find(L'#'); }, 7},
        {"find char from index", [&] { return s.Find(L'#', 8); }, 25},
        {"find char past end", [&] { return s.Find(L'#', 100); }, -1},
        {"find char negative start", [&] { return s.Find(L'\\', -5); }, 0},
        {"find string", [&] { return s.Find(L"pid_"); }, 17},
        {"find string from index", [&] { return s.Find(L"_", 13); }, 20},
        {"find missing string", [&] { return s.Find(L"PID_"); }, -1},
        {"find empty string", [&] { return s.Find(L""); }, 0},
        {"reverse find", [&] { return s.ReverseFind(L'#'); }, 25},
        {"reverse find missing", [&] { return s.ReverseFind(L'!'); }, -1},
        {"find one of", [&] { return s.FindOneOf(L"&#"); }, 7},
    };
    for (const SearchCase& c : cases)
        EXPECT_EQ(c.run(), c.expected) << "case: " << c.name;
}

struct TextCase
{
    const char* name;
    std::function<CString()> run;
    const wchar_t* expected;
};

TEST(CString, Pieces)
{
    // Counts clamp to the 11 characters: Left(50) and Right(99) return everything, Left(-1) and
    // Mid(20, 3) return empty, and Mid(9, 10) returns the 2 characters left. SpanIncluding on
    // "0x1234zz" stops at '4', the first character outside the set.
    const CString s(L"Hello World");
    const TextCase cases[] = {
        {"left", [&] { return s.Left(5); }, L"Hello"},
        {"left too long", [&] { return s.Left(50); }, L"Hello World"},
        {"left negative", [&] { return s.Left(-1); }, L""},
        {"mid to end", [&] { return s.Mid(6); }, L"World"},
        {"mid count", [&] { return s.Mid(6, 3); }, L"Wor"},
        {"mid past end", [&] { return s.Mid(20, 3); }, L""},
        {"mid count too long", [&] { return s.Mid(9, 10); }, L"ld"},
        {"right", [&] { return s.Right(5); }, L"World"},
        {"right too long", [&] { return s.Right(99); }, L"Hello World"},
        {"span including", [] { return CString(L"0x1234zz").SpanIncluding(L"0x123"); }, L"0x123"},
        {"span excluding", [] { return CString(L"key=value").SpanExcluding(L"="); }, L"key"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(c.run(), CString(c.expected)) << "case: " << c.name;
}

TEST(CString, EditingOperations)
{
    const TextCase cases[] = {
        {"trim", [] { return CString(L" \t a b \r\n").Trim(); }, L"a b"},
        {"trim left", [] { return CString(L"  ab  ").TrimLeft(); }, L"ab  "},
        {"trim right", [] { return CString(L"  ab  ").TrimRight(); }, L"  ab"},
        {"trim all blank", [] { return CString(L" \t ").Trim(); }, L""},
        {"trim char", [] { return CString(L"xxabxx").Trim(L'x'); }, L"ab"},
        {"trim char set", [] { return CString(L"[ab]").Trim(L"[]"); }, L"ab"},
        {"trim right set", [] { return CString(L"1.2.0.0").TrimRight(L".0"); }, L"1.2"},
        {"upper", [] { return CString(L"abc é ą я").MakeUpper(); }, L"ABC É Ą Я"},
        {"lower", [] { return CString(L"ABC É Ł Ж").MakeLower(); }, L"abc é ł ж"},
        {"reverse", [] { return CString(L"abc").MakeReverse(); }, L"cba"},
        {"replace char",
         [] {
             CString s(L"a.b.c");
             s.Replace(L'.', L'_');
             return s;
         },
         L"a_b_c"},
        {"replace string",
         [] {
             CString s(L"aXXbXX");
             s.Replace(L"XX", L"-");
             return s;
         },
         L"a-b-"},
        {"replace growing",
         [] {
             // Replacement text is not searched again, so each of the 2 original 'a's becomes "aa"
             // once, giving 4 characters instead of looping.
             CString s(L"aa");
             s.Replace(L"a", L"aa");
             return s;
         },
         L"aaaa"},
        {"remove",
         [] {
             CString s(L"1,234,567");
             s.Remove(L',');
             return s;
         },
         L"1234567"},
        {"insert char",
         [] {
             CString s(L"ac");
             s.Insert(1, L'b');
             return s;
         },
         L"abc"},
        {"insert string past end",
         [] {
             CString s(L"ab");
             // An insert index past the end appends the text.
             s.Insert(9, L"cd");
             return s;
         },
         L"abcd"},
        {"delete",
         [] {
             CString s(L"abcdef");
             s.Delete(1, 2);
             return s;
         },
         L"adef"},
        {"delete past end",
         [] {
             CString s(L"abc");
             // The count is cut to what remains from index 2 on, so only 'c' is removed.
             s.Delete(2, 10);
             return s;
         },
         L"ab"},
        {"concatenation", [] { return CString(L"a") + L"b" + CString(L"c") + L'd'; }, L"abcd"},
        {"wide literal first", [] { return L"x" + CString(L"y"); }, L"xy"},
        {"append ansi",
         [] {
             CString s(L"a");
             s += "b";
             return s;
         },
         L"ab"},
        {"self append",
         [] {
             // Source and target are the same object here, and the result must still be the
             // doubled text.
             CString s(L"ab");
             s += s;
             return s;
         },
         L"abab"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(c.run(), CString(c.expected)) << "case: " << c.name;
}

TEST(CString, Comparisons)
{
    EXPECT_EQ(CString(L"abc").Compare(L"abc"), 0);
    EXPECT_LT(CString(L"abc").Compare(L"abd"), 0);
    EXPECT_GT(CString(L"b").Compare(L"abc"), 0);
    EXPECT_EQ(CString(L"English").CompareNoCase(L"ENGLISH"), 0);
    // CompareNoCase folds case beyond ASCII, so Ç matches ç, but it does not treat c and ç as
    // equal.
    EXPECT_EQ(CString(L"FRANÇAIS").CompareNoCase(L"français"), 0);
    EXPECT_NE(CString(L"Francais").CompareNoCase(L"Français"), 0);
    EXPECT_LT(CString(L"abc").CompareNoCase(L"ABD"), 0);
    EXPECT_TRUE(CString(L"a") == L"a");
    EXPECT_TRUE(L"a" == CString(L"a"));
    EXPECT_TRUE(CString(L"a") != CString(L"b"));
    EXPECT_TRUE(CString(L"a") < CString(L"b"));
}

TEST(CString, Tokenize)
{
    // Tokenize skips empty fields, so the 4 dots give only 3 tokens. Once no token remains, it
    // returns an empty string and sets pos to -1.
    const CString s(L"1.22..333.");
    int pos = 0;
    EXPECT_EQ(s.Tokenize(L".", pos), L"1");
    EXPECT_EQ(s.Tokenize(L".", pos), L"22");
    EXPECT_EQ(s.Tokenize(L".", pos), L"333");
    EXPECT_EQ(s.Tokenize(L".", pos), L"");
    EXPECT_EQ(pos, -1);
}

TEST(CString, ExtractSubString)
{
    CString field;
    // Field indexes start at 0, and the empty field between two separators still counts as a
    // field. An index past the last field returns false and clears the output.
    EXPECT_TRUE(AfxExtractSubString(field, L"1.2.3", 1, L'.'));
    EXPECT_EQ(field, L"2");
    EXPECT_TRUE(AfxExtractSubString(field, L"1.2.3", 2, L'.'));
    EXPECT_EQ(field, L"3");
    EXPECT_TRUE(AfxExtractSubString(field, L"1..3", 1, L'.'));
    EXPECT_EQ(field, L"");
    EXPECT_FALSE(AfxExtractSubString(field, L"1.2.3", 3, L'.'));
    EXPECT_EQ(field, L"");
}

TEST(CString, Buffer)
{
    CString s(L"keep");
    wchar_t* p = s.GetBuffer(10);
    EXPECT_EQ(std::wcsncmp(p, L"keep", 4), 0) << "GetBuffer keeps the content";
    std::wcscpy(p, L"0123456789"); // writes the terminator at index 10
    s.ReleaseBuffer();
    EXPECT_EQ(s, L"0123456789");

    p = s.GetBuffer(20);
    p[3] = L'\0';
    // ReleaseBuffer() with no argument takes the length up to the first terminator, so the
    // 20-character buffer comes back as 3 characters.
    s.ReleaseBuffer();
    EXPECT_EQ(s, L"012");

    p = s.GetBuffer(8);
    p[0] = L'x';
    // An explicit length overrides the terminator: 2 keeps "x1" even though the buffer still holds
    // "x12".
    s.ReleaseBuffer(2);
    EXPECT_EQ(s, L"x1");

    // GetBufferSetLength(3) sets the length to 3 at once, so index 2 lies inside the string before
    // it is written.
    p = s.GetBufferSetLength(3);
    p[2] = L'z';
    s.ReleaseBuffer();
    EXPECT_EQ(s, L"x1z");
}

#ifdef _WIN32
TEST(CString, LoadStringFromResources)
{
    CString s(L"old");
    // Ids 101 and 102 are string resources of the test program. A missing id returns FALSE and
    // leaves the string empty.
    EXPECT_TRUE(s.LoadString(101));
    EXPECT_EQ(s, L"About Velacor Device Manager...");
    EXPECT_TRUE(s.LoadString(102));
    EXPECT_EQ(s, L"Überprüfung");
    EXPECT_FALSE(s.LoadString(9999));
    EXPECT_TRUE(s.IsEmpty());
}
#endif

TEST(CStringA, Basics)
{
    // The single backslash after "USB" puts 'V' at 4, "1F2E" at 8 to 11 and the last '_' at 16.
    CStringA a("USB\\VID_1F2E&PID_6460");
    a.MakeUpper();
    EXPECT_EQ(a.Find("VID_"), 4);
    EXPECT_EQ(a.Mid(8, 4), "1F2E");
    EXPECT_EQ(a.Left(3), "USB");
    EXPECT_EQ(a.Right(4), "6460");
    EXPECT_EQ(a.ReverseFind('_'), 16);
    EXPECT_EQ(CStringA("  x \r\n").Trim(), "x");
    EXPECT_EQ(CStringA("abc").CompareNoCase("ABC"), 0);
    EXPECT_EQ(CStringA("a") + "b" + CStringA("c"), "abc");
    EXPECT_EQ(CStringA(CString(L"wide")), "wide");
    // Cutting the buffer at 2 shortens the string to "US", so index 9 is out of range and reads as
    // '\0'.
    char* p = a.GetBuffer(4);
    p[2] = '\0';
    a.ReleaseBuffer();
    EXPECT_EQ(a, "US");
    EXPECT_EQ(a.GetAt(9), '\0');
}

TEST(CStringArray, Operations)
{
    CStringArray items;
    // Add returns the new element's index. The two inserts turn b, d into a, b, c, d, and
    // RemoveAt(1) then shifts c down to index 1.
    EXPECT_EQ(items.Add(L"b"), 0);
    EXPECT_EQ(items.Add(L"d"), 1);
    items.InsertAt(0, L"a");
    items.InsertAt(2, L"c");
    ASSERT_EQ(items.GetSize(), 4);
    EXPECT_EQ(items[0], L"a");
    EXPECT_EQ(items.GetAt(2), L"c");
    EXPECT_EQ(items.GetUpperBound(), 3);
    items.RemoveAt(1);
    EXPECT_EQ(items[1], L"c");
    items.SetAt(0, L"z");
    EXPECT_EQ(items.GetAt(0), L"z");
    items.RemoveAll();
    EXPECT_TRUE(items.IsEmpty());
}

} // namespace
