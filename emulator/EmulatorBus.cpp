/*
 * Keeps one list of entries under mutex_, each a HID model, a DFU model or a bare USB hardware id,
 * and serves it through the USB enumerator and DFU backend interfaces, and on Windows through
 * HidPipeHost for HID. Each DFU call finds its device among the present entries at call time,
 * forwards to the model and, for Connect, GetPS and SetPS, appends a line to the library trace,
 * labelling devices by first-plug order. Re-enumeration runs on helper threads that the destructor
 * joins before it destroys the pipe host. Without Windows HidPipeHost is empty, so HID devices
 * show only as USB hardware ids.
 */
#include "emulator/EmulatorBus.h"

#include "device/model/VendorIds.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cwchar>
#include <cwctype>

#ifdef _WIN32
#include "emulator/HidPipeHost.h"
#else
// The host build has no pipes: HID devices are listed on USB only.
class HidPipeHost
{};
#endif

namespace {

// Example: vendor 0x1234, product 0x6461 gives "USB\\VID_1234&PID_6461&REV_0100"; the revision is
// always 0100.
std::string UsbHardwareId(int vendorId, int productId)
{
    char text[64];
    std::snprintf(text, sizeof(text), "USB\\VID_%04X&PID_%04X&REV_0100", vendorId, productId);
    return text;
}

} // namespace

EmulatorBus::EmulatorBus()
{
#ifdef _WIN32
    pipes_ = std::make_unique<HidPipeHost>(*this);
#endif
}

EmulatorBus::~EmulatorBus()
{
    // The seams stop pointing at this bus before any of it is torn down.
    Uninstall();
    std::vector<std::thread> helpers;
    {
        // No re-enumeration starts from here on; those under way end before the pipes go.
        std::lock_guard<std::mutex> lock(mutex_);
        closing_ = true;
        // The helpers are joined outside the lock because each one ends in PlugHid, which takes
        // mutex_; joining under it would deadlock.
        helpers.swap(helpers_);
    }
    for (std::thread& helper : helpers)
        helper.join();
    // The pipe host goes only after the helpers are joined, since their PlugHid calls Serve on it.
    pipes_.reset();
}

void EmulatorBus::Install()
{
#ifdef _WIN32
    // The HID seam is given the pipe host, not the bus.
    HidEnumerator::Install(pipes_.get());
#endif
    UsbEnumerator::Install(this);
    DfuBackend::Install(this);
    // installed_ makes a second Uninstall, such as the destructor's after an explicit one, do
    // nothing.
    installed_ = true;
}

void EmulatorBus::Uninstall()
{
    if (!installed_)
        return;
#ifdef _WIN32
    HidEnumerator::Install(nullptr);
#endif
    UsbEnumerator::Install(nullptr);
    DfuBackend::Install(nullptr);
    installed_ = false;
}

std::shared_ptr<EmulatedHidDevice> EmulatorBus::PlugHid(std::shared_ptr<EmulatedHidDevice> device)
{
    if (device == nullptr)
        return nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The entry is added before the pipes are served, and Serve runs outside the lock.
        // Plugging the same device twice adds two entries.
        entries_.push_back(Entry{device, nullptr, {}});
    }
#ifdef _WIN32
    pipes_->Serve(device);
#endif
    return device;
}

std::shared_ptr<EmulatedDfuDevice> EmulatorBus::PlugDfu(std::shared_ptr<EmulatedDfuDevice> device)
{
    if (device == nullptr)
        return nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.push_back(Entry{nullptr, device, {}});
    // dfuOrder_ only grows, so a DFU device unplugged and plugged back keeps its devN label.
    if (std::find(dfuOrder_.begin(), dfuOrder_.end(), device) == dfuOrder_.end())
        dfuOrder_.push_back(device);
    return device;
}

void EmulatorBus::Unplug(const std::shared_ptr<EmulatedHidDevice>& device)
{
    Unplug(device.get());
}

void EmulatorBus::Unplug(const EmulatedHidDevice* device)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Every entry of the device is removed; its pipes are stopped after the lock is released.
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [device](const Entry& e) { return e.Hid.get() == device; }),
                       entries_.end());
    }
#ifdef _WIN32
    pipes_->Stop(device);
#endif
}

void EmulatorBus::Unplug(const std::shared_ptr<EmulatedDfuDevice>& device)
{
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [&device](const Entry& e) { return e.Dfu == device; }),
        entries_.end());
}

bool EmulatorBus::IsPlugged(const EmulatedHidDevice* device) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [device](const Entry& e) { return e.Hid.get() == device; });
}

