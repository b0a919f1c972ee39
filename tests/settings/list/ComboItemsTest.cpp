// Combo items from line-feed separated text, in both initialising forms.
#include "settings/list/ComboItems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Turns CString items into std::wstring so that EXPECT_EQ can compare and print them.
std::vector<std::wstring> Texts(const std::vector<CString>& items)
{
    std::vector<std::wstring> texts;
    for (const CString& item : items)
        texts.push_back(item.GetString());
    return texts;
}

struct Case
{
    const char* name;
    const wchar_t* text;
    // Expected from ParseComboValueAndItems; onlyItems is expected both from ParseComboItemsOnly
    // and from SplitComboLines.
    std::vector<std::wstring> valueItems;
    int valueSelection;
    std::vector<std::wstring> onlyItems;
};

TEST(ComboItems, BothFormsOverEdgeCases)
{
    // In the value form, the first line is the current value. If an item matches it, ignoring
    // case, that line is dropped and the selection becomes the match's index among the remaining
    // items: "a\nA" gives items {A} with selection 0. With no match, every line is kept and the
    // selection is -1: "x\nA\nB" keeps x.
    const std::vector<Case> cases = {
        {"value then items", L"B\nA\nB\nC", {L"A", L"B", L"C"}, 1, {L"B", L"A", L"B", L"C"}},
        {"value differs in case from its item", L"a\nA", {L"A"}, 0, {L"a", L"A"}},
        {"value not among the items", L"x\nA\nB", {L"x", L"A", L"B"}, -1, {L"x", L"A", L"B"}},
        {"trailing line feed", L"A\n", {L"A", L""}, -1, {L"A", L""}},
        {"empty text", L"", {L""}, -1, {L""}},
        {"single item", L"Only", {L"Only"}, -1, {L"Only"}},
        {"empty lines between", L"\n\nX", {L"", L"X"}, 0, {L"", L"", L"X"}},
        {"only line feeds", L"\n", {L""}, 0, {L"", L""}},
        // An item list whose first item repeats later: the current-value form
        // loses it and shifts every index; the items-only form keeps them all.
        {"items with a repeated first item",
         L"Low\nMid\nlow\nHigh",
         {L"Mid", L"low", L"High"},
         1,
         {L"Low", L"Mid", L"low", L"High"}},
    };
    for (const Case& c : cases) {
        ComboItems value = ParseComboValueAndItems(c.text);
        EXPECT_EQ(c.valueItems, Texts(value.items)) << c.name;
        EXPECT_EQ(c.valueSelection, value.selection) << c.name;
        ComboItems only = ParseComboItemsOnly(c.text);
        EXPECT_EQ(c.onlyItems, Texts(only.items)) << c.name;
        // The items-only form never selects an item.
        EXPECT_EQ(-1, only.selection) << c.name;
        EXPECT_EQ(c.onlyItems, Texts(SplitComboLines(c.text))) << c.name;
    }
}

} // namespace
