#include "platform/dfu/DFUEngine.h"

#include "platform/dfu/DfuBackend.h"
#include "platform/dfu/DfuFileSuffix.h"

#include <cstdio>
#include <cwchar>
#include <vector>

namespace {

enum CallbackKind { KIND_STATUS, KIND_PROGRESS, KIND_COMPLETE };

// Progress reports during a download, one per this share of the image.
constexpr int DOWNLOAD_PROGRESS_STEPS = 4;

bool ReadWholeFile(const std::wstring& path, std::vector<uint8_t>* bytes)
{
#ifdef _WIN32
    FILE* file = _wfopen(path.c_str(), L"rb");
#else
    std::string narrow(path.size() * 4 + 1, '\0');
    size_t length = std::wcstombs(&narrow[0], path.c_str(), narrow.size());
    if (length == static_cast<size_t>(-1))
        return false;
    narrow.resize(length);
    FILE* file = std::fopen(narrow.c_str(), "rb");
#endif
    if (file == nullptr)
        return false;
    bytes->clear();
    uint8_t chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0)
        bytes->insert(bytes->end(), chunk, chunk + got);
    bool ok = std::ferror(file) == 0;
    std::fclose(file);
    return ok;
}

} // namespace

DFUEngine::DFUEngine() : worker_([this] { Run(); }) {}

DFUEngine::~DFUEngine()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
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
    return names.GetCount();
}

DFUEngine::Result DFUEngine::CreateUSB(const CStringX& deviceName)
{
    DfuBackend* backend = DfuBackend::Current();
    if (backend == nullptr || backend->PathOf(deviceName.Text()).empty())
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
    if (std::this_thread::get_id() != worker_.get_id())
        running.lock();
    std::lock_guard<std::mutex> lock(mutex_);
    callback_ = callback;
}

bool DFUEngine::StartReconfigure(bool, bool, const CStringX&)
{
    return Queue([this] {
        DfuBackend* backend = DfuBackend::Current();
        std::wstring name;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            name = deviceName_;
        }
        int code = backend != nullptr ? backend->Reconfigure(name) : RESULT_NOT_BOUND;
        Report(KIND_COMPLETE, 0, Status(code == 0 ? STEP_RECONFIGURED : STEP_IN_DFU_MODE, Result(code)));
    });
}

bool DFUEngine::StartDownload(const CStringX& imagePath)
{
    std::wstring path = imagePath.Text();
    return Queue([this, path] {
        DfuBackend* backend = DfuBackend::Current();
        std::wstring name;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            name = deviceName_;
        }
        std::vector<uint8_t> image;
        if (!ReadWholeFile(path, &image)) {
            Report(KIND_COMPLETE, 0, Status(STEP_DOWNLOADED, Result(RESULT_FILE_UNREADABLE, L"file unreadable")));
            return;
        }
        for (int i = 0; i < DOWNLOAD_PROGRESS_STEPS; ++i)
            Report(KIND_PROGRESS, i * 100 / DOWNLOAD_PROGRESS_STEPS,
                   Status(STEP_IN_DFU_MODE, Result(), SUB_DOWNLOADING));
        int code = backend != nullptr ? backend->Download(name, image) : RESULT_NOT_BOUND;
        Report(KIND_COMPLETE, 100, Status(STEP_DOWNLOADED, Result(code)));
    });
}

bool DFUEngine::StartManifest()
{
    return Queue([this] {
        DfuBackend* backend = DfuBackend::Current();
        std::wstring name;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            name = deviceName_;
        }
        Report(KIND_PROGRESS, 0, Status(STEP_DOWNLOADED, Result(), SUB_DOWNLOAD_DONE));
        int code = backend != nullptr ? backend->Manifest(name) : RESULT_NOT_BOUND;
        if (code == 0)
            Report(KIND_PROGRESS, 0, Status(STEP_DOWNLOADED, Result(), SUB_MANIFESTING));
        Report(KIND_COMPLETE, 0, Status(STEP_MANIFESTED, Result(code)));
        if (code == 0)
            Report(KIND_PROGRESS, 0, Status(STEP_MANIFESTED, Result(), SUB_RESTARTING));
    });
}

void DFUEngine::Destroy()
{
    std::unique_lock<std::mutex> lock(mutex_);
    wake_.wait(lock, [this] { return steps_.empty() && !busy_; });
    deviceName_.clear();
    callback_ = nullptr;
}

bool DFUEngine::IsDFUFileValid(const CStringX& imagePath)
{
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(imagePath.Text(), &bytes))
        return false;
    return ParseDfuFileSuffix(bytes.data(), bytes.size(), nullptr);
}

bool DFUEngine::Queue(std::function<void()> step)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (deviceName_.empty() || DfuBackend::Current() == nullptr)
            return false;
        steps_.push_back(std::move(step));
    }
    wake_.notify_all();
    return true;
}

void DFUEngine::Run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !steps_.empty(); });
        if (steps_.empty())
            return;
        std::function<void()> step = std::move(steps_.front());
        steps_.pop_front();
        busy_ = true;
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
        callback = callback_;
    }
    if (callback == nullptr)
        return;
    switch (kind) {
    case KIND_STATUS: callback->OnDfuStatus(value, status); break;
    case KIND_PROGRESS: callback->OnDfuProgress(value, status); break;
    default: callback->OnDfuComplete(value, status); break;
    }
}
