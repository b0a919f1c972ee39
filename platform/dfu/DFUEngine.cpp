/*
 * A simulated DFU engine. The worker thread started in the constructor runs queued step closures
 * one at a time, and Start calls queue a step only while a device name is bound and a backend
 * exists. Steps run with mutex_ released and report through Report, which holds callbackMutex_
 * while the callback runs. Destroy waits for the queue to empty and the worker to go idle. The
 * destructor sets stopping_ and joins the thread. Device work goes to DfuBackend::Current(), and
 * NoteDfuCall records the calls.
 */
#include "platform/dfu/DFUEngine.h"

#include "platform/afx/CFile.h"
#include "platform/afx/CFileException.h"
#include "platform/afx/Clock.h"
#include "platform/dfu/DfuBackend.h"
#include "platform/dfu/DfuBackendNote.h"
#include "platform/dfu/DfuFileSuffix.h"

#include <vector>

namespace {

// Selects which Callback method Report invokes. Only KIND_COMPLETE is also noted.
enum CallbackKind { KIND_STATUS, KIND_PROGRESS, KIND_COMPLETE };

std::string CompletionNote(const DFUEngine::Status& status)
{
    return "step " + std::to_string(status.GetStep()) + " code " + std::to_string(status.GetResult().GetCode());
}

// Through the framework's file class, so paths are read as the program writes them.
bool ReadWholeFile(const std::wstring& path, std::vector<uint8_t>* bytes)
{
    // Cleared first, so a failed open leaves the vector empty.
    bytes->clear();
    CFile file;
    if (!file.Open(path.c_str(), CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return false;
    try {
        uint8_t chunk[4096];
        UINT got;
        while ((got = file.Read(chunk, sizeof(chunk))) > 0)
            bytes->insert(bytes->end(), chunk, chunk + got);
    } catch (CFileException* error) {
        error->Delete();
        return false;
    }
    return true;
}

} // namespace

// worker_ is declared last, so the thread starts only after the mutexes, queue and flags are
// constructed.
DFUEngine::DFUEngine() : worker_([this] { Run(); }) {}

DFUEngine::~DFUEngine()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Run returns only when the queue is also empty, so steps already queued still run before
        // the join returns.
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

int DFUEngine::GetUSBDeviceNames(CStringListX& names)
{
    names.RemoveAll();
    DfuBackend* backend = DfuBackend::Current();
    if (backend == nullptr)
        return 0;
    for (const std::wstring& name : backend->DeviceNames())
        names.AddTail(CStringX(name));
    NoteDfuCall("GetUSBDeviceNames", std::wstring(), std::to_string(names.GetCount()));
    return names.GetCount();
}

DFUEngine::Result DFUEngine::CreateUSB(const CStringX& deviceName)
{
    DfuBackend* backend = DfuBackend::Current();
    // A device counts as known only when the backend gives a non-empty path for it. A failed bind
    // leaves any earlier deviceName_ in place.
    const bool known = backend != nullptr && !backend->PathOf(deviceName.Text()).empty();
    NoteDfuCall("CreateUSB", deviceName.Text(), known ? "ok" : "no such device");
    if (!known)
        return Result(RESULT_NOT_BOUND, L"no such device");
    std::lock_guard<std::mutex> lock(mutex_);
    deviceName_ = deviceName.Text();
    return Result();
}

void DFUEngine::SetCallback(Callback* callback)
{
    // From inside a callback the running callback is the caller itself; from
    // any other thread, wait until a callback that is running has returned.
    std::unique_lock<std::mutex> running(callbackMutex_, std::defer_lock);
    // Report holds callbackMutex_ on the worker thread, so locking it here from a callback would
    // deadlock on the non-recursive mutex.
    if (std::this_thread::get_id() != worker_.get_id())
        running.lock();
    // Takes callbackMutex_ before mutex_, the same order as Report, so the two cannot wait on each
    // other.
    std::lock_guard<std::mutex> lock(mutex_);
    callback_ = callback;
    NoteDfuCall("SetCallback", deviceName_, callback != nullptr ? "set" : "none");
}

// The flags and the image path are ignored.
bool DFUEngine::StartReconfigure(bool, bool, const CStringX&)
{
    return Queue("StartReconfigure", [this] {
        DfuBackend* backend = DfuBackend::Current();
        // The name is read when the step runs, not when it was queued, so a later CreateUSB
        // changes the target.
        const std::wstring name = BoundName();
        Report(KIND_STATUS, 0, Status(STEP_RECONFIGURING));
        Clock::Sleep(RECONFIGURE_MS);
        int code = backend != nullptr ? backend->Reconfigure(name) : RESULT_NOT_BOUND;
        if (code == DfuBackend::NO_ANSWER)
            return;
        // Example: code 0 gives STEP_RECONFIGURED. Any other code gives STEP_IN_DFU_MODE with that
        // code.
        Report(KIND_COMPLETE, 0, Status(code == 0 ? STEP_RECONFIGURED : STEP_IN_DFU_MODE, Result(code)));
    });
}

bool DFUEngine::StartDownload(const CStringX& imagePath)
{
    // Copied into the closure because imagePath need not outlive this call.
    std::wstring path = imagePath.Text();
    return Queue("StartDownload", [this, path] {
        DfuBackend* backend = DfuBackend::Current();
        const std::wstring name = BoundName();
        std::vector<uint8_t> image;
        if (!ReadWholeFile(path, &image)) {
            Report(KIND_COMPLETE, 0, Status(STEP_DOWNLOADED, Result(RESULT_FILE_UNREADABLE, L"file unreadable")));
            return;
        }
        Report(KIND_STATUS, 0, Status(STEP_IN_DFU_MODE));
        for (int i = 0; i < DOWNLOAD_REPORTS; ++i) {
            // With 8 reports the integer percents are 0, 12, 25, 37, 50, 62, 75 and 87. The value
            // 100 comes only with completion, after 8 × 250 = 2000 ms of simulated time and the
            // backend download.
            Report(KIND_PROGRESS, i * 100 / DOWNLOAD_REPORTS, Status(STEP_IN_DFU_MODE, Result(), SUB_DOWNLOADING));
            Clock::Sleep(DOWNLOAD_REPORT_MS);
        }
        int code = backend != nullptr ? backend->Download(name, image) : RESULT_NOT_BOUND;
        if (code == DfuBackend::NO_ANSWER)
            return;
        Report(KIND_COMPLETE, 100, Status(STEP_DOWNLOADED, Result(code)));
    });
}

bool DFUEngine::StartManifest()
{
    return Queue("StartManifest", [this] {
        DfuBackend* backend = DfuBackend::Current();
        const std::wstring name = BoundName();
        Report(KIND_PROGRESS, 0, Status(STEP_DOWNLOADED, Result(), SUB_DOWNLOAD_DONE));
        Report(KIND_PROGRESS, 0, Status(STEP_DOWNLOADED, Result(), SUB_MANIFESTING));
        Clock::Sleep(MANIFEST_MS);
        int code = backend != nullptr ? backend->Manifest(name) : RESULT_NOT_BOUND;
        if (code == DfuBackend::NO_ANSWER)
            return;
        Report(KIND_COMPLETE, 0, Status(STEP_MANIFESTED, Result(code)));
        // SUB_RESTARTING follows only a successful manifest.
        if (code == 0)
            Report(KIND_PROGRESS, 0, Status(STEP_MANIFESTED, Result(), SUB_RESTARTING));
    });
}

void DFUEngine::Destroy()
{
    std::unique_lock<std::mutex> lock(mutex_);
    // Run notifies wake_ after each step, and busy_ covers the step in progress. Called from a
    // callback, busy_ stays true and this wait never ends.
    wake_.wait(lock, [this] { return steps_.empty() && !busy_; });
    NoteDfuCall("Destroy", deviceName_);
    deviceName_.clear();
    // No step is running at this point, so no callback can be using the pointer being cleared.
    callback_ = nullptr;
}

bool DFUEngine::IsDFUFileValid(const CStringX& imagePath)
{
    std::vector<uint8_t> bytes;
    // The suffix is parsed only if the whole file was read.
    const bool valid =
        ReadWholeFile(imagePath.Text(), &bytes) && ParseDfuFileSuffix(bytes.data(), bytes.size(), nullptr);
    NoteDfuCall("IsDFUFileValid", std::wstring(), valid ? "valid" : "invalid");
    return valid;
}

bool DFUEngine::Queue(const char* operation, std::function<void()> step)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The backend is checked again when the step runs. If it is gone by then, the step gets
        // RESULT_NOT_BOUND.
        const bool bound = !deviceName_.empty() && DfuBackend::Current() != nullptr;
        NoteDfuCall(operation, deviceName_, bound ? "started" : "refused");
        if (!bound)
            return false;
        steps_.push_back(std::move(step));
    }
    // Notified after unlocking, so the woken worker can take mutex_ at once.
    wake_.notify_all();
    return true;
}

