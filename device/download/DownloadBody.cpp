#include "device/download/DownloadBody.h"

#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// DownloadDone moves once per this many chunks.
constexpr int PROGRESS_CHUNK_INTERVAL = 100;

// One chunk from the reader: its size, or -1 when the transfer broke off
// (including a reader that claims more than it was given room for).
int ReadChunk(const DownloadReader& read, char* chunk)
{
    int got = read(chunk, DOWNLOAD_CHUNK_SIZE);
    return got >= 0 && got <= DOWNLOAD_CHUNK_SIZE ? got : -1;
}

// Appends a chunk, growing the buffer by whole steps so a zero byte always
// follows the data. total + size stays within DOWNLOAD_MEMORY_LIMIT, so no
// size here comes near an int's range.
bool AppendChunk(char** buffer, int* capacity, int total, const char* chunk, int size)
{
    if (total + size >= *capacity) {
        int grown = *capacity + DOWNLOAD_BUFFER_STEP;
        while (total + size >= grown)
            grown += DOWNLOAD_BUFFER_STEP;
        char* larger = static_cast<char*>(std::calloc(grown, 1));
        if (larger == nullptr)
            return false;
        std::memcpy(larger, *buffer, *capacity);
        std::free(*buffer);
        *buffer = larger;
        *capacity = grown;
    }
    std::memcpy(*buffer + total, chunk, size);
    return true;
}

// Reads the memory body into *buffer; the byte count or a negative code.
int FillBuffer(const DownloadReader& read, long long announced, char** buffer)
{
    int capacity = DOWNLOAD_BUFFER_STEP;
    int total = 0;
    char chunk[DOWNLOAD_CHUNK_SIZE];
    for (;;) {
        int got = ReadChunk(read, chunk);
        if (got < 0)
            return DOWNLOAD_READ_FAILED;
        if (got == 0)
            break;
        if (got > DOWNLOAD_MEMORY_LIMIT - total)
            return DOWNLOAD_TOO_LARGE;
        if (announced >= 0 && total + got > announced)
            return DOWNLOAD_READ_FAILED;
        if (!AppendChunk(buffer, &capacity, total, chunk, got))
            return DOWNLOAD_READ_FAILED;
        total += got;
    }
    // A connection that ends before the announced length is a broken transfer, not a short file.
    if (announced >= 0 && total != announced)
        return DOWNLOAD_READ_FAILED;
    return total;
}

} // namespace

int ReadBodyIntoMemory(const DownloadReader& read, long long announced, char** outBuffer)
{
    *outBuffer = nullptr;
    if (announced > DOWNLOAD_MEMORY_LIMIT)
        return DOWNLOAD_TOO_LARGE;
    char* buffer = static_cast<char*>(std::calloc(DOWNLOAD_BUFFER_STEP, 1));
    if (buffer == nullptr)
        return DOWNLOAD_READ_FAILED;
    int result = FillBuffer(read, announced, &buffer);
    if (result < 0) {
        std::free(buffer);
        return result;
    }
    *outBuffer = buffer;
    return result;
}

int ReadBodyIntoFile(const DownloadReader& read, long long announced, const DownloadWriter& write,
                     DownloadProgress* progress)
{
    if (announced < 0)
        return DOWNLOAD_NO_LENGTH;
    if (announced > INT_MAX)
        return DOWNLOAD_READ_FAILED;
    if (progress != nullptr)
        progress->DownloadTotal = static_cast<int>(announced);
    long long total = 0;
    int chunks = 0;
    char chunk[DOWNLOAD_CHUNK_SIZE];
    for (;;) {
        int got = ReadChunk(read, chunk);
        if (got < 0)
            return DOWNLOAD_READ_FAILED;
        if (got == 0)
            break;
        if (total + got > announced)
            return DOWNLOAD_READ_FAILED;
        if (!write(chunk, got))
            return DOWNLOAD_FILE_FAILED;
        total += got;
        if (progress == nullptr)
            continue;
        if (chunks > PROGRESS_CHUNK_INTERVAL) {
            progress->DownloadDone = static_cast<int>(total);
            chunks = 0;
        } else {
            ++chunks;
        }
    }
    if (total != announced)
        return DOWNLOAD_READ_FAILED;
    if (progress != nullptr)
        progress->DownloadDone = progress->DownloadTotal.load();
    return static_cast<int>(total);
}

void FreeDownloadBuffer(char* buffer)
{
    std::free(buffer);
}
