// Production batches by LAP: the thresholds and ranges at and around each
// bound, and the exact radio keys written into a unit of each group.
#include "recognition/ProductionBatch.h"

#include "device/model/PsKeys.h"
#include "emulator/DfuRecognitionModels.h"
#include "emulator/EmulatorBus.h"
#include "platform/dfu/DFURequestsUSB.h"
#include "platform/dfu/DFUTransportCOM.h"
#include "platform/dfu/DFUTransportUSB.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

// One case of a LAP text and a target code. Later holds the expected 0 or 1, and the range test
// below reuses it for the range result.
struct LapCase
{
    const char* Name;
    const wchar_t* Lap;
    int Target;
    int Later;
};

// A LAP counts as a later batch only when it is strictly above the target's threshold. A LAP
// exactly at the threshold gives 0.
TEST(ProductionBatchTest, LaterBatchIsAboveTheThresholdOfTheTarget)
{
    // 0x4D05 and 0x4D35 share the threshold 2DD49E, so one above it gives 1 for both. 0x4D55 gives
    // 0 one below it. The last four rows cover parsing: lower-case hex is read, reading stops at
    // the first non-hex character ("2DZ49F" reads as 0x2D, far below), only six characters count
    // ("2DD49E9" reads as 2DD49E, at the threshold), and empty text reads as zero. A code with no
    // threshold gives 0 even for FFFFFF.
    const LapCase cases[] = {
        {"0x4D05 at its threshold", L"2DD49E", 0x4D05, 0},
        {"0x4D05 one above", L"2DD49F", 0x4D05, 1},
        {"0x4D35 shares the row", L"2DD49F", 0x4D35, 1},
        {"0x4D55 below", L"2DD49D", 0x4D55, 0},
        {"0x4D15 at", L"2DE43E", 0x4D15, 0},
        {"0x5050 above", L"2DE43F", 0x5050, 1},
        {"0x4D85 at", L"2E037E", 0x4D85, 0},
        {"0x4D85 above", L"2E037F", 0x4D85, 1},
        {"0x4D40 at", L"2C9BD1", 0x4D40, 0},
        {"0x4D10 above", L"2C9BD2", 0x4D10, 1},
        {"0x4D50 at", L"2CAF59", 0x4D50, 0},
        {"0x4D20 above", L"2CAF5A", 0x4D20, 1},
        {"0x6110 at", L"34FD7D", 0x6110, 0},
        {"0x6110 above", L"34FD7E", 0x6110, 1},
        {"0x6120 at", L"358E08", 0x6120, 0},
        {"0x6120 above", L"358E09", 0x6120, 1},
        {"a code without threshold never", L"FFFFFF", 0x6460, 0},
        {"lower case digits read as hex", L"2dd49f", 0x4D05, 1},
        {"a text read up to its first non-digit", L"2DZ49F", 0x4D05, 0},
        {"only six characters count", L"2DD49E9", 0x4D05, 0},
        {"empty text is zero", L"", 0x4D05, 0},
    };
    for (const LapCase& c : cases)
        EXPECT_EQ(IsLaterProductionBatch(c.Lap, c.Target), c.Later) << c.Name;
}

