#pragma once
// Per-model facts of the settings read-back over vendor HID: which blocks each
// model's settings live in, how the general-settings word is decoded, and the
// values that stand in for a block that cannot be read. Rows keep the order in
// which the models are tested (the first matching row applies).
#include "device/model/ProductCodeSet.h"
#include "platform/afx/AfxTypes.h"

using HidReadCodes = ProductCodeSet<32>;

// One value written into DeviceProfile::Values.
struct HidSlotValue
{
    int Slot;
    int Value;
};

constexpr int HID_MAX_SLOT_VALUES = 10;

struct HidSlotValues
{
    HidSlotValue Items[HID_MAX_SLOT_VALUES] = {};
    int Count = 0;
};

constexpr HidSlotValues MakeSlotValues(std::initializer_list<HidSlotValue> values)
{
    HidSlotValues list{};
    for (const HidSlotValue& value : values)
        list.Items[list.Count++] = value;
    return list;
}

// Block reads of one step: the block, where its words go and what a failed read leaves.
struct HidBlockRead
{
    BYTE Block;
    int FirstSlot; // Values[FirstSlot + i] := word i
    int Capacity; // at most this many words are copied
    HidSlotValues Failure;
    bool CountFromReply = true; // false: Capacity words at their places, whatever the reply's count
    int FromMajor = 0; // read only from this firmware on (0.0: always)
    int FromMinor = 0;
};

// Step 1: block preparations before the reads.
struct HidPrepareRow
{
    HidReadCodes Codes;
    BYTE Blocks[3];
    int Count;
};

// Step 2: the channel values of the network models (requests {1, 0x03, block, 1}).
struct HidChannelRow
{
    HidReadCodes Codes;
    HidBlockRead Reads[2];
    int Count;
};

// How the general-settings block (HID_BLOCK_BASIC_SETTINGS or HID_BLOCK_BASIC_PAIR) is taken apart.
enum class HidBlock4Copy {
    None, // no read at all
    AllWords, // Values[i] := word i (at most 10)
    Flags, // bits of word 0 into the general settings
    Word1Only, // Values[1] := word 1
};

// Extra words kept from a block read as flags.
enum HidBlock4Extra : unsigned {
    EXTRA_NONE = 0,
    EXTRA_WORD1_TO_VALUE1 = 1, // Values[1] := word 1
    EXTRA_WORDS2_3 = 2, // Values[2] := word 2, Values[3] := word 3
    EXTRA_AUTO_START_RECORDING = 4, // Values[19] := bit 0 of word 1
};

// When the follow-up reads of a block-4 row run.
enum class HidFollowUp {
    Never,
    AfterSuccess,
    Always,
};

constexpr unsigned FLAGS_ALL = 0xFF2F; // bits 0-3, 5, 8-15
constexpr unsigned STANDARD_FAILURE_FLAGS = 0x1C21; // VOX Phone, HQ A2DP, Audio Boost, HD Intercom, FM Station Guide

struct HidBlock4Row
{
    HidReadCodes Codes;
    BYTE Block;
    int Interface;
    HidBlock4Copy Copy;
    unsigned DecodedBits; // Flags rows: the bits of word 0 taken
    unsigned FailureBits; // Flags rows: the word decoded instead when the read fails
    bool Bit13IsRoutelle;
    bool Bit14IsAutoOnOff;
    unsigned Extras; // HidBlock4Extra
    HidSlotValues Failure; // Values set when the read fails
    bool FailureByFirmware4210;
    HidFollowUp FollowUpWhen;
    HidBlockRead FollowUps[2];
    int FollowUpCount;
};

// Step 4: further value blocks.
struct HidValueReadRow
{
    HidReadCodes Codes;
    HidBlockRead Reads[2];
    int Count;
};

// Step 5: the FM block.
enum class HidFmLayout {
    None, // no read: every FM field becomes 0
    Long, // 15 words, 10 presets
    Short, // 11 words, 6 presets
};

// The block is the model's block map's (HID_BLOCK_FM or HID_BLOCK_FM_D).
struct HidFmRow
{
    HidReadCodes Codes;
    int Interface;
    HidFmLayout Layout;
    int FailureRds;
    bool FailureRegionByFirmware4210; // region 1 from firmware 1.1
};

// Step 6: the speed-dial blocks (the first one is the model's block map's).
struct HidSpeedDialRow
{
    HidReadCodes Codes;
    bool PrepareFirst;
};

// Tables, each ending with a row that has no codes and matches every other model
// (where the step has a default).
const HidPrepareRow* FindPrepareRow(int productCode);
const HidChannelRow* FindChannelRow(int productCode);
const HidBlock4Row& FindBlock4Row(int productCode);
const HidValueReadRow* FindValueReadRow(int productCode);
bool PreparesFmBlock(int productCode);
const HidFmRow& FindFmRow(int productCode);
const HidSpeedDialRow& FindSpeedDialRow(int productCode);

class DeviceProfile;

// Failure values of block 4 of model 0x4210 by the firmware already read into profile.
HidSlotValues Block4FailureOf4210(const DeviceProfile& profile);

// For tests: every code a block-4 row names, in table order.
int Block4RowCount();
const HidBlock4Row& Block4RowAt(int index);
