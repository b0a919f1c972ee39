/*
 * Carries out the dual-module update. Transfer writes images 0 and 1 to temporary files and checks
 * them, opens both HID interfaces and begins the CAN update on the identified one. It runs the
 * flash loader on the FTDI port, reopens and ends the CAN update, sends image 0 to both
 * interfaces, resets them and waits for their return. The externals sit behind a mutex and are
 * read as copies. Progress and the tool-done flag go through the job side.
 */
#include "firmware_update/workers/dual_module/DualModuleWorker.h"

#include <cstring>
#include <mutex>
#include <vector>

#include "device/model/Md5.h"
#include "firmware_update/workers/dual_module/DualModuleHid.h"
#include "firmware_update/workers/dual_module/FtdiComPort.h"
#include "firmware_update/workers/JobWorkerHost.h"
#include "firmware_update/workers/UpdateProcedureEntries.h"
#include "texts/UpdateTexts.h"
#include "wizard/ProgramFolder.h"

// Identify sets this only when an interface answers with a non-zero byte 3. A job where neither
// interface does keeps the previous job's index.
std::atomic<int> DualModuleIdentifiedIndex{0};

namespace {

// Guards externals. Readers take a copy, so a later change does not alter a value already in use.
std::mutex externalsLock;
DualModuleExternals externals;

constexpr DWORD CHECK_READ_BYTES = 1024;
// Progress written at the worker's own steps.
constexpr int PROGRESS_AFTER_TOOL = 28;
// After each Bluetooth image, progress is held at 75 or below.
constexpr int PROGRESS_IMAGE_CAP = 75;
constexpr int PROGRESS_DONE = 88;

// The %d takes the COM port number, and the quoted hex file path is appended after the string.
const wchar_t TOOL_ARGUMENTS[] = L" -c --pn %d --br 115200 -i STM32F1_Med-density_128K -e --all -d --a 8000000 --fn ";

// The two temporary files: removed on every way out of the transfer.
class TemporaryFiles
{
public:
    explicit TemporaryFiles(const CString& folder)
        : Bluetooth(folder + DUAL_MODULE_BLUETOOTH_FILE), Can(folder + DUAL_MODULE_CAN_FILE)
    {}
    // The destructor covers every early return of Transfer. Remove may run twice; the second call
    // finds nothing to delete.
    ~TemporaryFiles() { Remove(); }
    TemporaryFiles(const TemporaryFiles&) = delete;
    TemporaryFiles& operator=(const TemporaryFiles&) = delete;
    void Remove()
    {
        ::DeleteFileW(Bluetooth);
        ::DeleteFileW(Can);
    }

    const CString Bluetooth;
    const CString Can;
};

// The MD5 and size of a file read back in 1024-byte pieces; false when it cannot be opened.
bool DigestOfFile(const CString& path, uint8_t digest[16], unsigned long long* size)
{
    HANDLE file = ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    Md5Context context;
    Md5Init(&context);
    *size = 0;
    unsigned char block[CHECK_READ_BYTES];
    DWORD read = 0;
    // The loop ends at end of file (read 0) or on a read error; size counts only the bytes that
    // were hashed.
    while (::ReadFile(file, block, sizeof block, &read, nullptr) && read > 0) {
        Md5Update(&context, block, read);
        *size += read;
    }
    ::CloseHandle(file);
    Md5Final(digest, &context);
    return true;
}

// The cancel callback for RunExternalTool; the pointer is the worker host passed beside it.
bool JobCancelled(void* host)
{
    return static_cast<FirmwareWorkerHost*>(host)->Cancelled();
}

} // namespace

void SetDualModuleExternals(const DualModuleExternals& value)
{
    std::lock_guard<std::mutex> guard(externalsLock);
    externals = value;
}

DualModuleExternals GetDualModuleExternals()
{
    std::lock_guard<std::mutex> guard(externalsLock);
    return externals;
}

const wchar_t* DualModuleWorker::PackageStepCode(PackageFault fault, bool headerRefused) const
{
    // A refused header takes precedence over the fault; any fault not listed maps to [7].
    if (headerRefused)
        return L"[6]";
    switch (fault) {
    case PackageFault::CannotOpen: return L"[2]";
    case PackageFault::TooShort: return L"[3]";
    case PackageFault::TooLarge: return L"[4]";
    case PackageFault::ReadShort: return L"[5]";
    case PackageFault::DigestMismatch: return L"[8]";
    default: return L"[7]";
    }
}

bool DualModuleWorker::Stop(const wchar_t* code, int messageState)
{
    // When the job was cancelled, this returns false without writing a failure.
    if (Host.Cancelled())
        return false;
    return Fail(code, messageState);
}

bool DualModuleWorker::Corrupted(const wchar_t* code)
{
    if (Host.Cancelled())
        return false;
    return FailWith(GetTextFirmwareCorrupted, code, true, JOB_MESSAGE_TEXT);
}

