#pragma once
// The vendor-HID settings blocks: their numbers, what each word of a block
// holds, and which of them each model keeps its settings in. Recognition's
// read-back and write-back, the settings pages' write-backs and the emulator
// take block numbers and word places from here and nowhere else.
#include "device/model/DeviceProfile.h"
#include "platform/afx/AfxTypes.h"

// --- Block numbers ---

constexpr BYTE HID_BLOCK_SMART_VOLUME = 0x03;
// Block 4: the basic setting words, or on the feature-word models the feature
// word followed by the model's own words.
constexpr BYTE HID_BLOCK_BASIC_SETTINGS = 0x04;
constexpr BYTE HID_BLOCK_CAMERA = 0x07;
// The state block; the 0x6020 models keep their VOX sensitivity in it.
constexpr BYTE HID_BLOCK_STATE = 0x12;
constexpr BYTE HID_BLOCK_VOX_SENSITIVITY = 0x14;
constexpr BYTE HID_BLOCK_FM = 0x15;
constexpr BYTE HID_BLOCK_CAMERA_SECOND = 0x1C;
// The channel values of the network models.
constexpr BYTE HID_BLOCK_CHANNEL_VALUE_1 = 0x1F;
constexpr BYTE HID_BLOCK_CHANNEL_VALUE_0 = 0x20;
// The two basic words of the models whose name is in block 0x3C.
constexpr BYTE HID_BLOCK_BASIC_PAIR = 0x36;
// Speed dials in blocks '7' '8' '9' ...
constexpr BYTE HID_BLOCK_SPEED_DIAL_1 = 0x37;
constexpr BYTE HID_BLOCK_SPEED_DIAL_2 = 0x38;
constexpr BYTE HID_BLOCK_SPEED_DIAL_3 = 0x39;
// ... the FM record in block 'D' ...
constexpr BYTE HID_BLOCK_FM_D = 0x44;
// ... and speed dials in blocks 'Z' '[' '\'.
constexpr BYTE HID_BLOCK_SPEED_DIAL_Z = 0x5A;

constexpr int HID_SPEED_DIAL_BLOCKS = 3; // first block .. first block + 2, 20 units each

// --- What the words of a value block hold ---

// Word i of Block is DeviceProfile::Values[FirstSlot + i], for Words words.
struct HidBlockWords
{
    BYTE Block;
    int FirstSlot;
    int Words;
};

constexpr HidBlockWords HID_WORDS_BASIC = {HID_BLOCK_BASIC_SETTINGS, SLOT_BASIC_WORD_FIRST, 10};
constexpr HidBlockWords HID_WORDS_BASIC_PAIR = {HID_BLOCK_BASIC_PAIR, SLOT_BASIC_WORD_FIRST, 2};
constexpr HidBlockWords HID_WORDS_SMART_VOLUME = {HID_BLOCK_SMART_VOLUME, SLOT_SMART_VOLUME, 2};
constexpr HidBlockWords HID_WORDS_CAMERA = {HID_BLOCK_CAMERA, SLOT_CAMERA_WORD_0, 2};
constexpr HidBlockWords HID_WORDS_CAMERA_SECOND = {HID_BLOCK_CAMERA_SECOND, SLOT_CAMERA_WORD_2, 2};
constexpr HidBlockWords HID_WORDS_VOX_SENSITIVITY = {HID_BLOCK_VOX_SENSITIVITY, SLOT_VOX_SENSITIVITY, 2};
constexpr HidBlockWords HID_WORDS_VOX_IN_STATE = {HID_BLOCK_STATE, SLOT_VOX_SENSITIVITY, 2};
constexpr HidBlockWords HID_WORDS_CHANNEL_VALUE_0 = {HID_BLOCK_CHANNEL_VALUE_0, SLOT_BASIC_WORD_0, 1};
constexpr HidBlockWords HID_WORDS_CHANNEL_VALUE_1 = {HID_BLOCK_CHANNEL_VALUE_1, SLOT_BASIC_WORD_1, 1};

// Block 4 of the feature-word models: the packed general settings, then a word
// of the model's own (Values[1], Auto Start Recording or 0).
constexpr int HID_FEATURE_WORD = 0;
constexpr int HID_FEATURE_WORD_SECOND = 1;

// The FM record (blocks 0x15 and 'D', and the persistent store's FM key):
// magic, current frequency, current preset, the presets, RDS AF, region.
constexpr int HID_FM_WORD_MAGIC = 0;
constexpr int HID_FM_WORD_CURRENT_FREQUENCY = 1;
constexpr int HID_FM_WORD_CURRENT_PRESET = 2;
constexpr int HID_FM_WORD_FIRST_PRESET = 3;
constexpr int HID_FM_LONG_PRESETS = 10;
constexpr int HID_FM_SHORT_PRESETS = 6;

constexpr int HidFmRdsWord(int presets)
{
    return HID_FM_WORD_FIRST_PRESET + presets;
}

constexpr int HidFmRegionWord(int presets)
{
    return HID_FM_WORD_FIRST_PRESET + presets + 1;
}

constexpr int HidFmWordCount(int presets)
{
    return HID_FM_WORD_FIRST_PRESET + presets + 2;
}

// The Values slot of word `word` of an FM record with `presets` presets.
int HidFmSlotOfWord(int word, int presets);

// --- Which blocks each model has ---

struct HidBlockMap
{
    // HID_BLOCK_BASIC_SETTINGS, or HID_BLOCK_BASIC_PAIR.
    BYTE Basic = HID_BLOCK_BASIC_SETTINGS;
    // The basic and FM blocks answer on the second interface.
    bool SecondInterface = false;
    // HID_BLOCK_VOX_SENSITIVITY, or HID_BLOCK_STATE.
    BYTE VoxSensitivity = HID_BLOCK_VOX_SENSITIVITY;
    // HID_BLOCK_FM, or HID_BLOCK_FM_D; with HID_FM_LONG_PRESETS or HID_FM_SHORT_PRESETS.
    BYTE Fm = HID_BLOCK_FM;
    int FmPresets = HID_FM_LONG_PRESETS;
    // HID_BLOCK_SPEED_DIAL_Z, or HID_BLOCK_SPEED_DIAL_1.
    BYTE FirstSpeedDial = HID_BLOCK_SPEED_DIAL_Z;
};

// The blocks of a model (the usual ones for a code the map does not name).
// Whether a model has a block at all is its read and write tables' matter.
HidBlockMap HidBlockMapOf(int productCode);
