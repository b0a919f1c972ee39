#pragma once
// A server list or archive as a hostile or broken server could make it: the
// whole size allowed, nearly all of it bare line feeds, blank lines and short
// lines of other keys, with the lines that matter at the very end.
#include <cstddef>
#include <string>

// `tail` after padding, `size` bytes in all; the padding ends with a line feed.
inline std::string HostileListPadding(const std::string& tail, std::size_t size)
{
    const std::string block = std::string(4096, '\n') + "\r\n  \nx\nOTHER:v1.0:o.img\nOTHER:v1.0:English:o.img\nOTHER:3\n";
    const std::size_t padding = size - tail.size();
    std::string text;
    text.reserve(size);
    while (text.size() + block.size() <= padding)
        text += block;
    text.append(padding - text.size(), '\n');
    return text + tail;
}
