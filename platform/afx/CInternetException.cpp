/*
 * Builds the message for m_dwError by asking FormatMessage to look in wininet.dll's message table
 * and then the system table. When neither knows the code, it falls back to "Internet error
 * <code>".
 */
#include "platform/afx/CInternetException.h"

#include "platform/afx/CString.h"

#include <cwchar>

BOOL CInternetException::GetErrorMessage(wchar_t* buffer, UINT maxLength, UINT* helpContext) const
{
    if (helpContext)
        *helpContext = 0;
    if (!buffer || maxLength == 0)
        return FALSE;
    buffer[0] = L'\0';
    // WinINet keeps the texts of its own codes in its module.
    const DWORD flags = FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    const DWORD n =
        ::FormatMessageW(flags, ::GetModuleHandleW(L"wininet.dll"), m_dwError, 0, buffer, maxLength, nullptr);
    if (n == 0) {
        CString text;
        text.Format(L"Internet error %lu", m_dwError);
        // wcsncpy leaves no terminator when it truncates, hence the explicit zero in the last
        // slot.
        std::wcsncpy(buffer, text, maxLength - 1);
        buffer[maxLength - 1] = L'\0';
    }
    return TRUE;
}
