// The answer of an HTTP server to OpenURL: the body through Read/ReadString,
// the status and headers through QueryInfo. Windows build only.
#pragma once

#include "platform/afx/CInternetFile.h"
#include "platform/afx/CString.h"

class CInternetSession;

class CHttpFile : public CInternetFile
{
public:
    // infoLevel is an HTTP_QUERY_... value; FALSE when the answer lacks it.
    BOOL QueryInfo(DWORD infoLevel, CString& value) const;
    // Numeric form (HTTP_QUERY_FLAG_NUMBER is added).
    BOOL QueryInfo(DWORD infoLevel, DWORD& value) const;
    // The HTTP status code (200, 404, ...).
    BOOL QueryInfoStatusCode(DWORD& status) const;
    // The Content-Length header; FALSE when the server sent none.
    BOOL QueryContentLength(ULONGLONG& length) const;

private:
    friend class CInternetSession;
    CHttpFile(HINTERNET handle, const wchar_t* url, DWORD_PTR context) : CInternetFile(handle, url, context) {}
};
