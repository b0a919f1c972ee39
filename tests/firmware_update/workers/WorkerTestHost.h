#pragma once
// A firmware worker's outside world for tests: the main dialog's state, the
// job record and the page's ends, recorded so that a test can check what the
// worker wrote and when; plus the helpers that open the emulated device as
// recognition would have left it.
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "device/access/HidChannel.h"
#include "firmware_update/workers/FirmwareWorkerHost.h"
#include "platform/afx/Clock.h"
#include "platform/hid/HidEnumerator.h"

class WorkerTestHost : public FirmwareWorkerHost
{
public:
    // Set by the test before the worker runs.
    int Step = 3;
    int Target = 0;
    int Usb = 0;
    HANDLE Primary = nullptr;
    HANDLE Secondary = nullptr;
    CString Path;
    bool BackupWrites = true;
    UserAckFlag Ack;
    std::atomic<bool> Cancel{false}; // the page going away

    ~WorkerTestHost() override { CloseHidHandles(); }

    int WizardStep() override { return Step; }
    int TargetProduct() override { return Target; }
    int UsbStatus() override { return Usb; }
    HANDLE* PrimaryHandle() override { return &Primary; }
    HANDLE* SecondaryHandle() override { return &Secondary; }
    void CloseHidHandles() override
    {
        for (HANDLE* h : {&Primary, &Secondary}) {
            if (*h != nullptr)
                ::CloseHandle(*h);
            *h = nullptr;
        }
        ++HandlesClosed;
        HandlesClosedAtMs = Clock::TickCount();
    }
    UserAckFlag& WaitForUserAck() override { return Ack; }
    bool WriteBackupArchive() override
    {
        ++BackupCalls;
        return BackupWrites;
    }
    CString FirmwarePath() override { return Path; }
    void SetStage(int stage) override
    {
        std::lock_guard<std::mutex> guard(lock_);
        stages_.push_back(stage);
        stageTimes_.push_back(Clock::TickCount());
    }
    void SetMessages(const CString (&texts)[LANGUAGE_COUNT]) override
    {
        std::lock_guard<std::mutex> guard(lock_);
        for (int i = 0; i < LANGUAGE_COUNT; ++i)
            messages_[i] = texts[i];
    }
    void SetMessageState(int state) override { MessageState = state; }
    void SetFinalWait(int finalWait, int holdKeyKind) override
    {
        std::lock_guard<std::mutex> guard(lock_);
        finalWaits_.push_back(finalWait * 10 + holdKeyKind);
    }
    bool Cancelled() override { return Cancel; }
    void OnTransferStarted() override { ++TransferStarts; }
    void OnSucceeded() override
    {
        SucceededAtMs = Clock::TickCount();
        ++Succeeded;
    }
    void OnFailed() override { ++Failed; }
    CString FirmwareLanguageName() override { return Language; }
    void LogNote(const CString& line) override
    {
        std::lock_guard<std::mutex> guard(lock_);
        log_.push_back(std::wstring(line.GetString()));
    }
    std::vector<std::wstring> Log() const
    {
        std::lock_guard<std::mutex> guard(lock_);
        return log_;
    }
    CString Language = L"English";

    std::vector<int> Stages() const
    {
        std::lock_guard<std::mutex> guard(lock_);
        return stages_;
    }
    // Program time (Clock::TickCount) at which stage was last written; 0 when never.
    unsigned StageWrittenAtMs(int stage) const
    {
        std::lock_guard<std::mutex> guard(lock_);
        for (size_t i = stages_.size(); i-- > 0;)
            if (stages_[i] == stage)
                return stageTimes_[i];
        return 0;
    }
    int LastStage() const
    {
        std::lock_guard<std::mutex> guard(lock_);
        return stages_.empty() ? 0 : stages_.back();
    }
    std::wstring Message(int lang = 0) const
    {
        std::lock_guard<std::mutex> guard(lock_);
        return std::wstring(messages_[lang].GetString());
    }
    // FinalWait * 10 + HoldKeyKind, in the order they were written.
    std::vector<int> FinalWaits() const
    {
        std::lock_guard<std::mutex> guard(lock_);
        return finalWaits_;
    }
    bool Ended() const { return Succeeded + Failed > 0; }
    // Bounded wait for the worker's end (real milliseconds).
    bool WaitForEnd(int timeoutMs) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!Ended()) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    std::atomic<int> MessageState{1};
    std::atomic<int> TransferStarts{0};
    std::atomic<int> Succeeded{0};
    std::atomic<int> Failed{0};
    std::atomic<int> BackupCalls{0};
    std::atomic<int> HandlesClosed{0};
    // Program time of the last CloseHidHandles and of the success end.
    std::atomic<unsigned> HandlesClosedAtMs{0};
    std::atomic<unsigned> SucceededAtMs{0};

private:
    mutable std::mutex lock_;
    std::vector<int> stages_;
    std::vector<unsigned> stageTimes_;
    CString messages_[LANGUAGE_COUNT];
    std::vector<int> finalWaits_;
    std::vector<std::wstring> log_;
};

// Opens interface iface of the emulated device with productId, as
// recognition leaves the main dialog's handles; NULL when absent.
inline HANDLE OpenEmulatedInterface(int productId, int iface)
{
    std::vector<std::wstring> paths;
    HidEnumerator::Current().EnumerateInterfaces(&paths);
    wchar_t pid[32];
    swprintf(pid, 32, L"pid_%04x&mi_%02d", productId, iface);
    for (const std::wstring& path : paths)
        if (path.find(pid) != std::wstring::npos)
            return OpenHidPath(path.c_str());
    return nullptr;
}
