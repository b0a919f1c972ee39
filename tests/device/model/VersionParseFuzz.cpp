// Version texts come from the settings archive and the server lists.
#include <cstddef>
#include <cstdint>
#include <string>

#include "device/model/VersionCompare.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::wstring text;
    // Byte pairs become little-endian UTF-16 units; an odd last byte is dropped.
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text.push_back(static_cast<wchar_t>(data[i] | (data[i + 1] << 8)));
    const CString version(text);
    int a = 0, b = 0, c = 0, d = 0;
    ParseVersion2(version, &a, &b);
    const int r4 = ParseVersion4(version, &a, &b, &c, &d);
    // The parsed parts go to the comparers in mixed order, with ParseVersion4's result as camera
    // mode, only to run them; the results are ignored.
    CompareVersion4(a, b, c, d, d, c, b, a, r4);
    CompareVersion3(a, b, c, d, c, b);
    return 0;
}
