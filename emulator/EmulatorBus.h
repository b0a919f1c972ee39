#pragma once
// The emulator's one device bus. Tests and the demo create a bus, install it into
// the seams (HID enumeration, USB enumeration, DFU library) and plug devices in
// and out at any time; every view (HID, USB, DFU) reads the same device list.
//
//   EmulatorBus bus;
//   bus.Install();
//   auto headset = bus.PlugHid(MakeVendorHidModel(0x6461));
//   headset->InjectFault(HidFault::Busy(2));
//   ... run program code ...
//   EXPECT_EQ(headset->RequestCount(HID_CMD_WRITE_BLOCK), 3u);
//   bus.Unplug(headset);
//
// On Windows each interface of a vendor-HID device is served as a message-mode
// named pipe "\\.\pipe\velacor-emu-...#hid#vid_xxxx&pid_xxxx&mi_nn#..." and that
// name is the interface path the HID seam hands out. The destructor uninstalls the
// bus and stops every pipe. Install one bus at a time.

#include "emulator/EmulatedDfuDevice.h"
#include "emulator/EmulatedHidDevice.h"
#include "platform/dfu/DfuBackend.h"
#include "platform/usb/UsbEnumerator.h"

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class HidPipeHost;

class EmulatorBus : public UsbEnumerator, public DfuBackend
{
public:
    EmulatorBus();
    ~EmulatorBus() override;
    EmulatorBus(const EmulatorBus&) = delete;
    EmulatorBus& operator=(const EmulatorBus&) = delete;

    // Installs the bus into the HID (Windows), USB and DFU seams; Uninstall restores the defaults.
    void Install();
    void Uninstall();

    std::shared_ptr<EmulatedHidDevice> PlugHid(std::shared_ptr<EmulatedHidDevice> device);
    std::shared_ptr<EmulatedDfuDevice> PlugDfu(std::shared_ptr<EmulatedDfuDevice> device);
    void Unplug(const std::shared_ptr<EmulatedHidDevice>& device);
    void Unplug(const std::shared_ptr<EmulatedDfuDevice>& device);
    void Unplug(const EmulatedHidDevice* device);
    bool IsPlugged(const EmulatedHidDevice* device) const;
    bool IsPlugged(const EmulatedDfuDevice* device) const;
    // Another USB device of the system (hub, mouse, ...), listed by the USB enumerator only.
    void AddUsbDevice(const std::string& hardwareId);

    // The device leaves the bus and comes back after delayMs under another product id.
    void ReEnumerate(EmulatedHidDevice* device, int newProductId, int delayMs);

    // What the program asked of the DFU library, one line per call in call order,
    // devices named dev1, dev2, ... by the order they were first plugged into this
    // bus: "init", "EnumerateDevices 2", "ConnectDevice dev1 ok",
    // "GetPS dev1 0x02A3 2 ok", "SetPS dev1 0x02A4 4 ok", "IsDFUFileValid valid",
    // "GetUSBDeviceNames 1", "CreateUSB dev1 ok", "SetCallback dev1 set",
    // "StartReconfigure dev1 started", "complete dev1 step 2 code 0", "Destroy dev1", "deinit".
    std::vector<std::string> LibraryTrace() const;
    void ClearLibraryTrace();

    // Handles the program holds open on an interface (Windows), and connections ever accepted.
    int OpenHandleCount(const EmulatedHidDevice* device, int iface = 0) const;
    int ConnectionCount(const EmulatedHidDevice* device, int iface = 0) const;

    // UsbEnumerator
    bool EnumerateHardwareIds(std::vector<std::string>* hardwareIds) override;

    // DfuBackend
    std::vector<std::wstring> DeviceNames() override;
    std::wstring PathOf(const std::wstring& name) override;
    int Connect(const std::wstring& path) override;
    int GetPS(const std::wstring& path, int key, uint8_t* buffer, int length, int* actualLength) override;
    int SetPS(const std::wstring& path, int key, const uint8_t* buffer, int length) override;
    int Reconfigure(const std::wstring& name) override;
    int Download(const std::wstring& name, const std::vector<uint8_t>& image) override;
    int Manifest(const std::wstring& name) override;
    void NoteCall(const std::string& operation, const std::wstring& device, const std::string& detail) override;

private:
    struct Entry
    {
        std::shared_ptr<EmulatedHidDevice> Hid;
        std::shared_ptr<EmulatedDfuDevice> Dfu;
        std::string OtherUsbId;
    };

    std::shared_ptr<EmulatedDfuDevice> DfuByName(const std::wstring& name) const;
    std::shared_ptr<EmulatedDfuDevice> DfuByPath(const std::wstring& path) const;
    std::wstring DfuName(const EmulatedDfuDevice& device) const;
    std::wstring DfuPath(const EmulatedDfuDevice& device) const;
    // "devN" of a device name or path; "?" for one not on the bus. Under mutex_.
    std::string DeviceLabel(const std::wstring& nameOrPath) const;

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    std::vector<std::shared_ptr<EmulatedDfuDevice>> dfuOrder_; // first plug order, for the trace
    std::vector<std::string> libraryTrace_;
    std::vector<std::thread> helpers_;
    bool installed_ = false;
    bool closing_ = false;
    std::unique_ptr<HidPipeHost> pipes_;
};
