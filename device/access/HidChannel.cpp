#include "device/access/HidChannel.h"

#include "device/model/VendorIds.h"
#include "platform/hid/HidEnumerator.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <cwchar>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

std::atomic<DWORD> readTimeoutMs{HID_READ_TIMEOUT_MS};
std::atomic<DWORD> busyLimitMs{HID_BUSY_LIMIT_MS};

bool IsOpen(const HANDLE* handle)
{
    return handle != nullptr && *handle != nullptr && *handle != INVALID_HANDLE_VALUE;
}

// After CancelIo an operation normally ends at once; a driver that does not end
// it within this time has its operation abandoned rather than waited for.
constexpr DWORD CANCEL_WAIT_MS = 1000;

// One overlapped read or write with its own buffer. The system may write into
// the buffer and signal the event until the operation has ended, so an operation
// that does not end even after CancelIo is abandoned: its slot is leaked on
// purpose instead of freed under the system's hands.
class PendingIo
{
public:
    PendingIo() { overlapped_.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr); }
    ~PendingIo()
    {
        if (overlapped_.hEvent != nullptr)
            CloseHandle(overlapped_.hEvent);
    }
    PendingIo(const PendingIo&) = delete;
    PendingIo& operator=(const PendingIo&) = delete;

    bool Valid() const { return overlapped_.hEvent != nullptr; }
    // Readies the slot for a new operation of size bytes; ReadFile and
    // WriteFile reset the event themselves.
    void Prepare(int size)
    {
        buffer_.resize(size);
        HANDLE event = overlapped_.hEvent;
        overlapped_ = OVERLAPPED();
        overlapped_.hEvent = event;
    }
    BYTE* Data() { return buffer_.data(); }
    OVERLAPPED* Overlapped() { return &overlapped_; }

    // Waits for the operation within timeoutMs, cancelling it on time-out.
    // Returns true with the byte count when it completed successfully (a
    // completion that raced the cancel still counts). Sets *abandoned when the
    // operation had not ended even after the cancel.
    bool Finish(HANDLE handle, DWORD timeoutMs, DWORD* transferred, bool* abandoned)
    {
        *abandoned = false;
        if (WaitForSingleObject(overlapped_.hEvent, timeoutMs) != WAIT_OBJECT_0) {
            CancelIo(handle);
            if (WaitForSingleObject(overlapped_.hEvent, CANCEL_WAIT_MS) != WAIT_OBJECT_0) {
                *abandoned = true;
                return false;
            }
        }
        return GetOverlappedResult(handle, &overlapped_, transferred, FALSE) != FALSE;
    }

private:
    OVERLAPPED overlapped_ = {};
    std::vector<BYTE> buffer_;
};

// Finished slots kept for the next operation: every transaction reads and
// writes, and a new event per operation costs two more system calls each,
// which under Wine are round trips to its server. Abandoned slots never return.
class IoSlotPool
{
public:
    PendingIo* Take(int size)
    {
        PendingIo* io = nullptr;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (!free_.empty()) {
                io = free_.back().release();
                free_.pop_back();
            }
        }
        if (io == nullptr)
            io = new PendingIo();
        if (!io->Valid()) {
            delete io;
            return nullptr;
        }
        io->Prepare(size);
        return io;
    }

    void Give(PendingIo* io)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (free_.size() < MAX_FREE)
            free_.emplace_back(io);
        else
            delete io;
    }

private:
    static constexpr size_t MAX_FREE = 8;
    std::mutex mutex_;
    std::vector<std::unique_ptr<PendingIo>> free_;
};

IoSlotPool& Slots()
{
    static IoSlotPool pool;
    return pool;
}

// Which handles may have unread input waiting. Flushing before every request
// would cost a system call per request (under Wine a round trip to its
// server), so the channel flushes only where unread input may wait: on a
// handle it does not know, after a transaction whose final reply was
// not read (a time-out, the busy limit, a short reply, a write whose reply was
// never waited for), and after a request on another handle of the same
// interface, since the system gives every open handle of an interface its own
// copy of each input report. A handle the channel opened starts with an empty
// queue, unless a reply to another handle of the interface may still come.
class InputQueues
{
public:
    void Opened(HANDLE handle, const wchar_t* path)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Forget(handle);
        if (entries_.size() >= MAX_TRACKED)
            entries_.erase(entries_.begin()); // the oldest: it counts as unknown again, so it is flushed
        Entry entry;
        entry.Handle = handle;
        entry.Path = path;
        // Input still on its way to another handle of the interface reaches this one too.
        entry.Clean = std::none_of(entries_.begin(), entries_.end(), [&](const Entry& other) {
            return !other.Clean && _wcsicmp(other.Path.c_str(), path) == 0;
        });
        entries_.push_back(entry);
    }

    // Whether a flush is needed before the next request on handle.
    bool MayHoldInput(HANDLE handle)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const Entry* entry = FindEntry(handle);
        return entry == nullptr || !entry->Clean;
    }

    // Before a request goes out on handle (its queue was flushed if needed):
    // its reply is now awaited, and every other handle of the interface gets a copy.
    void RequestSent(HANDLE handle)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Entry* sender = FindEntry(handle);
        if (sender == nullptr)
            return;
        ++sender->Requests;
        for (Entry& entry : entries_) {
            if (&entry == sender || _wcsicmp(entry.Path.c_str(), sender->Path.c_str()) != 0)
                continue;
            entry.Clean = false;
            ++entry.Requests; // a reply on that handle no longer means its queue is empty
        }
        sender->Clean = false;
        sender->RequestsAtSend = sender->Requests;
    }

    // The final reply of handle's request was read: nothing more is on its way
    // unless another handle of the interface sent a request meanwhile.
    void ReplyComplete(HANDLE handle)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        Entry* entry = FindEntry(handle);
        if (entry != nullptr && entry->Requests == entry->RequestsAtSend)
            entry->Clean = true;
    }

