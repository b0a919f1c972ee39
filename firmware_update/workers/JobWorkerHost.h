#pragma once
// The firmware worker frame's view of a running job: the main dialog's
// shared state, the job record and the update page's poster, as the update
// start hands them to a procedure's worker thread (UpdateWorkerContext).
#include "firmware_update/workers/FirmwareWorkerHost.h"
#include "firmware_update/workers/UpdateWorkerContext.h"

class JobWorkerHost : public FirmwareWorkerHost
{
public:
    explicit JobWorkerHost(const UpdateWorkerContext& context) : Context(context) {}

    int WizardStep() override { return Context.WizardStep; }
    int TargetProduct() override { return Context.TargetProduct; }
    int UsbStatus() override { return Context.UsbStatus; }
    HANDLE* PrimaryHandle() override { return &Context.Main->PrimaryHidHandle; }
    HANDLE* SecondaryHandle() override { return &Context.Main->SecondaryHidHandle; }
    void CloseHidHandles() override;
    UserAckFlag& WaitForUserAck() override { return Context.Main->WaitForUserAck; }
    bool WriteBackupArchive() override;

    CString FirmwarePath() override { return Context.Job->GetFirmwarePath(); }
    void SetStage(int stage) override { Context.Job->Stage = stage; }
    void SetMessages(const CString (&texts)[LANGUAGE_COUNT]) override;
    void SetMessageState(int state) override { Context.Job->MessageState = state; }
    void SetFinalWait(int finalWait, int holdKeyKind) override;
    bool Cancelled() override { return Context.Cancelled(); }
    CString FirmwareLanguageName() override { return Context.FirmwareLanguage; }
    void LogNote(const CString& line) override { Context.Job->AppendLog(line); }

    void OnTransferStarted() override;
    void OnSucceeded() override { Context.TransferDone(); }
    void OnFailed() override { Context.Job->Ended = 1; }

private:
    const UpdateWorkerContext& Context;
};
