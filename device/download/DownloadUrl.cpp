#include "device/download/DownloadUrl.h"

#include "platform/afx/CException.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CFileException.h"
#include "platform/afx/CInternetSession.h"

#include <memory>
#include <string>

namespace {

constexpr DWORD HTTP_STATUS_SUCCESS = 200;
// A server that stops answering must not keep the program busy for ever: no
// connection within this time, or no data for this long, ends the download.
// (Wine's WinINet ignores these options; Windows honours them.)
constexpr DWORD DOWNLOAD_CONNECT_TIMEOUT_MS = 30000;
constexpr DWORD DOWNLOAD_RECEIVE_TIMEOUT_MS = 60000;
// A 3xx answer is returned as it is, so it fails the status check: following
// redirects would let a misbehaving server keep the caller (often the UI
// thread) busy in a loop, or hand over a file from elsewhere.
constexpr DWORD DOWNLOAD_OPEN_FLAGS =
    INTERNET_FLAG_RELOAD | INTERNET_FLAG_TRANSFER_BINARY | INTERNET_FLAG_NO_AUTO_REDIRECT;

// The announced length, or -1 when the server sent none.
long long AnnouncedLength(const CHttpFile& answer)
{
    ULONGLONG length = 0;
    if (!answer.QueryContentLength(length))
        return -1;
    return length > 0x7FFFFFFFFFFFULL ? 0x7FFFFFFFFFFFLL : static_cast<long long>(length);
}

DownloadReader ReaderOf(CHttpFile& answer)
{
    return [&answer](char* chunk, int size) -> int {
        try {
            return static_cast<int>(answer.Read(chunk, static_cast<UINT>(size)));
        } catch (CException* error) {
            error->Delete();
            return -1;
        }
    };
}

// The folder part of a path, with its separator; empty for a bare name.
std::wstring FolderOf(const std::wstring& path)
{
    size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

// A new, uniquely named empty file beside target; empty when none can be made.
std::wstring CreateTemporaryBeside(const std::wstring& target)
{
    std::wstring folder = FolderOf(target);
    if (folder.empty())
        folder = L".";
    wchar_t name[MAX_PATH + 1] = {};
    if (folder.size() >= MAX_PATH - 14 || GetTempFileNameW(folder.c_str(), L"vdl", 0, name) == 0)
        return std::wstring();
    return name;
}

// Writes the body into temporary, closing it; the byte count or a negative code.
int WriteTemporary(CHttpFile& answer, const std::wstring& temporary, DownloadProgress* progress, long long announced)
{
    CFile file;
    if (!file.Open(temporary.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return DOWNLOAD_FILE_FAILED;
    DownloadWriter write = [&file](const char* chunk, int size) {
        try {
            file.Write(chunk, static_cast<UINT>(size));
            return true;
        } catch (CException* error) {
            error->Delete();
            return false;
        }
    };
    int result = ReadBodyIntoFile(ReaderOf(answer), announced, write, progress);
    if (result < 0) {
        file.Abort();
        return result;
    }
    try {
        file.Flush();
        file.Close();
    } catch (CException* error) {
        error->Delete();
        file.Abort();
        return DOWNLOAD_FILE_FAILED;
    }
    return result;
}

// File mode: the body goes to a temporary file that replaces the target only when whole.
int ReadIntoFile(CHttpFile& answer, const CString& filePath, DownloadProgress* progress, long long announced)
{
    if (announced < 0)
        return DOWNLOAD_NO_LENGTH;
    std::wstring target = static_cast<const wchar_t*>(filePath);
    std::wstring temporary = CreateTemporaryBeside(target);
    if (temporary.empty())
        return DOWNLOAD_FILE_FAILED;
    int result = WriteTemporary(answer, temporary, progress, announced);
    if (result >= 0
        && !MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        result = DOWNLOAD_FILE_FAILED;
    if (result < 0)
        DeleteFileW(temporary.c_str());
    return result;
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

} // namespace

int DownloadUrl(const CString& url, char** outBuffer, const CString* filePath, DownloadProgress* progress)
{
    if (outBuffer != nullptr)
        *outBuffer = nullptr;
    std::unique_ptr<CInternetSession> session = OpenSession();
    if (session == nullptr)
        return DOWNLOAD_OPEN_FAILED;
    DWORD error = 0;
    std::unique_ptr<CHttpFile> answer(session->TryOpenURL(url, &error, 1, DOWNLOAD_OPEN_FLAGS));
    DWORD status = 0;
    if (answer == nullptr || !answer->QueryInfoStatusCode(status) || status != HTTP_STATUS_SUCCESS) {
        answer.reset();
        session->Close();
        return DOWNLOAD_OPEN_FAILED;
    }
    long long announced = AnnouncedLength(*answer);
    int result;
    if (outBuffer != nullptr)
        result = ReadBodyIntoMemory(ReaderOf(*answer), announced, outBuffer);
    else if (filePath == nullptr)
        result = DOWNLOAD_FILE_FAILED;
    else
        result = ReadIntoFile(*answer, *filePath, progress, announced);
    answer->Abort();
    answer.reset();
    session->Close();
    return result;
}
