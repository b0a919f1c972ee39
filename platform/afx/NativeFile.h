// The operating system's file calls behind CFile and CFileFind: Win32 in the
// Windows build (NativeFileWin.cpp), POSIX on the host (NativeFilePosix.cpp).
// On the host, backslashes in paths are taken as folder separators, so code
// that builds Windows paths runs unchanged in host tests; share modes are not
// enforced there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace afx {
namespace native {

using FileId = std::intptr_t;
constexpr FileId kNoFile = -1;

// openFlags are CFile's mode/share/create flags. On failure returns kNoFile
// and sets cause (a CFileException cause) and osError.
FileId OpenFile(const wchar_t* path, unsigned openFlags, int& cause, long& osError);
// Bytes read (0 at the end) or -1.
long long ReadFile(FileId file, void* buffer, std::size_t count);
// Bytes written or -1.
long long WriteFile(FileId file, const void* buffer, std::size_t count);
// from: 0 begin, 1 current, 2 end. New position or -1.
long long SeekFile(FileId file, long long offset, int from);
long long FileLength(FileId file);
bool FlushFile(FileId file);
bool CloseFile(FileId file);
// The system's code of the last failure of this thread.
long LastError();

bool RenameFile(const wchar_t* from, const wchar_t* to, int& cause, long& osError);
bool RemoveFile(const wchar_t* path, int& cause, long& osError);

struct FoundEntry
{
    std::wstring name;
    bool directory = false;
    bool readOnly = false;
    bool hidden = false;
    unsigned long long length = 0;
    long long modified = 0; // seconds since 1970
};

// Entries matching a pattern whose last part may hold '*' and '?'.
std::vector<FoundEntry> FindEntries(const wchar_t* pattern);

} // namespace native
} // namespace afx
