#pragma once
// Emulated vendor-HID devices of the models whose settings live in other blocks
// than those of the three headsets that recognition accepts: one model per block
// layout (two interfaces, boot loaders, camera words, short FM record, ...),
// with block contents a test can recognise word by word.
//
//   EmulatorBus bus;
//   bus.Install();
//   HidBlockModel model = MakeHidBlockModel(0x6510);
//   PlugHidBlockModel(bus, model);   // the loader appears when the device is told to enter it
//
// A model's identity answers per interface: interface 2 of a two-interface model
// has its own version and address.

#include "emulator/EmulatedHidDevice.h"

#include <array>
#include <memory>
#include <vector>

class EmulatorBus;

enum class HidBlockLayout {
    UpdateMode, // name 0x3C, block 4 flags, FM 0x15, speed dials 0x37-0x39
    TwoInterface, // name 0x1D, block 4 and FM 0x15 on interface 2, blocks 5 and 6, speed dials 0x5A-0x5C
    BootLoader, // block 4 words; boot loader 0x3120 on entering it
    ShortLoader, // block 0x36, FM 0x44, speed dials 0x37-0x39; loader on the 65-byte channel
    Block36, // block 0x36, FM 0x44, speed dials 0x37-0x39, no loader
    FeatureWord, // block 4 flags, FM 0x15, speed dials 0x5A-0x5C
    VoxSmartVolume, // block 4 flags, blocks 0x14 and 3, FM 0x15, speed dials 0x5A-0x5C
    ShortFm, // block 4 flags and words 2, 3; block 0x14; 11-word FM 0x15; speed dials 0x5A-0x5C
    StateBlock12, // block 4 flags; block 0x12; speed dials 0x5A-0x5C
    CameraWords, // block 4 flags; blocks 7 and 0x1C; FM 0x15; speed dials 0x5A-0x5C
    ChannelValues, // blocks 0x20 and 0x1F; boot loader 0x3120
    DualModule, // no name block; two interfaces answering their own module's version and address
};

struct HidBlockModel
{
    HidBlockLayout Layout = HidBlockLayout::FeatureWord;
    std::shared_ptr<EmulatedHidDevice> Device;
    // The loader that appears when the device enters it; NULL for models without one.
    std::shared_ptr<EmulatedHidDevice> Loader;
    uint8_t LoaderEntryCommand = 0;
};

// The layout of a product code (FeatureWord for codes without a layout of their own).
HidBlockLayout HidBlockLayoutOf(int productCode);

// A model of productCode with its layout's blocks, version major.minor, and a
// version and address of its own on interface 2 and on the loader.
HidBlockModel MakeHidBlockModel(int productCode, int major = 1, int minor = 2);

// Plugs the device; its loader is plugged in when the device receives the loader's entry command.
void PlugHidBlockModel(EmulatorBus& bus, const HidBlockModel& model);

// The contents the models hold (host order), for tests to compare with what was read.
std::vector<uint16_t> HidBlockModelWords(int block, int count);
// Module-2 identity: version {3, 4, 0, 5, 6} and this address.
constexpr std::array<uint8_t, 6> HID_MODULE2_ADDRESS = {0x00, 0x1A, 0x7D, 0xAB, 0xCD, 0xEF};
constexpr std::array<uint8_t, 5> HID_MODULE2_VERSION = {3, 4, 0, 5, 6};
