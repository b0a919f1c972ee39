// Test helpers for localised texts: compare the printf placeholders of a
// wording with the English one, and run a wording through the program's own
// formatter with sample values. Header-only so that any *Test.cpp of the
// texts tests can include it.
//
//   EXPECT_TRUE(placeholder_check::SamePlaceholders(english, wording));
//   EXPECT_TRUE(placeholder_check::FormatsWithSamples(wording));
//   EXPECT_TRUE(placeholder_check::CheckTable("SettingNameFoo", SettingNameFoo));
#pragma once

#include "platform/afx/CString.h"
#include "platform/afx/FormatArg.h"
#include "tests/guikit/Narrow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

namespace placeholder_check {

// One printf conversion as written ("%s", "%-5d", "%.2f"), or "%?" for a
// percent sign that starts no valid conversion (a stray '%', or a pattern
// ending in '%'). "%%" is literal text, not a placeholder.
inline std::vector<std::wstring> Placeholders(const wchar_t* pattern)
{
    std::vector<std::wstring> found;
    if (pattern == nullptr)
        return found;
    const std::wstring text(pattern);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'%')
            continue;
        if (i + 1 < text.size() && text[i + 1] == L'%') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < text.size() && std::wcschr(L"-+ 0#", text[j]) != nullptr)
            ++j;
        while (j < text.size() && (std::iswdigit(text[j]) || text[j] == L'*' || text[j] == L'.'))
            ++j;
        while (j < text.size() && std::wcschr(L"hlLIwzjt0123456789", text[j]) != nullptr)
            ++j;
        if (j < text.size() && std::wcschr(L"diuoxXcCsSpeEfFgGaA", text[j]) != nullptr) {
            found.push_back(text.substr(i, j - i + 1));
            i = j;
        } else {
            found.push_back(L"%?");
        }
    }
    return found;
}

inline std::string Describe(const std::vector<std::wstring>& placeholders)
{
    std::string out = "{";
    for (const std::wstring& p : placeholders)
        out += " " + Narrow(p);
    return out + " }";
}

// The same placeholders as English, counted, in any order (a language may
// need them in another order, but never more, fewer or other kinds).
inline ::testing::AssertionResult SamePlaceholders(const wchar_t* english, const wchar_t* wording)
{
    std::vector<std::wstring> expected = Placeholders(english);
    std::vector<std::wstring> actual = Placeholders(wording);
    std::sort(expected.begin(), expected.end());
    std::sort(actual.begin(), actual.end());
    if (expected == actual)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "placeholders " << Describe(actual) << " differ from English "
                                         << Describe(expected);
}

// Formats pattern with one distinct sample per placeholder, in the
// placeholder order, through the same formatter as CString::Format. Fails
// when the formatter reports a mismatch, when a text sample does not appear
// in the result, or when the pattern has a stray '%'.
inline ::testing::AssertionResult FormatsWithSamples(const wchar_t* pattern, CString* result = nullptr)
{
    const std::vector<std::wstring> placeholders = Placeholders(pattern);
    std::vector<std::wstring> samples;
    samples.reserve(placeholders.size());
    std::vector<afx::FormatArg> args;
    for (const std::wstring& p : placeholders) {
        if (p == L"%?")
            return ::testing::AssertionFailure() << "stray percent sign";
        if (p.find(L'*') != std::wstring::npos)
            return ::testing::AssertionFailure() << "'*' width is not sampled: " << Narrow(p);
        const wchar_t conversion = p.back();
        if (conversion == L's' || conversion == L'S') {
            samples.push_back(L"<sample" + std::to_wstring(samples.size() + 1) + L">");
            args.push_back(afx::MakeFormatArg(samples.back().c_str()));
        } else if (std::wcschr(L"eEfFgGaA", conversion) != nullptr) {
            args.push_back(afx::MakeFormatArg(1.5));
        } else if (conversion == L'p') {
            args.push_back(afx::MakeFormatArg(static_cast<const void*>(pattern)));
        } else {
            args.push_back(afx::MakeFormatArg(42));
        }
    }
    args.push_back(afx::FormatArg());
    const std::wstring formatted = afx::FormatPattern(pattern, args.data(), args.size() - 1);
    if (result != nullptr)
        *result = CString(formatted);
    if (formatted.find(afx::FormatMismatchMarker) != std::wstring::npos)
        return ::testing::AssertionFailure() << "formatter reported a mismatch";
    for (const std::wstring& sample : samples) {
        if (formatted.find(sample) == std::wstring::npos)
            return ::testing::AssertionFailure() << Narrow(sample) << " missing from the result";
    }
    return ::testing::AssertionSuccess();
}

// A 13-wording table (language index order): English present and not
// empty; every other wording either nullptr (shows English) when allowNull,
// or not empty; every wording with English's placeholders and formattable.
inline ::testing::AssertionResult CheckTable(const char* name, const wchar_t* const (&wordings)[13],
                                             bool allowNull = false)
{
    if (wordings[0] == nullptr || wordings[0][0] == L'\0')
        return ::testing::AssertionFailure() << name << ": English wording missing";
    for (int lang = 0; lang < 13; ++lang) {
        const wchar_t* wording = wordings[lang];
        if (wording == nullptr) {
            if (!allowNull)
                return ::testing::AssertionFailure() << name << "[" << lang << "]: nullptr";
            continue;
        }
        if (wording[0] == L'\0')
            return ::testing::AssertionFailure() << name << "[" << lang << "]: empty";
        ::testing::AssertionResult same = SamePlaceholders(wordings[0], wording);
        if (!same)
            return ::testing::AssertionFailure() << name << "[" << lang << "]: " << same.message();
        ::testing::AssertionResult formats = FormatsWithSamples(wording);
        if (!formats)
            return ::testing::AssertionFailure() << name << "[" << lang << "]: " << formats.message();
    }
    return ::testing::AssertionSuccess();
}

// An item table of K items per language, language-major (element L * K + k):
// every item checked as CheckTable checks a text, nullptr never allowed.
inline ::testing::AssertionResult CheckItemTable(const char* name, const wchar_t* const* items, int itemCount)
{
    for (int k = 0; k < itemCount; ++k) {
        const wchar_t* column[13];
        for (int lang = 0; lang < 13; ++lang)
            column[lang] = items[lang * itemCount + k];
        const std::string itemName = std::string(name) + " item " + std::to_string(k);
        ::testing::AssertionResult ok = CheckTable(itemName.c_str(), column);
        if (!ok)
            return ok;
    }
    return ::testing::AssertionSuccess();
}

} // namespace placeholder_check
