#pragma once
// Fetching one resource of the firmware server, into memory (the server's lists)
// or into a file (firmware images, the installer) with a progress pair that
// another thread polls. Only a direct answer with HTTP status 200 counts as
// data: an error page is never returned as a list or an image, and redirects
// are not followed (the server's addresses are final).

#include "device/download/DownloadBody.h"
#include "device/download/DownloadProgress.h"
#include "platform/afx/CString.h"

// outBuffer not NULL: memory mode; *outBuffer receives a zero-filled buffer of a
// multiple of DOWNLOAD_BUFFER_STEP bytes, larger than the data, which the caller
// releases with FreeDownloadBuffer (on failure *outBuffer is NULL). An answer
// without a length is accepted; one above DOWNLOAD_MEMORY_LIMIT is not.
// outBuffer NULL: file mode into *filePath, with progress when given. The answer
// must announce its length. The data go to a temporary file beside the target,
// which replaces the target only once the whole body has arrived; on any
// failure the temporary file is removed and a file already at the target
// path is left as it was.
// Returns the number of bytes received, or one of the negative codes of DownloadBody.h.
int DownloadUrl(const CString& url, char** outBuffer, const CString* filePath, DownloadProgress* progress);
