#pragma once
// The restore route through the real main dialog on one emulated headset of
// either family (vendor HID or the DFU library), against the loopback
// server: the settings archive a past update left, the "Revisions" list with
// its packages, the server's misbehaviour, and the user's clicks from
// WELCOME to RESTORE.
#include "tests/app/MainDialogFixture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "device/model/DeviceProfile.h"
#include "emulator/EmulatorBus.h"
#include "emulator/FirmwareReceiver.h"

// The three DFU-library models; their vendor-HID variants have the code + 1.
bool IsDfuLibraryCode(int code);

// One emulated headset on the bus.
struct RestoreDevice
{
    int Code = 0;
    std::shared_ptr<EmulatedHidDevice> Hid;
    std::shared_ptr<FirmwareReceiver> Receiver;
    std::shared_ptr<EmulatedDfuDevice> Dfu;

    // What the device keeps of the images it took completely, in order
    // (vendor HID: each image of a package; DFU: the whole file).
    std::vector<std::vector<uint8_t>> StoredImages() const;
    // Speed-dial number k (0..2) as the device's own store holds it.
    std::wstring StoredSpeedDial(int k) const;
};

// A restore package as the server holds it, and the image(s) a device that
// takes it keeps.
enum class RestorePackageKind { Sound, Corrupt, OtherModel };
struct RestorePackage
{
    std::vector<uint8_t> FileBytes;
    std::vector<uint8_t> DeviceImage;
};

class RestoreRouteTest : public MainDialogTest
{
protected:
    void BeforeCreate() override;
    void TearDown() override;

    // Plugs a factory-fresh headset of this code into a fresh bus.
    RestoreDevice Plug(int code);

    // WELCOME's NEXT, then DEVICE RECOGNITION's NEXT, as the user clicks
    // them; ends idle on FIRMWARE UPDATE once its list timer has run.
    void RecogniseThroughWindows();
    // The FIRMWARE RESTORE step button; ends idle once the page's revision
    // timer has run.
    void OpenRestoreStep();

    // The archive a past update would have written for `archived`.
    void WriteArchive(const DeviceProfile& archived);
    std::string ArchiveBytes(int code) const;

    // The package of `code` for the archived version, by kind.
    static RestorePackage MakePackage(int code, int major, int minor, RestorePackageKind kind, unsigned seed);
    // Serves bytes as the named file of the server's folder.
    void Publish(const char* name, const std::vector<uint8_t>& bytes) const;
    void PublishRevisions(const std::string& list) const;
    // "<internal id of code>" + rest, as a "Revisions" line starts.
    static std::string RevisionLine(int code, const char* rest);
    // Misbehaviour of the server for one of its files (a JSON rule of
    // tools/fwserver.py, e.g. {"status": 404}); "" removes every rule.
    void SetServerRule(const char* file, const char* ruleJson) const;

    // Closes the dialog as the user would, with the device's handles let go
    // first; expects the dialog to end.
    void ExpectCloseEndsTheDialog();

    std::wstring Status() const { return Text(IDC_MAIN_STATUS_TEXT); }
    std::wstring RestorePageText(int id) const;

    std::unique_ptr<EmulatorBus> Bus;
};
