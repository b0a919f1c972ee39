#pragma once
// What stands behind the DFU library stand-in: the devices it can see and the
// operations on them. The emulator's bus installs itself here; with nothing
// installed the library sees no devices, as on a machine with none plugged in.
// Result codes: 0 success, NO_ANSWER (a step the library never reports the
// end of, as a library that has lost its device), anything else a failure.

#include <cstdint>
#include <string>
#include <vector>

class DfuBackend
{
public:
    virtual ~DfuBackend() = default;

    static constexpr int NO_ANSWER = -1;

    // Names of the DFU-capable USB devices present now, in enumeration order.
    virtual std::vector<std::wstring> DeviceNames() = 0;
    // The device path of a name ("\\?\USB#VID_xxxx&PID_xxxx#..."); empty when unknown.
    virtual std::wstring PathOf(const std::wstring& name) = 0;

    // BCCMD over a device path.
    virtual int Connect(const std::wstring& path) = 0;
    virtual int GetPS(const std::wstring& path, int key, uint8_t* buffer, int length, int* actualLength) = 0;
    virtual int SetPS(const std::wstring& path, int key, const uint8_t* buffer, int length) = 0;

    // DFU engine operations on a device by name; each returns when the device is
    // done (the engine paces its reports itself).
    virtual int Reconfigure(const std::wstring& name) = 0;
    virtual int Download(const std::wstring& name, const std::vector<uint8_t>& image) = 0;
    virtual int Manifest(const std::wstring& name) = 0;

    // A library call that reaches no device operation above (init, CreateUSB,
    // a file check, a step started, a completion delivered), for a test's trace
    // of what the program asked of the library. device is the name or path the
    // call names, or empty.
    virtual void NoteCall(const std::string& /*operation*/, const std::wstring& /*device*/,
                          const std::string& /*detail*/)
    {}

    // The backend in force, or NULL (no devices).
    static DfuBackend* Current();
    // Installs a backend (NULL removes it). The caller keeps ownership.
    static void Install(DfuBackend* backend);
};
