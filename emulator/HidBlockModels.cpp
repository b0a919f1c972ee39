/*
 * Builds emulated vendor-HID devices whose blocks follow the layout that their product code maps
 * to in LAYOUTS, and plugs them onto an EmulatorBus. MakeHidBlockModel looks the code up, creates
 * one or two interfaces, and sets name, version and address. SetLayoutBlocks then fills the
 * layout's blocks with HidBlockModelWords patterns, and rows with a loader product id also get a
 * second device carrying module 2's identity. PlugHidBlockModel plugs only the main device and
 * plugs the loader when the entry command arrives.
 */
#include "emulator/HidBlockModels.h"

#include "device/access/HidReports.h"
#include "device/model/HidBlockMap.h"
#include "device/model/PsKeys.h"
#include "emulator/EmulatorBus.h"

#include <algorithm>

namespace {

using L = HidBlockLayout;

// One row of LAYOUTS; a LoaderProductId of 0 means the model has no loader device.
struct LayoutOfCode
{
    int ProductCode;
    HidBlockLayout Layout;
    int LoaderProductId;
};

// Sample codes of each layout (a code not listed gets the feature-word layout).
constexpr LayoutOfCode LAYOUTS[] = {
    {0x6461, L::UpdateMode, 0},
    {0x6481, L::UpdateMode, 0},
    {0x6491, L::UpdateMode, 0},
    {0x4210, L::TwoInterface, 0},
    {0x4310, L::TwoInterface, 0},
    {0x2030, L::TwoInterface, 0},
    {0x3110, L::BootLoader, 0x3120},
    {0x3112, L::BootLoader, 0x3120},
    {0x3140, L::BootLoader, 0x3120},
    {0x3154, L::BootLoader, 0x3120},
    {0x3116, L::BootLoader, 0x3120},
    {0x6510, L::ShortLoader, 0x6511},
    {0x6500, L::ShortLoader, 0x6501},
    {0x3150, L::ShortLoader, 0x3160},
    {0x4D16, L::Block36, 0},
    {0x4D06, L::Block36, 0},
    {0x4D86, L::Block36, 0},
    {0x5410, L::VoxSmartVolume, 0},
    {0x5412, L::VoxSmartVolume, 0},
    {0x5424, L::VoxSmartVolume, 0},
    {0x5622, L::VoxSmartVolume, 0},
    {0x6010, L::ShortFm, 0},
    {0x6014, L::ShortFm, 0},
    {0x6028, L::ShortFm, 0},
    {0x6020, L::StateBlock12, 0},
    {0x6022, L::StateBlock12, 0},
    {0x5510, L::CameraWords, 0},
    {0x3560, L::ChannelValues, 0x3120},
    {0x3570, L::ChannelValues, 0x3120},
    {0x5345, L::DualModule, 0},
};

// Linear search that returns the first row with the code, or nullptr so that callers fall back to
// FeatureWord.
const LayoutOfCode* Find(int productCode)
{
    for (const LayoutOfCode& row : LAYOUTS)
        if (row.ProductCode == productCode)
            return &row;
    return nullptr;
}

// An interface whose input and output reports both have HID_SHORT_REPORT_SIZE bytes; only
// ShortLoader loaders use it.
EmulatedHidInterface ShortChannel()
{
    EmulatedHidInterface iface;
    iface.OutputReportSize = HID_SHORT_REPORT_SIZE;
    iface.InputReportSize = HID_SHORT_REPORT_SIZE;
    return iface;
}

bool HasTwoInterfaces(HidBlockLayout layout)
{
    return layout == L::TwoInterface || layout == L::DualModule;
}

// Interface 2 (and the loader) answer with module 2's version and address.
void AnswerModule2OnInterface2(EmulatedHidDevice& device, int major, int minor, uint8_t primaryAddressLast)
{
    // Interface indices count from 0, so iface 1 is interface 2; every other interface answers the
    // model's own major.minor followed by zeros.
    const std::array<uint8_t, 5> primary = {static_cast<uint8_t>(major), static_cast<uint8_t>(minor), 0, 0, 0};
    device.SetCommandHandler(
        HID_CMD_GET_VERSION,
        [primary](EmulatedHidDevice&, int iface, const std::vector<uint8_t>&, std::vector<uint8_t>& reply) {
            const auto& version = iface == 1 ? HID_MODULE2_VERSION : primary;
            std::copy(version.begin(), version.end(), reply.begin() + 3);
        });
    device.SetCommandHandler(
        HID_CMD_GET_BD_ADDRESS,
        [primaryAddressLast](EmulatedHidDevice&, int iface, const std::vector<uint8_t>&, std::vector<uint8_t>& reply) {
            std::array<uint8_t, 6> address = {0x00, 0x1A, 0x7D, 0x42, 0x10, primaryAddressLast};
            if (iface == 1)
                address = HID_MODULE2_ADDRESS;
            std::copy(address.begin(), address.end(), reply.begin() + 3);
        });
}

// Fills HID_SPEED_DIAL_BLOCKS consecutive blocks from firstBlock, each with 20 words holding one
// character per word and zeros after. numbers has three entries, so the count must not exceed 3.
// The first block holds 0x30 to 0x39 for "0123456789", and the last is all zeros.
void SetSpeedDials(EmulatedHidDevice& device, int firstBlock)
{
    const char* numbers[] = {"0123456789", "#*+", ""};
    for (int k = 0; k < HID_SPEED_DIAL_BLOCKS; ++k) {
        std::vector<uint16_t> words(20, 0);
        for (size_t i = 0; numbers[k][i] != 0; ++i)
            words[i] = static_cast<uint8_t>(numbers[k][i]);
        device.SetBlock(firstBlock + k, words);
    }
}

// Stores the HidBlockModelWords pattern, so a test can rebuild the expected words from the block
// and count alone.
void SetWords(EmulatedHidDevice& device, int block, int count)
{
    device.SetBlock(block, HidBlockModelWords(block, count));
}

void SetWords(EmulatedHidDevice& device, const HidBlockWords& words)
{
    SetWords(device, words.Block, words.Words);
}

constexpr int FM_LONG_WORDS = HidFmWordCount(HID_FM_LONG_PRESETS);
constexpr int FM_SHORT_WORDS = HidFmWordCount(HID_FM_SHORT_PRESETS);
// Block 4 as the feature-word models hold it: the feature word and one word of their own.
constexpr int FEATURE_BLOCK_WORDS = 2;

// Each case writes only the blocks its layout holds; ChannelValues and DualModule get no
// basic-settings block from here.
void SetLayoutBlocks(EmulatedHidDevice& device, HidBlockLayout layout)
{
    switch (layout) {
    case L::UpdateMode:
        SetWords(device, HID_BLOCK_BASIC_SETTINGS, 4);
        SetWords(device, HID_BLOCK_FM, FM_LONG_WORDS);
        SetSpeedDials(device, HID_BLOCK_SPEED_DIAL_1);
        break;
    case L::TwoInterface:
        SetWords(device, HID_WORDS_BASIC);
        device.SetBlock(HID_BLOCK_VARIANT, {0x0010});
        device.SetBlock(HID_BLOCK_HARDWARE_VERSION, {0x0002, 0x0003});
        SetWords(device, HID_BLOCK_FM, FM_LONG_WORDS);
        SetSpeedDials(device, HID_BLOCK_SPEED_DIAL_Z);
        break;
    case L::BootLoader: SetWords(device, HID_BLOCK_BASIC_SETTINGS, 5); break;
    case L::ShortLoader:
    // ShortLoader and Block36 share their blocks and differ only in the loader that
    // MakeHidBlockModel adds.
    case L::Block36:
        SetWords(device, HID_WORDS_BASIC_PAIR);
        SetWords(device, HID_BLOCK_FM_D, FM_LONG_WORDS);
        SetSpeedDials(device, HID_BLOCK_SPEED_DIAL_1);
        break;
    case L::FeatureWord:
        SetWords(device, HID_BLOCK_BASIC_SETTINGS, FEATURE_BLOCK_WORDS);
        SetWords(device, HID_WORDS_VOX_SENSITIVITY);
        SetWords(device, HID_BLOCK_FM, FM_LONG_WORDS);
        SetSpeedDials(device, HID_BLOCK_SPEED_DIAL_Z);
        break;
    case L::VoxSmartVolume:
        SetWords(device, HID_BLOCK_BASIC_SETTINGS, FEATURE_BLOCK_WORDS);
        SetWords(device, HID_WORDS_VOX_SENSITIVITY);
        SetWords(device, HID_WORDS_SMART_VOLUME);
        SetWords(device, HID_BLOCK_FM, FM_LONG_WORDS);
        SetSpeedDials(device, HID_BLOCK_SPEED_DIAL_Z);
        break;
    case L::ShortFm:
        SetWords(device, HID_BLOCK_BASIC_SETTINGS, 4);
        SetWords(device, HID_WORDS_VOX_SENSITIVITY);
        SetWords(device, HID_BLOCK_FM, FM_SHORT_WORDS);
        SetSpeedDials(device, HID_BLOCK_SPEED_DIAL_Z);
        break;
    case L::StateBlock12:
        SetWords(device, HID_BLOCK_BASIC_SETTINGS, 4);
        SetWords(device, HID_WORDS_VOX_IN_STATE);
        SetSpeedDials(device, HID_BLOCK_SPEED_DIAL_Z);
        break;
    case L::CameraWords:
        SetWords(device, HID_BLOCK_BASIC_SETTINGS, FEATURE_BLOCK_WORDS);
        SetWords(device, HID_WORDS_CAMERA);
        SetWords(device, HID_WORDS_CAMERA_SECOND);
        SetWords(device, HID_BLOCK_FM, FM_LONG_WORDS);
        SetSpeedDials(device, HID_BLOCK_SPEED_DIAL_Z);
        break;
    case L::ChannelValues:
        SetWords(device, HID_WORDS_CHANNEL_VALUE_0);
        SetWords(device, HID_WORDS_CHANNEL_VALUE_1);
        break;
    case L::DualModule: device.SetBlock(HID_BLOCK_HARDWARE_VERSION, {0x0001, 0x0004}); break;
    }
}

} // namespace

