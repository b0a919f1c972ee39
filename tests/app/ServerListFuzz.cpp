// Fuzzes the server lists' line and field splitting and the "Software" list
// reader: no line is empty or holds a line feed, both ways of taking lines give the same ones, no field has blanks at its ends, and the
// number of fields never passes the separators asked for plus one.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "device/download/ServerListFormat.h"
#include "app/SoftwareList.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::wstring text = DecodeServerList(reinterpret_cast<const char*>(data), static_cast<int>(size));
    // The form that takes lines off the front moves the whole rest each time:
    // it runs beside the index form only on small inputs, and must agree.
    const bool compare = text.size() <= 4096;
    std::wstring rest = text;
    std::wstring restLine;
    size_t pos = 0;
    std::wstring line;
    while (TakeServerListLine(text, &pos, &line)) {
        if (line.empty() || line.find(L'\n') != std::wstring::npos)
            std::abort();
        if (compare && (!TakeServerListLine(&rest, &restLine) || restLine != line))
            std::abort();
        for (int max = 1; max <= 3; ++max) {
            const auto fields = SplitServerListFields(line, max);
            if (fields.empty() || static_cast<int>(fields.size()) > max + 1)
                std::abort();
            for (const std::wstring& f : fields) {
                if (!f.empty() && (f.front() == L' ' || f.back() == L' '))
                    std::abort();
            }
        }
    }
    if (pos != text.size() || (compare && TakeServerListLine(&rest, &restLine)))
        std::abort();
    const SoftwareListEntry entry = ParseSoftwareList(text);
    if (entry.InstallerFile.find(L'\n') != std::wstring::npos)
        std::abort();
    return 0;
}