HANDLE* DualModuleWorker::Interface(int index)
{
    return index == 0 ? Host.PrimaryHandle() : Host.SecondaryHandle();
}

bool DualModuleWorker::Transfer()
{
    // The temporary files are written while the job still shows its backup stage.
    CString folder;
    if (!ReadProgramFolder(&folder))
        return Corrupted(L"[10]");
    TemporaryFiles files(folder);
    // The Bluetooth file comes from image 0 and the CAN file from image 1; each helper has already
    // failed the job on error.
    if (!WriteTemporaryFile(files.Bluetooth, 0) || !WriteTemporaryFile(files.Can, 1))
        return false;
    if (!ReadProgramFolder(&folder))
        return Corrupted(L"[15]");
    const CString canPath = folder + DUAL_MODULE_CAN_FILE;
    // The stage moves to downloading only after both files have been checked.
    Host.SetStage(JOB_STAGE_DOWNLOADING);

    if (!OpenBoth())
        return Stop(L"[16]", JOB_MESSAGE_TEXT);
    // Null codes: a refused open command here does not stop the job.
    if (!SendOpenCommands(nullptr, nullptr))
        return false;
    Identify();
    // The begin command goes to the interface Identify picked, or to the previous job's index.
    if (!Command(Interface(DualModuleIdentifiedIndex), HID_CMD_DUAL_CAN_BEGIN))
        return Stop(L"[21]", JOB_MESSAGE_TEXT);
    if (!Pause(SETTLE_PAUSE_MS) || !FlashCanModule(canPath))
        return false;

    // The CAN module has restarted: find both interfaces again and end its update.
    if (!Pause(SETTLE_PAUSE_MS))
        return false;
    OpenBoth(); // whether they came back, the open commands tell
    // After the CAN restart, a refused open command fails with [27] for interface 0 or [28] for
    // interface 1.
    if (!SendOpenCommands(L"[27]", L"[28]"))
        return false;
    Identify();
    // The end command's result is ignored.
    Command(Interface(DualModuleIdentifiedIndex), HID_CMD_DUAL_CAN_END);
    // Both temporary files are deleted here; the Bluetooth image below is sent from the package,
    // not from its file.
    files.Remove();
    if (!Pause(SETTLE_PAUSE_MS) || !SendBluetoothImage())
        return false;

    // Refused resets fail with message state -1.
    if (!Command(Interface(0), HID_CMD_RESET))
        return Stop(L"[33]", -1);
    if (!Command(Interface(1), HID_CMD_RESET))
        return Stop(L"[34]", -1);
    if (!Pause(RESET_PAUSE_MS))
        return false;
    // Both interfaces must open again within OPEN_TRIES after the reset, or the job fails with
    // [35].
    if (!OpenBoth())
        return Stop(L"[35]", JOB_MESSAGE_TEXT);
    if (!SendOpenCommands(nullptr, nullptr))
        return false;
    Job.SetProgress(PROGRESS_DONE);
    return true;
}

bool DualModuleWorker::ReadProgramFolder(CString* folder) const
{
    const DualModuleExternals outside = GetDualModuleExternals();
    // A folder reader set in the externals replaces the program's own.
    return outside.ProgramFolder != nullptr ? outside.ProgramFolder(folder) : GetProgramFolder(folder);
}

bool DualModuleWorker::WriteTemporaryFile(const CString& path, int index)
{
    PackageImage image;
    Package.Image(Table(), index, &image);
    // A file left from an earlier run is never taken for this one's.
    ::DeleteFileW(path);
    HANDLE file = ::CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return Corrupted(L"[11]");
    DWORD written = 0;
    // A short write counts as incomplete and fails with [11].
    const bool complete =
        ::WriteFile(file, image.Bytes, image.Length, &written, nullptr) != 0 && written == image.Length;
    ::CloseHandle(file);
    if (!complete)
        return Corrupted(L"[11]");
    uint8_t digest[16] = {};
    unsigned long long size = 0;
    if (!DigestOfFile(path, digest, &size))
        return Corrupted(L"[12]");
    // The checks run in order: an unreadable file gives [12], a digest mismatch [13] and a size
    // mismatch [14].
    if (std::memcmp(digest, image.Md5, sizeof digest) != 0)
        return Corrupted(L"[13]");
    if (size != image.Length)
        return Corrupted(L"[14]");
    return true;
}

bool DualModuleWorker::OpenBoth()
{
    // Up to 20 tries with 1 s pauses, about 20 s; a false Pause stops at once.
    for (int i = 0; i < OPEN_TRIES; ++i) {
        if (OpenDualModuleHid(Interface(0), Interface(1), 2))
            return true;
        if (!Pause(OPEN_PAUSE_MS))
            return false;
    }
    return false;
}

