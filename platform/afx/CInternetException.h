// Thrown (as a pointer) by CInternetSession::OpenURL and by reads of an
// internet file when WinINet fails. Windows build only.
#pragma once

#include "platform/afx/CException.h"

class CInternetException : public CException
{
public:
    explicit CInternetException(DWORD error, DWORD_PTR context = 0) : m_dwError(error), m_dwContext(context) {}

    // The WinINet or system message of m_dwError.
    BOOL GetErrorMessage(wchar_t* buffer, UINT maxLength, UINT* helpContext = nullptr) const override;

    DWORD m_dwError; // WinINet (ERROR_INTERNET_...) or system error code
    DWORD_PTR m_dwContext;
};
