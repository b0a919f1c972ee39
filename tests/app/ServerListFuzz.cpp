// Fuzzes the server lists' line and field splitting and the "Software" list
// reader: no line holds a line feed, no field has blanks at its ends, and the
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
    std::wstring rest = text;
    std::wstring line;
    while (TakeServerListLine(&rest, &line)) {
        if (line.find(L'\n') != std::wstring::npos)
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
    const SoftwareListEntry entry = ParseSoftwareList(text);
    if (entry.InstallerFile.find(L'\n') != std::wstring::npos)
        std::abort();
    return 0;
}
