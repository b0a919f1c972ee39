/*
 * Maps the worker frame's calls onto the running job. Handles, the backup and the user-ack flag go
 * to the main dialog's state; texts, stage, final-wait fields and counters go to the job record.
 */
#include "firmware_update/workers/JobWorkerHost.h"

#include "firmware_update/page/BackupArchive.h"

void JobWorkerHost::CloseHidHandles()
{
    // The dialog is busy for the whole job, so nothing else uses the handles meanwhile.
    for (HANDLE* handle : {&Context.Main->PrimaryHidHandle, &Context.Main->SecondaryHidHandle}) {
        // A slot is closed only when it holds a real handle, and it is set to null either way.
        if (*handle != nullptr && *handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(*handle);
        *handle = nullptr;
    }
}

bool JobWorkerHost::WriteBackupArchive()
{
    return ::WriteBackupArchive(*Context.Main) != 0;
}

void JobWorkerHost::SetMessages(const CString (&texts)[LANGUAGE_COUNT])
{
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
        Context.Job->SetMessageText(lang, texts[lang]);
}

void JobWorkerHost::SetFinalWait(int finalWait, int holdKeyKind)
{
    Context.Job->HoldKeyKind = holdKeyKind;
    Context.Job->FinalWait = finalWait;
}

void JobWorkerHost::OnTransferStarted()
{
    Context.Job->BoxTicks = 0;
    Context.Job->PhaseTicks = 0;
}
