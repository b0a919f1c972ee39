// DownloadUrl against the loopback server of tools/fwserver.py (run by CTest with --exec).

#include "device/download/DownloadUrl.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Memory mode accepts an answer without a length, so only a read error could
// fail a chunked body cut in the middle of a chunk; Wine's WinINet reports
// none and ends the body with the 5,100 bytes that arrived. The lists'
// parsers must cope with a short list; images never take this path.
constexpr int CUT_CHUNKED_MEMORY_RESULT = 5100;

// An unset variable gives an empty string.
std::wstring Env(const wchar_t* name)
{
    const wchar_t* value = _wgetenv(name);
    return value != nullptr ? value : L"";
}

class DownloadUrlTest : public ::testing::Test
{
protected:
    // The folder served and the base URL come from the environment that the server wrapper sets;
    // without them every test stops here.
    void SetUp() override
    {
        root = Env(L"VELACOR_FWSERVER_ROOT_WIN");
        base = Env(L"VELACOR_FWSERVER_URL");
        ASSERT_FALSE(root.empty()) << "run under tools/fwserver.py --exec";
        ASSERT_FALSE(base.empty());
    }

    // A served file of size bytes with a recognisable pattern.
    std::vector<char> Serve(const std::wstring& name, size_t size)
    {
        std::vector<char> bytes(size);
        for (size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<char>('A' + (i * 7 + i / 251) % 26);
        FILE* file = _wfopen((root + L"\\" + name).c_str(), L"wb");
        // A zero size skips the write and leaves an empty file behind.
        if (size > 0)
            std::fwrite(bytes.data(), 1, size, file);
        std::fclose(file);
        return bytes;
    }
    std::vector<char> ReadLocal(const std::wstring& path)
    {
        std::vector<char> bytes;
        FILE* file = _wfopen(path.c_str(), L"rb");
        // A missing file reads as empty, the same as an empty one.
        if (file == nullptr)
            return bytes;
        char chunk[4096];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0)
            bytes.insert(bytes.end(), chunk, chunk + got);
        std::fclose(file);
        return bytes;
    }
    void WriteLocal(const std::wstring& path, const std::vector<char>& bytes)
    {
        FILE* file = _wfopen(path.c_str(), L"wb");
        ASSERT_NE(file, nullptr);
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }
    // The names in a folder, sorted.
    std::vector<std::wstring> FolderEntries(const std::wstring& folder)
    {
        std::vector<std::wstring> names;
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
        if (search == INVALID_HANDLE_VALUE)
            return names;
        do {
            // Leaves out the "." and ".." entries that the search lists; the sorting below lets
            // tests compare whole lists.
            if (wcscmp(found.cFileName, L".") != 0 && wcscmp(found.cFileName, L"..") != 0)
                names.push_back(found.cFileName);
        } while (FindNextFileW(search, &found));
        FindClose(search);
        std::sort(names.begin(), names.end());
        return names;
    }
    // The path is appended to the base exactly as given.
    CString Url(const std::wstring& path) { return CString((base + path).c_str()); }
    std::wstring LocalPath(const std::wstring& name)
    {
        wchar_t temp[MAX_PATH];
        // GetTempPathW ends its result with a backslash, so the name can follow directly.
        GetTempPathW(MAX_PATH, temp);
        return std::wstring(temp) + name;
    }

    std::wstring root;
    std::wstring base;
};

TEST_F(DownloadUrlTest, MemoryModeKeepsAZeroAfterTheData)
{
    // Sizes run from empty to several buffer steps, including sizes just below and on a step.
    const size_t sizes[] = {0, 1, 1024, 10239, 10240, 20479, 25000};
    for (size_t size : sizes) {
        std::wstring name = L"mem" + std::to_wstring(size) + L".txt";
        std::vector<char> served = Serve(name, size);
        char* buffer = reinterpret_cast<char*>(1);
        int result = DownloadUrl(Url(name), &buffer, nullptr, nullptr);
        ASSERT_EQ(result, static_cast<int>(size)) << "size " << size;
        ASSERT_NE(buffer, nullptr) << "size " << size;
        EXPECT_EQ(std::string(buffer, size), std::string(served.data(), size)) << "size " << size;
        // The buffer is a whole number of steps larger than the data, zero-filled past it.
        size_t capacity = (size / DOWNLOAD_BUFFER_STEP + 1) * DOWNLOAD_BUFFER_STEP;
        for (size_t i = size; i < capacity; ++i)
            ASSERT_EQ(buffer[i], 0) << "size " << size << ", byte " << i;
        FreeDownloadBuffer(buffer);
    }
}

