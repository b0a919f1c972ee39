// A WinINet session that opens http:// and https:// addresses. Windows build only.
#pragma once

#include "platform/afx/CHttpFile.h"
#include "platform/afx/CInternetException.h"

#include <windows.h>
#include <wininet.h>

class CInternetSession
{
public:
    // agent nullptr gives the program's name; accessType PRE_CONFIG_INTERNET_ACCESS
    // uses the system's proxy settings.
    explicit CInternetSession(const wchar_t* agent = nullptr, DWORD_PTR context = 1,
                              DWORD accessType = PRE_CONFIG_INTERNET_ACCESS, const wchar_t* proxyName = nullptr,
                              const wchar_t* proxyBypass = nullptr, DWORD flags = 0);
    virtual ~CInternetSession();
    CInternetSession(const CInternetSession&) = delete;
    CInternetSession& operator=(const CInternetSession&) = delete;

    // Sends the request and waits for the answer's headers. Any answer counts,
    // error pages included: check QueryInfoStatusCode. Throws
    // CInternetException* when the address cannot be opened. The caller
    // deletes the result (closing it first or not).
    CHttpFile* OpenURL(const wchar_t* url, DWORD_PTR context = 1, DWORD flags = INTERNET_FLAG_TRANSFER_ASCII,
                       const wchar_t* headers = nullptr, DWORD headersLength = 0);
    // The same without exceptions: nullptr on failure, with the code in *error.
    CHttpFile* TryOpenURL(const wchar_t* url, DWORD* error, DWORD_PTR context = 1,
                          DWORD flags = INTERNET_FLAG_TRANSFER_ASCII);

    // INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT, ...
    BOOL SetOption(DWORD option, DWORD value);
    virtual void Close();

    operator HINTERNET() const { return m_session; }

private:
    HINTERNET Open(const wchar_t* url, DWORD_PTR context, DWORD flags, const wchar_t* headers, DWORD headersLength,
                   DWORD& error);

    HINTERNET m_session = nullptr;
    DWORD_PTR m_context;
};
