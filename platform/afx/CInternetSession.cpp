/*
 * Owns one WinINet session handle, opened in the constructor and closed by Close or the
 * destructor. OpenURL and TryOpenURL share the private Open, which checks the session and the
 * address scheme and reduces each failure to an error code. OpenURL throws that code as a
 * CInternetException*, while TryOpenURL hands it back. Each successful open yields a new CHttpFile
 * that takes over the request handle.
 */
#include "platform/afx/CInternetSession.h"

#include "platform/afx/WinInetFunctions.h"

#include <cwchar>

namespace {

bool IsHttpAddress(const wchar_t* url)
{
    return url && (_wcsnicmp(url, L"http://", 7) == 0 || _wcsnicmp(url, L"https://", 8) == 0);
}

} // namespace

CInternetSession::CInternetSession(const wchar_t* agent, DWORD_PTR context, DWORD accessType, const wchar_t* proxyName,
                                   const wchar_t* proxyBypass, DWORD flags)
    : m_context(context)
{
    // Without the library there is no session, as when WinINet refuses one.
    if (!WinInet().Complete)
        throw new CInternetException(ERROR_MOD_NOT_FOUND, context);
    // A null agent is replaced by a fixed default agent string. A failed open throws with the
    // system's last error.
    m_session = WinInet().Open(agent ? agent : L"VelacorDeviceManager", accessType, proxyName, proxyBypass, flags);
    if (!m_session)
        throw new CInternetException(::GetLastError(), context);
}

CInternetSession::~CInternetSession()
{
    Close();
}

HINTERNET CInternetSession::Open(const wchar_t* url, DWORD_PTR context, DWORD flags, const wchar_t* headers,
                                 DWORD headersLength, DWORD& error)
{
    error = 0;
    if (!m_session) {
        error = ERROR_INVALID_HANDLE;
        return nullptr;
    }
    // Only web addresses: the program's server lists and images come over HTTP(S).
    if (!IsHttpAddress(url)) {
        error = ERROR_INTERNET_UNRECOGNIZED_SCHEME;
        return nullptr;
    }
    const HINTERNET handle = WinInet().OpenUrl(m_session, url, headers, headersLength, flags, context);
    if (!handle) {
        error = ::GetLastError();
        // When the failed call left no last error, ERROR_INTERNET_INTERNAL_ERROR is reported
        // instead, so a failure never yields code 0.
        if (error == 0)
            error = ERROR_INTERNET_INTERNAL_ERROR;
    }
    return handle;
}

CHttpFile* CInternetSession::OpenURL(const wchar_t* url, DWORD_PTR context, DWORD flags, const wchar_t* headers,
                                     DWORD headersLength)
{
    DWORD error = 0;
    const HINTERNET handle = Open(url, context, flags, headers, headersLength, error);
    if (!handle)
        throw new CInternetException(error, context);
    // The CHttpFile now holds the request handle and closes it through its own Close.
    return new CHttpFile(handle, url, context);
}

CHttpFile* CInternetSession::TryOpenURL(const wchar_t* url, DWORD* error, DWORD_PTR context, DWORD flags)
{
    DWORD code = 0;
    const HINTERNET handle = Open(url, context, flags, nullptr, 0, code);
    // error may be null; the code is worked out either way.
    if (error)
        *error = code;
    return handle ? new CHttpFile(handle, url, context) : nullptr;
}

BOOL CInternetSession::SetOption(DWORD option, DWORD value)
{
    // The option value is passed by the address of this parameter's copy. The result is FALSE when
    // there is no session.
    return m_session && WinInet().SetOption(m_session, option, &value, sizeof(value));
}

void CInternetSession::Close()
{
    if (m_session)
        WinInet().CloseHandle(m_session);
    // Nulling the handle makes a later Close, or the destructor's Close, do nothing.
    m_session = nullptr;
}
