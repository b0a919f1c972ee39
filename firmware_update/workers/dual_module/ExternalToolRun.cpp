#include "firmware_update/workers/dual_module/ExternalToolRun.h"

#include <windows.h>

#include <vector>

#include "platform/afx/Clock.h"

namespace {

constexpr DWORD READ_BLOCK_BYTES = 10240;
// Real milliseconds between two looks at the pipe, the child and the cancel flag.
constexpr DWORD POLL_SLICE_MS = 20;
// Real milliseconds a terminated child gets to go away.
constexpr DWORD TERMINATE_WAIT_MS = 5000;

class OwnedHandle
{
public:
    OwnedHandle() = default;
    OwnedHandle(const OwnedHandle&) = delete;
    OwnedHandle& operator=(const OwnedHandle&) = delete;
    ~OwnedHandle() { Close(); }
    HANDLE* Put()
    {
        Close();
        return &handle_;
    }
    HANDLE Get() const { return handle_; }
    void Close()
    {
        if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle_);
        handle_ = nullptr;
    }

private:
    HANDLE handle_ = nullptr;
};

// Appends what the pipe holds now; false once the pipe is broken (every
// writer has closed its end).
bool DrainAvailable(HANDLE pipe, CString* output)
{
    for (;;) {
        DWORD available = 0;
        if (!::PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr))
            return false;
        if (available == 0)
            return true;
        std::vector<char> block(READ_BLOCK_BYTES + 1, 0);
        DWORD read = 0;
        const DWORD wanted = available < READ_BLOCK_BYTES ? available : READ_BLOCK_BYTES;
        if (!::ReadFile(pipe, block.data(), wanted, &read, nullptr) || read == 0)
            return false;
        // 8-bit text, one character per byte.
        for (DWORD i = 0; i < read; ++i)
            *output += static_cast<wchar_t>(static_cast<unsigned char>(block[i]));
    }
}

} // namespace

std::wstring QuoteCommandArgument(const std::wstring& argument)
{
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes count only in front of a quote: there each is doubled,
        // and the quote itself is escaped.
        quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    quoted += L'"';
    return quoted;
}

ExternalToolResult RunExternalTool(const std::wstring& program, const std::wstring& arguments, unsigned limitMs,
                                   bool (*cancelled)(void* context), void* context)
{
    ExternalToolResult result;
    OwnedHandle readEnd;
    OwnedHandle writeEnd;
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    const bool piped = ::CreatePipe(readEnd.Put(), writeEnd.Put(), &inherit, 0) != 0
        && ::SetHandleInformation(readEnd.Get(), HANDLE_FLAG_INHERIT, 0) != 0;

    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullptr;
    startup.hStdOutput = writeEnd.Get();
    startup.hStdError = writeEnd.Get();
    PROCESS_INFORMATION process = {};
    std::wstring commandLine = QuoteCommandArgument(program) + arguments;
    result.Started = piped
        && ::CreateProcessW(program.c_str(), &commandLine[0], nullptr, nullptr, TRUE,
                            CREATE_NO_WINDOW | NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup, &process)
            != 0;
    OwnedHandle child;
    OwnedHandle thread;
    if (result.Started) {
        *child.Put() = process.hProcess;
        *thread.Put() = process.hThread;
    }
    result.Output = result.Started ? L"[SUCCESS]\r\n" : L"[FAIL]\r\n";
    // Only the child holds the write end now, so the pipe breaks when it is done.
    writeEnd.Close();
    if (!result.Started)
        return result;

    const unsigned start = Clock::TickCount();
    for (;;) {
        const bool open = DrainAvailable(readEnd.Get(), &result.Output);
        if (::WaitForSingleObject(child.Get(), open ? POLL_SLICE_MS : 0) == WAIT_OBJECT_0) {
            result.Exited = true;
            break;
        }
        if (Clock::TickCount() - start >= limitMs || (cancelled != nullptr && cancelled(context))) {
            ::TerminateProcess(child.Get(), 1);
            ::WaitForSingleObject(child.Get(), TERMINATE_WAIT_MS);
            result.Stopped = true;
            break;
        }
        if (!open)
            ::Sleep(POLL_SLICE_MS);
    }
    // What the child wrote last; a grandchild holding the pipe is not waited for.
    DrainAvailable(readEnd.Get(), &result.Output);
    if (result.Exited)
        ::GetExitCodeProcess(child.Get(), &result.ExitCode);
    return result;
}
