#pragma once
// The DFU library route of a firmware job once the update start has checked
// device and image: binds the library's engines to the device, starts the
// reconfigure step, and drives download and manifest from the library's
// completion callbacks, which arrive on the library's thread and are handled
// one per WM_DFU_CALLBACK on the UI thread. A refused reconfigure falls back
// to the second engine once. When the transfer is over, timer 205 waits for
// the device and the job watcher ends the job.
#include "firmware_update/dfu/DfuCallbackQueue.h"
#include "firmware_update/dfu/DfuRouteHost.h"
#include "platform/dfu/DFUEngine.h"

class DfuUpdateRoute : public DFUEngine::Callback
{
public:
    DfuUpdateRoute(DfuRouteHost& host, DfuPageFields fields);
    ~DfuUpdateRoute() override;
    DfuUpdateRoute(const DfuUpdateRoute&) = delete;
    DfuUpdateRoute& operator=(const DfuUpdateRoute&) = delete;

    // Library thread: each callback is queued and posted.
    void OnDfuStatus(int value, const DFUEngine::Status& status) override;
    void OnDfuProgress(int value, const DFUEngine::Status& status) override;
    void OnDfuComplete(int value, const DFUEngine::Status& status) override;

    // UI thread: binds the engines and starts the reconfigure step, or ends the
    // job with its failure text. True when the library was started.
    bool CreateDfuEngine();
    // UI thread: the WM_DFU_CALLBACK handler; takes one record.
    void OnDfuCallback();
    // UI thread: starts the library step that follows a successful completion.
    void ContinueDfuStep(const DFUEngine::Status& status);
    // At the end of the job: destroys the bound engines and clears their flags.
    void DestroyEngines();
    // Forgets callbacks of an earlier job that were never handled.
    void DiscardQueued() { Queue.Clear(); }
    // Records taken by OnDfuCallback so far (the job watcher's sign of life).
    int CallbacksHandled() const { return Handled; }

private:
    // A progress report into the queue (also a status, or a failed completion, passed on as one).
    void QueueProgress(int value, const DFUEngine::Status& status);
    void HandleProgress(const CCallbackData& record);
    void HandleCompletion(const CCallbackData& record);
    void FallBackToSecondEngine();
    // The job's texts: "<failure title>. <reason><code>", message state 1.
    void SetFailureTexts(CString (*reason)(int lang), const wchar_t* code);
    // The same, and the job ended.
    void Fail(CString (*reason)(int lang), const wchar_t* code);
    bool HasBox() const;

    DfuRouteHost& Host;
    DfuPageFields Page;
    DfuCallbackQueue Queue;
    int Handled = 0;
};