bool DualModuleWorker::SendOpenCommands(const wchar_t* failFirst, const wchar_t* failSecond)
{
    const wchar_t* codes[2] = {failFirst, failSecond};
    for (int i = 0; i < 2; ++i) {
        // With a null code, a refused command is passed over and the pause still follows.
        if (!Command(Interface(i), HID_CMD_DUAL_OPEN) && codes[i] != nullptr)
            return Stop(codes[i], JOB_MESSAGE_TEXT);
        if (!Pause(COMMAND_PAUSE_MS))
            return false;
    }
    return true;
}

void DualModuleWorker::Identify()
{
    // Both interfaces are asked; when both answer non-zero, index 1 wins because it is asked last.
    for (int i = 0; i < 2; ++i) {
        BYTE reply[HID_REPLY_SIZE] = {};
        if (Command(Interface(i), HID_CMD_DUAL_IDENTIFY, 0, reply) && reply[3] != 0)
            DualModuleIdentifiedIndex = i;
    }
}

bool DualModuleWorker::FlashCanModule(const CString& hexPath)
{
    // Never a bare program name: that would run whatever the search path finds.
    CString folder;
    if (!ReadProgramFolder(&folder))
        return Stop(L"[22]", JOB_MESSAGE_TEXT);
    long port = -1;
    // Read continues; PortFailed fails with [23] and any other result with [24].
    switch (ReadFtdiComPort(GetDualModuleExternals().FtdiLibrary, &port)) {
    case FtdiPortResult::Read: break;
    case FtdiPortResult::PortFailed: return Stop(L"[23]", JOB_MESSAGE_TEXT);
    default: return Stop(L"[24]", JOB_MESSAGE_TEXT);
    }
    const std::wstring program = std::wstring((folder + DUAL_MODULE_FLASH_TOOL).GetString());
    CString arguments;
    arguments.Format(TOOL_ARGUMENTS, static_cast<int>(port));
    const std::wstring argumentLine =
        std::wstring(arguments.GetString()) + QuoteCommandArgument(std::wstring(hexPath.GetString()));
    // Kept for ToolCommandLine: the quoted program path followed by the same argument line passed
    // to the run.
    toolCommandLine_ = QuoteCommandArgument(program) + argumentLine;

    // The flag is cleared before the run and set to 1 only after a run that counts as flashed.
    Job.SetExternalToolDone(0);
    const ExternalToolResult run =
        RunExternalTool(program, argumentLine, GetDualModuleExternals().ToolLimitMs, JobCancelled, &Host);
    toolOutput_ = run.Output;
    // Progress 28 is written whether or not the loader succeeded.
    Job.SetProgress(PROGRESS_AFTER_TOOL);
    // The loader prints the word as it starts writing, and an error may follow
    // it: only a run that also ended with exit code 0 counts.
    const bool flashed = run.Exited && run.ExitCode == 0 && toolOutput_.Find(DUAL_MODULE_TOOL_SUCCESS_WORD) >= 0;
    if (!flashed)
        return Stop(L"[25]", JOB_MESSAGE_TEXT);
    Job.SetExternalToolDone(1);
    return true;
}

bool DualModuleWorker::SendBluetoothImage()
{
    PackageImage image;
    Package.Image(Table(), 0, &image);
    // Codes by failing step: Begin [29], Write [30], Reply [31], End [32]. Only Begin keeps the
    // text message state; the others use -1.
    static const wchar_t* const codes[] = {L"[29]", L"[30]", L"[31]", L"[32]"};
    for (int i = 0; i < 2; ++i) {
        const ImageStep step = SendImage(Interface(i), image, static_cast<BYTE>(image.ImageId & 0xFF), false);
        switch (step) {
        case ImageStep::Done: break;
        case ImageStep::Begin: return Stop(codes[0], JOB_MESSAGE_TEXT);
        case ImageStep::Write: return Stop(codes[1], -1);
        case ImageStep::Reply: return Stop(codes[2], -1);
        case ImageStep::End: return Stop(codes[3], -1);
        }
        if (Job.Progress() > PROGRESS_IMAGE_CAP)
            Job.SetProgress(PROGRESS_IMAGE_CAP);
    }
    return true;
}

namespace {

// The job record as the update start hands it to the worker.
class JobRecordSide : public DualModuleJobSide
{
public:
    explicit JobRecordSide(FirmwareJobStatus& job) : Job(job) {}
    // Reads and writes go straight to the job record's fields.
    int Progress() override { return Job.Progress; }
    void SetProgress(int percent) override { Job.Progress = percent; }
    void SetExternalToolDone(int done) override { Job.ExternalToolDone = done; }

private:
    FirmwareJobStatus& Job;
};

} // namespace

// The procedure's entry (UpdateProcedureTable).
void DualModuleUpdateThread(const UpdateWorkerContext& context)
{
    // The host and job side live on this thread's stack for the whole Run.
    JobWorkerHost host(context);
    JobRecordSide job(*context.Job);
    DualModuleWorker(host, job).Run();
}
