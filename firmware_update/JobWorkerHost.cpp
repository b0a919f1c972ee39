/*
 * Implements the worker host's calls into the main dialog and the job record: closing the dialog's
 * HID handles, the optional settings-archive write, the job's messages and final wait, and the
 * tick counters.
 */
#include "firmware_update/JobWorkerHost.h"

namespace {

std::atomic<SettingsArchiveWriter> archiveWriter{nullptr};

} // namespace

void SetSettingsArchiveWriter(SettingsArchiveWriter writer)
{
    archiveWriter = writer;
}

void JobWorkerHost::CloseHidHandles()
{
    // The dialog is busy for the whole job, so nothing else uses the handles meanwhile.
    for (HANDLE* handle : {&Context.Main->PrimaryHidHandle, &Context.Main->SecondaryHidHandle}) {
        // Both null and INVALID_HANDLE_VALUE mean nothing is open; the slot is set to null
        // afterwards, so a second call closes nothing.
        if (*handle != nullptr && *handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(*handle);
        *handle = nullptr;
    }
}

bool JobWorkerHost::WriteBackupArchive()
{
    // Loaded once, so the null check and the call use the same writer; with no writer set, the
    // backup counts as written.
    const SettingsArchiveWriter writer = archiveWriter;
    return writer == nullptr || writer(*Context.Main);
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
