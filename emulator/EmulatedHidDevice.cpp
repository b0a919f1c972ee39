/*
 * Emulates a HID device that answers vendor commands on numbered interfaces. HandleRequest traces
 * each request, applies the first matching injected fault, and lets Answer fill a zeroed reply
 * sized to the interface's input report. It then returns a plan with the replies, re-enumeration,
 * delay and link timing. Answer prefers a registered command handler and otherwise falls back to
 * built-in commands for version, address, mode and word blocks. Everything sits behind one
 * recursive mutex, so handlers called while it is held can use the device's own methods.
 */
#include "emulator/EmulatedHidDevice.h"

#include "device/access/HidReports.h"
#include "device/model/VendorIds.h"
#include "platform/afx/Clock.h"

#include <algorithm>

namespace {

// Status a device gives a request it cannot carry out (unknown command or block).
constexpr uint8_t STATUS_REJECTED = 2;

} // namespace

EmulatedHidDevice::EmulatedHidDevice(int productId, std::vector<EmulatedHidInterface> interfaces)
    : vendorId_(VELACOR_VENDOR_ID), productId_(productId), interfaces_(std::move(interfaces))
{}

int EmulatedHidDevice::ProductId() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return productId_;
}

void EmulatedHidDevice::SetProductId(int productId)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    productId_ = productId;
}

void EmulatedHidDevice::SetVersion(int major, int minor, int type, int build, int extra)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    version_ = {static_cast<uint8_t>(major), static_cast<uint8_t>(minor), static_cast<uint8_t>(type),
                static_cast<uint8_t>(build), static_cast<uint8_t>(extra)};
}

void EmulatedHidDevice::SetBdAddress(const std::array<uint8_t, 6>& address)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    address_ = address;
}

void EmulatedHidDevice::SetMode(int mode)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    mode_ = mode;
}

void EmulatedHidDevice::SetName(const std::string& utf8Name)
{
    std::vector<uint16_t> words;
    // The name block is a length word followed by one word per UTF-8 byte, so "Ab" gives 2, 0x41,
    // 0x62.
    words.push_back(static_cast<uint16_t>(utf8Name.size()));
    for (unsigned char c : utf8Name)
        words.push_back(c);
    SetBlock(HID_BLOCK_NAME, words);
}

void EmulatedHidDevice::SetBlock(int block, const std::vector<uint16_t>& words)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    blocks_[block] = words;
}

bool EmulatedHidDevice::HasBlock(int block) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return blocks_.count(block) != 0;
}

std::vector<uint16_t> EmulatedHidDevice::Block(int block) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto it = blocks_.find(block);
    return it == blocks_.end() ? std::vector<uint16_t>() : it->second;
}

void EmulatedHidDevice::RemoveBlock(int block)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    blocks_.erase(block);
}

int EmulatedHidDevice::CommitCount(int block) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto it = commits_.find(block);
    return it == commits_.end() ? 0 : it->second;
}

void EmulatedHidDevice::SetCommandHandler(uint8_t command, CommandHandler handler)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    handlers_[command] = std::move(handler);
}

EmulatedHidDevice::CommandHandler EmulatedHidDevice::Handler(uint8_t command) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    auto it = handlers_.find(command);
    return it == handlers_.end() ? CommandHandler() : it->second;
}

void EmulatedHidDevice::SetReEnumeration(uint8_t command, int newProductId)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    reEnumerations_[command] = newProductId;
}

void EmulatedHidDevice::InjectFault(const HidFault& fault)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    faults_.push_back(fault);
}

void EmulatedHidDevice::ClearFaults()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    faults_.clear();
}

std::vector<HidTraceEntry> EmulatedHidDevice::Trace() const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return trace_;
}

size_t EmulatedHidDevice::RequestCount(int command) const
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return std::count_if(trace_.begin(), trace_.end(),
                         [command](const HidTraceEntry& e) { return command < 0 || e.Command() == command; });
}

void EmulatedHidDevice::ClearTrace()
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    trace_.clear();
}

// Takes the first fault whose command matches, where a negative command matches any. Each use
// lowers Times, and the fault is dropped once it reaches 0. The caller holds the lock.
bool EmulatedHidDevice::TakeFault(int command, HidFault* fault)
{
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (it->Command >= 0 && it->Command != command)
            continue;
        *fault = *it;
        if (--it->Times <= 0)
            faults_.erase(it);
        return true;
    }
    return false;
}