std::wstring DFUEngine::BoundName()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return deviceName_;
}

void DFUEngine::Run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !steps_.empty(); });
        // Reached only with stopping_ set, so shutdown comes after the queue has drained.
        if (steps_.empty())
            return;
        std::function<void()> step = std::move(steps_.front());
        steps_.pop_front();
        // Marks a step that has been popped but not finished, so Destroy does not mistake an empty
        // queue for idle.
        busy_ = true;
        // Released while the step runs, because steps call BoundName and Report, which take
        // mutex_.
        lock.unlock();
        step();
        lock.lock();
        busy_ = false;
        wake_.notify_all();
    }
}

void DFUEngine::Report(int kind, int value, const Status& status)
{
    // Held while the callback runs, so SetCallback can wait for it to return.
    std::lock_guard<std::mutex> running(callbackMutex_);
    Callback* callback;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Copied under mutex_ and called without it, so a callback may call SetCallback, which
        // takes mutex_.
        callback = callback_;
    }
    if (kind == KIND_COMPLETE)
        NoteDfuCall("complete", BoundName(), CompletionNote(status));
    if (callback == nullptr)
        return;
    switch (kind) {
    case KIND_STATUS: callback->OnDfuStatus(value, status); break;
    case KIND_PROGRESS: callback->OnDfuProgress(value, status); break;
    default: callback->OnDfuComplete(value, status); break;
    }
}
