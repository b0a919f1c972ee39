// Windows side of NativeFile.h over the Win32 file calls.
#include "platform/afx/NativeFile.h"

#include "platform/afx/CFile.h"
#include "platform/afx/CFileException.h"

#include <windows.h>

namespace afx {
namespace native {
namespace {

// Maps a Win32 error code to the nearest CFileException cause; unlisted codes give
// genericException.
int CauseOfError(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND: return CFileException::fileNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH: return CFileException::badPath;
    case ERROR_TOO_MANY_OPEN_FILES: return CFileException::tooManyOpenFiles;
    case ERROR_ACCESS_DENIED:
    case ERROR_ALREADY_EXISTS:
    case ERROR_FILE_EXISTS:
    case ERROR_WRITE_PROTECT: return CFileException::accessDenied;
    case ERROR_INVALID_HANDLE: return CFileException::invalidFile;
    case ERROR_CURRENT_DIRECTORY: return CFileException::removeCurrentDir;
    case ERROR_NEGATIVE_SEEK:
    case ERROR_SEEK: return CFileException::badSeek;
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_NOT_READY: return CFileException::hardIO;
    case ERROR_SHARING_VIOLATION: return CFileException::sharingViolation;
    case ERROR_LOCK_VIOLATION: return CFileException::lockViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return CFileException::diskFull;
    case ERROR_HANDLE_EOF: return CFileException::endOfFile;
    default: return CFileException::genericException;
    }
}

// FileId carries the HANDLE value itself; OpenFile does the reverse cast.
HANDLE Handle(FileId file)
{
    return reinterpret_cast<HANDLE>(file);
}

// Must run right after the failing call, before another call can replace the thread's last error.
void SetFailure(int& cause, long& osError)
{
    const DWORD error = ::GetLastError();
    osError = static_cast<long>(error);
    cause = CauseOfError(error);
}

} // namespace

FileId OpenFile(const wchar_t* path, unsigned openFlags, int& cause, long& osError)
{
    // Any access bits other than write or read-write open for reading.
    DWORD access = GENERIC_READ;
    switch (openFlags & 3) {
    case CFile::modeWrite: access = GENERIC_WRITE; break;
    case CFile::modeReadWrite: access = GENERIC_READ | GENERIC_WRITE; break;
    default: break;
    }
    DWORD share = FILE_SHARE_READ; // shareCompat: other readers, no writers
    // Any share value other than the three listed keeps the FILE_SHARE_READ default.
    switch (openFlags & 0x70) {
    case CFile::shareExclusive: share = 0; break;
    case CFile::shareDenyRead: share = FILE_SHARE_WRITE; break;
    case CFile::shareDenyNone: share = FILE_SHARE_READ | FILE_SHARE_WRITE; break;
    default: break;
    }
    DWORD creation = OPEN_EXISTING;
    // Without modeCreate the file must exist; with it, CREATE_ALWAYS truncates and OPEN_ALWAYS
    // keeps the contents.
    if (openFlags & CFile::modeCreate)
        creation = (openFlags & CFile::modeNoTruncate) ? OPEN_ALWAYS : CREATE_ALWAYS;
    // Child processes inherit the handle unless modeNoInherit is given.
    SECURITY_ATTRIBUTES security = {sizeof(security), nullptr, (openFlags & CFile::modeNoInherit) ? FALSE : TRUE};
    const HANDLE h =
        ::CreateFileW(path ? path : L"", access, share, &security, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        SetFailure(cause, osError);
        return kNoFile;
    }
    return reinterpret_cast<FileId>(h);
}

long long ReadFile(FileId file, void* buffer, std::size_t count)
{
    DWORD done = 0;
    if (!::ReadFile(Handle(file), buffer, static_cast<DWORD>(count), &done, nullptr)) {
        // A pipe whose writer has gone reads as the end of the data.
        return ::GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
    }
    return done;
}

long long WriteFile(FileId file, const void* buffer, std::size_t count)
{
    DWORD done = 0;
    // A single call is made, and a short write returns its count as is, unlike the host version's
    // loop.
    if (!::WriteFile(Handle(file), buffer, static_cast<DWORD>(count), &done, nullptr))
        return -1;
    return done;
}

long long SeekFile(FileId file, long long offset, int from)
{
    LARGE_INTEGER distance;
    distance.QuadPart = offset;
    LARGE_INTEGER position;
    const DWORD method = from == 1 ? FILE_CURRENT : from == 2 ? FILE_END : FILE_BEGIN;
    // position receives the new offset from the start of the file.
    if (!::SetFilePointerEx(Handle(file), distance, &position, method))
        return -1;
    return position.QuadPart;
}

long long FileLength(FileId file)
{
    LARGE_INTEGER size;
    if (!::GetFileSizeEx(Handle(file), &size))
        return -1;
    return size.QuadPart;
}

bool FlushFile(FileId file)
{
    return ::FlushFileBuffers(Handle(file)) != FALSE;
}

bool CloseFile(FileId file)
{
    return ::CloseHandle(Handle(file)) != FALSE;
}

long LastError()
{
    return static_cast<long>(::GetLastError());
}

bool RenameFile(const wchar_t* from, const wchar_t* to, int& cause, long& osError)
{
    // MoveFileW fails when the target exists, which RenameFile on the host imitates.
    if (::MoveFileW(from, to))
        return true;
    SetFailure(cause, osError);
    return false;
}

bool RemoveFile(const wchar_t* path, int& cause, long& osError)
{
    if (::DeleteFileW(path))
        return true;
    SetFailure(cause, osError);
    return false;
}

std::vector<FoundEntry> FindEntries(const wchar_t* pattern)
{
    std::vector<FoundEntry> found;
    WIN32_FIND_DATAW data;
    // No match or a bad pattern yields an empty list.
    const HANDLE h = ::FindFirstFileW(pattern, &data);
    if (h == INVALID_HANDLE_VALUE)
        return found;
    do {
        FoundEntry e;
        e.name = data.cFileName;
        e.directory = (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
        e.readOnly = (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
        e.hidden = (data.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) != 0;
        // The size arrives as two 32-bit halves.
        e.length = (static_cast<unsigned long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
        // Joins the FILETIME halves into one tick count; 116444736000000000 ticks are 11644473600
        // s, so that value gives modified 0.
        const unsigned long long ticks = (static_cast<unsigned long long>(data.ftLastWriteTime.dwHighDateTime) << 32)
            | data.ftLastWriteTime.dwLowDateTime;
        // FILETIME counts 100 ns steps from 1601; 11644473600 s lie between 1601 and 1970.
        e.modified = static_cast<long long>(ticks / 10000000ULL) - 11644473600LL;
        found.push_back(e);
    } while (::FindNextFileW(h, &data));
    ::FindClose(h);
    // Entries come in the order FindNextFileW returns them; unlike the host version they are not
    // sorted.
    return found;
}

} // namespace native
} // namespace afx
