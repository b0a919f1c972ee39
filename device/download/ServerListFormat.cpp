/*
 * Turns a fetched server list from ANSI bytes into wide text and cuts it into lines and
 * colon-separated fields. A reader decodes once and walks the lines with the index form of
 * TakeServerListLine, so each character is visited once. It then splits each line with
 * SplitServerListFields, which trims every field with TrimServerListField.
 */
#include "device/download/ServerListFormat.h"

#include "platform/afx/TextConversion.h"

namespace {

constexpr const wchar_t* WHITE_SPACE = L" \t\r\n\v\f";

} // namespace

std::wstring DecodeServerList(const char* data, int size)
{
    // A null pointer or a size of zero or less yields empty text without reading data.
    if (data == nullptr || size <= 0)
        return std::wstring();
    return afx::AnsiToWide(std::string_view(data, static_cast<size_t>(size)));
}

bool TakeServerListLine(const std::wstring& text, size_t* pos, std::wstring* line)
{
    size_t start = *pos;
    // Empty lines are dropped in one step; a feed that is the last character ends the scan.
    while (start < text.size() && text[start] == L'\n')
        ++start;
    if (start >= text.size()) {
        *pos = text.size();
        return false;
    }
    const size_t feed = text.find(L'\n', start);
    const size_t end = feed == std::wstring::npos ? text.size() : feed;
    // With no trailing feed the line runs to the end of the text, and *pos lands at text.size(),
    // so the next call returns false.
    line->assign(text, start, end - start);
    *pos = feed == std::wstring::npos ? text.size() : feed + 1;
    return true;
}

bool TakeServerListLine(std::wstring* rest, std::wstring* line)
{
    size_t pos = 0;
    const bool taken = TakeServerListLine(*rest, &pos, line);
    rest->erase(0, pos);
    return taken;
}

std::wstring TrimServerListField(const std::wstring& text)
{
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::wstring::npos)
        return std::wstring();
    // Because first was found, find_last_not_of finds a character at or after it, so the length is
    // at least one.
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::vector<std::wstring> SplitServerListFields(const std::wstring& line, int maxSeparators)
{
    std::vector<std::wstring> fields;
    size_t pos = 0;
    while (static_cast<int>(fields.size()) < maxSeparators) {
        const size_t colon = line.find(L':', pos);
        // A colon right at pos stops the split. For example, "a::b" with maxSeparators 3 gives "a"
        // and then ":b" as the last field, so size() is 2.
        if (colon == std::wstring::npos || colon == pos)
            break;
        fields.push_back(TrimServerListField(line.substr(pos, colon - pos)));
        pos = colon + 1;
    }
    fields.push_back(TrimServerListField(line.substr(pos)));
    return fields;
}
