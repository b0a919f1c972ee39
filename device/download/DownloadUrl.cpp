#include "device/download/DownloadUrl.h"

#include "platform/afx/CException.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CFileException.h"
#include "platform/afx/CInternetSession.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// DownloadDone moves once per this many chunks.
constexpr int PROGRESS_CHUNK_INTERVAL = 100;
constexpr DWORD HTTP_STATUS_SUCCESS = 200;
// A server that stops answering must not keep the program busy for ever: no
// connection within this time, or no data for this long, ends the download.
// (Wine's WinINet ignores these options; Windows honours them.)
constexpr DWORD DOWNLOAD_CONNECT_TIMEOUT_MS = 30000;
constexpr DWORD DOWNLOAD_RECEIVE_TIMEOUT_MS = 60000;

// The announced length, or -1 when the server sent none (or one beyond an int).
long long AnnouncedLength(const CHttpFile& answer)
{
    ULONGLONG length = 0;
    if (!answer.QueryContentLength(length) || length > 0x7FFFFFFFULL)
        return -1;
    return static_cast<long long>(length);
}

// A connection that ends before the announced length is a broken transfer, not a short file.
bool ReceivedWhole(int total, long long announced)
{
    return announced < 0 || total == announced;
}

// Appends a chunk, growing the buffer by whole steps so a zero byte always follows the data.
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

int ReadIntoMemory(CHttpFile& answer, char** outBuffer, long long announced)
{
    int capacity = DOWNLOAD_BUFFER_STEP;
    char* buffer = static_cast<char*>(std::calloc(capacity, 1));
    if (buffer == nullptr)
        return DOWNLOAD_READ_FAILED;
    int total = 0;
    char chunk[DOWNLOAD_CHUNK_SIZE];
    try {
        UINT got;
        while ((got = answer.Read(chunk, DOWNLOAD_CHUNK_SIZE)) > 0) {
            if (!AppendChunk(&buffer, &capacity, total, chunk, static_cast<int>(got))) {
                std::free(buffer);
                return DOWNLOAD_READ_FAILED;
            }
            total += static_cast<int>(got);
        }
    } catch (CException* error) {
        error->Delete();
        std::free(buffer);
        return DOWNLOAD_READ_FAILED;
    }
    if (!ReceivedWhole(total, announced)) {
        std::free(buffer);
        return DOWNLOAD_READ_FAILED;
    }
    *outBuffer = buffer;
    return total;
}

int ReadIntoFile(CHttpFile& answer, const CString& filePath, DownloadProgress* progress, long long announced)
{
    CFile file;
    if (!file.Open(filePath, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return DOWNLOAD_FILE_FAILED;
    if (progress != nullptr)
        progress->DownloadTotal = announced >= 0 ? static_cast<int>(announced) : DOWNLOAD_SIZE_ESTIMATE;
    int total = 0;
    int chunks = 0;
    char chunk[DOWNLOAD_CHUNK_SIZE];
    try {
        UINT got;
        while ((got = answer.Read(chunk, DOWNLOAD_CHUNK_SIZE)) > 0) {
            file.Write(chunk, got);
            total += static_cast<int>(got);
            if (progress == nullptr)
                continue;
            if (chunks > PROGRESS_CHUNK_INTERVAL) {
                progress->DownloadDone = total;
                chunks = 0;
            } else {
                ++chunks;
            }
        }
        file.Flush();
        file.Close();
    } catch (CException* error) {
        // Read errors and write errors alike: the file is closed, the caller told.
        bool writeFailed = dynamic_cast<CFileException*>(error) != nullptr;
        error->Delete();
        file.Abort();
        return writeFailed ? DOWNLOAD_FILE_FAILED : DOWNLOAD_READ_FAILED;
    }
    if (!ReceivedWhole(total, announced))
        return DOWNLOAD_READ_FAILED;
    if (progress != nullptr)
        progress->DownloadDone = progress->DownloadTotal.load();
    return total;
}

// A session that cannot be set up (WinINet refuses InternetOpen) is a failure
// to open like any other, not an exception that ends the downloading thread.
std::unique_ptr<CInternetSession> OpenSession()
{
    try {
        auto session = std::make_unique<CInternetSession>(nullptr, 1, PRE_CONFIG_INTERNET_ACCESS);
        session->SetOption(INTERNET_OPTION_CONNECT_TIMEOUT, DOWNLOAD_CONNECT_TIMEOUT_MS);
        session->SetOption(INTERNET_OPTION_RECEIVE_TIMEOUT, DOWNLOAD_RECEIVE_TIMEOUT_MS);
        session->SetOption(INTERNET_OPTION_SEND_TIMEOUT, DOWNLOAD_CONNECT_TIMEOUT_MS);
        return session;
    } catch (CException* error) {
        error->Delete();
        return nullptr;
    }
}

}  // namespace

int DownloadUrl(const CString& url, char** outBuffer, const CString* filePath, DownloadProgress* progress)
{
    if (outBuffer != nullptr)
        *outBuffer = nullptr;
    std::unique_ptr<CInternetSession> session = OpenSession();
    if (session == nullptr)
        return DOWNLOAD_OPEN_FAILED;
    DWORD error = 0;
    std::unique_ptr<CHttpFile> answer(
        session->TryOpenURL(url, &error, 1, INTERNET_FLAG_RELOAD | INTERNET_FLAG_TRANSFER_BINARY));
    DWORD status = 0;
    if (answer == nullptr || !answer->QueryInfoStatusCode(status) || status != HTTP_STATUS_SUCCESS) {
        answer.reset();
        session->Close();
        return DOWNLOAD_OPEN_FAILED;
    }
    long long announced = AnnouncedLength(*answer);
    int result;
    if (outBuffer != nullptr)
        result = ReadIntoMemory(*answer, outBuffer, announced);
    else if (filePath == nullptr)
        result = DOWNLOAD_FILE_FAILED;
    else
        result = ReadIntoFile(*answer, *filePath, progress, announced);
    answer->Abort();
    answer.reset();
    session->Close();
    return result;
}

void FreeDownloadBuffer(char* buffer)
{
    std::free(buffer);
}
