/*
 * Splits text from m_source into lines by pulling it in 4096-byte chunks into m_data. m_next marks
 * the first byte not yet handed out. Fill drops the consumed bytes before appending more. Once the
 * source returns 0, m_ended blocks further reads until Discard is called.
 */
#include "platform/afx/TextLineReader.h"

#include <algorithm>
#include <cstring>

namespace afx {

namespace {
constexpr std::size_t kChunk = 4096;
}

bool TextLineReader::Fill()
{
    if (m_ended)
        return false;
    if (m_next > 0) {
        m_data.erase(0, m_next);
        m_next = 0;
    }
    const std::size_t old = m_data.size();
    m_data.resize(old + kChunk);
    // The count is capped at kChunk, so a source that overreports cannot push m_data beyond the
    // bytes it actually wrote.
    const std::size_t n = std::min(m_source(&m_data[old], kChunk), kChunk);
    m_data.resize(old + n);
    if (n == 0)
        m_ended = true;
    return n > 0;
}

bool TextLineReader::ReadLine(std::string& line)
{
    line.clear();
    std::size_t searched = m_next;
    for (;;) {
        const std::size_t lf = m_data.find('\n', searched);
        if (lf != std::string::npos) {
            std::size_t end = lf;
            // The check on end > m_next keeps an empty line, "\n", from reaching back into the
            // previous line's bytes.
            if (end > m_next && m_data[end - 1] == '\r')
                --end;
            line.assign(m_data, m_next, end - m_next);
            m_next = lf + 1;
            return true;
        }
        // Fill erases the first m_next bytes, so the old end moves to this offset and the search
        // resumes there instead of rescanning.
        searched = m_data.size() - m_next; // offset after Fill moves the data
        if (!Fill())
            break;
    }
    if (m_next >= m_data.size())
        return false;
    line.assign(m_data, m_next, std::string::npos);
    m_next = m_data.size();
    return true;
}

std::size_t TextLineReader::TakeBuffered(char* buffer, std::size_t room)
{
    const std::size_t n = std::min(room, Buffered());
    if (n > 0)
        std::memcpy(buffer, m_data.data() + m_next, n);
    m_next += n;
    return n;
}

void TextLineReader::Discard()
{
    m_data.clear();
    m_next = 0;
    m_ended = false;
}

} // namespace afx