// What a server can do wrong, each tried in both modes against a target path
// that already holds a file of the user's.
struct HostileCase
{
    const char* name;
    std::wstring path;
    int memoryResult; // a byte count or a code
    int fileResult;
    // Bound in seconds on the memory download and the file download together.
    int maxSeconds;
    // A second code taken as right in both modes (0: none). A reset discards
    // whatever the client had not read yet, headers included when it comes
    // before them, so a reset fails at opening or at reading by timing alone.
    int raceResult = 0;
};

// True when the result is the expected code or count, or the case's race code when it has one.
bool Matches(int result, int expected, const HostileCase& c)
{
    return result == expected || (c.raceResult != 0 && result == c.raceResult);
}

// Redirects are not followed: 302, 301 and a redirect loop give DOWNLOAD_OPEN_FAILED, as do 404
// and 500 answers even when they carry a page. Bodies without a length, chunked ones included,
// pass in memory mode and are refused in file mode.
TEST_F(DownloadUrlTest, HostileServersLeaveTheOldFileAndEndPromptly)
{
    constexpr int size = 300000;
    // huge.img is one byte above the memory limit, so reading it into memory gives
    // DOWNLOAD_TOO_LARGE.
    Serve(L"big.img", size);
    Serve(L"huge.img", DOWNLOAD_MEMORY_LIMIT + 1);
    // Generous bounds: they catch a download that loops or hangs, not a slow machine.
    const HostileCase cases[] = {
        {"redirect to the real file", L"_redirect/302/big.img", DOWNLOAD_OPEN_FAILED, DOWNLOAD_OPEN_FAILED, 20},
        {"permanent redirect", L"_redirect/301/big.img", DOWNLOAD_OPEN_FAILED, DOWNLOAD_OPEN_FAILED, 20},
        {"redirect loop", L"_redirectloop/302/big.img", DOWNLOAD_OPEN_FAILED, DOWNLOAD_OPEN_FAILED, 20},
        {"drop at 0 bytes", L"_drop/0/big.img", DOWNLOAD_READ_FAILED, DOWNLOAD_READ_FAILED, 20},
        {"drop at 5000 bytes", L"_drop/5000/big.img", DOWNLOAD_READ_FAILED, DOWNLOAD_READ_FAILED, 20},
        {"no length", L"_nolength/1/big.img", size, DOWNLOAD_NO_LENGTH, 20},
        {"chunked, whole", L"_chunked/1/big.img", size, DOWNLOAD_NO_LENGTH, 20},
        {"chunked, cut mid-chunk", L"_chunked/1/_drop/5100/big.img", CUT_CHUNKED_MEMORY_RESULT, DOWNLOAD_NO_LENGTH, 20},
        {"connection reset", L"_reset/4096/big.img", DOWNLOAD_READ_FAILED, DOWNLOAD_READ_FAILED, 20,
         DOWNLOAD_OPEN_FAILED},
        {"missing file (404)", L"nothing-here.img", DOWNLOAD_OPEN_FAILED, DOWNLOAD_OPEN_FAILED, 20},
        {"server error with a page", L"_status/500/big.img", DOWNLOAD_OPEN_FAILED, DOWNLOAD_OPEN_FAILED, 20},
        {"stall, then drop", L"_stall/2000/_drop/5000/big.img", DOWNLOAD_READ_FAILED, DOWNLOAD_READ_FAILED, 22},
        {"list above the memory limit", L"_nolength/1/huge.img", DOWNLOAD_TOO_LARGE, DOWNLOAD_NO_LENGTH, 30},
    };
    // One folder for every case, so the entries left after each try can be checked.
    std::wstring folder = LocalPath(L"velacor_hostile");
    CreateDirectoryW(folder.c_str(), nullptr);
    std::wstring target = folder + L"\\image.img";
    const std::vector<char> previous = {'p', 'r', 'e', 'v', 'i', 'o', 'u', 's'};
    for (const HostileCase& c : cases) {
        auto start = std::chrono::steady_clock::now();
        // A non-null dummy shows that a failure clears the pointer.
        char* buffer = reinterpret_cast<char*>(1);
        int result = DownloadUrl(Url(c.path), &buffer, nullptr, nullptr);
        EXPECT_TRUE(Matches(result, c.memoryResult, c)) << c.name << " (memory): " << result;
        // A buffer must come back exactly when the result is a byte count.
        EXPECT_EQ(buffer == nullptr, result < 0) << c.name << ": a buffer exactly on success";
        if (buffer != nullptr)
            FreeDownloadBuffer(buffer);

        // The old content is written again before each file-mode try, so every case starts from
        // the same file.
        WriteLocal(target, previous);
        CString file(target.c_str());
        DownloadProgress progress;
        result = DownloadUrl(Url(c.path), nullptr, &file, &progress);
        EXPECT_TRUE(Matches(result, c.fileResult, c)) << c.name << " (file): " << result;
        // A failed download must not touch the file that was already there.
        EXPECT_EQ(ReadLocal(target), previous) << c.name << ": the old file is intact";
        // Only the target may be in the folder, with no partial or temporary file next to it.
        EXPECT_EQ(FolderEntries(folder), std::vector<std::wstring>{L"image.img"})
            << c.name << ": no partial or temporary file left";
        // When the total is known, a failure must leave done short of it.
        if (progress.DownloadTotal.load() > 0) {
            EXPECT_LT(progress.DownloadDone.load(), progress.DownloadTotal.load()) << c.name << ": not complete";
        }
        auto took = std::chrono::steady_clock::now() - start;
        // The time covers both downloads, which is why the stall case, held 2000 ms first, has a
        // 22-second bound instead of 20.
        EXPECT_LT(took, std::chrono::seconds(c.maxSeconds)) << c.name << ": both modes together";
    }
    DeleteFileW(target.c_str());
    RemoveDirectoryW(folder.c_str());
}