private:
    struct Entry
    {
        HANDLE Handle = nullptr;
        std::wstring Path;
        bool Clean = false;
        // Requests whose replies reach this handle: its own and those sent on
        // other handles of the interface.
        unsigned Requests = 0;
        unsigned RequestsAtSend = 0;
    };

    Entry* FindEntry(HANDLE handle)
    {
        for (Entry& entry : entries_)
            if (entry.Handle == handle)
                return &entry;
        return nullptr;
    }

    // A closed handle's value may come back for a new handle: its entry goes.
    void Forget(HANDLE handle)
    {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [handle](const Entry& entry) { return entry.Handle == handle; }),
                       entries_.end());
    }

    static constexpr size_t MAX_TRACKED = 32;
    std::mutex mutex_;
    std::vector<Entry> entries_;
};

InputQueues& Queues()
{
    static InputQueues queues;
    return queues;
}

// Runs one read or write of size bytes through a slot; start issues the call.
template <typename Start> bool RunOverlapped(HANDLE handle, int size, DWORD* transferred, Start start, BYTE* readInto)
{
    PendingIo* io = Slots().Take(size);
    if (io == nullptr)
        return false;
    bool ok;
    bool abandoned = false;
    if (start(io)) {
        ok = GetOverlappedResult(handle, io->Overlapped(), transferred, FALSE) != FALSE;
    } else if (GetLastError() == ERROR_IO_PENDING) {
        ok = io->Finish(handle, readTimeoutMs.load(), transferred, &abandoned);
    } else {
        ok = false;
    }
    if (abandoned)
        return false; // io leaked: see PendingIo
    if (ok && readInto != nullptr)
        std::memcpy(readInto, io->Data(), std::min<DWORD>(*transferred, static_cast<DWORD>(size)));
    Slots().Give(io);
    return ok;
}

// Reads exactly one report of size bytes. A report shorter than size counts as
// failure: its status byte is set to 0xFF.
bool ReadReport(HANDLE handle, BYTE* reply, int size)
{
    DWORD got = 0;
    bool ok = RunOverlapped(
        handle, size, &got,
        [&](PendingIo* io) { return ReadFile(handle, io->Data(), size, nullptr, io->Overlapped()) != FALSE; }, reply);
    if (!ok || got < static_cast<DWORD>(size)) {
        reply[2] = HID_STATUS_NONE;
        return false;
    }
    return true;
}

bool WriteReport(HANDLE handle, const BYTE* request, int size)
{
    if (Queues().MayHoldInput(handle))
        HidEnumerator::Current().FlushInput(handle);
    Queues().RequestSent(handle);
    DWORD written = 0;
    bool ok = RunOverlapped(
        handle, size, &written,
        [&](PendingIo* io) {
            std::memcpy(io->Data(), request, size);
            return WriteFile(handle, io->Data(), size, nullptr, io->Overlapped()) != FALSE;
        },
        nullptr);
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
            return 0;
    }
    Queues().ReplyComplete(handle);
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
    HANDLE handle = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    HidEnumerator& hid = HidEnumerator::Current();
    bool match = false;
    HidAttributes attributes;
    if (hid.GetAttributes(handle, path, &attributes) && attributes.VendorID == VELACOR_VENDOR_ID
        && attributes.ProductID == (productId & 0xFFFF)) {
        HidCapabilities caps;
        match = hid.GetCapabilities(handle, path, &caps) && caps.UsagePage == HID_USAGE_PAGE_VENDOR
            && caps.Usage == HID_USAGE_VENDOR;
    }
    CloseHandle(handle);
    return match;
}

} // namespace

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

int FindHidInterfacePath(wchar_t* pathOut, int pathSize, int productId)
{
    if (pathOut != nullptr && pathSize <= 0)
        return 0;
    std::vector<std::wstring> paths;
    if (!HidEnumerator::Current().EnumerateInterfaces(&paths))
        return 0;
    for (const std::wstring& path : paths) {
        // A path that does not fit the caller's buffer (or the program's path
        // buffers) could not be opened again.
        if (path.size() >= static_cast<size_t>(HID_PATH_SIZE))
            continue;
        if (pathOut != nullptr && path.size() >= static_cast<size_t>(pathSize))
            continue;
        if (!IsVendorInterface(path, productId))
            continue;
        if (pathOut != nullptr)
            std::wmemcpy(pathOut, path.c_str(), path.size() + 1);
        return 1;
    }
    return 0;
}

HANDLE OpenHidPath(const wchar_t* path)
{
    HANDLE handle = CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return nullptr;
    Queues().Opened(handle, path);
    return handle;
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
