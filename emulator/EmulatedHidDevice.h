#pragma once
// A vendor-HID device as the emulator serves it: identity (product id, version,
// Bluetooth address), settings blocks of 16-bit words, the commands of the vendor
// HID protocol, fault injection and a trace of every request received.
//
// The model is portable: it turns one request into the replies the device sends.
// On Windows the bus serves each of its interfaces as a message-mode named pipe.
// Further commands (firmware update, other families) are added with SetCommandHandler.

#include "emulator/HidFault.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

struct EmulatedHidInterface
{
    int UsagePage = 0xFF00;
    int Usage = 1;
    int OutputReportSize = 1023; // request size; 65 on a loader channel
    int InputReportSize = 67; // reply size; 65 on a loader channel
    bool CapabilitiesReadable = true; // false: HidD_GetPreparsedData fails on it
};

struct HidTraceEntry
{
    int Interface = 0;
    std::vector<uint8_t> Request; // as received, full length
    unsigned ProgramMs = 0; // Clock::TickCount when it arrived: the program's waits show in its differences

    int Command() const { return Request.size() > 1 ? Request[1] : -1; }
    int Byte(size_t i) const { return i < Request.size() ? Request[i] : -1; }
    // Request word i (from byte 4, most significant byte first, as on the wire).
    int WireWord(size_t i) const { return (Byte(4 + 2 * i) << 8) | Byte(5 + 2 * i); }
};

// What the device does with one request.
struct HidReplyPlan
{
    std::vector<std::vector<uint8_t>> Replies;
    int DelayMs = 0; // before the first reply, beyond the link's frames
    int LinkFrames = 0; // frames the request and its reply occupy on the link
    int FrameMs = 0; // the link's frame length (0: no link)
    bool Unplug = false; // the device leaves the bus instead of answering
    int ReEnumerateAs = 0; // non-zero: after answering, the device re-appears under this product id
};

class EmulatedHidDevice
{
public:
    // Handler of a command: reply is sized and holds report id 1 and status 0.
    using CommandHandler = std::function<void(EmulatedHidDevice& device, int iface, const std::vector<uint8_t>& request,
                                              std::vector<uint8_t>& reply)>;

    explicit EmulatedHidDevice(int productId, std::vector<EmulatedHidInterface> interfaces = {EmulatedHidInterface{}});

    int VendorId() const { return vendorId_; }
    int ProductId() const;
    void SetVendorId(int vendorId) { vendorId_ = vendorId; }
    void SetProductId(int productId);
    const std::vector<EmulatedHidInterface>& Interfaces() const { return interfaces_; }

    // Identity.
    void SetVersion(int major, int minor, int type, int build, int extra);
    void SetBdAddress(const std::array<uint8_t, 6>& address);
    void SetMode(int mode);
    // Block 0x3C: word 0 the length, then one character (byte) per word.
    void SetName(const std::string& utf8Name);

    // Blocks (words in host order).
    void SetBlock(int block, const std::vector<uint16_t>& words);
    bool HasBlock(int block) const;
    std::vector<uint16_t> Block(int block) const;
    void RemoveBlock(int block);
    int CommitCount(int block) const;

    // Extension points for later device families.
    void SetCommandHandler(uint8_t command, CommandHandler handler);
    // The handler set for command (empty: none), for a test to wrap it.
    CommandHandler Handler(uint8_t command) const;
    // After answering command, the device re-enumerates under newProductId.
    void SetReEnumeration(uint8_t command, int newProductId);
    // From inside a command handler: after this answer the device re-enumerates under newProductId.
    void RequestReEnumeration(int newProductId) { pendingReEnumeration_ = newProductId; }

    // A full-speed USB link: every report crosses it in 64-byte packets, one
    // per frame of frameMs each way (0: no link delay), on the bus's frame
    // clock; the answer arrives with the last packet of its reply.
    void SetLinkFrameMs(int frameMs) { linkFrameMs_ = frameMs; }

    // Faults and trace.
    void InjectFault(const HidFault& fault);
    void ClearFaults();
    std::vector<HidTraceEntry> Trace() const;
    size_t RequestCount(int command = -1) const;
    void ClearTrace();
    // Late replies actually sent (a test waits for one before its next request).
    int LateRepliesSent() const { return lateRepliesSent_.load(); }
    void NoteLateReplySent() { ++lateRepliesSent_; }

    // The protocol: the replies to one request received on interface iface.
    HidReplyPlan HandleRequest(int iface, const uint8_t* request, size_t length);

private:
    void Answer(int iface, const std::vector<uint8_t>& request, std::vector<uint8_t>& reply);
    void ReadBlock(const std::vector<uint8_t>& request, std::vector<uint8_t>& reply);
    void WriteBlock(const std::vector<uint8_t>& request, std::vector<uint8_t>& reply);
    bool TakeFault(int command, HidFault* fault);

    mutable std::recursive_mutex mutex_;
    int vendorId_;
    int productId_;
    std::vector<EmulatedHidInterface> interfaces_;
    std::array<uint8_t, 5> version_ = {1, 0, 0, 0, 0};
    std::array<uint8_t, 6> address_ = {0x00, 0x1A, 0x7D, 0x12, 0x34, 0x56};
    int mode_ = 0;
    std::map<int, std::vector<uint16_t>> blocks_;
    std::map<int, int> commits_;
    std::map<uint8_t, CommandHandler> handlers_;
    std::map<uint8_t, int> reEnumerations_;
    int pendingReEnumeration_ = 0;
    std::atomic<int> linkFrameMs_{0};
    std::deque<HidFault> faults_;
    std::vector<HidTraceEntry> trace_;
    std::atomic<int> lateRepliesSent_{0};
};
