#include "platform/afx/CFileException.h"

#include <algorithm>
#include <cwchar>

namespace {

// Unknown causes fall to the generic text, and so does genericException, which has no case of its
// own.
const wchar_t* CauseText(int cause)
{
    switch (cause) {
    case CFileException::none: return L"No error";
    case CFileException::fileNotFound: return L"File not found";
    case CFileException::badPath: return L"Invalid path";
    case CFileException::tooManyOpenFiles: return L"Too many open files";
    case CFileException::accessDenied: return L"Access denied";
    case CFileException::invalidFile: return L"Invalid file";
    case CFileException::removeCurrentDir: return L"Cannot remove the current folder";
    case CFileException::directoryFull: return L"Folder full";
    case CFileException::badSeek: return L"Seek failed";
    case CFileException::hardIO: return L"Hardware input/output error";
    case CFileException::sharingViolation: return L"Sharing violation";
    case CFileException::lockViolation: return L"Lock violation";
    case CFileException::diskFull: return L"Disk full";
    case CFileException::endOfFile: return L"End of file";
    default: return L"File error";
    }
}

} // namespace

BOOL CFileException::GetErrorMessage(wchar_t* buffer, UINT maxLength, UINT* helpContext) const
{
    // The help context is always reported as 0, even when the buffer is then rejected.
    if (helpContext)
        *helpContext = 0;
    if (!buffer || maxLength == 0)
        return FALSE;
    CString text(CauseText(m_cause));
    if (!m_strFileName.IsEmpty())
        text += L": " + m_strFileName;
    // At most maxLength - 1 characters are copied, so the terminator always fits. For example,
    // maxLength 5 with "Disk full" leaves "Disk".
    const std::size_t n = std::min(static_cast<std::size_t>(text.GetLength()), static_cast<std::size_t>(maxLength) - 1);
    std::wmemcpy(buffer, text.GetString(), n);
    buffer[n] = L'\0';
    return TRUE;
}
