#pragma once
// Every text keeps its 13 wordings together, in language-index order:
// 0 English, 1 French, 2 German, 3 Italian, 4 Japanese, 5 Korean, 6 Spanish,
// 7 Dutch, 8 Russian, 9 Chinese, 10 Finnish, 11 Czech, 12 Polish.
// A nullptr wording means the language has none of its own and shows English.
#include "platform/afx/CString.h"

constexpr int LANGUAGE_COUNT = 13;

using Wordings = const wchar_t* const[LANGUAGE_COUNT];

// The wording for a language index; 0, negative and 13 up give English.
inline const wchar_t* PickWordingText(const wchar_t* const (&wordings)[LANGUAGE_COUNT], int language)
{
    if (language >= 1 && language < LANGUAGE_COUNT && wordings[language] != nullptr)
        return wordings[language];
    return wordings[0];
}

inline CString PickWording(const wchar_t* const (&wordings)[LANGUAGE_COUNT], int language)
{
    return CString(PickWordingText(wordings, language));
}
