// A resource opened by CInternetSession::OpenURL, read like a CStdioFile
// (Read, ReadString). Windows build only.
#pragma once

#include "platform/afx/CStdioFile.h"

#include <windows.h>
#include <wininet.h>

class CInternetFile : public CStdioFile
{
public:
    ~CInternetFile() override;

    // Bytes read, 0 at the end of the answer; throws CInternetException* when
    // the transfer fails.
    UINT Read(void* buffer, UINT count) override;
    // The Content-Length the server announced, 0 when it sent none.
    ULONGLONG GetLength() const override;
    void Close() override;
    void Abort() override;

    HINTERNET GetHandle() const { return m_handle; }
    operator HINTERNET() const { return m_handle; }

protected:
    CInternetFile(HINTERNET handle, const wchar_t* url, DWORD_PTR context);
    UINT ReadRaw(void* buffer, UINT count) override;
    // Reads a header of the answer as a number; FALSE when there is none.
    virtual BOOL QueryNumber(DWORD infoLevel, ULONGLONG& value) const;

    HINTERNET m_handle;
    DWORD_PTR m_context;
};
