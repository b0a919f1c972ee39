#include "device/download/ServerListFormat.h"

#include "platform/afx/TextConversion.h"

namespace {

constexpr const wchar_t* WHITE_SPACE = L" \t\r\n\v\f";

} // namespace

std::wstring DecodeServerList(const char* data, int size)
{
    if (data == nullptr || size <= 0)
        return std::wstring();
    return afx::AnsiToWide(std::string_view(data, static_cast<size_t>(size)));
}

bool TakeServerListLine(std::wstring* rest, std::wstring* line)
{
    while (!rest->empty()) {
        const size_t feed = rest->find(L'\n');
        if (feed == 0) {
            if (rest->size() < 2) {
                rest->clear();
                return false;
            }
            rest->erase(0, 1);
            continue;
        }
        if (feed == std::wstring::npos) {
            *line = *rest;
            rest->clear();
        } else {
            *line = rest->substr(0, feed);
            rest->erase(0, feed + 1);
        }
        return true;
    }
    return false;
}

std::wstring TrimServerListField(const std::wstring& text)
{
    const size_t first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::wstring::npos)
        return std::wstring();
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

std::vector<std::wstring> SplitServerListFields(const std::wstring& line, int maxSeparators)
{
    std::vector<std::wstring> fields;
    size_t pos = 0;
    while (static_cast<int>(fields.size()) < maxSeparators) {
        const size_t colon = line.find(L':', pos);
        if (colon == std::wstring::npos || colon == pos)
            break;
        fields.push_back(TrimServerListField(line.substr(pos, colon - pos)));
        pos = colon + 1;
    }
    fields.push_back(TrimServerListField(line.substr(pos)));
    return fields;
}
