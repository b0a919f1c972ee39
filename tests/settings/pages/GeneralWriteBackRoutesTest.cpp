// Which check, handle, blocks and commits, or which persistent-store keys,
// each model's general settings take, from a working copy whose words are
// all different and whose high bytes are not zero (so byte order and slot
// mix-ups show).
#include "settings/pages/GeneralWriteBackRoutes.h"

#include "device/model/PsKeys.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Feature word of the fixture: VOX Phone (bit 0) and PLC (bit 4) on.
constexpr int FIXTURE_FEATURE_WORD = 0x0011;

// Every slot up to SLOT_SMART_VOLUME_SECOND holds 0x1100 plus its index, so each word in the
// expected strings names its own slot (110E is slot 14). VOX Phone and PLC are set to give
// FIXTURE_FEATURE_WORD.
DeviceProfile Fixture(int code, int major, int minor)
{
    DeviceProfile p;
    p.ProductCode = code;
    p.Firmware = VersionQuad{major, minor, 0, 0};
    p.HandsfreeVox = 1;
    p.Plc = 1;
    for (int i = 0; i <= SLOT_SMART_VOLUME_SECOND; ++i)
        p.Values[i] = 0x1100 + i;
    // Only the low 16 bits go out.
    p.Values[0] = 0x21100;
    // Auto start recording is 1, so a model that sends it shows 0001 instead of a slot number, as
    // 0x5576's second word does below.
    p.Values[SLOT_AUTO_START_RECORDING] = 1;
    return p;
}

// "block count/placed: words [commit]", block in hex.
std::vector<std::string> Describe(const GeneralHidRoute& route)
{
    std::vector<std::string> lines;
    for (const GeneralBlockWrite& b : route.Blocks) {
        char line[128];
        // Placed words are printed, not Count, so words placed beyond the count still show. For
        // example, a block 4 write with Count 3 and Placed 10 prints "04 3/10:" and ten words.
        int used = std::snprintf(line, sizeof line, "%02X %d/%d:", b.Block, b.Count, b.Placed);
        for (int i = 0; i < b.Placed; ++i)
            used += std::snprintf(line + used, sizeof line - used, " %04X", b.Words[i]);
        // The suffix marks blocks that the route commits after writing.
        lines.push_back(std::string(line) + (b.Commit ? " commit" : ""));
    }
    return lines;
}

// Gives each check a name, so failed expectations read as words. The "?" after the switch catches
// a value outside the enum's listed cases.
const char* CheckName(GeneralCheck check)
{
    switch (check) {
    case GeneralCheck::BothInterfacesModules: return "both modules";
    case GeneralCheck::Module1: return "module-1";
    case GeneralCheck::Firmware: return "firmware";
    case GeneralCheck::None: return "none";
    case GeneralCheck::QueryMode: return "query mode";
    case GeneralCheck::PersistentStore: return "persistent store";
    }
    return "?";
}

