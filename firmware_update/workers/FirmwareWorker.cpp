/*
 * Runs one vendor-HID firmware job as a fixed chain of stages and gives derived workers the HID
 * tools for their Transfer(). Every stage reports to the host and stops the chain when it fails.
 * Failure texts are written only by FailWith, which then calls OnFailed; OnSucceeded is reached
 * only from Run. Every wait goes through Pause, which checks the host's cancel flag at least every
 * 100 ms, and the poll limits are one process-wide pair behind a mutex.
 */
#include "firmware_update/workers/FirmwareWorker.h"

#include "device/access/HidChannel.h"
#include "platform/afx/Clock.h"
#include "texts/StepTexts.h"
#include "texts/UpdateTexts.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace {

std::mutex limitsLock;
FirmwarePollLimits pollLimits;

// Pause after a re-open that found nothing.
constexpr unsigned REOPEN_PAUSE_MS = 1000;
// Longest slice of a pause between two looks at the cancel flag.
constexpr unsigned PAUSE_SLICE_MS = 100;

void PutRequest(BYTE* request, BYTE command, BYTE byte2)
{
    request[0] = HID_REPORT_ID;
    request[1] = command;
    request[2] = byte2;
}

} // namespace

void SetFirmwarePollLimits(const FirmwarePollLimits& limits)
{
    std::lock_guard<std::mutex> guard(limitsLock);
    pollLimits = limits;
}

FirmwarePollLimits GetFirmwarePollLimits()
{
    std::lock_guard<std::mutex> guard(limitsLock);
    return pollLimits;
}

// Null and INVALID_HANDLE_VALUE both count as nothing to close, and the slot is set to null either
// way, so a repeated Close does nothing.
void OwnedHidHandle::Close()
{
    if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE)
        ::CloseHandle(handle_);
    handle_ = nullptr;
}

// A stage that returns false ends the job there. OnSucceeded is reached only after Transfer
// returns true, and the stage 9 write comes before BeforeSuccessEnd.
void FirmwareWorker::Run()
{
    if (!BeforePackage())
        return;
    if (!CheckPackage())
        return;
    if (!Backup())
        return;
    StartTransfer();
    if (!Transfer())
        return;
    if (DoneStageAtEnd())
        Host.SetStage(JOB_STAGE_DONE);
    BeforeSuccessEnd();
    Host.OnSucceeded();
}

bool FirmwareWorker::HeaderAccepted() const
{
    return Package.ProductCode() == Host.TargetProduct();
}

bool FirmwareWorker::CheckPackage()
{
    // The checking stage is written only after the file loads, and the images are checked only
    // after the header passes. A refused header therefore leaves fault as None, and only
    // headerRefused tells the two apart.
    PackageFault fault = Package.Load(Host.FirmwarePath());
    bool headerRefused = false;
    if (fault == PackageFault::None) {
        Host.SetStage(JOB_STAGE_CHECKING);
        headerRefused = !HeaderAccepted();
        if (!headerRefused)
            fault = Package.CheckImages(Table(), MinImages());
    }
    const bool good = fault == PackageFault::None && !headerRefused;
    if (!good)
        FailWith(GetTextFirmwareCorrupted, PackageStepCode(fault, headerRefused), true);
    return good;
}

// Every language's text is built first and then handed over in one SetMessages call.
void FirmwareWorker::SetAllMessages(CString (*text)(FirmwareWorkerHost& host, int lang))
{
    CString texts[LANGUAGE_COUNT];
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
        texts[lang] = text(Host, lang);
    Host.SetMessages(texts);
}

bool FirmwareWorker::Backup()
{
    Host.SetStage(JOB_STAGE_BACKUP);
    // Only step 3 (update) writes an archive; any other step, such as a restore, goes on at once
    // after the stage is set.
    if (Host.WizardStep() != 3)
        return true;
    const CString mark = BackupMark();
    CString texts[LANGUAGE_COUNT];
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
        texts[lang] = GetTextStepActivity(Host.WizardStep(), Host.UsbStatus(), lang) + L" "
            + GetTextAboutToMakeBackup(lang) + mark;
    Host.SetMessages(texts);
    if (Host.WriteBackupArchive())
        return true;
    // The user decides: the watcher's box clears the flag, and the update
    // goes on without a backup. The wait is the user's, so it has no time
    // limit; it ends at the answer, or when the page goes away, and then
    // nothing is flashed without the backup the user never agreed to lose.
    Host.SetStage(JOB_STAGE_BACKUP_FAILED);
    UserAckFlag& ack = Host.WaitForUserAck();
    ack = 1;
    return ack.WaitCleared([this] { return Host.Cancelled(); });
}

void FirmwareWorker::StartTransfer()
{
    SetAllMessages([](FirmwareWorkerHost& host, int lang) {
        return GetTextStepActivity(host.WizardStep(), host.UsbStatus(), lang);
    });
    Host.SetMessageState(0);
    Host.OnTransferStarted();
    if (TransferStageAtStart())
        Host.SetStage(JOB_STAGE_DOWNLOADING);
}

// Each text is "<step failed>. " (with withTitle), then the reason, then stepCode with no
// separator. The texts are set before OnFailed, and the constant false lets Transfer end with
// return Fail(...).
bool FirmwareWorker::FailWith(CString (*reason)(int lang), const wchar_t* stepCode, bool withTitle, int messageState)
{
    if (messageState >= 0)
        Host.SetMessageState(messageState);
    CString texts[LANGUAGE_COUNT];
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
        CString text;
        if (withTitle)
            text = GetTextStepFailed(Host.WizardStep(), Host.UsbStatus(), lang) + L". ";
        text += reason(lang);
        text += stepCode;
        texts[lang] = text;
    }
    Host.SetMessages(texts);
    Host.OnFailed();
    return false;
}