bool EmulatorBus::IsPlugged(const EmulatedDfuDevice* device) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [device](const Entry& e) { return e.Dfu.get() == device; });
}

// An entry with neither model, seen only by EnumerateHardwareIds.
void EmulatorBus::AddUsbDevice(const std::string& hardwareId)
{
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.push_back(Entry{nullptr, nullptr, hardwareId});
}

void EmulatorBus::ReEnumerate(EmulatedHidDevice* device, int newProductId, int delayMs)
{
    // keep holds the model alive once Unplug drops the bus's entry; a device not on the bus is
    // left alone.
    std::shared_ptr<EmulatedHidDevice> keep;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const Entry& e : entries_)
            if (e.Hid.get() == device)
                keep = e.Hid;
    }
    if (keep == nullptr)
        return;
    Unplug(device);
    std::lock_guard<std::mutex> lock(mutex_);
    // Checked under the lock so no helper starts after the destructor has taken helpers_ to join
    // them.
    if (closing_)
        return;
    // The helper sleeps delayMs, sets the new product id and plugs the same model back, so every
    // view then shows the new product id. Its PlugHid waits for this lock to be released.
    helpers_.emplace_back([this, keep, newProductId, delayMs] {
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        keep->SetProductId(newProductId);
        PlugHid(keep);
    });
}

int EmulatorBus::OpenHandleCount(const EmulatedHidDevice* device, int iface) const
{
#ifdef _WIN32
    // Non-Windows builds report 0 for both counts.
    return pipes_->OpenHandleCount(device, iface);
#else
    (void)device;
    (void)iface;
    return 0;
#endif
}

int EmulatorBus::ConnectionCount(const EmulatedHidDevice* device, int iface) const
{
#ifdef _WIN32
    return pipes_->ConnectionCount(device, iface);
#else
    (void)device;
    (void)iface;
    return 0;
#endif
}

bool EmulatorBus::EnumerateHardwareIds(std::vector<std::string>* hardwareIds)
{
    std::lock_guard<std::mutex> lock(mutex_);
    hardwareIds->clear();
    // Ids come out in entry order. A DFU device that is not present is left out, and its vendor id
    // is always VELACOR_VENDOR_ID.
    for (const Entry& e : entries_) {
        if (e.Hid != nullptr)
            hardwareIds->push_back(UsbHardwareId(e.Hid->VendorId(), e.Hid->ProductId()));
        else if (e.Dfu != nullptr) {
            if (e.Dfu->IsPresent())
                hardwareIds->push_back(UsbHardwareId(VELACOR_VENDOR_ID, e.Dfu->UsbProductId()));
        } else
            hardwareIds->push_back(e.OtherUsbId);
    }
    return true;
}

std::wstring EmulatorBus::DfuName(const EmulatedDfuDevice& device) const
{
    // Example: serial number 3 gives "VelacorDFU#3".
    return L"VelacorDFU#" + std::to_wstring(device.SerialNumber());
}

std::wstring EmulatorBus::DfuPath(const EmulatedDfuDevice& device) const
{
    wchar_t path[128];
    // Hex digits here are lower case, e.g. product 0x6481, serial 3 gives "...pid_6481#3#{...}".
    swprintf(path, 128, L"\\\\?\\usb#vid_%04x&pid_%04x#%d#{a5dcbf10-6530-11d2-901f-00c04fb951ed}", VELACOR_VENDOR_ID,
             device.UsbProductId(), device.SerialNumber());
    return path;
}

std::shared_ptr<EmulatedDfuDevice> EmulatorBus::DfuByName(const std::wstring& name) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Names are compared case-sensitively, unlike paths in DfuByPath; only present devices match.
    for (const Entry& e : entries_)
        if (e.Dfu != nullptr && e.Dfu->IsPresent() && DfuName(*e.Dfu) == name)
            return e.Dfu;
    return nullptr;
}

std::shared_ptr<EmulatedDfuDevice> EmulatorBus::DfuByPath(const std::wstring& path) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (const Entry& e : entries_) {
        if (e.Dfu == nullptr || !e.Dfu->IsPresent())
            continue;
        std::wstring own = DfuPath(*e.Dfu);
        // The size check comes first because this std::equal reads path only up to own's length.
        if (own.size() == path.size() && std::equal(own.begin(), own.end(), path.begin(), [](wchar_t a, wchar_t b) {
                return std::towupper(a) == std::towupper(b);
            }))
            return e.Dfu;
    }
    return nullptr;
}

