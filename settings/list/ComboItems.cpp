/*
 * Cuts a line-feed-separated text into combo items; one parser takes every line as an item, the
 * other treats the first line as the current value to look for among the rest.
 */
#include "settings/list/ComboItems.h"

std::vector<CString> SplitComboLines(const CString& text)
{
    std::vector<CString> lines;
    int start = 0;
    for (;;) {
        int feed = text.Find(L'\n', start);
        if (feed < 0) {
            lines.push_back(text.Mid(start));
            return lines;
        }
        lines.push_back(text.Mid(start, feed - start));
        start = feed + 1;
    }
}

ComboItems ParseComboValueAndItems(const CString& text)
{
    ComboItems combo;
    combo.items = SplitComboLines(text);
    // The selection is i - 1 because the erase shifts each item down one; "b\na\nB" gives items a,
    // B with selection 1.
    for (std::size_t i = 1; i < combo.items.size(); ++i) {
        if (combo.items[i].CompareNoCase(combo.items[0]) == 0) {
            combo.items.erase(combo.items.begin());
            combo.selection = static_cast<int>(i) - 1;
            break;
        }
    }
    return combo;
}

ComboItems ParseComboItemsOnly(const CString& text)
{
    ComboItems combo;
    combo.items = SplitComboLines(text);
    return combo;
}
