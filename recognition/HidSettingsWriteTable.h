#pragma once
// Per-model facts of the write-back of saved settings over vendor HID: which
// blocks each model's saved settings go to, with which words, and which writes
// are committed. Rows keep the order in which the models are tested.
#include "device/model/ProductCodeSet.h"
#include "platform/afx/AfxTypes.h"

using HidWriteCodes = ProductCodeSet<32>;

// Where the words of one block write come from (saved record: v[k] = Values[k]).
enum class HidWordSource {
    Values, // v[First] .. v[First + Count - 1]
    FeatureWordValue1, // general-settings word, v[1]
    FeatureWordAutoStart, // general-settings word, Auto Start Recording
    FeatureWordZero, // general-settings word, 0
    FeatureWordZeroValue2Zero, // general-settings word, 0, v[2], 0
    FeatureWordZeros, // general-settings word, 0, 0, 0
    FmBlock, // 15 words with magic 0x66E9
    FmBlockMagic56E9, // 15 words with magic 0x56E9
    ShortFmBlock, // 11 words, 6 presets, magic 0x56E9
    SpeedDials, // three writes, blocks Block .. Block + 2; an empty number as one zero word
    SpeedDialsEmptyNoWords, // the same, an empty number as no words at all
    ExtraWrites, // the writes of the extra table that match the model
};

// Firmware of the saved record for which a write applies: from (inclusive) and below (exclusive); 0.0 = open.
struct HidFirmwareGate
{
    int FromMajor = 0, FromMinor = 0;
    int BelowMajor = 0, BelowMinor = 0;
};

// A write's block 0 for the FM record and the speed dials: the block the
// model's block map names (device/model/HidBlockMap.h).
constexpr BYTE HID_MODEL_BLOCK = 0;

struct HidWrite
{
    BYTE Block;
    int Interface;
    HidWordSource Source;
    int First = 0; // Values: first slot and count
    int Count = 0;
    bool Commit = false;
    HidFirmwareGate Gate = {};
};

constexpr int HID_MAX_WRITES = 6;

struct HidWriteRow
{
    HidWriteCodes Codes;
    HidWrite Writes[HID_MAX_WRITES];
    int Count;
};

// The extra writes of the models whose block-4 word is followed by Auto Start Recording.
struct HidExtraWriteRow
{
    HidWriteCodes Codes;
    HidWrite Writes[2];
    int Count;
    bool KeepLooking; // a model of this row also takes the next matching row
};

// The row of a model; NULL for the models to which nothing is written.
const HidWriteRow* FindWriteRow(int productCode);

int ExtraWriteRowCount();
const HidExtraWriteRow& ExtraWriteRowAt(int index);