TEST_F(DownloadUrlTest, CompleteFileReplacesTheOldOne)
{
    std::vector<char> served = Serve(L"new.img", 50000);
    std::wstring folder = LocalPath(L"velacor_replace");
    CreateDirectoryW(folder.c_str(), nullptr);
    std::wstring target = folder + L"\\image.img";
    // The old file is longer than the new one, so any tail left over from it would show in the
    // comparison.
    WriteLocal(target, std::vector<char>(70000, 'o'));
    CString file(target.c_str());
    EXPECT_EQ(DownloadUrl(Url(L"new.img"), nullptr, &file, nullptr), 50000);
    EXPECT_EQ(ReadLocal(target), served) << "the whole new file, nothing of the longer old one";
    EXPECT_EQ(FolderEntries(folder), std::vector<std::wstring>{L"image.img"});
    DeleteFileW(target.c_str());
    RemoveDirectoryW(folder.c_str());
}

TEST_F(DownloadUrlTest, UnreachableServerFails)
{
    char* buffer = reinterpret_cast<char*>(1);
    // A connection to port 1 of the loopback address is expected to be refused, which counts as an
    // open failure and clears the output pointer.
    EXPECT_EQ(DownloadUrl(L"http://127.0.0.1:1/x", &buffer, nullptr, nullptr), DOWNLOAD_OPEN_FAILED);
    EXPECT_EQ(buffer, nullptr);
}

TEST_F(DownloadUrlTest, FileModeWithRealProgress)
{
    const size_t sizes[] = {0, 1024, 300000};
    for (size_t size : sizes) {
        std::wstring name = L"file" + std::to_wstring(size) + L".img";
        std::vector<char> served = Serve(name, size);
        std::wstring target = LocalPath(L"velacor_" + name);
        CString file(target.c_str());
        DownloadProgress progress;
        // Done starts at -5 so the test sees it overwritten; for the empty file both total and
        // done must end at 0.
        progress.DownloadDone = -5;
        EXPECT_EQ(DownloadUrl(Url(name), nullptr, &file, &progress), static_cast<int>(size)) << "size " << size;
        EXPECT_EQ(ReadLocal(target), served) << "size " << size;
        EXPECT_EQ(progress.DownloadTotal.load(), static_cast<int>(size)) << "size " << size;
        EXPECT_EQ(progress.DownloadDone.load(), static_cast<int>(size)) << "size " << size;
        // The deletion succeeds only if the download created the file.
        EXPECT_TRUE(DeleteFileW(target.c_str())) << "size " << size;

        // File mode also works without a progress object.
        EXPECT_EQ(DownloadUrl(Url(name), nullptr, &file, nullptr), static_cast<int>(size)) << "no progress object";
        DeleteFileW(target.c_str());
    }
}

TEST_F(DownloadUrlTest, FileThatCannotBeCreated)
{
    Serve(L"small.img", 100);
    // The test never creates this folder, so the target file cannot be opened for writing.
    CString file(LocalPath(L"no-such-folder\\x.img").c_str());
    EXPECT_EQ(DownloadUrl(Url(L"small.img"), nullptr, &file, nullptr), DOWNLOAD_FILE_FAILED);
}

} // namespace
