#pragma once
// The body of a download, read through a reader so that the checks on lengths,
// limits and the memory buffer can run (and be fuzzed) without a network.
// Used by DownloadUrl; portable.

#include "device/download/DownloadProgress.h"

#include <functional>

constexpr int DOWNLOAD_CHUNK_SIZE = 1024;
// The memory buffer grows by this step and always keeps a zero byte after the data.
constexpr int DOWNLOAD_BUFFER_STEP = 10240;
// Memory mode holds the server's lists (a few kilobytes); a larger answer is refused.
constexpr int DOWNLOAD_MEMORY_LIMIT = 1048576;

constexpr int DOWNLOAD_OPEN_FAILED = -1; // not reachable, not openable, or a status other than 200 (redirects too)
constexpr int DOWNLOAD_FILE_FAILED = -2; // the target file cannot be created or written
constexpr int DOWNLOAD_READ_FAILED = -3; // the transfer broke off (read error, short or over-long body)
constexpr int DOWNLOAD_NO_LENGTH = -4; // file mode: the server announced no length, so a cut body could not be told
constexpr int DOWNLOAD_TOO_LARGE = -5; // memory mode: more than DOWNLOAD_MEMORY_LIMIT bytes

// Fills chunk with up to size bytes and returns how many; 0 at the end of the
// body, a negative number when the transfer broke off.
using DownloadReader = std::function<int(char* chunk, int size)>;
// Stores size bytes; false when they cannot be stored.
using DownloadWriter = std::function<bool(const char* chunk, int size)>;

// announced: the Content-Length, or -1 when the server sent none.

// Memory mode: on success *outBuffer receives a zero-filled buffer of a multiple
// of DOWNLOAD_BUFFER_STEP bytes, larger than the data (release it with
// FreeDownloadBuffer), and the byte count is returned; on failure *outBuffer is
// NULL and a negative code is returned.
int ReadBodyIntoMemory(const DownloadReader& read, long long announced, char** outBuffer);

// File mode: a body is whole only when it has exactly the announced length, so
// an answer without one is refused before anything is written. Progress, when
// given, has the announced total from the start and done := total at the end.
int ReadBodyIntoFile(const DownloadReader& read, long long announced, const DownloadWriter& write,
                     DownloadProgress* progress);

void FreeDownloadBuffer(char* buffer);