TEST(GeneralWriteBackRoutes, EachFamilyTakesItsCheckHandleBlocksAndCommits)
{
    // The fixture's first ten slots, as the ten-word block 4 carries them.
    const std::string TEN = "1100 1101 1102 1103 1104 1105 1106 1107 1108 1109";
    // Secondary is true only in the both-modules rows (0x4210 and 0x4430). Blocks lists the
    // expected Describe lines, in order.
    struct Case
    {
        int Code, Major, Minor;
        const char* Check;
        bool Secondary;
        // For 0x4210 the count grows with firmware (3 at 1.0, 4 at 1.1, 10 at 1.2), while ten
        // words are placed each time.
        std::vector<std::string> Blocks;
    } cases[] = {
        {0x4210, 1, 0, "both modules", true, {"04 3/10: " + TEN}},
        {0x4210, 1, 1, "both modules", true, {"04 4/10: " + TEN}},
        {0x4210, 1, 2, "both modules", true, {"04 10/10: " + TEN}},
        {0x4430, 1, 0, "both modules", true, {"04 10/10: " + TEN}},
        {0x3560, 1, 0, "module-1", false, {"20 1/1: 1100", "1F 1/1: 1101"}},
        {0x3500, 1, 0, "module-1", false, {"20 1/1: 1100"}},
        {0x4D06, 1, 0, "none", false, {"36 2/2: 1100 1101"}},
        {0x3150, 1, 0, "query mode", false, {"36 2/2: 1100 1101"}},
        {0x3110, 2, 0, "module-1", false, {"04 2/2: 1100 1101"}},
        {0x3110, 2, 1, "module-1", false, {"04 4/4: 1100 1101 1102 1103"}},
        {0x3330, 1, 0, "module-1", false, {"04 4/4: 1100 1101 1102 1103"}},
        {0x3154, 1, 0, "module-1", false, {"04 5/5: 1100 1101 1102 1103 1104"}},
        {0x3127, 3, 0, "module-1", false, {"04 2/2: 1100 1101"}},
        {0x3114, 2, 9, "module-1", false, {"04 3/3: 1100 1101 1102"}},
        {0x3112, 3, 0, "module-1", false, {"04 4/4: 1100 1101 1102 1103"}},
        {0x6335, 1, 0, "firmware", false, {"04 2/2: 0011 1101"}},
        {0x5428, 1, 0, "firmware", false, {"04 2/2: 0011 1101", "14 1/1: 110E", "03 1/1: 1110"}},
        {0x5610, 1, 0, "firmware", false, {"04 2/2: 0011 0000"}},
        {0x5576, 1, 0, "firmware", false, {"04 2/2: 0011 0001"}},
        {0x5720, 1, 0, "firmware", false, {"04 2/2: 0011 0000", "14 1/1: 110E"}},
        {0x6400, 1, 0, "firmware", false, {"04 2/2: 0011 0000", "14 1/1: 110E"}},
        {0x5510, 1, 9, "firmware", false, {"04 2/2: 0011 0000", "07 2/2: 110A 110B"}},
        {0x5510, 2, 0, "firmware", false, {"04 2/2: 0011 0000", "07 2/2: 110A 110B", "1C 2/2: 110C 110D"}},
        {0x5624, 1, 0, "firmware", false, {"04 2/2: 0011 0000", "03 1/1: 1110"}},
        {0x5622, 1, 1, "firmware", false, {"04 2/2: 0011 0000", "03 1/1: 1110", "14 1/1: 110E"}},
        {0x5623, 1, 0, "firmware", false, {"04 2/2: 0011 0000"}},
        {0x5623, 1, 1, "firmware", false, {"04 2/2: 0011 0000", "14 1/1: 110E"}},
        {0x5562, 1, 0, "firmware", false, {"04 2/2: 0011 0000 commit"}},
        {0x4050, 1, 0, "firmware", false, {"04 2/2: 0011 1101 commit"}},
        {0x5414, 1, 0, "firmware", false, {"04 2/2: 0011 0000 commit", "14 1/1: 110E commit", "03 1/1: 1110 commit"}},
        {0x6024, 1, 0, "firmware", false, {"04 4/4: 0011 0000 0000 0000 commit", "12 1/1: 110E commit"}},
        {0x6036, 1, 0, "firmware", false, {"04 4/4: 0011 0000 1102 0000 commit", "14 1/1: 110E commit"}},
        {0x4D45, 1, 2, "persistent store", false, {}},
        {0x6461, 1, 0, "persistent store", false, {}},
    };
    for (const Case& c : cases) {
        char name[48];
        // Names the failing case by code and firmware, e.g. "0x5510 fw 1.9".
        std::snprintf(name, sizeof name, "0x%04X fw %d.%d", c.Code, c.Major, c.Minor);
        SCOPED_TRACE(name);
        const DeviceProfile working = Fixture(c.Code, c.Major, c.Minor);
        // Guards the fixture itself: if feature-word packing changed, every first word 0011 below
        // would be wrong for that reason alone.
        ASSERT_EQ(working.PackFeatureWord(), FIXTURE_FEATURE_WORD);
        // Working and device copies are identical here. The HID families still list their blocks,
        // while the persistent-store models list none.
        const DeviceProfile device = Fixture(c.Code, c.Major, c.Minor);
        const GeneralHidRoute route = GeneralRouteOf(c.Code, working, device);
        EXPECT_STREQ(CheckName(route.Check), c.Check);
        EXPECT_EQ(route.Secondary, c.Secondary);
        EXPECT_EQ(Describe(route), c.Blocks);
    }
}

