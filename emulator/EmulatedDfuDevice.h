#pragma once
// A device of the chip vendor's DFU/BCCMD family as the emulator serves it through
// the DFU library stand-in: a persistent store of keys (byte lengths, 16-bit
// words least significant byte first), normal or firmware-management mode (USB
// product id plus 0x8000), DFU download of an image, faults and a trace.

#include "platform/dfu/DfuBackend.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

struct DfuTraceEntry
{
    enum Kind { Connect, GetPS, SetPS, Reconfigure, Download, Manifest } Operation;
    int Key = 0;
    int Length = 0;
    bool Succeeded = false;
};

class EmulatedDfuDevice
{
public:
    explicit EmulatedDfuDevice(int productCode);

    int ProductCode() const { return productCode_; }
    // The USB product id the device shows now: the product code, plus 0x8000 in
    // firmware-management mode.
    int UsbProductId() const;
    bool InFirmwareManagementMode() const;
    void SetFirmwareManagementMode(bool on);
    int SerialNumber() const { return serial_; }

    // The persistent store.
    void SetKey(int key, const std::vector<uint8_t>& bytes);
    void SetKeyWords(int key, const std::vector<uint16_t>& words);
    bool HasKey(int key) const;
    std::vector<uint8_t> Key(int key) const;
    std::vector<uint16_t> KeyWords(int key) const;
    void RemoveKey(int key);
    // Every key with its bytes, for comparing the store before and after.
    std::map<int, std::vector<uint8_t>> Store() const;
    // Reads of this key fail (writes still land).
    void MakeKeyUnreadable(int key);

    // Connect faults: the next count connects fail (-1: every one until cleared with 0).
    void FailConnects(int count);

    // Engine faults: the next reconfigure, download or manifest completes with
    // this result code (0 = none; DFU_RESULT_NO_ANSWER: the library never
    // reports the step's end); the device stays as it was.
    void FailNextReconfigure(int resultCode);
    void FailNextDownload(int resultCode);
    void FailNextManifest(int resultCode);

    // After a manifest the device restarts: it leaves the bus and comes back in
    // normal mode RESTART_MS of program time later (Clock), or not while
    // StayAwayAfterRestart() holds it away; StayAwayAfterRestart(false) lets it
    // come back (at once when its restart time is over).
    static constexpr unsigned RESTART_MS = 3000;
    void StayAwayAfterRestart(bool stayAway = true);
    // False while the device restarts (it is then listed nowhere).
    bool IsPresent() const;

    // A manifest after a download of an image that begins with "VERSION
    // <major>.<minor>" and a line feed (the demo server's images do): the
    // firmware-version key holds that version from then on, as a real device
    // runs what was flashed, so that recognition reads it once the device is
    // back. Off by default: the key keeps its value.
    void SetAdoptImageVersion(bool on);

    // What a DFU download left on the device.
    std::vector<uint8_t> FlashedImage() const;
    int ManifestCount() const;

    std::vector<DfuTraceEntry> Trace() const;
    size_t CountOf(DfuTraceEntry::Kind kind, int key = -1) const;
    void ClearTrace();

    // Operations of the library stand-in; 0 = success, else a result code.
    int Connect();
    int GetPS(int key, uint8_t* buffer, int length, int* actualLength);
    int SetPS(int key, const uint8_t* buffer, int length);
    int Reconfigure();
    int Download(const std::vector<uint8_t>& image);
    int Manifest();

private:
    void Note(DfuTraceEntry::Kind kind, int key, int length, bool ok);

    mutable std::mutex mutex_;
    int productCode_;
    int serial_;
    bool managementMode_ = false;
    std::map<int, std::vector<uint8_t>> store_;
    std::set<int> unreadable_;
    int failConnects_ = 0;
    int failReconfigure_ = 0;
    int failDownload_ = 0;
    int failManifest_ = 0;
    mutable bool restarting_ = false; // ends at the first look after the restart time
    bool stayAway_ = false;
    unsigned restartTick_ = 0;
    std::vector<uint8_t> image_;
    bool imageSinceManifest_ = false; // a download landed since the last manifest
    bool adoptImageVersion_ = false;
    int manifests_ = 0;
    std::vector<DfuTraceEntry> trace_;
};

// Result codes the emulated library gives.
constexpr int DFU_RESULT_OK = 0;
constexpr int DFU_RESULT_NO_DEVICE = 1;
constexpr int DFU_RESULT_KEY_UNREADABLE = 2;
constexpr int DFU_RESULT_CONNECT_FAILED = 3;
constexpr int DFU_RESULT_BAD_FILE = 4; // the image lacks a valid DFU suffix or its CRC is wrong
constexpr int DFU_RESULT_STALLED = 5; // the device stalled a transfer (fault injection)
constexpr int DFU_RESULT_NO_ANSWER = DfuBackend::NO_ANSWER; // the step's end is never reported (fault injection)
