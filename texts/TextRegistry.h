#pragma once
// The registry of every user-visible text: each text function of one language
// argument (texts with further arguments appear with representative values)
// and each text array. Arrays hold Count items per language, language-major;
// a plain 13-wording array has Count 1.
#include "platform/afx/CString.h"

// How a text is used: as the pattern of CString::Format (its "%s" fill-ins
// must match English's), or as a date pattern of the time formatter.
enum class TextForm { FormatPattern, DatePattern };

struct TextFunctionEntry
{
    const char* Name;
    CString (*Text)(int language);
    TextForm Form = TextForm::FormatPattern;
};

struct TextArrayEntry
{
    const char* Name;
    const wchar_t* const* Items;
    int Count;
};

struct TextFunctions
{
    const TextFunctionEntry* Entries;
    int Count;
};

struct TextArrays
{
    const TextArrayEntry* Entries;
    int Count;
};

TextFunctions AllTextFunctions();
TextArrays AllTextArrays();
