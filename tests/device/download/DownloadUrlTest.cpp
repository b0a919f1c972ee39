// DownloadUrl against the loopback server of tools/fwserver.py (run by CTest with --exec).

#include "device/download/DownloadUrl.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::wstring Env(const wchar_t* name)
{
    const wchar_t* value = _wgetenv(name);
    return value != nullptr ? value : L"";
}

class DownloadUrlTest : public ::testing::Test
{
protected:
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
        if (size > 0)
            std::fwrite(bytes.data(), 1, size, file);
        std::fclose(file);
        return bytes;
    }
    std::vector<char> ReadLocal(const std::wstring& path)
    {
        std::vector<char> bytes;
        FILE* file = _wfopen(path.c_str(), L"rb");
        if (file == nullptr)
            return bytes;
        char chunk[4096];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0)
            bytes.insert(bytes.end(), chunk, chunk + got);
        std::fclose(file);
        return bytes;
    }
    CString Url(const std::wstring& path) { return CString((base + path).c_str()); }
    std::wstring LocalPath(const std::wstring& name)
    {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        return std::wstring(temp) + name;
    }

    std::wstring root;
    std::wstring base;
};

TEST_F(DownloadUrlTest, MemoryModeKeepsAZeroAfterTheData)
{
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

struct FailureCase
{
    const char* name;
    std::wstring path;
    int expected;
};

TEST_F(DownloadUrlTest, ErrorPagesAndBrokenTransfersFail)
{
    Serve(L"big.img", 300000);
    const FailureCase cases[] = {
        {"missing file (404)", L"nothing-here.txt", DOWNLOAD_OPEN_FAILED},
        {"server error with a page", L"_status/500/big.img", DOWNLOAD_OPEN_FAILED},
        {"dropped connection", L"_drop/5000/big.img", DOWNLOAD_READ_FAILED},
    };
    for (const FailureCase& c : cases) {
        char* buffer = reinterpret_cast<char*>(1);
        EXPECT_EQ(DownloadUrl(Url(c.path), &buffer, nullptr, nullptr), c.expected) << c.name << " (memory)";
        EXPECT_EQ(buffer, nullptr) << c.name;

        std::wstring target = LocalPath(L"velacor_failed.img");
        FILE* old = _wfopen(target.c_str(), L"wb");
        std::fputs("previous", old);
        std::fclose(old);
        CString file(target.c_str());
        DownloadProgress progress;
        EXPECT_EQ(DownloadUrl(Url(c.path), nullptr, &file, &progress), c.expected) << c.name << " (file)";
        if (c.expected == DOWNLOAD_OPEN_FAILED) {
            EXPECT_EQ(std::string(ReadLocal(target).data(), 8), "previous") << c.name << ": file left alone";
        }
        EXPECT_TRUE(DeleteFileW(target.c_str())) << c.name << ": the file was closed";
    }
}

TEST_F(DownloadUrlTest, UnreachableServerFails)
{
    char* buffer = reinterpret_cast<char*>(1);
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
        progress.DownloadDone = -5;
        EXPECT_EQ(DownloadUrl(Url(name), nullptr, &file, &progress), static_cast<int>(size)) << "size " << size;
        EXPECT_EQ(ReadLocal(target), served) << "size " << size;
        EXPECT_EQ(progress.DownloadTotal.load(), static_cast<int>(size)) << "size " << size;
        EXPECT_EQ(progress.DownloadDone.load(), static_cast<int>(size)) << "size " << size;
        EXPECT_TRUE(DeleteFileW(target.c_str())) << "size " << size;

        EXPECT_EQ(DownloadUrl(Url(name), nullptr, &file, nullptr), static_cast<int>(size)) << "no progress object";
        DeleteFileW(target.c_str());
    }
}

TEST_F(DownloadUrlTest, FileThatCannotBeCreated)
{
    Serve(L"small.img", 100);
    CString file(LocalPath(L"no-such-folder\\x.img").c_str());
    EXPECT_EQ(DownloadUrl(Url(L"small.img"), nullptr, &file, nullptr), DOWNLOAD_FILE_FAILED);
}

}  // namespace