std::vector<std::wstring> EmulatorBus::DeviceNames()
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::wstring> names;
    for (const Entry& e : entries_)
        if (e.Dfu != nullptr && e.Dfu->IsPresent())
            names.push_back(DfuName(*e.Dfu));
    return names;
}

std::wstring EmulatorBus::PathOf(const std::wstring& name)
{
    std::shared_ptr<EmulatedDfuDevice> device = DfuByName(name);
    // An unknown name gives an empty path.
    return device != nullptr ? DfuPath(*device) : std::wstring();
}

namespace {

std::string KeyNote(int key, int length, int result)
{
    char text[48];
    // Example: key 0x2A3, length 2, success gives "0x02A3 2 ok"; any result other than
    // DFU_RESULT_OK reads "failed".
    std::snprintf(text, sizeof(text), "0x%04X %d %s", key, length, result == DFU_RESULT_OK ? "ok" : "failed");
    return text;
}

} // namespace

int EmulatorBus::Connect(const std::wstring& path)
{
    std::shared_ptr<EmulatedDfuDevice> device = DfuByPath(path);
    // A path of no present device gives DFU_RESULT_NO_DEVICE and is still traced, labelled "?".
    int result = device != nullptr ? device->Connect() : DFU_RESULT_NO_DEVICE;
    NoteCall("ConnectDevice", path, result == DFU_RESULT_OK ? "ok" : "failed");
    return result;
}

int EmulatorBus::GetPS(const std::wstring& path, int key, uint8_t* buffer, int length, int* actualLength)
{
    std::shared_ptr<EmulatedDfuDevice> device = DfuByPath(path);
    int result = device != nullptr ? device->GetPS(key, buffer, length, actualLength) : DFU_RESULT_NO_DEVICE;
    // The traced length is the requested one, not actualLength.
    NoteCall("GetPS", path, KeyNote(key, length, result));
    return result;
}

int EmulatorBus::SetPS(const std::wstring& path, int key, const uint8_t* buffer, int length)
{
    std::shared_ptr<EmulatedDfuDevice> device = DfuByPath(path);
    int result = device != nullptr ? device->SetPS(key, buffer, length) : DFU_RESULT_NO_DEVICE;
    NoteCall("SetPS", path, KeyNote(key, length, result));
    return result;
}

std::string EmulatorBus::DeviceLabel(const std::wstring& nameOrPath) const
{
    auto same = [](const std::wstring& a, const std::wstring& b) {
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) {
                   return std::towupper(x) == std::towupper(y);
               });
    };
    // dfuOrder_ is read without locking; NoteCall holds mutex_. Every device ever plugged is
    // compared, present or not, by name or by path ignoring case; index 0 is dev1.
    for (size_t i = 0; i < dfuOrder_.size(); ++i) {
        if (same(DfuName(*dfuOrder_[i]), nameOrPath) || same(DfuPath(*dfuOrder_[i]), nameOrPath))
            return "dev" + std::to_string(i + 1);
    }
    return "?";
}

void EmulatorBus::NoteCall(const std::string& operation, const std::wstring& device, const std::string& detail)
{
    std::lock_guard<std::mutex> lock(mutex_);
    std::string line = operation;
    // An empty device leaves out the label, as in lines like "init".
    if (!device.empty())
        line += " " + DeviceLabel(device);
    if (!detail.empty())
        line += " " + detail;
    libraryTrace_.push_back(line);
}

std::vector<std::string> EmulatorBus::LibraryTrace() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return libraryTrace_;
}

void EmulatorBus::ClearLibraryTrace()
{
    std::lock_guard<std::mutex> lock(mutex_);
    libraryTrace_.clear();
}

int EmulatorBus::Reconfigure(const std::wstring& name)
{
    std::shared_ptr<EmulatedDfuDevice> device = DfuByName(name);
    // Reconfigure, Download and Manifest forward without adding a trace line here.
    return device != nullptr ? device->Reconfigure() : DFU_RESULT_NO_DEVICE;
}

int EmulatorBus::Download(const std::wstring& name, const std::vector<uint8_t>& image)
{
    std::shared_ptr<EmulatedDfuDevice> device = DfuByName(name);
    return device != nullptr ? device->Download(image) : DFU_RESULT_NO_DEVICE;
}

int EmulatorBus::Manifest(const std::wstring& name)
{
    std::shared_ptr<EmulatedDfuDevice> device = DfuByName(name);
    return device != nullptr ? device->Manifest() : DFU_RESULT_NO_DEVICE;
}
