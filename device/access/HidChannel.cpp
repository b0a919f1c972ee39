#include "device/access/HidChannel.h"

#include "device/model/VendorIds.h"
#include "platform/hid/HidEnumerator.h"

#include <atomic>
#include <cwchar>
#include <string>
#include <vector>

namespace {

std::atomic<DWORD> readTimeoutMs{HID_READ_TIMEOUT_MS};
std::atomic<DWORD> busyLimitMs{HID_BUSY_LIMIT_MS};

bool IsOpen(const HANDLE* handle)
{
    return handle != nullptr && *handle != nullptr && *handle != INVALID_HANDLE_VALUE;
}

// Waits for an overlapped operation to finish within timeoutMs; on time-out the
// operation is cancelled and waited for, so the buffer is never written later.
// Returns true with the byte count when the operation completed successfully.
bool FinishOverlapped(HANDLE handle, OVERLAPPED* overlapped, DWORD timeoutMs, DWORD* transferred)
{
    if (WaitForSingleObject(overlapped->hEvent, timeoutMs) != WAIT_OBJECT_0) {
        CancelIo(handle);
        // A completion that raced the cancel still counts.
        return GetOverlappedResult(handle, overlapped, transferred, TRUE) != FALSE;
    }
    return GetOverlappedResult(handle, overlapped, transferred, FALSE) != FALSE;
}

class OverlappedEvent
{
public:
    OverlappedEvent()
    {
        overlapped_.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    }
    ~OverlappedEvent()
    {
        if (overlapped_.hEvent != nullptr)
            CloseHandle(overlapped_.hEvent);
    }
    OverlappedEvent(const OverlappedEvent&) = delete;
    OverlappedEvent& operator=(const OverlappedEvent&) = delete;
    OVERLAPPED* get() { return overlapped_.hEvent != nullptr ? &overlapped_ : nullptr; }

private:
    OVERLAPPED overlapped_ = {};
};

// Reads exactly one report of size bytes. A report shorter than size counts as
// failure: its status byte is set to 0xFF.
bool ReadReport(HANDLE handle, BYTE* reply, int size)
{
    OverlappedEvent event;
    if (event.get() == nullptr)
        return false;
    DWORD got = 0;
    bool ok;
    if (ReadFile(handle, reply, size, &got, event.get())) {
        ok = true;
    } else if (GetLastError() == ERROR_IO_PENDING) {
        ok = FinishOverlapped(handle, event.get(), readTimeoutMs.load(), &got);
    } else {
        ok = false;
    }
    if (!ok || got < static_cast<DWORD>(size)) {
        reply[2] = HID_STATUS_NONE;
        return false;
    }
    return true;
}

bool WriteReport(HANDLE handle, const BYTE* request, int size)
{
    HidEnumerator::Current().FlushInput(handle);
    OverlappedEvent event;
    if (event.get() == nullptr)
        return false;
    DWORD written = 0;
    bool ok;
    if (WriteFile(handle, request, size, &written, event.get())) {
        ok = true;
    } else if (GetLastError() == ERROR_IO_PENDING) {
        ok = FinishOverlapped(handle, event.get(), readTimeoutMs.load(), &written);
    } else {
        ok = false;
    }
    return ok && written == static_cast<DWORD>(size);
}

// Reads replies until the status is not busy; a busy device is given up after
// the busy limit, counted from the first reply.
int ReadUntilNotBusy(HANDLE handle, BYTE* reply, int size)
{
    reply[2] = HID_STATUS_NONE;
    if (!ReadReport(handle, reply, size))
        return 0;
    DWORD start = GetTickCount();
    while (reply[2] == HID_STATUS_BUSY) {
        if (GetTickCount() - start >= busyLimitMs.load())
            return 0;
        reply[2] = HID_STATUS_NONE;
        if (!ReadReport(handle, reply, size))
            break;
    }
    return reply[2] == HID_STATUS_OK ? 1 : 0;
}

int Transact(HANDLE* handle, const BYTE* request, int requestSize, BYTE* reply, int replySize)
{
    reply[2] = HID_STATUS_NONE;
    if (!IsOpen(handle) || !WriteReport(*handle, request, requestSize))
        return 0;
    return ReadUntilNotBusy(*handle, reply, replySize);
}

// Whether the interface behind path is the maker's vendor interface of productId.
bool IsVendorInterface(const std::wstring& path, int productId)
{
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    HidEnumerator& hid = HidEnumerator::Current();
    bool match = false;
    HidAttributes attributes;
    if (hid.GetAttributes(handle, path, &attributes) && attributes.VendorID == VELACOR_VENDOR_ID &&
        attributes.ProductID == (productId & 0xFFFF)) {
        HidCapabilities caps;
        match = hid.GetCapabilities(handle, path, &caps) && caps.UsagePage == HID_USAGE_PAGE_VENDOR &&
                caps.Usage == HID_USAGE_VENDOR;
    }
    CloseHandle(handle);
    return match;
}

}  // namespace

