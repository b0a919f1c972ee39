#pragma once
// Emulated DFU-library devices for recognition: the three shipped models with
// every key recognition reads and writes, devices of any other product code
// (production batches, mismatching models, the camera), and a backend wrapper
// that makes chosen persistent-store writes fail.
#include "device/model/PsKeys.h"
#include "emulator/EmulatedDfuDevice.h"
#include "platform/dfu/DfuBackend.h"

#include <memory>
#include <set>

// 0x6460, 0x6480 or 0x6490 in its factory state, with the USB identity keys too;
// NULL for other codes.
std::shared_ptr<EmulatedDfuDevice> MakeDfuRecognitionModel(int productCode);

// A device whose USB product id is usbProductCode (plus 0x8000 in management
// mode) and whose store holds productCode in key 0x02A3, versionTimesTen in
// 0x02A4, the LAP in 0x0001 and a name; every settings key recognition reads
// (feature word, older setting words, EDR mask, FM block, radio values, speed
// dials) holds a factory value.
std::shared_ptr<EmulatedDfuDevice> MakeDfuDeviceOfCode(int usbProductCode, int productCode, int versionTimesTen,
                                                       unsigned lap, const char* name);

// Forwards everything to the backend installed when it was made, but fails
// persistent-store writes of the chosen keys (the write does not land). Installs
// itself; the destructor puts the inner backend back.
class DfuWriteFaultBackend : public DfuBackend
{
public:
    explicit DfuWriteFaultBackend(std::set<int> failingKeys);
    ~DfuWriteFaultBackend() override;

    std::vector<std::wstring> DeviceNames() override { return inner_->DeviceNames(); }
    std::wstring PathOf(const std::wstring& name) override { return inner_->PathOf(name); }
    int Connect(const std::wstring& path) override { return inner_->Connect(path); }
    int GetPS(const std::wstring& path, int key, uint8_t* buffer, int length, int* actualLength) override
    {
        return inner_->GetPS(path, key, buffer, length, actualLength);
    }
    int SetPS(const std::wstring& path, int key, const uint8_t* buffer, int length) override;
    int Reconfigure(const std::wstring& name) override { return inner_->Reconfigure(name); }
    int Download(const std::wstring& name, const std::vector<uint8_t>& image) override
    {
        return inner_->Download(name, image);
    }
    int Manifest(const std::wstring& name) override { return inner_->Manifest(name); }

private:
    DfuBackend* inner_;
    std::set<int> failingKeys_;
};
