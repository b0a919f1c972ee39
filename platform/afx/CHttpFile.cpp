/*
 * Reads HTTP answer headers through the WinINet request handle held by CInternetFile, in text or
 * numeric form. Every query first resets its output and returns FALSE when the handle is already
 * closed.
 */
#include "platform/afx/CHttpFile.h"

#include "platform/afx/WinInetFunctions.h"

#include <vector>

BOOL CHttpFile::QueryInfo(DWORD infoLevel, CString& value) const
{
    value.Empty();
    if (!m_handle)
        return FALSE;
    DWORD size = 0;
    // This first call, with no buffer, only learns the needed size in bytes. Any error other than
    // ERROR_INSUFFICIENT_BUFFER means the header is absent or the query failed.
    WinInet().QueryInfo(m_handle, infoLevel, nullptr, &size, nullptr);
    if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER || size == 0)
        return FALSE;
    // size is in bytes, so it is divided into characters, with one spare for the terminator. For
    // example, 8 bytes gives 5 wchar_t.
    std::vector<wchar_t> text(size / sizeof(wchar_t) + 1, L'\0');
    if (!WinInet().QueryInfo(m_handle, infoLevel, text.data(), &size, nullptr))
        return FALSE;
    // Takes the length from the byte count the second call wrote back, so no trailing zeros end up
    // in the string.
    value = CString(text.data(), static_cast<int>(size / sizeof(wchar_t)));
    return TRUE;
}

BOOL CHttpFile::QueryInfo(DWORD infoLevel, DWORD& value) const
{
    value = 0;
    if (!m_handle)
        return FALSE;
    DWORD size = sizeof(value);
    return WinInet().QueryInfo(m_handle, infoLevel | HTTP_QUERY_FLAG_NUMBER, &value, &size, nullptr);
}

BOOL CHttpFile::QueryInfoStatusCode(DWORD& status) const
{
    return QueryInfo(HTTP_QUERY_STATUS_CODE, status);
}

BOOL CHttpFile::QueryContentLength(ULONGLONG& length) const
{
    // Goes through QueryNumber's text parsing rather than the DWORD form, so lengths beyond 32
    // bits survive.
    return QueryNumber(HTTP_QUERY_CONTENT_LENGTH, length);
}
