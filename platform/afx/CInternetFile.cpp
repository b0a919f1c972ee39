/*
 * Lets a WinINet request handle be read like a stdio file. CStdioFile's buffered Read and
 * ReadString pull bytes through the overridden ReadRaw, which calls the WinINet read. Close drops
 * buffered data and closes the handle. Abort and the destructor both end in Close, and the handle
 * is nulled there, so a second close does nothing.
 */
#include "platform/afx/CInternetFile.h"

#include "platform/afx/CInternetException.h"
#include "platform/afx/WinInetFunctions.h"

CInternetFile::CInternetFile(HINTERNET handle, const wchar_t* url, DWORD_PTR context)
    : m_handle(handle), m_context(context)
{
    m_path = url;
}

CInternetFile::~CInternetFile()
{
    Abort();
}

UINT CInternetFile::Read(void* buffer, UINT count)
{
    return CStdioFile::Read(buffer, count);
}

UINT CInternetFile::ReadRaw(void* buffer, UINT count)
{
    if (!m_handle)
        throw new CInternetException(ERROR_INVALID_HANDLE, m_context);
    // A zero count returns at once without calling WinINet.
    if (count == 0)
        return 0;
    DWORD done = 0;
    if (!WinInet().ReadFile(m_handle, buffer, count, &done))
        throw new CInternetException(::GetLastError(), m_context);
    // A successful read with done 0 marks the end of the answer.
    return done;
}

BOOL CInternetFile::QueryNumber(DWORD infoLevel, ULONGLONG& value) const
{
    value = 0;
    if (!m_handle)
        return FALSE;
    wchar_t text[32] = {};
    // size counts bytes and leaves out the last wchar_t, which stays zero, so at most 31
    // characters arrive and the text stays terminated.
    DWORD size = sizeof(text) - sizeof(wchar_t);
    if (!WinInet().QueryInfo(m_handle, infoLevel, text, &size, nullptr))
        return FALSE;
    wchar_t* end = nullptr;
    value = wcstoull(text, &end, 10);
    // With no leading digits, end stays at text and the result is FALSE; characters after the
    // digits are ignored.
    return end != text ? TRUE : FALSE;
}

ULONGLONG CInternetFile::GetLength() const
{
    ULONGLONG length = 0;
    return QueryNumber(HTTP_QUERY_CONTENT_LENGTH, length) ? length : 0;
}

void CInternetFile::Close()
{
    CStdioFile::Abort(); // drops read-ahead; there is no file handle underneath
    if (m_handle)
        WinInet().CloseHandle(m_handle);
    m_handle = nullptr;
}

void CInternetFile::Abort()
{
    Close();
}
