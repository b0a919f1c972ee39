// Splits 8-bit text into lines as the program's text files need: a line ends
// at LF or CR LF (the end is not part of the line); a last line without an
// end still counts; a lone CR stays in the line. CStdioFile reads through it.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace afx {

class TextLineReader
{
public:
    // Fills buffer with up to room bytes and returns how many; 0 at the end.
    using Source = std::function<std::size_t(char* buffer, std::size_t room)>;

    explicit TextLineReader(Source source) : m_source(std::move(source)) {}

    // false when the text is exhausted (line is then empty).
    bool ReadLine(std::string& line);

    // Hands out bytes read ahead but not yet returned, for a reader that
    // switches to raw reads.
    std::size_t TakeBuffered(char* buffer, std::size_t room);
    std::size_t Buffered() const { return m_data.size() - m_next; }
    // Forgets what was read ahead (after a seek).
    void Discard();

private:
    bool Fill();

    Source m_source;
    std::string m_data;
    std::size_t m_next = 0;
    bool m_ended = false;
};

} // namespace afx