void SetHidChannelLimits(const HidChannelLimits& limits)
{
    readTimeoutMs.store(limits.ReadTimeoutMs);
    busyLimitMs.store(limits.BusyLimitMs);
}

HidChannelLimits GetHidChannelLimits()
{
    HidChannelLimits limits;
    limits.ReadTimeoutMs = readTimeoutMs.load();
    limits.BusyLimitMs = busyLimitMs.load();
    return limits;
}

int FindHidInterfacePath(wchar_t* pathOut, int /*pathSize*/, int productId)
{
    std::vector<std::wstring> paths;
    if (!HidEnumerator::Current().EnumerateInterfaces(&paths))
        return 0;
    for (const std::wstring& path : paths) {
        // A path that does not fit the program's path buffers could not be opened again.
        if (path.size() >= static_cast<size_t>(HID_PATH_SIZE))
            continue;
        if (!IsVendorInterface(path, productId))
            continue;
        if (pathOut != nullptr)
            wcscpy(pathOut, path.c_str());
        return 1;
    }
    return 0;
}

HANDLE OpenHidPath(const wchar_t* path)
{
    HANDLE handle = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

HANDLE OpenHidDevice(int productId)
{
    wchar_t path[HID_PATH_SIZE] = {};
    if (!FindHidInterfacePath(path, HID_PATH_SIZE, productId))
        return nullptr;
    return OpenHidPath(path);
}

int HidTransact(HANDLE* handle, const BYTE request[HID_REQUEST_SIZE], BYTE reply[HID_REPLY_SIZE])
{
    return Transact(handle, request, HID_REQUEST_SIZE, reply, HID_REPLY_SIZE);
}

int HidTransactShort(HANDLE* handle, const BYTE request[HID_SHORT_REPORT_SIZE], BYTE reply[HID_SHORT_REPORT_SIZE])
{
    return Transact(handle, request, HID_SHORT_REPORT_SIZE, reply, HID_SHORT_REPORT_SIZE);
}

int HidWriteReport(HANDLE* handle, const BYTE request[HID_REQUEST_SIZE])
{
    return IsOpen(handle) && WriteReport(*handle, request, HID_REQUEST_SIZE) ? 1 : 0;
}

int HidWaitReply(HANDLE* handle)
{
    BYTE reply[HID_REPLY_SIZE] = {};
    return IsOpen(handle) ? ReadUntilNotBusy(*handle, reply, HID_REPLY_SIZE) : 0;
}

int HidWriteReportShort(HANDLE* handle, const BYTE request[HID_SHORT_REPORT_SIZE])
{
    return IsOpen(handle) && WriteReport(*handle, request, HID_SHORT_REPORT_SIZE) ? 1 : 0;
}

int HidWaitReplyShort(HANDLE* handle)
{
    BYTE reply[HID_SHORT_REPORT_SIZE] = {};
    return IsOpen(handle) ? ReadUntilNotBusy(*handle, reply, HID_SHORT_REPORT_SIZE) : 0;
}
