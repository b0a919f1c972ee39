/*
 * Layers line reading over CFile. m_reader pulls bytes in chunks through ReadRaw, so the system's
 * file position runs ahead of what callers have consumed. For that reason Read, Seek, GetPosition
 * and WriteString correct for the read-ahead, and Open, Close and Abort drop it. Text is converted
 * through the ANSI code page in both directions.
 */
#include "platform/afx/CStdioFile.h"

#include "platform/afx/CFileException.h"
#include "platform/afx/TextConversion.h"

CStdioFile::CStdioFile()
    : m_reader([this](char* buffer, std::size_t room) {
          return static_cast<std::size_t>(ReadRaw(buffer, static_cast<UINT>(room)));
      })
{}

CStdioFile::CStdioFile(const wchar_t* fileName, UINT openFlags) : CStdioFile()
{
    CFileException error;
    if (!Open(fileName, openFlags, &error)) {
        // Throws a new CFileException pointer built from the filled-in one; whoever catches it
        // owns it.
        throw new CFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
    }
}

BOOL CStdioFile::Open(const wchar_t* fileName, UINT openFlags, CFileException* error)
{
    m_reader.Discard();
    m_binary = (openFlags & typeBinary) != 0;
    // typeText and typeBinary are removed before CFile::Open sees them; they only choose this
    // layer's line-end handling.
    return CFile::Open(fileName, openFlags & ~static_cast<UINT>(typeText | typeBinary), error);
}

BOOL CStdioFile::ReadString(CString& line)
{
    std::string bytes;
    const bool got = m_reader.ReadLine(bytes);
    line = CString(afx::AnsiToWide(bytes));
    return got ? TRUE : FALSE;
}

void CStdioFile::WriteString(const wchar_t* text)
{
    if (!text)
        return;
    std::string bytes = afx::WideToAnsi(text);
    if (!m_binary) {
        std::string crlf;
        crlf.reserve(bytes.size() + bytes.size() / 16);
        for (char c : bytes) {
            if (c == '\n')
                crlf += '\r';
            crlf += c;
        }
        bytes.swap(crlf);
    }
    if (m_reader.Buffered() > 0)
        Seek(0, current); // write where the reader stands
    Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
    const std::size_t buffered = m_reader.TakeBuffered(static_cast<char*>(buffer), count);
    if (buffered == count)
        return count;
    // Bytes the line reader already holds are handed out first, then the rest is read directly: 5
    // buffered and count 8 gives those 5 plus a ReadRaw of 3.
    return static_cast<UINT>(buffered)
        + ReadRaw(static_cast<char*>(buffer) + buffered, count - static_cast<UINT>(buffered));
}

UINT CStdioFile::ReadRaw(void* buffer, UINT count)
{
    return CFile::Read(buffer, count);
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from)
{
    // The system's position is ahead of the reader by what is read ahead.
    if (from == current)
        offset -= static_cast<LONGLONG>(m_reader.Buffered());
    m_reader.Discard();
    return CFile::Seek(offset, from);
}

ULONGLONG CStdioFile::GetPosition() const
{
    // If the system stands at 4096 with 100 bytes read ahead, the caller's position is 3996.
    return CFile::GetPosition() - m_reader.Buffered();
}

void CStdioFile::Close()
{
    m_reader.Discard();
    CFile::Close();
}

void CStdioFile::Abort()
{
    m_reader.Discard();
    CFile::Abort();
}
