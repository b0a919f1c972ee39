#pragma once
// Updates the dual-module device (0x5345): a Bluetooth module and a CAN
// module behind one USB connection, reached as two vendor-HID command
// interfaces and, for the CAN module, as the serial port of an FTDI converter.
// The package's image 0 (Bluetooth) and image 1 (CAN, Intel hex) are checked
// into temporary files beside the program; the CAN module is prepared over
// HID and flashed by the external flash loader program on the converter's
// port; then the Bluetooth image goes to both interfaces, which are reset and
// must come back. Step codes "[2]" .. "[35]".
#include <atomic>
#include <string>

#include "firmware_update/workers/dual_module/DualModuleJobSide.h"
#include "firmware_update/workers/dual_module/ExternalToolRun.h"
#include "firmware_update/workers/FirmwareWorker.h"
#include "firmware_update/workers/dual_module/FtdiComPort.h"

// The interface that answered the identify command with a non-zero byte 3;
// it takes the CAN begin and end commands. Kept from job to job.
extern std::atomic<int> DualModuleIdentifiedIndex;

// The outside programs and their bounds (tests name stand-ins).
struct DualModuleExternals
{
    std::wstring FtdiLibrary = FTDI_LIBRARY_NAME;
    // How long the flash loader may run (program milliseconds).
    unsigned ToolLimitMs = 120000;
    // Reads the folder of the program (with the temporary files and the
    // loader); NULL: the program's own.
    bool (*ProgramFolder)(CString* folder) = nullptr;
};
void SetDualModuleExternals(const DualModuleExternals& externals);
DualModuleExternals GetDualModuleExternals();

constexpr wchar_t DUAL_MODULE_BLUETOOTH_FILE[] = L"__gok_bluetooth_fw__.dfu";
constexpr wchar_t DUAL_MODULE_CAN_FILE[] = L"__gok_can_fw__.hex";
constexpr wchar_t DUAL_MODULE_FLASH_TOOL[] = L"STMFlashLoader.exe";
// The word the flash loader prints once it has flashed the CAN module.
constexpr wchar_t DUAL_MODULE_TOOL_SUCCESS_WORD[] = L"DOWNLOADING";

class DualModuleWorker : public FirmwareWorker
{
public:
    DualModuleWorker(FirmwareWorkerHost& host, DualModuleJobSide& job) : FirmwareWorker(host), Job(job) {}

    static constexpr int OPEN_TRIES = 20;
    static constexpr unsigned OPEN_PAUSE_MS = 1000;
    static constexpr unsigned COMMAND_PAUSE_MS = 1000;
    static constexpr unsigned SETTLE_PAUSE_MS = 2000;
    static constexpr unsigned RESET_PAUSE_MS = 10000;

    // Everything the last flash loader run wrote, after its start line.
    CString ToolOutput() const { return toolOutput_; }
    // The full command line of the last run.
    std::wstring ToolCommandLine() const { return toolCommandLine_; }

protected:
    PackageTable Table() const override { return PackageTable::Descriptors; }
    int MinImages() const override { return 2; }
    bool Transfer() override;
    const wchar_t* PackageStepCode(PackageFault fault, bool headerRefused) const override;
    const wchar_t* BackupMark() const override { return L"[9]"; }
    // The temporary files are written in the backup stage; the success end
    // keeps the transfer stage, and the device's return ends the job.
    bool TransferStageAtStart() const override { return false; }
    bool DoneStageAtEnd() const override { return false; }

private:
    // Failure end with "Cannot get status"; when the job was told to stop, the
    // one who stopped it ends it, so nothing is written.
    bool Stop(const wchar_t* code, int messageState);
    // The same with "Firmware corrupted": the temporary files could not be made.
    bool Corrupted(const wchar_t* code);
    HANDLE* Interface(int index);
    bool ReadProgramFolder(CString* folder) const;
    // Image index of the package into path, read back and checked.
    bool WriteTemporaryFile(const CString& path, int index);
    // Up to OPEN_TRIES tries to open both interfaces.
    bool OpenBoth();
    // The open command to each interface; a code given fails the job when that one refuses.
    bool SendOpenCommands(const wchar_t* failFirst, const wchar_t* failSecond);
    void Identify();
    bool FlashCanModule(const CString& hexPath);
    bool SendBluetoothImage();

    DualModuleJobSide& Job;
    CString toolOutput_;
    std::wstring toolCommandLine_;
};