bool FirmwareWorker::Fail(const wchar_t* stepCode, int messageState)
{
    return FailWith(GetTextCannotGetStatus, stepCode, true, messageState);
}

bool FirmwareWorker::Command(HANDLE* handle, BYTE command, BYTE byte2, BYTE* reply)
{
    BYTE request[HID_REQUEST_SIZE] = {};
    PutRequest(request, command, byte2);
    BYTE own[HID_REPLY_SIZE] = {};
    // Without a caller's buffer, a local one takes the reply, so HidTransact always has somewhere
    // to write.
    return HidTransact(handle, request, reply != nullptr ? reply : own) != 0;
}

bool FirmwareWorker::CommandShort(HANDLE* handle, BYTE command, BYTE byte2)
{
    BYTE request[HID_SHORT_REPORT_SIZE] = {};
    PutRequest(request, command, byte2);
    BYTE reply[HID_SHORT_REPORT_SIZE] = {};
    return HidTransactShort(handle, request, reply) != 0;
}

// Example on the standard channel: a 2500-byte image goes as blocks of 1019, 1019 and 462. The
// last block starts at 2038 and reaches the end, so only it can carry IMAGE_DATA_LAST. An empty
// image sends only BEGIN_IMAGE and END_IMAGE.
FirmwareWorker::ImageStep FirmwareWorker::SendImage(HANDLE* handle, const PackageImage& image, BYTE imageId,
                                                    bool lastAsFinal, Channel channel)
{
    const bool isShort = channel == Channel::Short;
    if (!(isShort ? CommandShort(handle, HID_CMD_BEGIN_IMAGE, imageId) : Command(handle, HID_CMD_BEGIN_IMAGE, imageId)))
        return ImageStep::Begin;
    const uint32_t chunkMax = isShort ? HID_SHORT_CHUNK_MAX : HID_CHUNK_MAX;
    BYTE request[HID_REQUEST_SIZE];
    for (uint32_t position = 0; position < image.Length;) {
        const uint32_t chunk = std::min(image.Length - position, chunkMax);
        const bool last = position + chunk == image.Length;
        std::memset(request, 0, sizeof request);
        // Bytes 2 and 3 hold the block length, high byte first: 462 = 0x01CE gives 0x01 and 0xCE.
        PutRequest(request, last && lastAsFinal ? HID_CMD_IMAGE_DATA_LAST : HID_CMD_IMAGE_DATA,
                   static_cast<BYTE>(chunk >> 8));
        request[3] = static_cast<BYTE>(chunk & 0xFF);
        std::memcpy(request + 4, image.Bytes + position, chunk);
        if (!(isShort ? HidWriteReportShort(handle, request) : HidWriteReport(handle, request)))
            return ImageStep::Write;
        if (!(isShort ? HidWaitReplyShort(handle) : HidWaitReply(handle)))
            return ImageStep::Reply;
        position += chunk;
    }
    if (!(isShort ? CommandShort(handle, HID_CMD_END_IMAGE) : Command(handle, HID_CMD_END_IMAGE)))
        return ImageStep::End;
    return ImageStep::Done;
}

bool FirmwareWorker::PollUntilSet(HANDLE* handle, BYTE command, unsigned pauseMs, bool failedTransactionFails)
{
    const FirmwarePollLimits limits = GetFirmwarePollLimits();
    // Elapsed time is an unsigned difference, so it stays right when the tick count wraps.
    const unsigned start = Clock::TickCount();
    for (;;) {
        BYTE reply[HID_REPLY_SIZE] = {};
        const bool answered = Command(handle, command, 0, reply);
        // The answer is checked before the limit, so at least one try is always made and a late
        // success still counts.
        if (answered && reply[3] != 0)
            return true;
        if (!answered && failedTransactionFails)
            return false;
        if (Clock::TickCount() - start >= limits.PollLimitMs)
            return false;
        if (!Pause(answered ? pauseMs : limits.FailedTryPauseMs))
            return false;
    }
}

// Example: sleepMs 2000, tries 3, and no device. That is 2000 ms, then three opens each followed
// by 1000 ms, about 5000 ms before null. With tries 0, null comes right after the first sleep.
HANDLE FirmwareWorker::Reopen(int productId, unsigned sleepMs, int tries)
{
    if (!Pause(sleepMs))
        return nullptr;
    for (int i = 0; i < tries; ++i) {
        HANDLE handle = OpenHidDevice(productId);
        if (handle != nullptr)
            return handle;
        if (!Pause(REOPEN_PAUSE_MS))
            return nullptr;
    }
    return nullptr;
}

// Example: 250 ms sleeps 100, 100 and 50, checking the cancel flag before each slice and once more
// at the end, so 0 ms only reports the flag.
bool FirmwareWorker::Pause(unsigned ms)
{
    while (ms > 0) {
        if (Host.Cancelled())
            return false;
        const unsigned slice = ms < PAUSE_SLICE_MS ? ms : PAUSE_SLICE_MS;
        Clock::Sleep(slice);
        ms -= slice;
    }
    return !Host.Cancelled();
}
