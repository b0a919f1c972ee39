#include "emulator/HidPipeHost.h"

#include "emulator/EmulatorBus.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr DWORD PIPE_BUFFER_SIZE = 4096;
// Pause before trying again when a pipe instance cannot be created.
constexpr DWORD RETRY_PAUSE_MS = 20;
// The program takes a re-enumerated device as a new one after this pause.
constexpr int REENUMERATION_DELAY_MS = 200;
// Longest time a restarting device waits for the program to let go of it.
constexpr DWORD REENUMERATION_HOLD_MS = 2000;
// A cancelled pipe operation ends at once; this bounds the wait for it.
constexpr DWORD CANCEL_WAIT_MS = 5000;

class Event
{
public:
    Event() : handle_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~Event() { CloseHandle(handle_); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// Cancels an overlapped operation and waits, within a bound, until it has
// ended. The operation's buffer and OVERLAPPED live on the caller's stack, so
// returning while the system may still write into them is not an option: an
// operation that does not end after CancelIo stops the test run loudly.
void CancelAndEnd(HANDLE handle, OVERLAPPED* overlapped)
{
    CancelIo(handle);
    if (WaitForSingleObject(overlapped->hEvent, CANCEL_WAIT_MS) != WAIT_OBJECT_0) {
        std::fprintf(stderr, "emulator: a cancelled pipe operation did not end within %lu ms\n",
                     static_cast<unsigned long>(CANCEL_WAIT_MS));
        std::fflush(stderr);
        std::abort();
    }
}

// Waits for an overlapped operation or the stop event; false when stopped or failed.
// The stop event bounds the wait: the host sets it when the device goes away
// or the bus is torn down.
bool Await(HANDLE instance, OVERLAPPED* overlapped, HANDLE stop, DWORD* transferred)
{
    HANDLE waits[2] = {overlapped->hEvent, stop};
    if (WaitForMultipleObjects(2, waits, FALSE, INFINITE) != WAIT_OBJECT_0) {
        CancelAndEnd(instance, overlapped);
        return false;
    }
    return GetOverlappedResult(instance, overlapped, transferred, FALSE) != FALSE;
}

// The read of the next request, posted before the device answers the one in
// hand: the program's request then completes a read that is already waiting,
// and the thread goes from writing its answer straight into one wait, instead
// of two more calls to Wine's server while the program is being woken.
class PostedRead
{
public:
    explicit PostedRead(HANDLE instance) : instance_(instance), buffer_(PIPE_BUFFER_SIZE) {}
    ~PostedRead()
    {
        if (pending_)
            CancelAndEnd(instance_, &overlapped_);
    }
    PostedRead(const PostedRead&) = delete;
    PostedRead& operator=(const PostedRead&) = delete;

    // False when the read could not be posted (the client has gone).
    bool Post()
    {
        overlapped_ = OVERLAPPED();
        overlapped_.hEvent = event_.get();
        got_ = 0;
        done_ = false;
        if (ReadFile(instance_, buffer_.data(), PIPE_BUFFER_SIZE, nullptr, &overlapped_))
            return done_ = GetOverlappedResult(instance_, &overlapped_, &got_, FALSE) != FALSE;
        if (GetLastError() != ERROR_IO_PENDING)
            return false;
        pending_ = true;
        return true;
    }

    // Waits for the posted read; false when the client has gone, the message
    // was too long or the stop event was set.
    bool Take(HANDLE stop)
    {
        if (done_)
            return true;
        pending_ = false;
        return Await(instance_, &overlapped_, stop, &got_);
    }

    // Waits until the client sends again or closes its handle, at most holdMs.
    void AwaitClientDone(HANDLE stop, DWORD holdMs)
    {
        if (!pending_)
            return;
        HANDLE waits[2] = {overlapped_.hEvent, stop};
        if (WaitForMultipleObjects(2, waits, FALSE, holdMs) != WAIT_OBJECT_0)
            CancelAndEnd(instance_, &overlapped_);
        pending_ = false;
    }

    const uint8_t* Data() const { return buffer_.data(); }
    DWORD Size() const { return got_; }

private:
    HANDLE instance_;
    Event event_;
    OVERLAPPED overlapped_ = {};
    std::vector<uint8_t> buffer_;
    DWORD got_ = 0;
    bool pending_ = false;
    bool done_ = false;
};

LONGLONG NowMicroseconds()
{
    LARGE_INTEGER now, frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return now.QuadPart * 1000000 / frequency.QuadPart;
}

// When the device's answer is due, in microseconds. The frames of a USB link
// run on the bus's clock whatever host and device are doing: a request that
// arrives during frame n goes out in the frames from n + 1 on, and its
// answer's last packet early in frame n + LinkFrames. The device's processing
// and the emulation's hand-over of the request (a pipe and a thread wake-up,
// which a real link does not have) therefore take no time of their own while
// they fit in the frame in progress; a longer one costs whole frames.
LONGLONG ReplyDue(LONGLONG receivedAt, const HidReplyPlan& plan)
{
    LONGLONG due = receivedAt;
    if (plan.LinkFrames > 0 && plan.FrameMs > 0) {
        const LONGLONG frameUs = static_cast<LONGLONG>(plan.FrameMs) * 1000;
        due = (receivedAt / frameUs + plan.LinkFrames) * frameUs;
    }
    return due + static_cast<LONGLONG>(plan.DelayMs) * 1000;
}

using NtDelayExecutionProc = LONG(WINAPI*)(BOOLEAN alertable, const LARGE_INTEGER* interval);

// Sleeps about us microseconds. Sleep counts in milliseconds; ntdll's delay
// takes 100 ns units, and under Wine a non-alertable delay is a plain timed
// sleep of the thread that does not involve Wine's server. (On Windows it
// keeps the system timer's resolution and oversleeps: the link runs slower
// there, never faster.)
void SleepMicroseconds(LONGLONG us)
{
    static const auto delay = reinterpret_cast<NtDelayExecutionProc>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtDelayExecution")));
    if (delay == nullptr) {
        Sleep(static_cast<DWORD>(us / 1000));
        return;
    }
    LARGE_INTEGER interval;
    interval.QuadPart = -us * 10; // negative: relative to now
    delay(FALSE, &interval);
}

// Waits until the time `due` (microseconds); false when stopping is set first.
// A wait on an event with a time-out goes through Wine's server, which wakes
// the thread a millisecond or more late under load, and the frames would run
// slower than the link's. So the thread sleeps until just before `due` and
// spins out the last SPIN_US, which covers the usual lateness of a wake-up
// without burning a processor for long on a shared machine. Stopping is
// checked at least every MAX_SLEEP_US, so a device pulled out during a long
// delay lets go promptly.
bool WaitPrecisely(const std::atomic<bool>& stopping, LONGLONG due)
{
    constexpr LONGLONG SPIN_US = 200;
    constexpr LONGLONG MAX_SLEEP_US = 20000;
    for (;;) {
        if (stopping.load())
            return false;
        const LONGLONG left = due - NowMicroseconds();
        if (left <= 0)
            return true;
        if (left > SPIN_US)
            SleepMicroseconds(std::min(left - SPIN_US, MAX_SLEEP_US));
    }
}

enum class Client { None, Connected, AlreadyGone };

Client WaitForClient(HANDLE instance, HANDLE stop)
{
    Event event;
    OVERLAPPED overlapped = {};
    overlapped.hEvent = event.get();
    if (ConnectNamedPipe(instance, &overlapped))
        return Client::Connected;
    DWORD error = GetLastError();
    if (error == ERROR_PIPE_CONNECTED)
        return Client::Connected;
    // The program opened and closed the interface before this thread got to wait for it.
    if (error == ERROR_NO_DATA)
        return Client::AlreadyGone;
    if (error != ERROR_IO_PENDING)
        return Client::None;
    DWORD ignored = 0;
    return Await(instance, &overlapped, stop, &ignored) ? Client::Connected : Client::None;
}

// Writes one message; event is the caller's, reused from one write to the next
// (WriteFile resets it), since each new event costs a server call under Wine.
bool WriteMessage(HANDLE instance, const std::vector<uint8_t>& message, HANDLE event, HANDLE stop)
{
    OVERLAPPED overlapped = {};
    overlapped.hEvent = event;
    DWORD written = 0;
    if (WriteFile(instance, message.data(), static_cast<DWORD>(message.size()), &written, &overlapped))
        return true;
    if (GetLastError() != ERROR_IO_PENDING)
        return false;
    return Await(instance, &overlapped, stop, &written);
}

std::wstring PipePath(int serial, int vendorId, int productId, int iface)
{
    wchar_t path[160];
    swprintf(path, 160, L"\\\\.\\pipe\\velacor-emu-%lu-%d#hid#vid_%04x&pid_%04x&mi_%02d#%d",
             static_cast<unsigned long>(GetCurrentProcessId()), serial, vendorId, productId, iface, serial);
    return path;
}

HANDLE CreateInstance(const std::wstring& path)
{
    return CreateNamedPipeW(path.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED,
                            PIPE_TYPE_MESSAGE | PIPE_READMODE_MESSAGE | PIPE_WAIT, PIPE_UNLIMITED_INSTANCES,
                            PIPE_BUFFER_SIZE, PIPE_BUFFER_SIZE, 0, nullptr);
}

} // namespace

HidPipeHost::HidPipeHost(EmulatorBus& bus) : bus_(bus) {}

HidPipeHost::~HidPipeHost()
{
    std::vector<std::unique_ptr<PipeInterface>> all;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto& pipe : active_)
            all.push_back(std::move(pipe));
        for (auto& pipe : retired_)
            all.push_back(std::move(pipe));
        active_.clear();
        retired_.clear();
    }
    for (auto& pipe : all) {
        pipe->Stopping = true;
        SetEvent(pipe->StopEvent);
    }
    for (auto& pipe : all) {
        for (std::thread& thread : pipe->Threads)
            thread.join();
        CloseHandle(pipe->StopEvent);
    }
}

