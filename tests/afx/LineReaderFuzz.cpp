// Fuzzes the text-file line reader behind CStdioFile::ReadString: the input
// is split into reads of sizes taken from the input, and the lines must give
// back the text with CR LF and LF line ends taken out.
#include "platform/afx/TextLineReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::size_t step = 1 + data[0] % 64; // bytes per read
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::size_t offset = 0;
    afx::TextLineReader reader([&](char* buffer, std::size_t room) {
        const std::size_t n = std::min({room, step, text.size() - offset});
        std::memcpy(buffer, text.data() + offset, n);
        offset += n;
        return n;
    });

    std::string joined;
    std::string line;
    bool first = true;
    while (reader.ReadLine(line)) {
        if (line.find('\n') != std::string::npos)
            std::abort();
        if (!first)
            joined += '\n';
        joined += line;
        first = false;
    }
    if (!line.empty())
        std::abort();

    // The same text with CR LF turned into LF and a final LF dropped.
    std::string expected;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        expected += text[i];
    }
    if (!expected.empty() && expected.back() == '\n')
        expected.pop_back();
    if (joined != expected)
        std::abort();
    return 0;
}
