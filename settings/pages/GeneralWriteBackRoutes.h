#pragma once
// How each model takes the general settings of the DEVICE SETTING page: the
// check made before anything is written, the handle, and the setting blocks
// (each with or without its commit) built from the working copy; or, for the
// DFU-library models, the persistent-store keys whose values changed.
#include "device/model/DeviceProfile.h"

#include <cstdint>
#include <vector>

enum class GeneralCheck {
    // Primary interface at the module-1 version, secondary at the module-2 version.
    BothInterfacesModules,
    // Primary interface at the module-1 version.
    Module1,
    // Primary interface at the firmware version.
    Firmware,
    // Nothing is checked.
    None,
    // The device must report mode 0.
    QueryMode,
    // The device is found and proved through the DFU library; keys are written.
    PersistentStore,
};

constexpr int GENERAL_BLOCK_MAX_WORDS = 10;

struct GeneralBlockWrite
{
    int Block = 0;
    // Words announced in the request; only these travel high byte first.
    int Count = 0;
    // Words placed in the request (at least Count); those behind the counted
    // ones stay low byte first.
    int Placed = 0;
    uint16_t Words[GENERAL_BLOCK_MAX_WORDS] = {};
    // The block is committed right after it was written.
    bool Commit = false;
};

struct GeneralHidRoute
{
    GeneralCheck Check = GeneralCheck::PersistentStore;
    // The blocks go to the secondary handle (commits always to the primary).
    bool Secondary = false;
    // In the order sent; empty on the persistent-store route.
    std::vector<GeneralBlockWrite> Blocks;
};

// device is the recognised device's profile (its firmware decides some counts);
// working is the page's working copy.
GeneralHidRoute GeneralRouteOf(int productCode, const DeviceProfile& working, const DeviceProfile& device);

struct GeneralPsKeyWrite
{
    int Key = 0;
    // The value as the store takes it: words low byte first; as long as the key.
    std::vector<uint8_t> Bytes;
};

// The keys of the persistent-store route whose values differ between the
// working copy and the device values, in the order written; empty when
// nothing changed.
std::vector<GeneralPsKeyWrite> GeneralPsKeyWritesOf(int productCode, const DeviceProfile& working,
                                                    const DeviceProfile& device);