void HidPipeHost::Serve(const std::shared_ptr<EmulatedHidDevice>& device)
{
    std::lock_guard<std::mutex> lock(mutex_);
    int serial = nextSerial_++;
    for (size_t i = 0; i < device->Interfaces().size(); ++i) {
        auto pipe = std::make_unique<PipeInterface>();
        pipe->Device = device;
        pipe->Interface = static_cast<int>(i);
        pipe->ProductId = device->ProductId();
        pipe->Path = PipePath(serial, device->VendorId(), pipe->ProductId, pipe->Interface);
        pipe->StopEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        // The first instances exist before Serve returns, so the program can open
        // the interface as soon as the device is plugged in.
        for (int n = 0; n < INSTANCES_PER_INTERFACE; ++n) {
            HANDLE first = CreateInstance(pipe->Path);
            pipe->Threads.emplace_back([this, p = pipe.get(), first] { ServeLoop(p, first); });
        }
        active_.push_back(std::move(pipe));
    }
}

void HidPipeHost::Stop(const EmulatedHidDevice* device)
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = active_.begin(); it != active_.end();) {
        if ((*it)->Device.get() == device) {
            (*it)->Stopping = true;
            SetEvent((*it)->StopEvent);
            retired_.push_back(std::move(*it));
            it = active_.erase(it);
        } else {
            ++it;
        }
    }
}

