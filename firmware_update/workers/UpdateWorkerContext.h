#pragma once
// What an update procedure gets. A worker thread (UpdateWorkerEntry) gets the
// main dialog's shared state (device connection, profile, WaitForUserAck;
// never a window), the job record and a poster to the update page; a
// procedure that runs on the UI thread (UpdateStartEntry) gets the page itself.
#include "firmware_update/job/FirmwareJobStatus.h"
#include "wizard/WizardState.h"
#include "wizard/WorkerEventPoster.h"

class CDialogFirmwareUpdate;
class WizardHost;

// Events a worker posts to the update page (WorkerEventPoster::Post).
enum UpdateWorkerEvent : WPARAM {
    // The transfer is done: the page starts polling for the device's return.
    UPDATE_EVENT_TRANSFER_DONE = 1,
    // The worker thread has returned (posted by the thread frame, not by the worker).
    UPDATE_EVENT_WORKER_EXITED = 2,
};

struct UpdateWorkerContext
{
    WizardState* Main = nullptr;
    FirmwareJobStatus* Job = nullptr;
    WorkerEventPoster Page;
    // Taken on the UI thread when the worker starts.
    int WizardStep = 0;
    int TargetProduct = 0;
    int UsbStatus = 0;
    CString FirmwareLanguage;

    // True once the page is going away: the worker stops at its next wait.
    bool Cancelled() const { return Job->CancelRequested != 0; }
    // Asks the page to start polling for the device's return (timer 205 is
    // started on the UI thread, never by the worker).
    void TransferDone() const { Page.Post(UPDATE_EVENT_TRANSFER_DONE); }
};

// A worker thread's body; it ends the job through the record (Ended, or
// Stage 9 with TransferDone) and returns.
using UpdateWorkerEntry = void (*)(const UpdateWorkerContext& context);

struct UpdateStartContext
{
    CDialogFirmwareUpdate* Page = nullptr;
    WizardHost* Host = nullptr;
    FirmwareJobStatus* Job = nullptr;
    // 1: the normal start (settings archive in normal mode, step codes in the
    // failure texts); 0: the start without backup.
    int WithBackup = 1;
};

// A procedure that starts on the UI thread (device switches, the DFU library
// path); it may hand the job on to a worker with CDialogFirmwareUpdate::StartWorker.
using UpdateStartEntry = void (*)(const UpdateStartContext& context);