// Uses the same lookup as MakeHidBlockModel, so a test can ask which layout a code will get.
HidBlockLayout HidBlockLayoutOf(int productCode)
{
    const LayoutOfCode* row = Find(productCode);
    return row != nullptr ? row->Layout : L::FeatureWord;
}

std::vector<uint16_t> HidBlockModelWords(int block, int count)
{
    std::vector<uint16_t> words;
    for (int i = 0; i < count; ++i)
        words.push_back(static_cast<uint16_t>((block << 8) | (0x11 * (i + 1) & 0xFF)));
    // Two positions hold fixed values instead of the pattern: the feature word of the
    // basic-settings block, and the magic word of either FM block.
    if (block == HID_BLOCK_BASIC_SETTINGS && count > 0)
        words[HID_FEATURE_WORD] = 0xA52B; // bits 0, 1, 3, 5, 8, 10, 13, 15: a mix of set and clear flags
    if ((block == HID_BLOCK_FM || block == HID_BLOCK_FM_D) && count > 0)
        words[HID_FM_WORD_MAGIC] = FM_MAGIC_ALTERNATE;
    return words;
}

HidBlockModel MakeHidBlockModel(int productCode, int major, int minor)
{
    HidBlockModel model;
    const LayoutOfCode* row = Find(productCode);
    model.Layout = row != nullptr ? row->Layout : L::FeatureWord;
    std::vector<EmulatedHidInterface> interfaces(HasTwoInterfaces(model.Layout) ? 2 : 1);
    model.Device = std::make_shared<EmulatedHidDevice>(productCode, interfaces);
    model.Device->SetName("Model " + std::to_string(productCode));
    // Most models answer their name in block 0x1D; these in the name block 0x3C.
    if (model.Layout != L::UpdateMode && model.Layout != L::ShortLoader && model.Layout != L::Block36)
        model.Device->SetBlock(HID_BLOCK_NAME_USUAL, model.Device->Block(HID_BLOCK_NAME));
    model.Device->SetVersion(major, minor, 0, 0, 0);
    // The address's last byte is the low byte of the product code, so 0x6510 gets 0x10.
    model.Device->SetBdAddress({0x00, 0x1A, 0x7D, 0x42, 0x10, static_cast<uint8_t>(productCode & 0xFF)});
    if (HasTwoInterfaces(model.Layout))
        AnswerModule2OnInterface2(*model.Device, major, minor, static_cast<uint8_t>(productCode & 0xFF));
    SetLayoutBlocks(*model.Device, model.Layout);

    // Only rows with a LoaderProductId get a loader. ShortLoader uses the short channel and
    // HID_CMD_ENTER_LOADER_MODE; the other loader layouts use a default interface and
    // HID_CMD_ENTER_BOOTLOADER.
    if (row != nullptr && row->LoaderProductId != 0) {
        const bool shortChannel = model.Layout == L::ShortLoader;
        model.Loader = std::make_shared<EmulatedHidDevice>(
            row->LoaderProductId,
            std::vector<EmulatedHidInterface>{shortChannel ? ShortChannel() : EmulatedHidInterface{}});
        const auto& v = HID_MODULE2_VERSION;
        model.Loader->SetVersion(v[0], v[1], v[2], v[3], v[4]);
        model.Loader->SetBdAddress(HID_MODULE2_ADDRESS);
        model.LoaderEntryCommand = shortChannel ? HID_CMD_ENTER_LOADER_MODE : HID_CMD_ENTER_BOOTLOADER;
    }
    return model;
}

void PlugHidBlockModel(EmulatorBus& bus, const HidBlockModel& model)
{
    if (model.Loader != nullptr) {
        std::shared_ptr<EmulatedHidDevice> loader = model.Loader;
        model.Device->SetCommandHandler(
            model.LoaderEntryCommand,
            [&bus, loader](EmulatedHidDevice&, int, const std::vector<uint8_t>&, std::vector<uint8_t>&) {
                if (!bus.IsPlugged(loader.get()))
                    bus.PlugHid(loader);
            });
    }
    // The handler is installed before the device is plugged, so the first entry command already
    // finds it.
    bus.PlugHid(model.Device);
}