// Both bounds of each range count as inside, and one past either bound is outside.
TEST(ProductionBatchTest, AddressRangesIncludeBothBounds)
{
    // 0x5060's range runs from 3323F1 to 333584. A LAP inside that range still gives 0 for any
    // other target, as 0x5061 shows.
    const LapCase cases[] = {
        {"5060 lower bound", L"3323F1", 0x5060, 1},
        {"5060 below", L"3323F0", 0x5060, 0},
        {"5060 upper bound", L"333584", 0x5060, 1},
        {"5060 above", L"333585", 0x5060, 0},
        {"5060 range with another target", L"333000", 0x5061, 0},
    };
    for (const LapCase& c : cases)
        EXPECT_EQ(MatchesAddressBatch5060(c.Lap, c.Target), c.Later) << c.Name;
    // 0x4210 has two ranges, 333D55 through 334B7D and 2E9057 through 2E90BA. A LAP between them,
    // or a LAP in range for a different target, gives 0.
    const LapCase cases4210[] = {
        {"4210 first range low", L"333D55", 0x4210, 1},  {"4210 below first", L"333D54", 0x4210, 0},
        {"4210 first range high", L"334B7D", 0x4210, 1}, {"4210 above first", L"334B7E", 0x4210, 0},
        {"4210 second range low", L"2E9057", 0x4210, 1}, {"4210 second range high", L"2E90BA", 0x4210, 1},
        {"4210 above second", L"2E90BB", 0x4210, 0},     {"4210 between the ranges", L"300000", 0x4210, 0},
        {"another target", L"2E90BA", 0x4310, 0},
    };
    for (const LapCase& c : cases4210)
        EXPECT_EQ(MatchesAddressBatch4210(c.Lap, c.Target), c.Later) << c.Name;
}

