// Every registered text as one row of 13 wordings (an item of an item table
// is a row of its own), for the checks that read all texts of a language:
// terms, typography and spelling. A text joins them by joining the registry.
#pragma once

#include "texts/TextRegistry.h"
#include "texts/Wordings.h"

#include <array>
#include <string>
#include <vector>

namespace registered_wordings {

struct WordingRow
{
    std::string Name;
    std::array<std::wstring, LANGUAGE_COUNT> Wordings; // element 0 is English
};

inline std::vector<WordingRow> AllRows()
{
    std::vector<WordingRow> rows;
    const TextFunctions functions = AllTextFunctions();
    for (int i = 0; i < functions.Count; ++i) {
        WordingRow row{functions.Entries[i].Name, {}};
        for (int language = 0; language < LANGUAGE_COUNT; ++language)
            row.Wordings[language] = functions.Entries[i].Text(language).GetString();
        rows.push_back(row);
    }
    const TextArrays arrays = AllTextArrays();
    for (int i = 0; i < arrays.Count; ++i) {
        const TextArrayEntry& entry = arrays.Entries[i];
        for (int item = 0; item < entry.Count; ++item) {
            WordingRow row{entry.Name + (entry.Count > 1 ? "[" + std::to_string(item) + "]" : std::string()), {}};
            for (int language = 0; language < LANGUAGE_COUNT; ++language) {
                const wchar_t* wording = entry.Items[language * entry.Count + item];
                row.Wordings[language] = wording != nullptr ? wording : entry.Items[item];
            }
            rows.push_back(row);
        }
    }
    return rows;
}

inline std::string Utf8(const std::wstring& text)
{
    std::string out;
    for (wchar_t c : text) {
        const unsigned long u = static_cast<unsigned long>(c);
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else if (u < 0x10000) {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (u >> 18));
            out += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

// Lower case for the scripts of the 13 languages, whatever the C locale.
inline std::wstring Lower(std::wstring text)
{
    for (wchar_t& c : text) {
        if ((c >= L'A' && c <= L'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x410 && c <= 0x42F))
            c = static_cast<wchar_t>(c + 0x20);
        else if (c >= 0x400 && c <= 0x40F)
            c = static_cast<wchar_t>(c + 0x50);
        else if (((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) && c % 2 == 0)
            c = static_cast<wchar_t>(c + 1);
        else if (((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) && c % 2 == 1)
            c = static_cast<wchar_t>(c + 1);
    }
    return text;
}

} // namespace registered_wordings
