// Host side of NativeFile.h over POSIX calls.
#include "platform/afx/NativeFile.h"

#include "platform/afx/CFile.h"
#include "platform/afx/CFileException.h"
#include "platform/afx/CharCase.h"
#include "platform/afx/TextConversion.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace afx {
namespace native {
namespace {

// Converts to UTF-8 and turns every backslash into a slash, so "logs\a.txt" opens logs/a.txt; a
// null path becomes empty.
std::string HostPath(const wchar_t* path)
{
    std::string utf8 = WideToUtf8(path ? path : L"");
    std::replace(utf8.begin(), utf8.end(), '\\', '/');
    return utf8;
}

// Maps an errno value to the nearest CFileException cause; unlisted codes give genericException.
int CauseOfErrno(int error)
{
    switch (error) {
    case ENOENT: return CFileException::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL: return CFileException::badPath;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case EEXIST: return CFileException::accessDenied;
    case EMFILE:
    case ENFILE: return CFileException::tooManyOpenFiles;
    case ENOSPC: return CFileException::diskFull;
    case EIO: return CFileException::hardIO;
    case EBUSY:
    case ETXTBSY: return CFileException::sharingViolation;
    default: return CFileException::genericException;
    }
}

// Wildcard match of '*' and '?' ignoring case, as Windows file names compare.
bool Matches(const wchar_t* pattern, const wchar_t* name)
{
    // The pattern position after the last '*' and the name character it was matched from, kept for
    // backtracking.
    const wchar_t* starPattern = nullptr;
    const wchar_t* starName = nullptr;
    while (*name) {
        if (*pattern == L'*') {
            starPattern = ++pattern;
            starName = name;
        } else if (*pattern == L'?' || (*pattern && ToLowerChar(*pattern) == ToLowerChar(*name))) {
            ++pattern;
            ++name;
        } else if (starPattern) {
            pattern = starPattern;
            name = ++starName;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest, so "a*" matches "a".
    while (*pattern == L'*')
        ++pattern;
    return *pattern == L'\0';
}

} // namespace

FileId OpenFile(const wchar_t* path, unsigned openFlags, int& cause, long& osError)
{
    // O_CLOEXEC is always set, so the descriptor is never inherited whatever the flags say.
    int flags = O_CLOEXEC;
    // Access comes from the low two flag bits; any value other than write or read-write opens
    // read-only.
    switch (openFlags & 3) {
    case CFile::modeWrite: flags |= O_WRONLY; break;
    case CFile::modeReadWrite: flags |= O_RDWR; break;
    default: flags |= O_RDONLY; break;
    }
    if (openFlags & CFile::modeCreate) {
        flags |= O_CREAT;
        // modeCreate truncates unless modeNoTruncate is also given.
        if (!(openFlags & CFile::modeNoTruncate))
            flags |= O_TRUNC;
    }
    const std::string hostPath = HostPath(path);
    // An empty path fails as ENOENT without calling open; the 0666 mode is reduced by the process
    // umask.
    const int fd = hostPath.empty() ? -1 : ::open(hostPath.c_str(), flags, 0666);
    if (fd < 0) {
        osError = hostPath.empty() ? ENOENT : errno;
        cause = CauseOfErrno(static_cast<int>(osError));
        return kNoFile;
    }
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        // Windows refuses to open a folder as a file; do the same.
        ::close(fd);
        osError = EISDIR;
        cause = CFileException::accessDenied;
        return kNoFile;
    }
    return fd;
}

long long ReadFile(FileId file, void* buffer, std::size_t count)
{
    for (;;) {
        const ssize_t n = ::read(static_cast<int>(file), buffer, count);
        // Retries only when a signal interrupted the call; any other failure returns -1.
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

long long WriteFile(FileId file, const void* buffer, std::size_t count)
{
    std::size_t done = 0;
    while (done < count) {
        const ssize_t n = ::write(static_cast<int>(file), static_cast<const char*>(buffer) + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        // A zero-byte write counts as failure so the loop cannot spin; a partial write continues
        // where it stopped.
        if (n <= 0)
            return -1;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<long long>(done);
}

long long SeekFile(FileId file, long long offset, int from)
{
    const int whence = from == 1 ? SEEK_CUR : from == 2 ? SEEK_END : SEEK_SET;
    return ::lseek(static_cast<int>(file), static_cast<off_t>(offset), whence);
}

long long FileLength(FileId file)
{
    struct stat info;
    if (::fstat(static_cast<int>(file), &info) != 0)
        return -1;
    return info.st_size;
}

bool FlushFile(FileId file)
{
    // fsync reports EINVAL for descriptors that cannot be synced, such as pipes; that counts as
    // success.
    return ::fsync(static_cast<int>(file)) == 0 || errno == EINVAL;
}

bool CloseFile(FileId file)
{
    return ::close(static_cast<int>(file)) == 0;
}

long LastError()
{
    return errno;
}

bool RenameFile(const wchar_t* from, const wchar_t* to, int& cause, long& osError)
{
    const std::string target = HostPath(to);
    struct stat info;
    // Windows does not replace an existing file on rename.
    if (::lstat(target.c_str(), &info) == 0) {
        osError = EEXIST;
        cause = CFileException::accessDenied;
        return false;
    }
    if (::rename(HostPath(from).c_str(), target.c_str()) != 0) {
        osError = errno;
        cause = CauseOfErrno(errno);
        return false;
    }
    return true;
}

bool RemoveFile(const wchar_t* path, int& cause, long& osError)
{
    if (::unlink(HostPath(path).c_str()) != 0) {
        osError = errno;
        cause = CauseOfErrno(errno);
        return false;
    }
    return true;
}

std::vector<FoundEntry> FindEntries(const wchar_t* pattern)
{
    std::vector<FoundEntry> found;
    const std::string hostPattern = HostPath(pattern);
    // Splits at the last slash: with no slash the current folder is searched, with a slash at 0
    // the root.
    const std::size_t slash = hostPattern.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : hostPattern.substr(0, slash == 0 ? 1 : slash);
    std::wstring namePattern = Utf8ToWide(slash == std::string::npos ? hostPattern : hostPattern.substr(slash + 1));
    if (namePattern == L"*.*")
        namePattern = L"*"; // Windows matches names without a dot too
    // A pattern ending in a slash has no name part and finds nothing.
    if (namePattern.empty())
        return found;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::wstring name = Utf8ToWide(entry->d_name);
        if (!Matches(namePattern.c_str(), name.c_str()))
            continue;
        struct stat info;
        const std::string full = folder + "/" + entry->d_name;
        // Entries that vanish or cannot be stat'ed are skipped.
        if (::stat(full.c_str(), &info) != 0)
            continue;
        FoundEntry e;
        e.name = name;
        e.directory = S_ISDIR(info.st_mode);
        // Read-only when the owner lacks the write bit.
        e.readOnly = (info.st_mode & S_IWUSR) == 0;
        // Dot-files count as hidden, except the . and .. entries, which "*" also matches.
        e.hidden = entry->d_name[0] == '.' && name != L"." && name != L"..";
        e.length = e.directory ? 0 : static_cast<unsigned long long>(info.st_size);
        e.modified = static_cast<long long>(info.st_mtime);
        found.push_back(e);
    }
    ::closedir(dir);
    // readdir gives no fixed order, so names are sorted by wide code unit for repeatable results.
    std::sort(found.begin(), found.end(), [](const FoundEntry& a, const FoundEntry& b) { return a.name < b.name; });
    return found;
}

} // namespace native
} // namespace afx
