// The items of a combo cell made from one text whose lines are separated by
// line feeds.
#pragma once

#include "platform/afx/CString.h"

#include <vector>

struct ComboItems
{
    std::vector<CString> items;
    // Index into items, or -1 for none.
    int selection = -1;
};

// Every piece between line feeds, in order, empty pieces included; a text
// without a line feed is one item.
std::vector<CString> SplitComboLines(const CString& text);

// The current value followed by the items: when a later line equals the first
// ignoring case, the first line is dropped and that item is selected;
// otherwise the first line stays an item and nothing is selected. An item
// list whose own items repeat the first line loses that first item.
ComboItems ParseComboValueAndItems(const CString& text);

// Every line is an item, duplicates included; nothing is selected.
ComboItems ParseComboItemsOnly(const CString& text);