HidReplyPlan EmulatedHidDevice::HandleRequest(int iface, const uint8_t* request, size_t length)
{
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    HidTraceEntry entry;
    entry.Interface = iface;
    // The request is traced before faults are applied, so faulted requests are counted too.
    entry.Request.assign(request, request + length);
    entry.ProgramMs = Clock::TickCount();
    trace_.push_back(entry);

    // at() throws for an interface index the device was not built with.
    const EmulatedHidInterface& spec = interfaces_.at(iface);
    std::vector<uint8_t> reply(spec.InputReportSize, 0);
    reply[0] = HID_REPORT_ID;
    int command = entry.Command();

    HidReplyPlan plan;
    HidFault fault;
    bool faulty = TakeFault(command, &fault);
    // A NoReply fault gives an empty plan with no reply and no unplug, and the request's answer is
    // never computed.
    if (faulty && fault.Kind == HidFaultKind::NoReply)
        return plan;
    if (faulty && fault.Kind == HidFaultKind::Unplug) {
        plan.Unplug = true;
        return plan;
    }
    // A Status fault sends one reply with the given status and skips the command's effects.
    if (faulty && fault.Kind == HidFaultKind::Status) {
        reply[2] = static_cast<uint8_t>(fault.Value);
        plan.Replies.push_back(reply);
        return plan;
    }

    // Cleared before answering, so only a value set while answering this request counts. That
    // value takes precedence over the table entry.
    pendingReEnumeration_ = 0;
    Answer(iface, entry.Request, reply);
    // Re-enumeration follows only a reply whose status is OK.
    if (reply[2] == HID_STATUS_OK) {
        auto again = reEnumerations_.find(static_cast<uint8_t>(command));
        if (again != reEnumerations_.end())
            plan.ReEnumerateAs = again->second;
        if (pendingReEnumeration_ != 0)
            plan.ReEnumerateAs = pendingReEnumeration_;
    }
    // Value busy replies of the same size come before the real reply.
    if (faulty && fault.Kind == HidFaultKind::Busy) {
        std::vector<uint8_t> busy(reply.size(), 0);
        busy[0] = HID_REPORT_ID;
        busy[2] = HID_STATUS_BUSY;
        for (int i = 0; i < fault.Value; ++i)
            plan.Replies.push_back(busy);
    }
    // WrongCount overwrites the count byte after the command ran, so the device state changed as
    // usual.
    if (faulty && fault.Kind == HidFaultKind::WrongCount && reply.size() > 4)
        reply[4] = static_cast<uint8_t>(fault.Value);
    // ShortReply truncates the reply: a negative Value gives an empty reply, and a larger one
    // leaves it whole.
    if (faulty && fault.Kind == HidFaultKind::ShortReply)
        reply.resize(std::min<size_t>(reply.size(), std::max(fault.Value, 0)));
    if (faulty && fault.Kind == HidFaultKind::LateReply)
        plan.DelayMs = fault.Value;
    if (linkFrameMs_ > 0) {
        // Counts 64-byte frames each way: a 65-byte request and a 64-byte reply make 2 + 1 = 3
        // frames.
        const auto frames = [](size_t bytes) { return static_cast<int>((bytes + 63) / 64); };
        plan.LinkFrames = frames(length) + frames(reply.size());
        plan.FrameMs = linkFrameMs_;
    }
    plan.Replies.push_back(reply);
    return plan;
}

void EmulatedHidDevice::Answer(int iface, const std::vector<uint8_t>& request, std::vector<uint8_t>& reply)
{
    int command = request.size() > 1 ? request[1] : -1;
    auto handler = handlers_.find(static_cast<uint8_t>(command));
    // A registered handler replaces the built-in answer for its command entirely.
    if (handler != handlers_.end()) {
        handler->second(*this, iface, request, reply);
        return;
    }
    switch (command) {
    case HID_CMD_NULL:
    case HID_CMD_PREPARE_BLOCK: break;
    // The version bytes go to reply bytes 3 to 7 in the order major, minor, type, build, extra.
    case HID_CMD_GET_VERSION: std::copy(version_.begin(), version_.end(), reply.begin() + 3); break;
    case HID_CMD_GET_BD_ADDRESS: std::copy(address_.begin(), address_.end(), reply.begin() + 3); break;
    case HID_CMD_READ_BLOCK: ReadBlock(request, reply); break;
    case HID_CMD_WRITE_BLOCK: WriteBlock(request, reply); break;
    // Counts commits per block number; the block's words are not changed.
    case HID_CMD_COMMIT_BLOCK: ++commits_[request.size() > 2 ? request[2] : 0]; break;
    case HID_CMD_QUERY_MODE: reply[3] = static_cast<uint8_t>(mode_); break;
    case HID_CMD_GET_READY: reply[3] = 1; break;
    default:
        // Commands that make the device re-enumerate are accepted; others are unknown to this model.
        if (reEnumerations_.count(static_cast<uint8_t>(command)) == 0)
            reply[2] = STATUS_REJECTED;
        break;
    }
}

void EmulatedHidDevice::ReadBlock(const std::vector<uint8_t>& request, std::vector<uint8_t>& reply)
{
    int block = request.size() > 2 ? request[2] : 0;
    int wanted = request.size() > 3 ? request[3] : 0;
    auto it = blocks_.find(block);
    if (it == blocks_.end()) {
        reply[2] = STATUS_REJECTED;
        return;
    }
    // Five header bytes precede the words, so a 64-byte report holds (64 - 5) / 2 = 29 words.
    int capacity = (static_cast<int>(reply.size()) - 5) / 2;
    int count = static_cast<int>(it->second.size());
    // A wanted count of 0 means the whole block, still capped by the capacity.
    if (wanted > 0)
        count = std::min(count, wanted);
    count = std::min(count, capacity);
    reply[3] = static_cast<uint8_t>(block);
    reply[4] = static_cast<uint8_t>(count);
    for (int i = 0; i < count; ++i) {
        // Words are sent high byte first.
        reply[5 + 2 * i] = static_cast<uint8_t>(it->second[i] >> 8);
        reply[6 + 2 * i] = static_cast<uint8_t>(it->second[i] & 0xFF);
    }
}

void EmulatedHidDevice::WriteBlock(const std::vector<uint8_t>& request, std::vector<uint8_t>& reply)
{
    if (request.size() < 4) {
        reply[2] = STATUS_REJECTED;
        return;
    }
    int block = request[2];
    // The count byte is capped by the bytes present: a 10-byte request claiming 5 words carries
    // (10 - 4) / 2 = 3.
    int count = std::min<int>(request[3], (static_cast<int>(request.size()) - 4) / 2);
    std::vector<uint16_t> words(count);
    for (int i = 0; i < count; ++i)
        words[i] = static_cast<uint16_t>((request[4 + 2 * i] << 8) | request[5 + 2 * i]);
    // Replaces the whole block, creating it if absent.
    blocks_[block] = words;
}
