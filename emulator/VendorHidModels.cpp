/*
 * Builds emulated vendor-HID devices in their factory state from a fixed table of models keyed by
 * product id. The factory function and the name lookup both search that table, so an unknown id
 * gives a null device or an empty name.
 */
#include "emulator/VendorHidModels.h"

#include "device/access/HidReports.h"

namespace {

struct VendorHidModel
{
    int ProductId;
    const char* Name;
    int Major, Minor, Type, Build, Extra;
    std::array<uint8_t, 6> Address;
};

constexpr VendorHidModel MODELS[] = {
    {0x6461, "Velacor V42", 1, 2, 0, 0, 0, {0x00, 0x1A, 0x7D, 0x64, 0x61, 0x01}},
    {0x6481, "Velacor E42", 1, 1, 0, 0, 0, {0x00, 0x1A, 0x7D, 0x64, 0x81, 0x01}},
    {0x6491, "Velacor E86", 2, 0, 0, 0, 0, {0x00, 0x1A, 0x7D, 0x64, 0x91, 0x01}},
};

// A linear scan of the three rows; the returned pointer is into the static table and stays valid
// for the whole run.
const VendorHidModel* FindModel(int productId)
{
    for (const VendorHidModel& model : MODELS)
        if (model.ProductId == productId)
            return &model;
    return nullptr;
}

// Fifteen words in all: magic, frequency, preset, ten presets, RDS and region, with presets 4 to
// 10 empty.
std::vector<uint16_t> FactoryFmBlock()
{
    // magic, current frequency (10 kHz units), current preset, presets 1-10, RDS, region
    return {FM_MAGIC, 10110, 1, 8750, 9010, 10110, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

} // namespace

std::shared_ptr<EmulatedHidDevice> MakeVendorHidModel(int productId)
{
    const VendorHidModel* model = FindModel(productId);
    if (model == nullptr)
        return nullptr;
    auto device = std::make_shared<EmulatedHidDevice>(productId);
    device->SetName(model->Name);
    device->SetVersion(model->Major, model->Minor, model->Type, model->Build, model->Extra);
    device->SetBdAddress(model->Address);
    device->SetBlock(HID_BLOCK_BASIC_SETTINGS, {FACTORY_FEATURE_WORD, 0, 0, 0});
    device->SetBlock(HID_BLOCK_FM, FactoryFmBlock());
    // Each speed-dial block starts as 20 zero words.
    for (int block : {HID_BLOCK_SPEED_DIAL_1, HID_BLOCK_SPEED_DIAL_2, HID_BLOCK_SPEED_DIAL_3})
        device->SetBlock(block, std::vector<uint16_t>(20, 0));
    return device;
}

const char* VendorHidModelName(int productId)
{
    const VendorHidModel* model = FindModel(productId);
    // Unknown ids give an empty string, not null, so callers can use the result directly.
    return model != nullptr ? model->Name : "";
}
