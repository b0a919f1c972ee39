// Whether the server's latest version is offered to a device, per model
// group and version type (both presets).
#include <gtest/gtest.h>

#include <vector>

#include "device/model/VersionQuad.h"
#include "firmware_update/server/NewerFirmwareRule.h"

namespace {

constexpr int HID_MODEL = 0x6461; // offered a fourth number on a plain version
constexpr int DFU_MODEL = 0x6460;
constexpr int CAMERA = 0x3020;

struct Case
{
    const char* Name;
    int ProductCode;
    VersionQuad Device; // major, minor, type, build
    std::vector<int> Latest;
    int Newer;
};

// For example, {1, 2, 0, 3} against the server's {1, 2, 0, 4} is offered because major.minor are
// equal and build 4 exceeds 3. A release candidate is offered the release of its own major.minor,
// but not an older one. On the fourth-number model, a plain version is offered whenever the server
// names a fourth number, even a lower one (9 against 1), and never when it names none. An all-zero
// latest version is never offered.
TEST(NewerFirmwareRule, OffersOnlyNewerFirmware)
{
    const int rc = VERSION_TYPE_RELEASE_CANDIDATE;
    const int three = VERSION_TYPE_THREE_PART;
    const std::vector<Case> cases = {
        {"older major.minor", DFU_MODEL, {1, 2, 0, 0}, {1, 3, 0, 0}, 1},
        {"newer major.minor", DFU_MODEL, {2, 0, 0, 0}, {1, 9, 0, 5}, 0},
        {"equal plain, no build", DFU_MODEL, {1, 2, 0, 0}, {1, 2, 0, 0}, 0},
        {"equal plain, higher server build", DFU_MODEL, {1, 2, 0, 3}, {1, 2, 0, 4}, 1},
        {"equal plain, same build", DFU_MODEL, {1, 2, 0, 4}, {1, 2, 0, 4}, 0},
        {"release candidate of the same version", DFU_MODEL, {1, 2, rc, 3}, {1, 2, 0, 0}, 1},
        {"release candidate of a newer version", DFU_MODEL, {1, 3, rc, 3}, {1, 2, 0, 0}, 0},
        {"fourth-number model, plain, number named", HID_MODEL, {1, 2, 0, 0}, {1, 2, 0, 1}, 1},
        {"fourth-number model, plain, no number", HID_MODEL, {1, 2, 0, 7}, {1, 2, 0, 0}, 0},
        {"fourth-number model, plain, lower number still offered", HID_MODEL, {1, 2, 0, 9}, {1, 2, 0, 1}, 1},
        {"fourth-number model, three-part, lower build", HID_MODEL, {1, 2, three, 1}, {1, 2, 0, 2}, 1},
        {"fourth-number model, three-part, same build", HID_MODEL, {1, 2, three, 2}, {1, 2, 0, 2}, 0},
        {"fourth-number model, release candidate", HID_MODEL, {1, 2, rc, 0}, {1, 2, 0, 0}, 1},
        {"fourth-number model, older", 0x3110, {1, 1, 0, 0}, {1, 2, 0, 0}, 1},
        {"no list (zero version)", DFU_MODEL, {1, 2, 0, 0}, {0, 0, 0, 0}, 0},
        {"camera older by its first parts", CAMERA, {1, 0, 1, 2}, {3, 4, 1, 3}, 1}, // 1.2.1.0 vs 1.3.3.4
        {"camera newer", CAMERA, {9, 9, 2, 0}, {3, 4, 1, 9}, 0},
        {"camera equal", CAMERA, {3, 4, 1, 2}, {3, 4, 1, 2}, 0},
    };
    for (const Case& c : cases) {
        // Only ProductCode and Firmware are set on an otherwise default profile.
        DeviceProfile device;
        device.ProductCode = c.ProductCode;
        device.Firmware = c.Device;
        EXPECT_EQ(IsServerFirmwareNewer(device, c.ProductCode, c.Latest.data()), c.Newer) << c.Name;
    }
}

} // namespace
