/*
 * Builds both critical sections and fills ErrorTexts from ERROR_ROWS when constructed. ErrorText
 * looks a code up under ErrorLock and hands out a pointer into ErrorTextBuffer. Close leaves the
 * device handle alone while the thread runs. The destructor asks the thread to stop, closes the
 * handle and frees the locks. HidDfuHandleHolder is a separate single-handle owner.
 */
#include "firmware_update/workers/hid/CHidDfuEngine.h"

namespace {

struct ErrorRow
{
    int Code;
    const char* Text;
};

// Codes -17 to -19 have no row, so ErrorText gives "Unknown error code" for them, while -20 gives
// "Unknown error"; code 0 maps to the empty text.
constexpr ErrorRow ERROR_ROWS[] = {
    {0, ""},
    {-1, "Invalid sequence (hidDfuConnect must be called first)"},
    {-2, "Failed to connect to device"},
    {-3, "Failed to open file"},
    {-4, "Failed to write to file"},
    {-5, "File format is invalid"},
    {-6, "File CRC is incorrect"},
    {-7, "File read failed"},
    {-8, "Upgrade failed"},
    {-9, "Device reset failed"},
    {-10, "Out of memory"},
    {-11, "Invalid parameter"},
    {-12, "Driver operation failed"},
    {-13, "Operation failed to start"},
    {-14, "Busy, operation in progress"},
    {-15, "Failed to clear device status"},
    {-16, "Device firmware is corrupt"},
    {-20, "Unknown error"},
};

} // namespace

CHidDfuEngine::CHidDfuEngine() : ErrorLock(CreateLock()), TextLock(CreateLock())
{
    for (const ErrorRow& row : ERROR_ROWS)
        ErrorTexts[row.Code] = row.Text;
}

CHidDfuEngine::~CHidDfuEngine()
{
    if (IsThreadRunning())
        StopThread(1000);
    // Runs after the stop request, so in the usual case Close finds no thread running and closes
    // the device handle.
    Close();
    FreeLock(TextLock);
    FreeLock(ErrorLock);
}

void CHidDfuEngine::ThreadBody()
{
    if (Body == nullptr)
        return;
    // Body is called on this object shifted by BodyAdjustment bytes; with the default 0 it is
    // called on this object itself.
    auto* target = reinterpret_cast<CHidDfuEngine*>(reinterpret_cast<char*>(this) + BodyAdjustment);
    (target->*Body)();
}

const char* CHidDfuEngine::ErrorText(int code)
{
    EnterLock(ErrorLock);
    const auto found = ErrorTexts.find(code);
    // The text is copied into the member buffer, so the returned pointer does not depend on the
    // map entry or on a temporary.
    ErrorTextBuffer = found != ErrorTexts.end() ? found->second : std::string("Unknown error code");
    const char* text = ErrorTextBuffer.c_str();
    LeaveLock(ErrorLock);
    return text;
}

const char* CHidDfuEngine::Close()
{
    if (IsThreadRunning())
        return ErrorText(BUSY_CODE);
    if (DeviceHandle != INVALID_HANDLE_VALUE)
        ::CloseHandle(DeviceHandle);
    DeviceHandle = INVALID_HANDLE_VALUE;
    return nullptr;
}

// Each lock is heap-allocated and belongs to the caller until FreeLock, which deletes the section
// before it frees the memory.
CRITICAL_SECTION* CHidDfuEngine::CreateLock()
{
    auto* lock = new CRITICAL_SECTION;
    ::InitializeCriticalSection(lock);
    return lock;
}

void CHidDfuEngine::EnterLock(CRITICAL_SECTION* lock)
{
    ::EnterCriticalSection(lock);
}

void CHidDfuEngine::LeaveLock(CRITICAL_SECTION* lock)
{
    ::LeaveCriticalSection(lock);
}

void CHidDfuEngine::FreeLock(CRITICAL_SECTION* lock)
{
    ::DeleteCriticalSection(lock);
    delete lock;
}

HidDfuHandleHolder::~HidDfuHandleHolder()
{
    if (Handle != nullptr)
        ::CloseHandle(Handle);
}
