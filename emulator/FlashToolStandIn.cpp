// A stand-in for the external flash loader: a console program that prints
// the arguments it received, one per line as "arg <n>: <text>", then a text
// and exits with a chosen code. Set through the environment it inherits:
//   VELACOR_TOOL_TEXT      printed after the arguments (default "DOWNLOADING")
//   VELACOR_TOOL_EXIT      exit code (default 0)
//   VELACOR_TOOL_HANG_MS   milliseconds to wait before the text (default 0)
//   VELACOR_TOOL_COPY_TO   when set, the file after "--fn" is copied there
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

std::wstring Setting(const wchar_t* name, const wchar_t* fallback)
{
    wchar_t value[1024] = {};
    const DWORD length = ::GetEnvironmentVariableW(name, value, 1024);
    return length == 0 || length >= 1024 ? std::wstring(fallback) : std::wstring(value, length);
}

void Print(const std::wstring& text)
{
    std::string bytes;
    for (wchar_t c : text)
        bytes += c < 128 ? static_cast<char>(c) : '?';
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

} // namespace

int main()
{
    // Line ends exactly as printed.
    _setmode(_fileno(stdout), _O_BINARY);
    int count = 0;
    wchar_t** args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::wstring file;
    for (int i = 1; args != nullptr && i < count; ++i) {
        Print(L"arg " + std::to_wstring(i) + L": " + args[i] + L"\r\n");
        if (std::wstring(args[i - 1]) == L"--fn")
            file = args[i];
    }
    if (args != nullptr)
        ::LocalFree(args);
    const std::wstring copyTo = Setting(L"VELACOR_TOOL_COPY_TO", L"");
    if (!copyTo.empty() && !file.empty() && !::CopyFileW(file.c_str(), copyTo.c_str(), FALSE))
        Print(L"cannot copy the image\r\n");
    std::fflush(stdout);
    ::Sleep(static_cast<DWORD>(std::wcstoul(Setting(L"VELACOR_TOOL_HANG_MS", L"0").c_str(), nullptr, 10)));
    Print(Setting(L"VELACOR_TOOL_TEXT", L"DOWNLOADING") + L"\r\n");
    std::fflush(stdout);
    return static_cast<int>(std::wcstol(Setting(L"VELACOR_TOOL_EXIT", L"0").c_str(), nullptr, 10));
}
