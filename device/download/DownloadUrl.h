#pragma once
// Fetching one resource of the firmware server, into memory (the server's lists)
// or into a file (firmware images, the installer) with a progress pair that
// another thread polls. Only an answer with HTTP status 200 counts as data: an
// error page is never returned as a list or an image.

#include "device/download/DownloadProgress.h"
#include "platform/afx/CString.h"

constexpr int DOWNLOAD_CHUNK_SIZE = 1024;
// The memory buffer grows by this step and always keeps a zero byte after the data.
constexpr int DOWNLOAD_BUFFER_STEP = 10240;
// File mode's progress total when the server announces no length (100 MiB).
constexpr int DOWNLOAD_SIZE_ESTIMATE = 104857600;

constexpr int DOWNLOAD_OPEN_FAILED = -1;   // not reachable, not openable, or a status other than 200
constexpr int DOWNLOAD_FILE_FAILED = -2;   // the target file cannot be created or written
constexpr int DOWNLOAD_READ_FAILED = -3;   // the transfer broke off (read error or short body)

// outBuffer not NULL: memory mode; *outBuffer receives a zero-filled buffer of a
// multiple of DOWNLOAD_BUFFER_STEP bytes, larger than the data, which the caller
// releases with FreeDownloadBuffer (on failure *outBuffer is NULL).
// outBuffer NULL: file mode into *filePath, with progress when given.
// Returns the number of bytes received, or one of the negative codes above.
int DownloadUrl(const CString& url, char** outBuffer, const CString* filePath, DownloadProgress* progress);

void FreeDownloadBuffer(char* buffer);