void HidPipeHost::ServeLoop(PipeInterface* pipe, HANDLE instance)
{
    while (WaitForSingleObject(pipe->StopEvent, 0) != WAIT_OBJECT_0) {
        if (instance == INVALID_HANDLE_VALUE)
            instance = CreateInstance(pipe->Path);
        if (instance == INVALID_HANDLE_VALUE) {
            WaitForSingleObject(pipe->StopEvent, RETRY_PAUSE_MS);
            continue;
        }
        Client client = WaitForClient(instance, pipe->StopEvent);
        if (client == Client::AlreadyGone) {
            ++pipe->Accepted;
            DisconnectNamedPipe(instance);
        } else if (client == Client::Connected) {
            ++pipe->Accepted;
            ++pipe->Open;
            ServeClient(pipe, instance);
            --pipe->Open;
            DisconnectNamedPipe(instance);
        }
        CloseHandle(instance);
        instance = INVALID_HANDLE_VALUE;
    }
    if (instance != INVALID_HANDLE_VALUE)
        CloseHandle(instance);
}

void HidPipeHost::ServeClient(PipeInterface* pipe, HANDLE instance)
{
    PostedRead request(instance);
    // Reused for every reply: WriteFile resets it.
    Event writeEvent;
    if (!request.Post())
        return;
    for (;;) {
        if (!request.Take(pipe->StopEvent))
            return; // client gone, message too long, or device pulled out
        const LONGLONG receivedAt = NowMicroseconds();
        HidReplyPlan plan = pipe->Device->HandleRequest(pipe->Interface, request.Data(), request.Size());
        if (plan.Unplug) {
            bus_.Unplug(pipe->Device.get());
            return;
        }
        if (!request.Post())
            return;
        const LONGLONG due = ReplyDue(receivedAt, plan);
        if (due > receivedAt && !WaitPrecisely(pipe->Stopping, due))
            return;
        for (const std::vector<uint8_t>& reply : plan.Replies)
            if (!WriteMessage(instance, reply, writeEvent.get(), pipe->StopEvent))
                return;
        if (plan.DelayMs > 0 && !plan.Replies.empty())
            pipe->Device->NoteLateReplySent();
        if (plan.ReEnumerateAs != 0) {
            // A device that restarts after answering must not take its answer
            // with it: disconnecting the pipe would discard a reply the program
            // has not read yet. So it leaves once the program closes its handle
            // (or sends again, which the leaving device ignores), and at the
            // latest after the hold.
            request.AwaitClientDone(pipe->StopEvent, REENUMERATION_HOLD_MS);
            bus_.ReEnumerate(pipe->Device.get(), plan.ReEnumerateAs, REENUMERATION_DELAY_MS);
            return;
        }
    }
}

