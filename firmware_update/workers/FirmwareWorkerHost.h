#pragma once
// What a firmware worker thread reaches outside itself: the main dialog's
// shared state, the running job's record and the update page. The page
// implements it for the job it starts; tests implement it over the emulator.
// Every member is called from the worker thread, so an implementation keeps
// to atomic fields and locked texts and touches no window: the ends ask the
// page to act on its own thread (start the device-return timer, and so on).
#include <atomic>

#include <windows.h>

// The stages (JOB_STAGE_*) a worker writes.
#include "firmware_update/job/FirmwareJobStatus.h"
#include "platform/afx/CString.h"
#include "texts/Wordings.h"
#include "wizard/UserAckFlag.h"

class FirmwareWorkerHost
{
public:
    virtual ~FirmwareWorkerHost() = default;

    // --- The main dialog, as it stood when the job started.
    virtual int WizardStep() = 0; // 3 update, 4 restore
    virtual int TargetProduct() = 0;
    virtual int UsbStatus() = 0;
    // The main dialog's two HID handle slots (NULL inside when closed).
    virtual HANDLE* PrimaryHandle() = 0;
    virtual HANDLE* SecondaryHandle() = 0;
    virtual void CloseHidHandles() = 0;
    // Set to 1 while the worker waits for the user after a failed backup;
    // the user's OK in the watcher's box clears it and wakes the worker.
    virtual UserAckFlag& WaitForUserAck() = 0;
    // Writes the settings archive before an update; false when that failed.
    virtual bool WriteBackupArchive() = 0;

    // --- The job record.
    virtual CString FirmwarePath() = 0;
    virtual void SetStage(int stage) = 0;
    // The job's message in every language at once.
    virtual void SetMessages(const CString (&texts)[LANGUAGE_COUNT]) = 0;
    // Non-zero: the watcher shows the message in the error colour.
    virtual void SetMessageState(int state) = 0;
    // finalWait 1: the watcher prompts the user to hold the device's button
    // (one button when holdKeyKind is 1, two otherwise).
    virtual void SetFinalWait(int finalWait, int holdKeyKind) = 0;

    // True once the page is going away: the worker gives up at its next wait.
    virtual bool Cancelled() { return false; }

    // The English name of the voice-prompt language chosen on the update page.
    virtual CString FirmwareLanguageName() { return CString(); }
    // A line for the job's log: something the job went past without failing.
    virtual void LogNote(const CString& line) { (void)line; }

    // --- The ends of a job, each called once.
    // The transfer begins: the watcher's counters and the page's progress
    // fields go back to their start.
    virtual void OnTransferStarted() = 0;
    // Success (stage 9 is set): the page waits for the device to return,
    // starting its device-return timer unless one runs.
    virtual void OnSucceeded() = 0;
    // Failure (the texts are set): the job ends, and a download that led to
    // it is forgotten.
    virtual void OnFailed() = 0;
};