// Bytes in the order written, from "0B00 0000 ..." (pairs of hex digits).
std::vector<uint8_t> Bytes(const char* text)
{
    // Every character that is not a hex digit (spaces here) is skipped. The remaining digits are
    // paired in order, so "0B00 1100" gives 0B 00 11 00.
    std::vector<uint8_t> bytes;
    std::string digits;
    for (const char* p = text; *p != '\0'; ++p) {
        if (std::isxdigit(static_cast<unsigned char>(*p)))
            digits += *p;
    }
    // The test i + 1 < size means a final unpaired digit is dropped rather than read as half a
    // byte.
    for (size_t i = 0; i + 1 < digits.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Low byte first: Word(0x0027) gives {27, 00}. Only the low 16 bits of value survive the casts.
std::vector<uint8_t> Word(int value)
{
    return {static_cast<uint8_t>(value & 0xFF), static_cast<uint8_t>(value >> 8)};
}

// One expected store write: the key and the exact bytes it must hold afterwards.
struct Write
{
    int Key;
    std::vector<uint8_t> Bytes;
};

// Writes through a connected transport to an emulated device and returns what
// reached its store, key by key, in order.
class BatchWriteTest : public ::testing::Test
{
protected:
    // Plugs exactly one emulated 0x4D35 unit, requires enumeration to find exactly one device, and
    // connects the transport to it. The trace is cleared last, so only the writes made by the test
    // are recorded.
    void SetUp() override
    {
        bus.Install();
        device = bus.PlugDfu(std::make_shared<EmulatedDfuDevice>(0x4D35));
        DFUTransportUSB::init();
        CStringListX names;
        ASSERT_EQ(DFURequestsUSB::EnumerateDevices(names), 1);
        CStringListX::Position pos = names.GetHeadPosition();
        ASSERT_TRUE(DFURequestsUSB::ConnectDevice(DFUTransportUSB::PathInternal(names.GetNext(pos)), transport));
        device->ClearTrace();
    }
    // Shuts the USB transport down again, matching the init in SetUp.
    void TearDown() override { DFUTransportUSB::deinit(); }

    // Members are destroyed in reverse order of declaration, so the bus outlives the device
    // pointer and the transport.
    EmulatorBus bus;
    std::shared_ptr<EmulatedDfuDevice> device;
    DFUTransportCOM transport;
};

// Each group's keys must reach the store in the listed order, and every write must carry exactly
// the listed bytes.
TEST_F(BatchWriteTest, EachGroupWritesItsKeysInColumnOrderWithTheExactValues)
{
    struct GroupCase
    {
        const char* Name;
        int Target;
        std::vector<Write> Expected;
    };
    // Groups B through E end with these three keys. Group A has no 0x002D key and no tail.
    const std::vector<Write> tail = {{0x01F6, Word(0x0027)}, {0x0209, Word(0x0001)}, {0x0242, Word(0x0000)}};
    auto with = [&tail](std::vector<Write> head) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    // The expected list's length is also the count WriteLaterBatchCorrections must return. A
    // target in no group writes nothing and returns 0.
    const GroupCase cases[] = {
        {"A",
         0x5040,
         {{0x0017, Word(0x10)},
          {0x0021, Word(0x08)},
          {0x0031, Bytes("0B00 0000 1100 0000 0000 1600 0000 1100 0000 0800 2700 0000 1600 0000 1000")}}},
        {"B", 0x4D85,
         with({{0x0017, Word(0x08)},
               {0x0021, Word(0x08)},
               {0x002D, Word(0x08)},
               {0x0031, Bytes("0B00 0000 1100 0000 0000 1200 0000 1100 0000 0400 1900 0000 1600 0000 0800")}})},
        {"C", 0x4D50,
         with({{0x0017, Word(0x10)},
               {0x0021, Word(0x0C)},
               {0x002D, Word(0x10)},
               {0x0031,
                Bytes("1600 0050 1900 0050 FC00 1E00 0050 2000 0050 0000 1C00 0040 1E00 0040 0400 "
                      "1D00 0030 1F00 0030 0800 1F00 0020 2100 0020 0C00 2000 0000 2200 0000 1000")}})},
        {"D", 0x6110,
         with({{0x0017, Word(0x0A)},
               {0x0021, Word(0x0A)},
               {0x002D, Word(0x10)},
               {0x0031,
                Bytes("0500 0000 0600 0000 FA00 0A00 0000 0A00 0000 FE00 0F00 0000 1100 0000 0200 "
                      "1500 0000 1700 0000 0600 1C00 0000 1E00 0000 0A00")}})},
        {"E", 0x6120,
         with({{0x0017, Word(0x0A)},
               {0x0021, Word(0x0A)},
               {0x002D, Word(0x0A)},
               {0x0031,
                Bytes("0F00 0000 1100 0000 0200 1500 0000 1700 0000 0600 1C00 0000 1E00 0000 0A00 "
                      "0000 2200 0000 1000")}})},
        {"no group", 0x6460, {}},
    };
    for (const GroupCase& c : cases) {
        // The device is shared by all groups, so its trace is cleared before each group to check
        // only that group's writes.
        device->ClearTrace();
        EXPECT_EQ(WriteLaterBatchCorrections(transport, c.Target), static_cast<int>(c.Expected.size())) << c.Name;
        const std::vector<DfuTraceEntry> trace = device->Trace();
        // The trace is an ASSERT so that a short trace stops the case before the loop indexes past
        // the expected list.
        ASSERT_EQ(trace.size(), c.Expected.size()) << c.Name;
        for (size_t i = 0; i < trace.size(); ++i) {
            EXPECT_EQ(trace[i].Operation, DfuTraceEntry::SetPS) << c.Name << " write " << i;
            EXPECT_EQ(trace[i].Key, c.Expected[i].Key) << c.Name << " write " << i;
            EXPECT_EQ(trace[i].Length, static_cast<int>(c.Expected[i].Bytes.size())) << c.Name << " write " << i;
            // Beyond the trace, the store is read back, so the bytes must have arrived and not
            // only the length.
            EXPECT_EQ(device->Key(c.Expected[i].Key), c.Expected[i].Bytes)
                << c.Name << " key " << std::hex << c.Expected[i].Key;
        }
    }
}

// The table goes out in one SetPS. The expected text has 30 four-digit words, which makes 60
// bytes.
TEST_F(BatchWriteTest, EarlierBatchTableIsSixtyBytes)
{
    WriteEarlierBatchTable(transport);
    ASSERT_EQ(device->CountOf(DfuTraceEntry::SetPS), 1u);
    EXPECT_EQ(device->Key(PS_KEY_BATCH_TABLE),
              Bytes("2A00 0050 3100 0050 FC00 2700 0040 2E00 0040 0000 2800 0030 2E00 0030 0400 "
                    "2B00 0020 3100 0020 0800 2E00 0010 3600 0010 0C00 3800 0000 3A00 0000 1000"));
}

} // namespace
