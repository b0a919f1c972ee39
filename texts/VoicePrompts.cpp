#include "texts/VoicePrompts.h"

#include <iterator>

namespace {

struct CodeToIndex
{
    const wchar_t* text;
    int index;
};

// File-name code -> UI language index. The codes are the maker's own, not
// ISO ones ("jp", "kr", "dc", "rs", "fn"); Czech and Polish have none.
const CodeToIndex kFileCodes[] = {
    {L"fr", 1}, {L"de", 2}, {L"it", 3}, {L"jp", 4}, {L"kr", 5},
    {L"es", 6}, {L"dc", 7}, {L"rs", 8}, {L"cn", 9}, {L"fn", 10},
};

// UI language index -> voice-prompt command number (the command's own order:
// English, French, Spanish, Italian, German, Korean, Japanese, Dutch,
// Russian, Chinese, Finnish).
const int kCommandNumbers[] = {0, 1, 4, 3, 6, 5, 2, 7, 8, 9, 10};

// English name -> settings-word number (the word's order: English, French,
// Spanish, Italian, German, Dutch, Russian, Chinese, Korean, Japanese, Finnish).
const CodeToIndex kSettingsWordNumbers[] = {
    {L"French", 1},  {L"Spanish", 2}, {L"Italian", 3}, {L"German", 4},   {L"Dutch", 5},
    {L"Russian", 6}, {L"Chinese", 7}, {L"Korean", 8},  {L"Japanese", 9}, {L"Finnish", 10},
};

template <std::size_t N> int FindExact(const CodeToIndex (&table)[N], const CString& text)
{
    for (const CodeToIndex& row : table) {
        if (text.Compare(row.text) == 0)
            return row.index;
    }
    return 0;
}

} // namespace

int VoicePromptIndexFromCode(CString code)
{
    return FindExact(kFileCodes, code);
}

int RemapVoicePromptIndex(int uiIndex)
{
    if (uiIndex < 0 || uiIndex >= static_cast<int>(std::size(kCommandNumbers)))
        return 0;
    return kCommandNumbers[uiIndex];
}

int VoicePromptIndexFromName(CString englishName)
{
    return FindExact(kSettingsWordNumbers, englishName);
}
