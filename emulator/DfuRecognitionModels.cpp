/*
 * Gives recognition tests emulated DFU devices in three forms: the factory models with USB
 * identity keys added, devices of any product code built key by key, and a backend that makes
 * chosen writes fail. DfuWriteFaultBackend wraps whichever backend is current and replaces it
 * while it lives.
 */
#include "emulator/DfuRecognitionModels.h"

#include "emulator/DfuModels.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int WRITE_FAILED = 4;

std::vector<uint8_t> NameKey(const char* name)
{
    std::vector<uint8_t> bytes(256, 0);
    // The name is capped at 255 bytes, so at least one zero byte always ends it.
    std::memcpy(bytes.data(), name, std::min<size_t>(std::strlen(name), 255));
    return bytes;
}

void AddUsbIdentity(EmulatedDfuDevice& device)
{
    // Each of the three identity keys gets the same three words.
    for (int key : {PS_KEY_USB_IDENTITY, PS_KEY_USB_IDENTITY_2, PS_KEY_USB_IDENTITY_3})
        device.SetKeyWords(key, {0x00FF, 0x0001, 0x0001});
}

} // namespace

std::shared_ptr<EmulatedDfuDevice> MakeDfuRecognitionModel(int productCode)
{
    std::shared_ptr<EmulatedDfuDevice> device = MakeDfuModel(productCode);
    // A null from MakeDfuModel passes through unchanged.
    if (device != nullptr)
        AddUsbIdentity(*device);
    return device;
}

std::shared_ptr<EmulatedDfuDevice> MakeDfuDeviceOfCode(int usbProductCode, int productCode, int versionTimesTen,
                                                       unsigned lap, const char* name)
{
    auto device = std::make_shared<EmulatedDfuDevice>(usbProductCode);
    // Only bits 16 to 23 of lap reach the first word, so 0x123456 gives 0x0012 and 0x3456.
    device->SetKeyWords(PS_KEY_BD_ADDRESS,
                        {static_cast<uint16_t>((lap >> 16) & 0xFF), static_cast<uint16_t>(lap & 0xFFFF), 0x7D, 0x001A});
    device->SetKey(PS_KEY_LMP_FEATURES, std::vector<uint8_t>(PS_EDR_MASK_ON, PS_EDR_MASK_ON + 8));
    device->SetKey(PS_KEY_DEVICE_NAME, NameKey(name));
    device->SetKeyWords(PS_KEY_FEATURE_WORD, {0x0071, 0});
    device->SetKeyWords(PS_KEY_PRODUCT_CODE, {static_cast<uint16_t>(productCode)});
    device->SetKey(PS_KEY_FIRMWARE_VERSION, {static_cast<uint8_t>(versionTimesTen), 0, 0, 0});
    device->SetKeyWords(PS_KEY_SETTING_WORD_A, {0});
    device->SetKeyWords(PS_KEY_SETTING_WORD_B, {1});
    std::vector<uint16_t> fm(PS_FM_BLOCK_WORDS, 0);
    fm[0] = 0x56E9;
    fm[1] = 1011;
    device->SetKeyWords(PS_KEY_FM_BLOCK, fm);
    device->SetKeyWords(PS_KEY_MODEL_VALUE, {15});
    device->SetKeyWords(PS_KEY_MODEL_VALUE_X1000, {10000});
    for (int key : {PS_KEY_SPEED_DIAL_1, PS_KEY_SPEED_DIAL_2, PS_KEY_SPEED_DIAL_3})
        device->SetKey(key, std::vector<uint8_t>(PS_SPEED_DIAL_BYTES, 0));
    AddUsbIdentity(*device);
    return device;
}

DfuWriteFaultBackend::DfuWriteFaultBackend(std::set<int> failingKeys)
    : inner_(DfuBackend::Current()), failingKeys_(std::move(failingKeys))
{
    // The constructor captures the current backend before installing itself. Each destructor
    // restores the backend that was current at its construction, so nested wrappers must be
    // destroyed in reverse order of creation.
    DfuBackend::Install(this);
}

DfuWriteFaultBackend::~DfuWriteFaultBackend()
{
    DfuBackend::Install(inner_);
}

int DfuWriteFaultBackend::SetPS(const std::wstring& path, int key, const uint8_t* buffer, int length)
{
    // A write to a failing key never reaches the inner backend, so the stored value stays as it
    // was.
    if (failingKeys_.count(key) != 0)
        return WRITE_FAILED;
    return inner_->SetPS(path, key, buffer, length);
}
