#pragma once
// The frame every vendor-HID firmware worker shares. Run() does, in order:
//   1. BeforePackage()            a worker's check before the file is read
//   2. package check              read the file whole (bounded), stage 4, the
//                                 header test (HeaderAccepted), then the worker's
//                                 table (Table, at least MinImages entries):
//                                 every image inside the file, every MD5 right;
//                                 any fault: "Firmware corrupted", nothing sent
//   3. backup                     stage 5; on an update the settings archive,
//                                 and after a failed one stage 11 and a wait
//                                 for the user's OK
//   4. start of the transfer      activity texts, stage 7 (unless the worker
//                                 moves to it itself: TransferStageAtStart)
//   5. Transfer()                 the worker's own device dialogue, built from
//                                 the tools below; false ends through Fail()
//   6. success end                stage 9 (unless DoneStageAtEnd is false),
//                                 the page waits for the device
// A failure ends with "<step failed>. <reason><step code>" in every language.
//
// A worker derives, names its table and writes Transfer():
//
//   class MyWorker : public FirmwareWorker {
//       PackageTable Table() const override { return PackageTable::Descriptors; }
//       int MinImages() const override { return 1; }
//       bool Transfer() override {
//           PackageImage image;
//           Package.Image(Table(), 0, &image);
//           if (SendImage(Host.PrimaryHandle(), image, 0, false) != ImageStep::Done)
//               return Fail(L"[1][x]");
//           return true;
//       }
//   };
//   void MyUpdateThread(const UpdateWorkerContext& context)   // the procedure's entry
//   {
//       JobWorkerHost host(context);
//       MyWorker(host).Run();
//   }
//
// Every wait is bounded: ready and mode polls by FirmwarePollLimits, re-opens
// by their tries, each HID transaction by the channel's own limits; and every
// wait ends early once the host reports the job cancelled.
#include "device/access/HidReports.h"
#include "firmware_update/package/FirmwarePackage.h"
#include "firmware_update/workers/FirmwareWorkerHost.h"

// Data bytes per report: 1023-byte requests carry 1019, 65-byte ones 61.
constexpr int HID_CHUNK_MAX = HID_REQUEST_SIZE - 4;
constexpr int HID_SHORT_CHUNK_MAX = HID_SHORT_REPORT_SIZE - 4;

// How long a ready or mode poll keeps asking (program milliseconds, so the
// tests' clock speed-up shortens it), and the pause after a failed try.
struct FirmwarePollLimits
{
    unsigned PollLimitMs = 300000;
    unsigned FailedTryPauseMs = 200;
};
void SetFirmwarePollLimits(const FirmwarePollLimits& limits);
FirmwarePollLimits GetFirmwarePollLimits();

// A HID handle the worker opened itself: closed on every way out.
class OwnedHidHandle
{
public:
    OwnedHidHandle() = default;
    OwnedHidHandle(const OwnedHidHandle&) = delete;
    OwnedHidHandle& operator=(const OwnedHidHandle&) = delete;
    ~OwnedHidHandle() { Close(); }

    HANDLE* Get() { return &handle_; }
    bool IsOpen() const { return handle_ != nullptr; }
    void Reset(HANDLE handle)
    {
        Close();
        handle_ = handle;
    }
    void Close();

private:
    HANDLE handle_ = nullptr;
};

class FirmwareWorker
{
public:
    explicit FirmwareWorker(FirmwareWorkerHost& host) : Host(host) {}
    virtual ~FirmwareWorker() = default;
    FirmwareWorker(const FirmwareWorker&) = delete;
    FirmwareWorker& operator=(const FirmwareWorker&) = delete;

    // The whole job, on the calling thread.
    void Run();

    // Where an image transfer stopped.
    enum class ImageStep { Done, Begin, Write, Reply, End };
    // Which channel an image goes over.
    enum class Channel { Standard, Short };

protected:
    // The table the worker reads, and how many entries it needs.
    virtual PackageTable Table() const = 0;
    virtual int MinImages() const = 0;
    // Before the package is read; false ends the job (the worker has set its
    // texts through FailWith).
    virtual bool BeforePackage() { return true; }
    // The header test of the package check: by default the header's product
    // code must be the target product code.
    virtual bool HeaderAccepted() const;
    // The device dialogue after the transfer start; true leads to the success end.
    virtual bool Transfer() = 0;
    // False: the start of the transfer leaves the stage as the backup left
    // it, and the worker writes the transfer stage itself later on.
    virtual bool TransferStageAtStart() const { return true; }
    // False: the success end keeps the transfer stage; the device's return
    // alone ends the job.
    virtual bool DoneStageAtEnd() const { return true; }
    // Stage 9 (when written) comes before this; by default the page is told at once.
    virtual void BeforeSuccessEnd() {}
    // The step code a failed package check ends with: the reader's fault, or
    // None with headerRefused when the header test failed. None by default.
    virtual const wchar_t* PackageStepCode(PackageFault /*fault*/, bool /*headerRefused*/) const { return L""; }
    // Appended to the backup announcement; nothing by default.
    virtual const wchar_t* BackupMark() const { return L""; }

    // --- Tools for Transfer().
    // Failure end with "Cannot get status" and the step code; messageState
    // >= 0 is written before the texts (-1 leaves it as it is). Returns false.
    bool Fail(const wchar_t* stepCode, int messageState = -1);
    // Failure end with another reason text (language -> text) and format:
    // withTitle puts "<step failed>. " in front of the reason.
    bool FailWith(CString (*reason)(int lang), const wchar_t* stepCode, bool withTitle, int messageState = -1);

    // One transaction with command and request byte 2; the reply (when given)
    // receives the last report. True when the final status is 0.
    bool Command(HANDLE* handle, BYTE command, BYTE byte2 = 0, BYTE* reply = nullptr);
    bool CommandShort(HANDLE* handle, BYTE command, BYTE byte2 = 0);
    // BEGIN_IMAGE with imageId, the data in blocks as large as the channel
    // allows, each written and its reply awaited before the next, END_IMAGE.
    // lastAsFinal: the block that reaches the end goes as IMAGE_DATA_LAST.
    ImageStep SendImage(HANDLE* handle, const PackageImage& image, BYTE imageId, bool lastAsFinal,
                        Channel channel = Channel::Standard);
    // Sends command until reply byte 3 is non-zero: pauseMs after a zero
    // answer, FirmwarePollLimits::FailedTryPauseMs after a failed transaction
    // (or false at once when failedTransactionFails). False when the limit passes.
    bool PollUntilSet(HANDLE* handle, BYTE command, unsigned pauseMs, bool failedTransactionFails = false);
    // Sleeps sleepMs, then tries to open productId up to tries times, 1000 ms
    // after each try that finds nothing. NULL when none succeeded.
    HANDLE Reopen(int productId, unsigned sleepMs, int tries);
    // Sleeps ms in short slices; false (at once) when the job is cancelled.
    bool Pause(unsigned ms);

    FirmwareWorkerHost& Host;
    FirmwarePackage Package;

private:
    bool CheckPackage();
    // False when the job was cancelled while the user decided on a failed backup.
    bool Backup();
    void StartTransfer();
    void SetAllMessages(CString (*text)(FirmwareWorkerHost& host, int lang));
};
