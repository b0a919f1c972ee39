#pragma once
// Serves the interfaces of emulated vendor-HID devices as message-mode named pipes
// and answers the HID seam's questions about them (Windows only).
//
// Each interface gets a few server threads, each with its own pipe instance, so
// the program can hold several handles on one interface at a time, as with HID.
// A request is one message; each reply is one message. Pulling a device out
// disconnects every instance, so the program's pending and later I/O fails.

#include "emulator/EmulatedHidDevice.h"
#include "platform/hid/HidEnumerator.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class EmulatorBus;

class HidPipeHost : public HidEnumerator
{
public:
    explicit HidPipeHost(EmulatorBus& bus);
    ~HidPipeHost() override;

    void Serve(const std::shared_ptr<EmulatedHidDevice>& device);
    // Stops serving the device: callable from a serving thread too (threads are joined later).
    void Stop(const EmulatedHidDevice* device);
    int OpenHandleCount(const EmulatedHidDevice* device, int iface) const;
    int ConnectionCount(const EmulatedHidDevice* device, int iface) const;

    bool EnumerateInterfaces(std::vector<std::wstring>* paths) override;
    bool GetAttributes(HANDLE handle, const std::wstring& path, HidAttributes* attributes) override;
    bool GetCapabilities(HANDLE handle, const std::wstring& path, HidCapabilities* caps) override;
    void FlushInput(HANDLE handle) override;

    // Server threads per interface: the most handles the program may hold on one interface at once.
    static constexpr int INSTANCES_PER_INTERFACE = 4;

private:
    struct PipeInterface
    {
        std::shared_ptr<EmulatedHidDevice> Device;
        int Interface = 0;
        int ProductId = 0;
        std::wstring Path;
        HANDLE StopEvent = nullptr;
        std::atomic<bool> Stopping{false}; // set with StopEvent, read where a wait on it would cost a server call
        std::atomic<int> Open{0};
        std::atomic<int> Accepted{0};
        std::vector<std::thread> Threads;
    };

    void ServeLoop(PipeInterface* pipe, HANDLE firstInstance);
    void ServeClient(PipeInterface* pipe, HANDLE instance);
    const PipeInterface* Find(const EmulatedHidDevice* device, int iface) const;
    const PipeInterface* FindByPath(const std::wstring& path) const;

    EmulatorBus& bus_;
    mutable std::mutex mutex_;
    std::vector<std::unique_ptr<PipeInterface>> active_;
    std::vector<std::unique_ptr<PipeInterface>> retired_;
    int nextSerial_ = 1;
};