// "key: bytes" of every key written, in order.
std::vector<std::string> Describe(const std::vector<GeneralPsKeyWrite>& writes)
{
    // Keys print in upper-case hex and bytes in lower case, matching strings such as "028E: 15 00
    // 00 00".
    std::vector<std::string> lines;
    for (const GeneralPsKeyWrite& w : writes) {
        char line[128];
        int used = std::snprintf(line, sizeof line, "%04X:", w.Key);
        for (uint8_t b : w.Bytes)
            used += std::snprintf(line + used, sizeof line - used, " %02x", b);
        lines.push_back(line);
    }
    return lines;
}

TEST(GeneralWriteBackRoutes, PersistentStoreWritesOnlyTheChangedKeys)
{
    // Change edits the working copy, the device copy or both before the writes are worked out.
    // Only what it leaves different is expected in Keys.
    struct Case
    {
        const char* Name;
        int Code, Major;
        void (*Change)(DeviceProfile& working, DeviceProfile& device);
        // In the EDR cases the feature-word key is the fixture's 0x11, with 0x04 added when
        // working Edr is 1. So it reads 15 00 00 00 when working Edr is 1, and 11 00 00 00 when
        // only the device copy has it.
        std::vector<std::string> Keys;
    } cases[] = {
        {"nothing changed", 0x4D45, 1, [](DeviceProfile&, DeviceProfile&) {}, {}},
        {"EDR switched off",
         0x4D45,
         1,
         [](DeviceProfile& w, DeviceProfile&) { w.Edr = 1; },
         {"00EF: ff fe 8f f8 18 1e 59 83", "028E: 15 00 00 00"}},
        {"EDR switched on",
         0x4D45,
         1,
         [](DeviceProfile&, DeviceProfile& d) { d.Edr = 1; },
         {"00EF: ff fe 8f fe 98 ff 59 83", "028E: 11 00 00 00"}},
        {"older firmware: Intercom VOX and VOX Phone in their own keys",
         0x4D10,
         3,
         [](DeviceProfile& w, DeviceProfile&) {
             // On this firmware each VOX flag has its own two-byte key. Both flags change here, so
             // both keys go out, 0298 (the Intercom VOX value 01 00) before 0299.
             w.IntercomVox = 1;
             w.HandsfreeVox = 0;
         },
         {"0298: 01 00", "0299: 00 00"}},
        {"older firmware: only VOX Phone changed",
         0x5060,
         3,
         [](DeviceProfile& w, DeviceProfile&) { w.HandsfreeVox = 0; },
         {"0299: 00 00"}},
        {"firmware 4.0: the feature word instead",
         0x4D10,
         4,
         [](DeviceProfile& w, DeviceProfile&) { w.IntercomVox = 1; },
         {"028E: 13 00 00 00"}},
        {"radio model: gain and timeout in milliseconds",
         0x5210,
         1,
         [](DeviceProfile& w, DeviceProfile& d) {
             // Gain 17 goes out as 11 00. Timeout 30 goes out as 30000 = 0x7530, low byte first,
             // as 30 75. The gain key comes first.
             d.RadioTransmitGain = 12;
             w.RadioTransmitGain = 17;
             d.AudioChannelTimeout = 20;
             w.AudioChannelTimeout = 30;
         },
         {"02AC: 11 00", "02AA: 30 75"}},
        {"radio model: feature word change is not its key",
         0x5210,
         1,
         [](DeviceProfile& w, DeviceProfile&) { w.IntercomVox = 1; },
         {}},
        {"other model: only EDR",
         0x6461,
         1,
         [](DeviceProfile& w, DeviceProfile&) {
             // For 0x6461 only the EDR mask key is written; the Intercom VOX change produces no
             // key.
             w.IntercomVox = 1;
             w.Edr = 1;
         },
         {"00EF: ff fe 8f f8 18 1e 59 83"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Minor is 0 throughout, so Major alone picks the firmware, e.g. 3 against 4 for 0x4D10.
        DeviceProfile working = Fixture(c.Code, c.Major, 0);
        DeviceProfile device = Fixture(c.Code, c.Major, 0);
        // Change runs on the two fresh fixtures, so any field it does not touch is equal and must
        // not be written.
        c.Change(working, device);
        EXPECT_EQ(Describe(GeneralPsKeyWritesOf(c.Code, working, device)), c.Keys);
    }
}

} // namespace
