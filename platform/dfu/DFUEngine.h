#pragma once
// Stand-in for the chip vendor's DFU engine: binds to one USB DFU device, runs
// reconfigure, download and manifest, and reports through a callback object on
// a thread of its own (never on the caller's), as the vendor's library does.
//
// Each Start call queues its step and returns at once; the callback gets, in order:
//   reconfigure: OnDfuStatus(0, {step 1}), then OnDfuComplete(0, {step 2, success})
//                or, refused, OnDfuComplete(0, {step 3, failure code})
//   download:    OnDfuStatus(0, {step 3}), OnDfuProgress(percent, {step 3, sub-state 16}) ...,
//                OnDfuComplete(100, {step 4, result})
//   manifest:    OnDfuProgress(0, {sub-state 17}), OnDfuProgress(0, {sub-state 18}),
//                OnDfuComplete(0, {step 5, result}), OnDfuProgress(0, {sub-state 19})
// A failed download or manifest completes with the device's result code and
// sub-state 0; a step whose device operation gives DfuBackend::NO_ANSWER
// reports nothing more. The steps take device time through the clock seam (Clock), so
// tests that speed the clock up run them quickly and in the same order.

#include "platform/dfu/CStringListX.h"
#include "platform/dfu/CStringX.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class DFUEngine
{
public:
    class Result
    {
    public:
        Result(int code = 0, const CStringX& text = CStringX()) : code_(code), text_(text) {}
        explicit operator bool() const { return code_ == 0; }
        int GetCode() const { return code_; }
        const CStringX& GetText() const { return text_; }

    private:
        int code_;
        CStringX text_;
    };

    class Status
    {
    public:
        Status(int step = 0, const Result& result = Result(), int subState = 0)
            : step_(step), result_(result), subState_(subState)
        {}
        int GetStep() const { return step_; }
        const Result& GetResult() const { return result_; }
        int GetSubState() const { return subState_; }

    private:
        int step_;
        Result result_;
        int subState_;
    };

    class Callback
    {
    public:
        virtual ~Callback() = default;
        virtual void OnDfuStatus(int /*value*/, const Status& /*status*/) {}
        virtual void OnDfuProgress(int /*value*/, const Status& /*status*/) {}
        virtual void OnDfuComplete(int /*value*/, const Status& /*status*/) {}
    };

    // Steps and sub-states the engine reports.
    static constexpr int STEP_RECONFIGURING = 1;
    static constexpr int STEP_RECONFIGURED = 2;
    static constexpr int STEP_IN_DFU_MODE = 3;
    static constexpr int STEP_DOWNLOADED = 4;
    static constexpr int STEP_MANIFESTED = 5;
    static constexpr int SUB_DOWNLOADING = 16;
    static constexpr int SUB_DOWNLOAD_DONE = 17;
    static constexpr int SUB_MANIFESTING = 18;
    static constexpr int SUB_RESTARTING = 19;
    // Result codes of this stand-in (beyond the device's own).
    static constexpr int RESULT_NOT_BOUND = 30;
    static constexpr int RESULT_FILE_UNREADABLE = 31;
    // Device time of the steps, in program milliseconds.
    static constexpr unsigned RECONFIGURE_MS = 1500;
    static constexpr unsigned DOWNLOAD_REPORT_MS = 250; // between two progress reports
    static constexpr int DOWNLOAD_REPORTS = 8;
    static constexpr unsigned MANIFEST_MS = 1000;

    DFUEngine();
    ~DFUEngine();
    DFUEngine(const DFUEngine&) = delete;
    DFUEngine& operator=(const DFUEngine&) = delete;

    // Fills names with the DFU-capable USB devices; returns their number.
    static int GetUSBDeviceNames(CStringListX& names);
    // Binds the engine to a device by name.
    Result CreateUSB(const CStringX& deviceName);
    // Returns only once a callback that is running (on the engine's thread) has
    // returned, so after SetCallback(nullptr) no callback runs any more. A
    // callback may call SetCallback, but must not wait for a thread that does.
    void SetCallback(Callback* callback);
    bool StartReconfigure(bool, bool, const CStringX& imagePath);
    bool StartDownload(const CStringX& imagePath);
    bool StartManifest();
    // Waits for queued steps to end, then releases the bound device. Not from a callback.
    void Destroy();
    // True when the file carries a valid DFU suffix (signature, length and CRC).
    static bool IsDFUFileValid(const CStringX& imagePath);

private:
    bool Queue(const char* operation, std::function<void()> step);
    std::wstring BoundName();
    void Run();
    void Report(int kind, int value, const Status& status);

    std::mutex mutex_;
    std::mutex callbackMutex_; // held by the engine's thread while a callback runs
    std::condition_variable wake_;
    std::deque<std::function<void()>> steps_;
    bool stopping_ = false;
    bool busy_ = false;
    std::wstring deviceName_;
    Callback* callback_ = nullptr;
    std::thread worker_;
};
