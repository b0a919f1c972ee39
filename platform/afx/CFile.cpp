/*
 * Implements CFile on the afx::native file calls. Open stores the handle in m_file and the path in
 * m_path, and the later operations check IsOpen first. After opening, failures become a thrown
 * CFileException* carrying a cause, the system error and m_path, built by ThrowLastError. Open
 * alone reports failure by returning FALSE. Abort closes without throwing, so the destructor and a
 * reopen use it.
 */
#include "platform/afx/CFile.h"

#include "platform/afx/CFileException.h"

#include <algorithm>

// Open fills a local exception, whose fields are then copied into one made with new, because
// catchers release it with Delete().
CFile::CFile(const wchar_t* fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error)) {
        throw new CFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
    }
}

CFile::~CFile()
{
    if (IsOpen())
        Abort();
}

BOOL CFile::Open(const wchar_t* fileName, UINT openFlags, CFileException* error)
{
    // Reopening closes the previous file first and ignores any failure.
    if (IsOpen())
        Abort();
    int cause = CFileException::none;
    long osError = 0;
    m_file = afx::native::OpenFile(fileName, openFlags, cause, osError);
    if (!IsOpen()) {
        if (error) {
            error->m_cause = cause;
            error->m_lOsError = osError;
            error->m_strFileName = fileName;
        }
        return FALSE;
    }
    m_path = fileName;
    return TRUE;
}

void CFile::ThrowLastError(int cause) const
{
    throw new CFileException(cause, afx::native::LastError(), m_path);
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (!IsOpen())
        ThrowLastError(CFileException::invalidFile);
    // An empty read returns before any system call.
    if (count == 0)
        return 0;
    const long long n = afx::native::ReadFile(m_file, buffer, count);
    if (n < 0)
        ThrowLastError(CFileException::hardIO);
    return static_cast<UINT>(n);
}

void CFile::Write(const void* buffer, UINT count)
{
    if (!IsOpen())
        ThrowLastError(CFileException::invalidFile);
    if (count == 0)
        return;
    const long long n = afx::native::WriteFile(m_file, buffer, count);
    // A short write counts as a failure: writing 100 bytes when only 60 were written throws
    // diskFull.
    if (n != static_cast<long long>(count))
        ThrowLastError(CFileException::diskFull);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    if (!IsOpen())
        ThrowLastError(CFileException::invalidFile);
    const long long position = afx::native::SeekFile(m_file, offset, static_cast<int>(from));
    if (position < 0)
        ThrowLastError(CFileException::badSeek);
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetPosition() const
{
    if (!IsOpen())
        ThrowLastError(CFileException::invalidFile);
    // The position is found with a zero-byte seek from the current place.
    const long long position = afx::native::SeekFile(m_file, 0, current);
    if (position < 0)
        ThrowLastError(CFileException::badSeek);
    return static_cast<ULONGLONG>(position);
}

ULONGLONG CFile::GetLength() const
{
    if (!IsOpen())
        ThrowLastError(CFileException::invalidFile);
    const long long length = afx::native::FileLength(m_file);
    if (length < 0)
        ThrowLastError(CFileException::genericException);
    return static_cast<ULONGLONG>(length);
}

void CFile::Flush()
{
    if (IsOpen() && !afx::native::FlushFile(m_file))
        ThrowLastError(CFileException::diskFull);
}

void CFile::Close()
{
    if (!IsOpen())
        return;
    const bool closed = afx::native::CloseFile(m_file);
    // The handle is cleared before the throw, so a failed close still leaves the object closed and
    // the destructor won't close it again.
    m_file = afx::native::kNoFile;
    if (!closed)
        ThrowLastError(CFileException::genericException);
}

void CFile::Abort()
{
    if (IsOpen())
        afx::native::CloseFile(m_file);
    m_file = afx::native::kNoFile;
}

CString CFile::GetFileName() const
{
    // The path is split at whichever separator comes last: for "C:\dir/b.txt" the backslash is at
    // 2 and the slash at 6, so Mid(7) gives "b.txt".
    const int slash = std::max(m_path.ReverseFind(L'\\'), m_path.ReverseFind(L'/'));
    return m_path.Mid(slash + 1);
}

void CFile::Rename(const wchar_t* oldName, const wchar_t* newName)
{
    int cause = CFileException::none;
    long osError = 0;
    // Like Remove, a failure throws with the given old name as the exception's file name.
    if (!afx::native::RenameFile(oldName, newName, cause, osError))
        throw new CFileException(cause, osError, oldName);
}

void CFile::Remove(const wchar_t* fileName)
{
    int cause = CFileException::none;
    long osError = 0;
    if (!afx::native::RemoveFile(fileName, cause, osError))
        throw new CFileException(cause, osError, fileName);
}
