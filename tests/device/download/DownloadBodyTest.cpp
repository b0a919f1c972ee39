// The body and length checks of downloads, through a reader that plays the server.

#include "device/download/DownloadBody.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// A body of length bytes ('a' + offset % 26), read in chunks of up to step bytes;
// the read that would pass failAt fails (-1 = never).
struct FakeBody
{
    long long length;
    int step = DOWNLOAD_CHUNK_SIZE;
    // A read that fails returns -1 without moving offset.
    long long failAt = -1;
    long long offset = 0;
    // Counts every call, including the zero-byte read that ends the body.
    int reads = 0;

    DownloadReader Reader()
    {
        return [this](char* chunk, int room) -> int {
            ++reads;
            // n is the smallest of the caller's room, the step and what is left, so once the whole
            // body has been handed out every further read returns 0.
            int n = static_cast<int>(std::min<long long>({room, step, length - offset}));
            if (failAt >= 0 && offset + n > failAt)
                return -1;
            for (int i = 0; i < n; ++i)
                chunk[i] = static_cast<char>('a' + (offset + i) % 26);
            offset += n;
            return n;
        };
    }
};

struct BodyCase
{
    const char* name;
    long long length; // bytes the server sends
    long long announced; // -1: no Content-Length
    long long failAt;
    int memoryResult; // expected; a byte count or a code
    int fileResult;
};

constexpr long long GIB = 1LL << 30;

TEST(DownloadBodyTest, LengthsLimitsAndBreaks)
{
    // Memory mode accepts a body without a length up to DOWNLOAD_MEMORY_LIMIT, and file mode
    // refuses any body without one. A body shorter or longer than its announced length fails in
    // both modes, and so does a read error.
    const BodyCase cases[] = {
        {"whole body with its length", 5000, 5000, -1, 5000, 5000},
        {"empty body", 0, 0, -1, 0, 0},
        {"no length", 5000, -1, -1, 5000, DOWNLOAD_NO_LENGTH},
        {"cut before the announced length", 5000, 300000, -1, DOWNLOAD_READ_FAILED, DOWNLOAD_READ_FAILED},
        {"longer than announced", 6000, 5000, -1, DOWNLOAD_READ_FAILED, DOWNLOAD_READ_FAILED},
        {"read error", 300000, 300000, 4096, DOWNLOAD_READ_FAILED, DOWNLOAD_READ_FAILED},
        {"read error without a length", 300000, -1, 4096, DOWNLOAD_READ_FAILED, DOWNLOAD_NO_LENGTH},
        {"exactly the memory limit", DOWNLOAD_MEMORY_LIMIT, -1, -1, DOWNLOAD_MEMORY_LIMIT, DOWNLOAD_NO_LENGTH},
        {"one byte above the memory limit", DOWNLOAD_MEMORY_LIMIT + 1, -1, -1, DOWNLOAD_TOO_LARGE, DOWNLOAD_NO_LENGTH},
        {"3 GiB without a length", 3 * GIB, -1, -1, DOWNLOAD_TOO_LARGE, DOWNLOAD_NO_LENGTH},
        {"3 GiB announced", 3 * GIB, 3 * GIB, -1, DOWNLOAD_TOO_LARGE, DOWNLOAD_READ_FAILED},
    };
    for (const BodyCase& c : cases) {
        FakeBody memoryBody{c.length};
        memoryBody.failAt = c.failAt;
        // A non-null dummy shows that a failure sets the pointer to nullptr rather than leaving it
        // alone.
        char* buffer = reinterpret_cast<char*>(1);
        int result = ReadBodyIntoMemory(memoryBody.Reader(), c.announced, &buffer);
        EXPECT_EQ(result, c.memoryResult) << c.name << " (memory)";
        // Even the 3 GiB bodies must stop within one chunk of the memory limit.
        EXPECT_LE(memoryBody.offset, DOWNLOAD_MEMORY_LIMIT + DOWNLOAD_CHUNK_SIZE)
            << c.name << ": reading stops at the limit";
        if (result >= 0) {
            ASSERT_NE(buffer, nullptr) << c.name;
            for (int i = 0; i < result; ++i)
                ASSERT_EQ(buffer[i], static_cast<char>('a' + i % 26)) << c.name << ", byte " << i;
            // The buffer holds one more byte past the data, and that byte is zero.
            EXPECT_EQ(buffer[result], 0) << c.name << ": zero after the data";
            FreeDownloadBuffer(buffer);
        } else {
            EXPECT_EQ(buffer, nullptr) << c.name;
        }

        FakeBody fileBody{c.length};
        fileBody.failAt = c.failAt;
        std::string written;
        DownloadProgress progress;
        DownloadWriter write = [&](const char* chunk, int size) {
            written.append(chunk, size);
            // The writer keeps everything in a string and reports failure once it holds more than
            // 8 MiB.
            return written.size() <= 8u * 1024 * 1024;
        };
        result = ReadBodyIntoFile(fileBody.Reader(), c.announced, write, &progress);
        EXPECT_EQ(result, c.fileResult) << c.name << " (file)";
        // Without a length, file mode must return before its first read.
        if (c.announced < 0) {
            EXPECT_EQ(fileBody.reads, 0) << c.name << ": nothing read without a length";
        }
        if (result >= 0) {
            EXPECT_EQ(static_cast<long long>(written.size()), c.length) << c.name;
            EXPECT_EQ(progress.DownloadTotal.load(), result) << c.name;
            EXPECT_EQ(progress.DownloadDone.load(), result) << c.name;
        } else {
            // Once a total has been set, a failure must leave done below it.
            if (progress.DownloadTotal.load() > 0) {
                EXPECT_LT(progress.DownloadDone.load(), progress.DownloadTotal.load())
                    << c.name << ": a failed download never shows as complete";
            }
        }
    }
}

TEST(DownloadBodyTest, ProgressHasTheRealTotalFromTheStart)
{
    FakeBody body{300000};
    DownloadProgress progress;
    std::vector<std::pair<int, int>> seen;
    // Each snapshot is taken inside the writer, while its chunk is being written.
    DownloadWriter write = [&](const char*, int) {
        seen.emplace_back(progress.DownloadTotal.load(), progress.DownloadDone.load());
        return true;
    };
    ASSERT_EQ(ReadBodyIntoFile(body.Reader(), 300000, write, &progress), 300000);
    ASSERT_FALSE(seen.empty());
    int last = 0;
    for (const auto& [total, done] : seen) {
        EXPECT_EQ(total, 300000) << "never an estimate";
        EXPECT_GE(done, last) << "done only grows";
        // Done stays below the total even during the last write, so a chunk is counted only after
        // the writer has taken it.
        EXPECT_LT(done, total) << "not complete before the end";
        last = done;
    }
    // A positive done seen inside a write needs at least two writes, so the 300000 bytes must
    // arrive in more than one chunk.
    EXPECT_GT(last, 0) << "progress moved during the transfer";
    EXPECT_EQ(progress.DownloadDone.load(), 300000);
}

TEST(DownloadBodyTest, WriteFailureIsAFileFailure)
{
    FakeBody body{5000};
    DownloadWriter write = [](const char*, int) { return false; };
    // A writer that refuses the first chunk gives DOWNLOAD_FILE_FAILED, and a null progress
    // pointer is accepted.
    EXPECT_EQ(ReadBodyIntoFile(body.Reader(), 5000, write, nullptr), DOWNLOAD_FILE_FAILED);
}

} // namespace
