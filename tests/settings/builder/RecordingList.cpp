/*
 * Gives a recording list's row the text its value cell shows, and splits a combo's items that
 * arrive joined by line feeds.
 */
#include "tests/settings/builder/RecordingList.h"

std::wstring RecordedRow::ValueText() const
{
    switch (cell) {
    case Cell::CheckBox: return checkState;
    case Cell::Combo: return selection >= 0 ? items[selection] : L"";
    case Cell::None: break;
    }
    return L"";
}

std::vector<std::wstring> SplitComboItems(const std::wstring& items)
{
    std::vector<std::wstring> split;
    size_t start = 0;
    for (;;) {
        const size_t end = items.find(L'\n', start);
        // Each line feed ends an item, so "a\n\nb" gives three items with an empty middle one, and
        // "" gives one empty item.
        split.push_back(items.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos)
            return split;
        start = end + 1;
    }
}
