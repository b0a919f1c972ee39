// The dual-module worker against the emulated device, the recording FTDI
// library stand-in and the flash loader stand-in: the whole route (HID
// commands in order, library calls, the loader's command line and output,
// the Bluetooth image on both interfaces), and each way it fails, within its
// bounds and without leaving its temporary files behind.
#include "firmware_update/workers/dual_module/DualModuleWorker.h"

#include "emulator/DualModuleCanSide.h"
#include "emulator/FirmwareReceiver.h"
#include "emulator/HidBlockModels.h"
#include "firmware_update/workers/UpdateProcedureEntries.h"
#include "firmware_update/workers/UpdateProcedureTable.h"
#include "tests/firmware_update/workers/WorkerTestFixture.h"
#include "tests/firmware_update/workers/dual_module/DualModuleStandIns.h"
#include "wizard/ProgramFolder.h"

#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>

namespace {

// Prefix of the worker's failure texts once the device is being worked on; the cases append the
// step code in brackets, for example FAILED + L"[25]" for each loader failure.
const std::wstring FAILED = L"Failed to update firmware. Cannot get status";
// Product code used for the emulated model, the package header, host.Target and host.Usb and the
// routing lookup; the bad-package test puts 0x5346 in the header instead to get the other-model
// refusal [6].
constexpr int CODE = 0x5345;

// Reads the whole file as raw bytes; a file that does not exist gives an empty string, which is
// what the failure cases expect of the FTDI log when the library was never reached, since the log
// is deleted before every case.
std::string ReadText(const CString& path)
{
    std::ifstream in(std::filesystem::path(path.GetString()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// True for a directory as well, so the blocked-file case must remove the directory it puts in
// place of the CAN file before TemporaryFilesLeft is checked.
bool Exists(const CString& path)
{
    return ::GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES;
}

// The job fields only this worker writes, recorded in order.
class RecordingSide : public DualModuleJobSide
{
public:
    // Read without the mutex because progress_ is atomic; its first value, 5, is what the worker
    // reads before any write of its own.
    int Progress() override { return progress_; }
    // Every write is kept in order, so the route test's {28, 88} fails on an extra, missing or
    // reordered write.
    void SetProgress(int percent) override
    {
        std::lock_guard<std::mutex> guard(lock_);
        progress_ = percent;
        ProgressWrites.push_back(percent);
    }
    // Only the writes are kept, no current value; the first write, whatever its value, makes
    // ToolStarted true.
    void SetExternalToolDone(int done) override
    {
        std::lock_guard<std::mutex> guard(lock_);
        ToolDoneWrites.push_back(done);
    }
    // Polled from the stopper thread in the loader test while the worker thread writes, hence the
    // lock.
    bool ToolStarted() const
    {
        std::lock_guard<std::mutex> guard(lock_);
        return !ToolDoneWrites.empty();
    }

    // Public and read without the lock once the worker thread is joined; the fixture keeps one
    // side for all loop passes, so each test clears them between cases.
    std::vector<int> ProgressWrites;
    std::vector<int> ToolDoneWrites;

private:
    // Mutable so the const ToolStarted can lock it.
    mutable std::mutex lock_;
    std::atomic<int> progress_{5};
};

// Cancelled is read on the worker thread while the stopper thread sets Cancel, so the flag is
// atomic.
class CancellableHost : public WorkerTestHost
{
public:
    std::atomic<bool> Cancel{false};
    bool Cancelled() override { return Cancel; }
};

// Notes, as the transfer stage is written, whether both temporary files are already there.
class StageWatchingHost : public WorkerTestHost
{
public:
    // Folder must end in a backslash, since the file names are appended to it directly; the
    // fixture passes programFolder, which does.
    explicit StageWatchingHost(const CString& folder) : Folder(folder) {}
    void SetStage(int stage) override
    {
        // Only the write of JOB_STAGE_DOWNLOADING updates the flag, and every stage still goes to
        // the base so Stages() keeps its full record.
        if (stage == JOB_STAGE_DOWNLOADING)
            FilesAtTransferStage = Exists(Folder + DUAL_MODULE_BLUETOOTH_FILE) && Exists(Folder + DUAL_MODULE_CAN_FILE);
        WorkerTestHost::SetStage(stage);
    }
    const CString Folder;
    std::atomic<bool> FilesAtTransferStage{false};
};

class DualModuleWorkerTest : public WorkerTestFixture
{
protected:
    // Builds a program folder holding the flash loader under DUAL_MODULE_FLASH_TOOL, points the
    // worker's externals at the recording FTDI library, and sets environment variables that send
    // the library's call log to ftdiLog and the loader's copy of its image file to copiedImage.
    void SetUp() override
    {
        WorkerTestFixture::SetUp();
        // Spaces and shell characters in the folder: the loader must still get exactly its arguments.
        programFolder = folder.Path(L"dual module & tools %PATH% ^x") + L"\\";
        // ASSERT here stops the test before anything runs against a folder that was not created.
        ASSERT_TRUE(::CreateDirectoryW(programFolder, nullptr));
        SetProgramFolder(programFolder);
        ASSERT_TRUE(::CopyFileW(FlashToolStandIn().c_str(), programFolder + DUAL_MODULE_FLASH_TOOL, FALSE));
        DualModuleExternals externals;
        externals.FtdiLibrary = FtdiStandIn();
        SetDualModuleExternals(externals);
        ftdiLog = folder.Path(L"ftdi.log");
        copiedImage = folder.Path(L"copied.hex");
        ::SetEnvironmentVariableW(L"VELACOR_D2XX_LOG", ftdiLog);
        ::SetEnvironmentVariableW(L"VELACOR_TOOL_COPY_TO", copiedImage);
        // Reset before every test so nothing from an earlier test's run carries over.
        DualModuleIdentifiedIndex = 0;
    }
    void TearDown() override
    {
        // Clears every variable any case sets, fault settings included, so a case that stops on a
        // failed assertion cannot leave them for the next test; externals and program folder then
        // go back to their defaults.
        for (const wchar_t* name :
             {L"VELACOR_D2XX_LOG", L"VELACOR_D2XX_OPEN_STATUS", L"VELACOR_D2XX_PORT", L"VELACOR_D2XX_PORT_STATUS",
              L"VELACOR_TOOL_TEXT", L"VELACOR_TOOL_EXIT", L"VELACOR_TOOL_HANG_MS", L"VELACOR_TOOL_COPY_TO"})
            ::SetEnvironmentVariableW(name, nullptr);
        SetDualModuleExternals(DualModuleExternals());
        SetProgramFolder(L"");
        WorkerTestFixture::TearDown();
    }

    // The device with its CAN side (interface 1 leads it) and its firmware side, opened as recognition leaves it.
    std::shared_ptr<FirmwareReceiver> Plug(WorkerTestHost& host)
    {
        // Stores the model in the fixture so Dialogue and RequestCount read this device; the CAN
        // side and the firmware receiver are attached before the model is plugged, and the
        // receiver is told that a reset does not re-enumerate the device.
        model = MakeHidBlockModel(CODE);
        AttachDualModuleCanSide(*model.Device, 1);
        FirmwareReceiverOptions options;
        options.ResetReEnumerates = false;
        auto receiver = AttachFirmwareReceiver(*model.Device, options);
        PlugHidBlockModel(bus, model);
        // The worker gets both interfaces open: Primary on 0, Secondary on 1, the one that leads
        // the CAN side.
        host.Target = CODE;
        host.Usb = CODE;
        host.Primary = OpenEmulatedInterface(CODE, 0);
        host.Secondary = OpenEmulatedInterface(CODE, 1);
        return receiver;
    }

    // A package with the Bluetooth image (0) and the CAN image (1).
    void UseDualPackage(WorkerTestHost& host)
    {
        // The Bluetooth image goes in first with id 0x21 and the CAN image second with id 0x22;
        // the route test expects only id 0x21 on either interface, the CAN image reaching the
        // device through the loader's file instead.
        FirmwarePackageBuilder builder(CODE);
        builder.AddImage(bluetoothImage, 0, 0x21);
        builder.AddImage(canImage, 0, 0x22);
        UsePackage(host, builder.Build());
    }

    // Runs the worker on its own thread; false when it did not return within the bound.
    bool RunWorker(WorkerTestHost& host, DualModuleWorker** keep = nullptr)
    {
        // Captured by reference in the thread; the join below comes before the function returns,
        // so the reference never outlives the variable.
        std::atomic<bool> returned{false};
        // Each call replaces the fixture's worker, destroying the previous case's one; it is kept
        // past the run so tests can read ToolOutput and ToolCommandLine.
        worker = std::make_unique<DualModuleWorker>(host, side);
        std::thread thread([&] {
            worker->Run();
            returned = true;
        });
        // Polls in 5 ms steps up to END_WAIT_MS, then joins whatever the outcome, so the result
        // only tells whether Run ended within the bound.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(END_WAIT_MS);
        while (!returned && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        thread.join(); // every wait of the worker is bounded, so this returns
        if (keep != nullptr)
            *keep = worker.get();
        return returned;
    }

    // Either file still present counts, and Exists also sees a directory of that name.
    bool TemporaryFilesLeft() const
    {
        return Exists(programFolder + DUAL_MODULE_BLUETOOTH_FILE) || Exists(programFolder + DUAL_MODULE_CAN_FILE);
    }

    // (interface << 8 | command) of every request, image data blocks left out.
    std::vector<int> Dialogue() const
    {
        // Example: command 0x30 on interface 1 gives 0x130, on interface 0 gives 0x030.
        std::vector<int> seen;
        for (const HidTraceEntry& e : model.Device->Trace())
            if (e.Command() != HID_CMD_IMAGE_DATA)
                seen.push_back(e.Interface << 8 | e.Command());
        return seen;
    }

    CString programFolder;
    CString ftdiLog;
    CString copiedImage;
    HidBlockModel model;
    // One side for the whole test, shared across loop passes, which is why the tests clear its
    // vectors after each case.
    RecordingSide side;
    std::unique_ptr<DualModuleWorker> worker;
    // Images of 1500 and 3000 bytes; the route test compares the Bluetooth one by digest on each
    // interface and the CAN one byte for byte with the loader's copy.
    const std::vector<uint8_t> bluetoothImage = MakeImageBytes(1500, 11);
    const std::vector<uint8_t> canImage = MakeImageBytes(3000, 12);
};

// Step 3 is the update and step 4 the restore; both take the same route, and only the update calls
// the backup, once.
TEST_F(DualModuleWorkerTest, UpdateAndRestoreRunTheWholeRoute)
{
    for (int step : {3, 4}) {
        SCOPED_TRACE(step == 3 ? "update" : "restore");
        // A fresh host for each pass, given the program folder so it can check the temporary files
        // at the transfer stage.
        StageWatchingHost host(programFolder);
        host.Step = step;
        auto receiver = Plug(host);
        UseDualPackage(host);
        ::DeleteFileW(ftdiLog);
        ::DeleteFileW(copiedImage);

        // The FTDI log and the loader's copy were deleted just before, so what is read afterwards
        // comes from this pass only; ASSERT ends the pass if the worker outlived its bound.
        ASSERT_TRUE(RunWorker(host));
        EXPECT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());
        EXPECT_EQ(host.Failed, 0);
        EXPECT_EQ(host.BackupCalls, step == 3 ? 1 : 0);
        // The temporary files are written during the backup stage; the job
        // stays in the transfer stage to the end, and the device's return
        // (not a done stage) ends it.
        EXPECT_EQ(host.Stages(), (std::vector<int>{4, 5, 7}));
        EXPECT_TRUE(host.FilesAtTransferStage) << "both temporary files before the transfer stage";
        EXPECT_EQ(host.MessageState, 0);

        // Each entry is interface << 8 | command with the image data left out; the open command
        // 0x30 goes to interface 0 first and then to interface 1 each time.
        const std::vector<int> dialogue = {
            0x030, 0x130, 0x032, 0x132, 0x133, // prepare the CAN module on the interface that leads it
            0x030, 0x130, 0x032, 0x132, 0x134, // after the loader: back, and the CAN update ended
            0x005, 0x007, 0x105, 0x107, // the Bluetooth image to each interface
            0x008, 0x108, 0x030, 0x130, // both reset, both back
        };
        EXPECT_EQ(Dialogue(), dialogue);
        // One open, one port read and one close, each logged with its result.
        EXPECT_EQ(ReadText(ftdiLog), "open 0\nport ok\nclose ok\n");

        // The loader prints [SUCCESS], then echoes each argument it received on its own line, then
        // DOWNLOADING; despite the folder's spaces, ampersand, percent signs and caret, argument
        // 14 must still be the whole hex path.
        const std::wstring output = worker->ToolOutput().GetString();
        const std::wstring hexPath = std::wstring((programFolder + DUAL_MODULE_CAN_FILE).GetString());
        std::wostringstream arguments;
        // Fourteen arguments with the CAN file path last, numbered from 1 in the expected text.
        const wchar_t* expected[] = {L"-c", L"--pn",  L"7",  L"--br", L"115200",  L"-i",   L"STM32F1_Med-density_128K",
                                     L"-e", L"--all", L"-d", L"--a",  L"8000000", L"--fn", hexPath.c_str()};
        for (size_t i = 0; i < std::size(expected); ++i)
            arguments << L"arg " << i + 1 << L": " << expected[i] << L"\r\n";
        EXPECT_EQ(output, L"[SUCCESS]\r\n" + arguments.str() + L"DOWNLOADING\r\n");
        EXPECT_EQ(ReadText(copiedImage), std::string(canImage.begin(), canImage.end()))
            << "the CAN image the loader got";

        // Index matches interface: the first complete image came through interface 0, the second
        // through interface 1, and each interface was reset once.
        ASSERT_EQ(receiver->CompleteImages().size(), 2u);
        for (int iface = 0; iface < 2; ++iface) {
            EXPECT_EQ(receiver->CompleteImages()[iface].Interface, iface);
            EXPECT_EQ(receiver->CompleteImages()[iface].ImageId, 0x21);
            EXPECT_EQ(Md5Hex(receiver->CompleteImages()[iface].Bytes), Md5Hex(bluetoothImage));
            EXPECT_EQ(receiver->Resets(iface), 1);
        }
        // Exact write sequences for each pass: 0 then 1 for the external tool, 28 then 88 for
        // progress.
        EXPECT_EQ(side.ToolDoneWrites, (std::vector<int>{0, 1}));
        EXPECT_EQ(side.ProgressWrites, (std::vector<int>{28, 88}));
        // The temporary files are gone after a success as well as after each failure.
        EXPECT_FALSE(TemporaryFilesLeft());
        side.ToolDoneWrites.clear();
        side.ProgressWrites.clear();
        // Unplugged so the next pass's Plug puts a fresh model on the bus.
        bus.Unplug(model.Device);
    }
}

// The program folder as the worker reads it, unreadable at one read (1-based; 0: never).
std::atomic<int> folderReads{0};
std::atomic<int> folderFailsAt{0};
// At file scope because ScriptedProgramFolder is a plain function without captures; the failure
// test sets it once to programFolder.
CString testProgramFolder;
// Example with folderFailsAt 2: the first call counts 1 and gives the folder, the second counts 2
// and fails, the third and later give the folder again; with 0 no call fails, since the count
// starts at 1.
bool ScriptedProgramFolder(CString* folder)
{
    if (++folderReads == folderFailsAt)
        return false;
    *folder = testProgramFolder;
    return true;
}

// Each case arranges one failure, runs the worker, and checks the step code, message state, last
// stage, FTDI calls, whether the loader and the Bluetooth transfer were reached, and that no
// temporary file remains.
TEST_F(DualModuleWorkerTest, FailuresEndWithTheirStepCodes)
{
    const std::wstring CORRUPTED = L"Failed to update firmware. Firmware corrupted";
    struct Case
    {
        const char* Name;
        std::vector<std::pair<const wchar_t*, const wchar_t*>> Environment;
        int RefusedCommand; // the device refuses it with status 2 (0: none) ...
        int RefusedNth; // ... at its nth request over both interfaces (0: the first, by a fault)
        // The extra arrangement a case gets beyond its environment settings and its refused
        // command.
        enum { Normal, NoTool, NoLibrary, FolderUnreadable, TemporaryFileBlocked, NoInterfaces } Setup;
        // Used only with FolderUnreadable: 1 fails the first read ([10]), 2 the second, after the
        // temporary files ([15]), 3 the third, before the loader ([22]).
        int FolderFailsAt;
        std::wstring Message;
        int MessageState;
        int LastStage;
        // The exact FTDI log, or "" when the library was not reached and no log was written.
        const char* FtdiCalls;
        bool LoaderRan;
        bool BluetoothBegun; // a BEGIN_IMAGE reached the device
    };
    const char* ALL_FTDI = "open 0\nport ok\nclose ok\n";
    // Example: the second-interface case refuses HID_CMD_DUAL_OPEN at its 4th request: the 1st and
    // 2nd go to interfaces 0 and 1 before the loader, the 3rd to interface 0 after it, so the 4th
    // is interface 1's, giving [28].
    const Case cases[] = {
        {"program folder unreadable for the temporary files", {}, 0, 0, Case::FolderUnreadable, 1,
         CORRUPTED + L"[10]", 1, 5, "", false, false},
        {"temporary file cannot be written", {}, 0, 0, Case::TemporaryFileBlocked, 0, CORRUPTED + L"[11]", 1, 5, "",
         false, false},
        {"program folder unreadable after the temporary files", {}, 0, 0, Case::FolderUnreadable, 2,
         CORRUPTED + L"[15]", 1, 5, "", false, false},
        {"interfaces never open", {}, 0, 0, Case::NoInterfaces, 0, FAILED + L"[16]", 1, 7, "", false, false},
        {"CAN begin refused", {}, HID_CMD_DUAL_CAN_BEGIN, 0, Case::Normal, 0, FAILED + L"[21]", 1, 7, "", false,
         false},
        {"program folder unreadable before the loader", {}, 0, 0, Case::FolderUnreadable, 3, FAILED + L"[22]", 1, 7,
         "", false, false},
        {"port not readable", {{L"VELACOR_D2XX_PORT_STATUS", L"4"}}, 0, 0, Case::Normal, 0, FAILED + L"[23]", 1, 7,
         ALL_FTDI, false, false},
        {"no converter", {{L"VELACOR_D2XX_OPEN_STATUS", L"2"}}, 0, 0, Case::Normal, 0, FAILED + L"[24]", 1, 7,
         "open 0\n", false, false},
        {"FTDI library missing", {}, 0, 0, Case::NoLibrary, 0, FAILED + L"[24]", 1, 7, "", false, false},
        {"loader says DOWNLOADING, then exits with 1",
         {{L"VELACOR_TOOL_TEXT", L"DOWNLOADING\r\nerror"}, {L"VELACOR_TOOL_EXIT", L"1"}}, 0, 0, Case::Normal, 0,
         FAILED + L"[25]", 1, 7, ALL_FTDI, true, false},
        {"loader's word in lower case", {{L"VELACOR_TOOL_TEXT", L"downloading"}}, 0, 0, Case::Normal, 0,
         FAILED + L"[25]", 1, 7, ALL_FTDI, true, false},
        {"loader missing", {}, 0, 0, Case::NoTool, 0, FAILED + L"[25]", 1, 7, ALL_FTDI, false, false},
        {"first interface refuses the open after the loader", {}, HID_CMD_DUAL_OPEN, 3, Case::Normal, 0,
         FAILED + L"[27]", 1, 7, ALL_FTDI, true, false},
        {"second interface refuses the open after the loader", {}, HID_CMD_DUAL_OPEN, 4, Case::Normal, 0,
         FAILED + L"[28]", 1, 7, ALL_FTDI, true, false},
        {"Bluetooth begin refused", {}, HID_CMD_BEGIN_IMAGE, 0, Case::Normal, 0, FAILED + L"[29]", 1, 7, ALL_FTDI,
         true, true},
        {"Bluetooth block refused", {}, HID_CMD_IMAGE_DATA, 0, Case::Normal, 0, FAILED + L"[31]", 0, 7, ALL_FTDI,
         true, true},
        {"Bluetooth end refused", {}, HID_CMD_END_IMAGE, 0, Case::Normal, 0, FAILED + L"[32]", 0, 7, ALL_FTDI, true,
         true},
        {"first reset refused", {}, HID_CMD_RESET, 0, Case::Normal, 0, FAILED + L"[33]", 0, 7, ALL_FTDI, true, true},
        {"second reset refused", {}, HID_CMD_RESET, 2, Case::Normal, 0, FAILED + L"[34]", 0, 7, ALL_FTDI, true,
         true},
    };
    testProgramFolder = programFolder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorkerTestHost host;
        auto receiver = Plug(host);
        UseDualPackage(host);
        ::DeleteFileW(ftdiLog);
        ::DeleteFileW(copiedImage);
        // The FTDI log and the loader's copy were deleted first, so leftovers of the previous case
        // cannot satisfy FtdiCalls or LoaderRan.
        for (const auto& setting : c.Environment)
            ::SetEnvironmentVariableW(setting.first, setting.second);
        // With RefusedNth 0 the injected fault makes the device refuse the command from its first
        // request.
        if (c.RefusedCommand != 0 && c.RefusedNth == 0)
            model.Device->InjectFault(HidFault::Status(2).ForCommand(c.RefusedCommand));
        if (c.RefusedNth != 0) {
            // Keeps the model's own handler so that every request but the nth is answered as
            // before.
            auto inner = model.Device->Handler(static_cast<uint8_t>(c.RefusedCommand));
            // Shared so all copies of the handler count together; one handler serves both
            // interfaces, so the count runs over both.
            auto seen = std::make_shared<std::atomic<int>>(0);
            model.Device->SetCommandHandler(
                static_cast<uint8_t>(c.RefusedCommand),
                [inner, seen, nth = c.RefusedNth](EmulatedHidDevice& device, int iface,
                                                  const std::vector<uint8_t>& request, std::vector<uint8_t>& reply) {
                    // The nth request gets status 2 in reply byte 2 and never reaches the inner
                    // handler; example: RefusedNth 2 for HID_CMD_RESET lets interface 0's reset
                    // through and refuses interface 1's.
                    if (++*seen == nth)
                        reply[2] = 2;
                    else if (inner)
                        inner(device, iface, request, reply);
                });
        }
        // Rebuilt from defaults for every case, so a ProgramFolder hook or absent library from an
        // earlier case does not carry over.
        DualModuleExternals externals;
        externals.FtdiLibrary = FtdiStandIn();
        // The deleted loader is copied back once the case ends.
        if (c.Setup == Case::NoTool) {
            ASSERT_TRUE(::DeleteFileW(programFolder + DUAL_MODULE_FLASH_TOOL));
        }
        // A path in the test folder where no file was ever created.
        if (c.Setup == Case::NoLibrary)
            externals.FtdiLibrary = std::wstring(folder.Path(L"absent.dll").GetString());
        if (c.Setup == Case::FolderUnreadable) {
            // The read count restarts for each case, so FolderFailsAt counts the reads of this run
            // only.
            folderReads = 0;
            folderFailsAt = c.FolderFailsAt;
            externals.ProgramFolder = ScriptedProgramFolder;
        }
        SetDualModuleExternals(externals);
        // A directory under the CAN file's name makes writing that file fail.
        if (c.Setup == Case::TemporaryFileBlocked) {
            ASSERT_TRUE(::CreateDirectoryW(programFolder + DUAL_MODULE_CAN_FILE, nullptr));
        }
        // Unplugged after Plug opened the interfaces, so the worker holds handles to a device that
        // is gone; the case skips the unplug at its end.
        if (c.Setup == Case::NoInterfaces)
            bus.Unplug(model.Device);
        ASSERT_TRUE(RunWorker(host));
        EXPECT_EQ(host.Message(0), c.Message);
        EXPECT_EQ(host.Failed, 1);
        EXPECT_EQ(host.Succeeded, 0);
        EXPECT_EQ(host.MessageState, c.MessageState);
        EXPECT_EQ(host.LastStage(), c.LastStage);
        EXPECT_EQ(ReadText(ftdiLog), c.FtdiCalls);
        // The copy exists only when the loader was run with the CAN file.
        EXPECT_EQ(Exists(copiedImage), c.LoaderRan);
        EXPECT_EQ(model.Device->RequestCount(HID_CMD_BEGIN_IMAGE) > 0, c.BluetoothBegun);
        // Without the loader the output is only the failure marker.
        if (c.Setup == Case::NoTool) {
            EXPECT_EQ(std::wstring(worker->ToolOutput().GetString()), L"[FAIL]\r\n");
        }
        if (c.Setup == Case::FolderUnreadable && c.FolderFailsAt == 3) {
            EXPECT_EQ(model.Device->RequestCount(HID_CMD_DUAL_CAN_BEGIN), 1u) << "the CAN side was prepared";
            EXPECT_TRUE(worker->ToolCommandLine().empty()) << "no program run without its folder";
        }
        if (c.Setup == Case::FolderUnreadable && c.FolderFailsAt < 3) {
            EXPECT_EQ(model.Device->RequestCount(), 0u) << "the device is not touched";
        }
        // Removed before TemporaryFilesLeft, which would count the directory, and so later cases
        // can write the file.
        if (c.Setup == Case::TemporaryFileBlocked) {
            ASSERT_TRUE(::RemoveDirectoryW(programFolder + DUAL_MODULE_CAN_FILE));
        }
        EXPECT_FALSE(TemporaryFilesLeft());

        // Cleanup for the next case: variables unset, externals back to defaults with the FTDI
        // library, the loader copied back over whatever is there, the side's records cleared.
        for (const auto& setting : c.Environment)
            ::SetEnvironmentVariableW(setting.first, nullptr);
        externals = DualModuleExternals();
        externals.FtdiLibrary = FtdiStandIn();
        SetDualModuleExternals(externals);
        ::CopyFileW(FlashToolStandIn().c_str(), programFolder + DUAL_MODULE_FLASH_TOOL, FALSE);
        side.ToolDoneWrites.clear();
        side.ProgressWrites.clear();
        // The NoInterfaces case already unplugged its device.
        if (c.Setup != Case::NoInterfaces)
            bus.Unplug(model.Device);
    }
}

// Each bad package must end with "Firmware corrupted" plus its code while no request reaches the
// device and no temporary file is left.
TEST_F(DualModuleWorkerTest, BadPackagesAreRefusedBeforeTheDeviceIsTouched)
{
    struct Case
    {
        const char* Name;
        int HeaderCode;
        int Images;
        bool Write;
        const wchar_t* Code;
        size_t KeepBytes = 0; // non-zero: only the package's first bytes are written
        bool Damaged = false; // the last byte of the last image is changed
    };
    // Codes by case: missing file [2], package cut to 35 bytes [3], another header code [6], one
    // image instead of two [7], last image's final byte altered [8].
    const Case cases[] = {
        {"no file", CODE, 2, false, L"[2]"},
        {"35 bytes", CODE, 2, true, L"[3]", 35},
        {"another model's package", 0x5346, 2, true, L"[6]"},
        {"one image only", CODE, 1, true, L"[7]"},
        {"digest of the last image wrong", CODE, 2, true, L"[8]", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        WorkerTestHost host;
        Plug(host);
        FirmwarePackageBuilder builder(c.HeaderCode);
        // Each image holds 100 bytes; with Images 1 only the first is added.
        for (int i = 0; i < c.Images; ++i)
            builder.AddImage(MakeImageBytes(100, i));
        std::vector<uint8_t> bytes = builder.Build();
        // Truncates the built package to its first KeepBytes bytes.
        if (c.KeepBytes != 0)
            bytes.resize(c.KeepBytes);
        if (c.Damaged)
            bytes.back() ^= 0x5A; // the images lie after the tables, the last one at the end
        // Without Write, host.Path points at a file that was never created.
        if (c.Write)
            UsePackage(host, bytes);
        else
            host.Path = folder.Path(L"absent.img");
        ASSERT_TRUE(RunWorker(host));
        EXPECT_EQ(host.Message(0), std::wstring(L"Failed to update firmware. Firmware corrupted") + c.Code);
        EXPECT_EQ(model.Device->RequestCount(), 0u);
        EXPECT_FALSE(TemporaryFilesLeft());
        bus.Unplug(model.Device);
    }
}

// The loader's run is ended either by its time limit or by the job's cancel; either way nothing
// reaches the Bluetooth side and the temporary files are removed.
TEST_F(DualModuleWorkerTest, TheLoaderIsBoundedAndStopsWithTheJob)
{
    struct Case
    {
        const char* Name;
        bool CancelDuringRun;
    };
    for (const Case& c : {Case{"the loader outlasts its limit", false}, Case{"the job is told to stop", true}}) {
        SCOPED_TRACE(c.Name);
        CancellableHost host;
        Plug(host);
        UseDualPackage(host);
        ::SetEnvironmentVariableW(L"VELACOR_TOOL_HANG_MS", L"120000");
        DualModuleExternals externals;
        externals.FtdiLibrary = FtdiStandIn();
        // In the cancel case the limit is an hour, so only the cancel can end the 120 s hang
        // within the test's bound.
        externals.ToolLimitMs = c.CancelDuringRun ? 3600000 : 5000;
        SetDualModuleExternals(externals);
        // In the limit case the loop exits at once and Cancel stays false; in the cancel case it
        // waits for the first external-tool write, bounded by END_WAIT_MS, then sets Cancel.
        std::thread stopper([&] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(END_WAIT_MS);
            while (c.CancelDuringRun && !side.ToolStarted() && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            host.Cancel = c.CancelDuringRun;
        });
        const bool returned = RunWorker(host);
        // Joined before the ASSERT below, since leaving the test with a joinable std::thread would
        // end the process.
        stopper.join();
        ASSERT_TRUE(returned);
        if (c.CancelDuringRun) {
            EXPECT_EQ(host.Failed + host.Succeeded, 0) << "the one who stopped the job ends it";
            EXPECT_EQ(host.Message(0), L"On updating firmware.") << "the transfer's text, no failure";
        } else {
            // Ending the loader by its limit fails with the same code [25] as a loader that
            // reports failure.
            EXPECT_EQ(host.Message(0), FAILED + L"[25]");
        }
        // CString::Find gives -1 when the text is absent.
        EXPECT_EQ(worker->ToolOutput().Find(L"DOWNLOADING"), -1) << "the loader was ended before its word";
        EXPECT_EQ(model.Device->RequestCount(HID_CMD_BEGIN_IMAGE), 0u);
        EXPECT_FALSE(TemporaryFilesLeft());
        // ToolStarted reads ToolDoneWrites, so clearing it makes the next case's stopper wait
        // again.
        side.ToolDoneWrites.clear();
        ::SetEnvironmentVariableW(L"VELACOR_TOOL_HANG_MS", nullptr);
        bus.Unplug(model.Device);
    }
}

// Runs one update at ten times clock speed and checks that each non-data request came no sooner
// after the one before it than the listed program time.
TEST_F(DualModuleWorkerTest, EachStepKeepsItsPause)
{
    // (interface << 8 | command) of each request but the image data, with the
    // least program time since the request before it: the pauses between them added up.
    const std::vector<std::pair<int, unsigned>> least = {
        {0x030, 0},     {0x130, 1000}, // the open command's pause after each interface
        {0x032, 1000},  {0x132, 0},    {0x133, 0},
        {0x030, 4000}, // 2 s after the CAN begin, 2 s after the loader
        {0x130, 1000},  {0x032, 1000}, {0x132, 0},    {0x134, 0},
        {0x005, 2000}, // after the temporary files are gone
        {0x007, 0},     {0x105, 0},    {0x107, 0},    {0x008, 0}, {0x108, 0},
        {0x030, 10000}, // the reset pause
        {0x130, 1000},
    };
    Clock::SetSpeedup(10); // the shortest pause (1 s) is then 100 ms of real time
    WorkerTestHost host;
    Plug(host);
    UseDualPackage(host);
    ASSERT_TRUE(RunWorker(host));
    ASSERT_EQ(host.Succeeded, 1) << testing::PrintToString(host.Message());

    std::vector<std::pair<int, unsigned>> seen;
    // Program time of the previous non-data request; the first entry has none and is recorded with
    // 0.
    unsigned previous = 0;
    for (const HidTraceEntry& e : model.Device->Trace()) {
        if (e.Command() == HID_CMD_IMAGE_DATA)
            continue;
        // Example: a request logged at ProgramMs 15020 after one at 11000 is recorded with 4020.
        seen.push_back({e.Interface << 8 | e.Command(), seen.empty() ? 0 : e.ProgramMs - previous});
        previous = e.ProgramMs;
    }
    ASSERT_EQ(seen.size(), least.size());
    const unsigned slack = 2 * Clock::Speedup(); // the real clock's 1 ms grain, in program time
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, least[i].first) << "request " << i;
        // The slack is added to the measured side: a gap of 3985 passes a least of 4000 when the
        // slack is 20.
        EXPECT_GE(seen[i].second + slack, least[i].second) << "request " << i;
    }
    // The success is reported no sooner than 1000 ms of program time after the last request,
    // interface 1's open.
    EXPECT_GE(host.SucceededAtMs - previous + slack, 1000u) << "the open command's pause after the last interface";
}

// The expected strings follow the Windows command-line rules: each case is wrapped in quotes; a
// trailing backslash is doubled so it cannot escape the closing quote; an embedded quote gets a
// backslash; a backslash before a quote becomes three before the escaped quote; the empty argument
// becomes two quotes.
TEST(DualModuleQuotingTest, ArgumentsReachTheChildUnchanged)
{
    struct Case
    {
        const wchar_t* Argument;
        const wchar_t* Quoted;
    };
    const Case cases[] = {
        {L"C:\\a b\\f.hex", L"\"C:\\a b\\f.hex\""},
        {L"C:\\dir\\", L"\"C:\\dir\\\\\""},
        {L"a\"b", L"\"a\\\"b\""},
        {L"a\\\"b", L"\"a\\\\\\\"b\""},
        {L"", L"\"\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuoteCommandArgument(c.Argument), c.Quoted) << testing::PrintToString(std::wstring(c.Argument));
}

// The product code maps to the DualModule procedure, and that procedure's table entry runs
// DualModuleUpdateThread.
TEST(DualModuleRoutingTest, TheDualModuleCodeReachesItsWorker)
{
    EXPECT_EQ(FindUpdateProcedure(CODE), UpdateProcedure::DualModule);
    EXPECT_EQ(FindProcedureEntry(UpdateProcedure::DualModule).Worker, DualModuleUpdateThread);
}

} // namespace