const HidPipeHost::PipeInterface* HidPipeHost::Find(const EmulatedHidDevice* device, int iface) const
{
    for (const auto& pipe : active_)
        if (pipe->Device.get() == device && pipe->Interface == iface)
            return pipe.get();
    for (const auto& pipe : retired_)
        if (pipe->Device.get() == device && pipe->Interface == iface)
            return pipe.get();
    return nullptr;
}

const HidPipeHost::PipeInterface* HidPipeHost::FindByPath(const std::wstring& path) const
{
    for (const auto& pipe : active_)
        if (_wcsicmp(pipe->Path.c_str(), path.c_str()) == 0)
            return pipe.get();
    return nullptr;
}

int HidPipeHost::OpenHandleCount(const EmulatedHidDevice* device, int iface) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    int open = 0;
    // A re-plugged device has several generations of pipes; count them all.
    for (const auto* list : {&active_, &retired_})
        for (const auto& pipe : *list)
            if (pipe->Device.get() == device && pipe->Interface == iface)
                open += pipe->Open.load();
    return open;
}

int HidPipeHost::ConnectionCount(const EmulatedHidDevice* device, int iface) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    int accepted = 0;
    for (const auto* list : {&active_, &retired_})
        for (const auto& pipe : *list)
            if (pipe->Device.get() == device && pipe->Interface == iface)
                accepted += pipe->Accepted.load();
    return accepted;
}

bool HidPipeHost::EnumerateInterfaces(std::vector<std::wstring>* paths)
{
    std::lock_guard<std::mutex> lock(mutex_);
    paths->clear();
    for (const auto& pipe : active_)
        paths->push_back(pipe->Path);
    return true;
}

bool HidPipeHost::GetAttributes(HANDLE, const std::wstring& path, HidAttributes* attributes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const PipeInterface* pipe = FindByPath(path);
    if (pipe == nullptr)
        return false;
    attributes->VendorID = static_cast<USHORT>(pipe->Device->VendorId());
    attributes->ProductID = static_cast<USHORT>(pipe->ProductId);
    attributes->VersionNumber = 0x0100;
    return true;
}

bool HidPipeHost::GetCapabilities(HANDLE, const std::wstring& path, HidCapabilities* caps)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const PipeInterface* pipe = FindByPath(path);
    if (pipe == nullptr)
        return false;
    const EmulatedHidInterface& spec = pipe->Device->Interfaces().at(pipe->Interface);
    if (!spec.CapabilitiesReadable)
        return false;
    caps->UsagePage = static_cast<USHORT>(spec.UsagePage);
    caps->Usage = static_cast<USHORT>(spec.Usage);
    caps->InputReportByteLength = static_cast<USHORT>(spec.InputReportSize);
    caps->OutputReportByteLength = static_cast<USHORT>(spec.OutputReportSize);
    return true;
}

void HidPipeHost::FlushInput(HANDLE handle)
{
    // A pipe has no input queue to flush: read off whatever messages wait.
    std::vector<uint8_t> scratch;
    for (int i = 0; i < 256; ++i) {
        DWORD available = 0;
        if (!PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr) || available == 0)
            return;
        scratch.resize(PIPE_BUFFER_SIZE);
        Event event;
        OVERLAPPED overlapped = {};
        overlapped.hEvent = event.get();
        DWORD got = 0;
        if (!ReadFile(handle, scratch.data(), PIPE_BUFFER_SIZE, &got, &overlapped)) {
            DWORD error = GetLastError();
            if (error == ERROR_IO_PENDING) {
                if (WaitForSingleObject(overlapped.hEvent, 100) != WAIT_OBJECT_0) {
                    CancelAndEnd(handle, &overlapped);
                    return;
                }
            } else if (error != ERROR_MORE_DATA) {
                return;
            }
        }
    }
}
