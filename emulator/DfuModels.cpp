/*
 * Builds emulated DFU devices in factory state from a table of three models, writing each
 * persistent-store key recognition reads. Product codes not in the table give null.
 */
#include "emulator/DfuModels.h"

#include "device/model/VendorIds.h"

#include <cstring>

namespace {

struct DfuModel
{
    int ProductCode;
    const char* Name;
    // Written as the first byte of the four-byte firmware version key, so 12 is stored as 12 0 0
    // 0.
    int VersionTimesTen;
    uint32_t Lap;
    uint8_t Uap;
    uint16_t Nap;
};

constexpr DfuModel MODELS[] = {
    {0x6460, "Velacor V42", 12, 0x646001, 0x7D, 0x001A},
    {0x6480, "Velacor E42", 11, 0x648001, 0x7D, 0x001A},
    {0x6490, "Velacor E86", 20, 0x649001, 0x7D, 0x001A},
};

// The name key: 8-bit text, zero-padded to 256 bytes.
std::vector<uint8_t> NameKey(const char* name)
{
    std::vector<uint8_t> bytes(256, 0);
    // Copies strlen bytes without the terminator; the zero fill ends the name.
    std::memcpy(bytes.data(), name, std::strlen(name));
    return bytes;
}

} // namespace

std::shared_ptr<EmulatedDfuDevice> MakeDfuModel(int productCode)
{
    for (const DfuModel& model : MODELS) {
        if (model.ProductCode != productCode)
            continue;
        auto device = std::make_shared<EmulatedDfuDevice>(productCode);
        // The address is stored as four words: LAP bits 16 and up, the LAP's low 16 bits, UAP and
        // NAP. For example, 0x646001 gives 0x0064 and 0x6001.
        device->SetKeyWords(
            PS_KEY_BD_ADDRESS,
            {static_cast<uint16_t>(model.Lap >> 16), static_cast<uint16_t>(model.Lap & 0xFFFF), model.Uap, model.Nap});
        device->SetKey(PS_KEY_LMP_FEATURES, {0xFF, 0xFE, 0x8F, 0xFE, 0x98, 0xFF, 0x59, 0x83});
        device->SetKey(PS_KEY_DEVICE_NAME, NameKey(model.Name));
        device->SetKeyWords(PS_KEY_FEATURE_WORD, {0x0001, 0});
        device->SetKeyWords(PS_KEY_PRODUCT_CODE, {static_cast<uint16_t>(productCode)});
        device->SetKey(PS_KEY_FIRMWARE_VERSION, {static_cast<uint8_t>(model.VersionTimesTen), 0, 0, 0});
        device->SetKeyWords(PS_KEY_USB_VENDOR_ID, {static_cast<uint16_t>(VELACOR_VENDOR_ID)});
        device->SetKeyWords(PS_KEY_USB_PRODUCT_ID, {static_cast<uint16_t>(productCode)});
        // The DFU-mode product id sets bit 15, so 0x6460 becomes 0xE460.
        device->SetKeyWords(PS_KEY_USB_DFU_PRODUCT_ID, {static_cast<uint16_t>(productCode | 0x8000)});
        // Each speed dial starts as 40 zero bytes, which is 20 empty units.
        for (int key : {PS_KEY_SPEED_DIAL_1, PS_KEY_SPEED_DIAL_2, PS_KEY_SPEED_DIAL_3})
            device->SetKey(key, std::vector<uint8_t>(40, 0));
        return device;
    }
    return nullptr;
}
