/*
 * Builds, for a product code, the plan for writing the general device settings: either HID setting
 * blocks with the check to run first and the handle to use, or the persistent-store keys whose
 * values changed. GeneralRouteOf walks ROWS in order, and the first row listing the code gives the
 * check, the handle flag and a builder that appends blocks taken from the working profile. For
 * some models the device profile's firmware picks the word counts. A code in no row keeps the
 * default route: check PersistentStore and no blocks. GeneralPsKeyWritesOf then compares working
 * and device values and encodes each changed key as low-byte-first bytes.
 */
#include "settings/pages/GeneralWriteBackRoutes.h"

#include "device/model/HidBlockMap.h"
#include "device/model/ModelTable.h"
#include "device/model/PsKeys.h"

#include <algorithm>
#include <initializer_list>

namespace {

using Blocks = std::vector<GeneralBlockWrite>;
using BlockBuilder = void (*)(int code, const DeviceProfile& working, const DeviceProfile& device, Blocks& out);

uint16_t Low16(int value)
{
    // Keeps only the low 16 bits, so -1 becomes 0xFFFF and 0x12345 becomes 0x2345.
    return static_cast<uint16_t>(value & 0xFFFF);
}

// Takes the words literally, with every placed word also counted. Words beyond
// GENERAL_BLOCK_MAX_WORDS are dropped rather than overflowing the array.
GeneralBlockWrite Block(int block, std::initializer_list<int> words, bool commit = false)
{
    GeneralBlockWrite write;
    write.Block = block;
    for (int word : words) {
        if (write.Count < GENERAL_BLOCK_MAX_WORDS)
            write.Words[write.Count++] = Low16(word);
    }
    write.Placed = write.Count;
    write.Commit = commit;
    return write;
}

// The first count words of a value block from their slots; placed words are
// put in the request even when not counted.
GeneralBlockWrite Words(const HidBlockWords& words, const DeviceProfile& working, int count, int placed,
                        bool commit = false)
{
    GeneralBlockWrite write;
    write.Block = words.Block;
    write.Count = count;
    // Placed is never below count. For example, count 3 with placed 10 reads ten slots but
    // announces only the first three. placed must not exceed GENERAL_BLOCK_MAX_WORDS, the size of
    // Words.
    write.Placed = std::max(count, placed);
    // Words come from consecutive slots of working.Values starting at FirstSlot.
    for (int i = 0; i < write.Placed; ++i)
        write.Words[i] = Low16(working.Values[words.FirstSlot + i]);
    write.Commit = commit;
    return write;
}

GeneralBlockWrite BasicWords(const DeviceProfile& working, int count, int placed)
{
    return Words(HID_WORDS_BASIC, working, count, placed);
}

// One word of a value block.
GeneralBlockWrite FirstWord(const HidBlockWords& words, const DeviceProfile& working, bool commit = false)
{
    return Words(words, working, 1, 1, commit);
}

bool FirmwareBelow(const DeviceProfile& device, int major, int minor)
{
    return device.CompareFirmwareMajorMinor(major, minor) < 0;
}

bool IsOneOf(int code, std::initializer_list<int> codes)
{
    // Linear search; an empty list never matches.
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// --- Block lists, one per row of the table below ---

void TenWordsCountedByFirmware(int, const DeviceProfile& working, const DeviceProfile& device, Blocks& out)
{
    // Firmware below 1.1 gives 3 counted words, below 1.2 gives 4, otherwise 10. All ten words are
    // placed in every case.
    const int count = FirmwareBelow(device, 1, 1) ? 3 : FirmwareBelow(device, 1, 2) ? 4 : 10;
    out.push_back(BasicWords(working, count, GENERAL_BLOCK_MAX_WORDS));
}

void TenWords(int, const DeviceProfile& working, const DeviceProfile&, Blocks& out)
{
    out.push_back(BasicWords(working, 10, 10));
}

void TwoSettingBlocks(int, const DeviceProfile& working, const DeviceProfile&, Blocks& out)
{
    out.push_back(FirstWord(HID_WORDS_CHANNEL_VALUE_0, working));
    out.push_back(FirstWord(HID_WORDS_CHANNEL_VALUE_1, working));
}

void OneSettingBlock(int, const DeviceProfile& working, const DeviceProfile&, Blocks& out)
{
    out.push_back(FirstWord(HID_WORDS_CHANNEL_VALUE_0, working));
}

void TwoWordsInPairBlock(int, const DeviceProfile& working, const DeviceProfile&, Blocks& out)
{
    out.push_back(Words(HID_WORDS_BASIC_PAIR, working, 2, 2));
}

void BasicWordsByModel(int code, const DeviceProfile& working, const DeviceProfile& device, Blocks& out)
{
    // Order matters: 0x3110 on firmware below 2.1 gets 2 words even if its model reports a
    // five-word block. 0x3127 gets 2 only when its model does not report five words. Every other
    // code gets 5 or the default 4.
    int count = 4;
    if (code == 0x3110 && FirmwareBelow(device, 2, 1))
        count = 2;
    else if (Model(code).HasFiveWordBasicBlock())
        count = 5;
    else if (code == 0x3127)
        count = 2;
    out.push_back(BasicWords(working, count, count));
}

void BasicWordsFromFirmware3(int, const DeviceProfile& working, const DeviceProfile& device, Blocks& out)
{
    // Three counted words before firmware 3.0, four from then on.
    const int count = FirmwareBelow(device, 3, 0) ? 3 : 4;
    out.push_back(BasicWords(working, count, count));
}

void FeatureWordAndWord1(int, const DeviceProfile& working, const DeviceProfile&, Blocks& out)
{
    // Two words: the feature word packed from the working flags, then the value in slot
    // SLOT_BASIC_WORD_1.
    out.push_back(Block(HID_BLOCK_BASIC_SETTINGS, {working.PackFeatureWord(), working.Values[SLOT_BASIC_WORD_1]}));
}

void FeatureWordVoxAndSmartVolume(int, const DeviceProfile& working, const DeviceProfile&, Blocks& out)
{
    out.push_back(Block(HID_BLOCK_BASIC_SETTINGS, {working.PackFeatureWord(), working.Values[SLOT_BASIC_WORD_1]}));
    out.push_back(FirstWord(HID_WORDS_VOX_SENSITIVITY, working));
    out.push_back(FirstWord(HID_WORDS_SMART_VOLUME, working));
}

void FeatureWordAndAutoStart(int code, const DeviceProfile& working, const DeviceProfile& device, Blocks& out)
{
    // The second word is the auto-start flag converted from bool, so 0 or 1.
    out.push_back(Block(HID_BLOCK_BASIC_SETTINGS, {working.PackFeatureWord(), working.IsAutoStartRecordingOn()}));
    const GeneralBlockWrite vox = FirstWord(HID_WORDS_VOX_SENSITIVITY, working);
    // Per-model extra blocks. A listed code that matches no branch, such as 0x5610, sends only the
    // feature block. 0x5623 sends nothing more below firmware 1.1.
    if (IsOneOf(code, {0x5520, 0x6112, 0x6114, 0x5526, 0x5720, 0x6400})) {
        out.push_back(vox);
    } else if (code == 0x5510) {
        // Camera words go as a two-word block; the second camera pair is added only from firmware
        // 2.0.
        out.push_back(Words(HID_WORDS_CAMERA, working, 2, 2));
        if (!FirmwareBelow(device, 2, 0))
            out.push_back(Words(HID_WORDS_CAMERA_SECOND, working, 2, 2));
    } else if (code == 0x5622 || code == 0x5624) {
        out.push_back(FirstWord(HID_WORDS_SMART_VOLUME, working));
        if (!FirmwareBelow(device, 1, 1))
            out.push_back(vox);
    } else if (code == 0x5623 && !FirmwareBelow(device, 1, 1)) {
        out.push_back(vox);
    }
}

void FeatureWordCommitted(int, const DeviceProfile& working, const DeviceProfile&, Blocks& out)
{
    // Same two-word layout as the other feature blocks, but the second word is fixed at 0 and the
    // block is committed.
    out.push_back(Block(HID_BLOCK_BASIC_SETTINGS, {working.PackFeatureWord(), 0}, true));
}

void FeatureWordAndWord1Committed(int, const DeviceProfile& working, const DeviceProfile&, Blocks& out)
{
    out.push_back(
        Block(HID_BLOCK_BASIC_SETTINGS, {working.PackFeatureWord(), working.Values[SLOT_BASIC_WORD_1]}, true));
}

void ThreeBlocksCommitted(int, const DeviceProfile& working, const DeviceProfile&, Blocks& out)
{
    out.push_back(Block(HID_BLOCK_BASIC_SETTINGS, {working.PackFeatureWord(), 0}, true));
    out.push_back(FirstWord(HID_WORDS_VOX_SENSITIVITY, working, true));
    out.push_back(FirstWord(HID_WORDS_SMART_VOLUME, working, true));
}

void FourWordsAndVoxIn12Committed(int, const DeviceProfile& working, const DeviceProfile&, Blocks& out)
{
    // Four counted words, of which only the first carries data.
    out.push_back(Block(HID_BLOCK_BASIC_SETTINGS, {working.PackFeatureWord(), 0, 0, 0}, true));
    out.push_back(FirstWord(HID_WORDS_VOX_IN_STATE, working, true));
}

void FourWordsAndVoxCommitted(int, const DeviceProfile& working, const DeviceProfile&, Blocks& out)
{
    out.push_back(
        Block(HID_BLOCK_BASIC_SETTINGS, {working.PackFeatureWord(), 0, working.Values[SLOT_BASIC_WORD_2], 0}, true));
    out.push_back(FirstWord(HID_WORDS_VOX_SENSITIVITY, working, true));
}

struct GeneralRow
{
    // Product codes served by the row; a code is looked up by linear search.
    std::initializer_list<int> Codes;
    GeneralCheck Check;
    // True only for the two ten-word rows, whose blocks go to the secondary handle.
    bool Secondary;
    // Appends this row's blocks to out in send order; gets the code for per-model variants.
    BlockBuilder Build;
};

// Tested in this order; a code in none of them takes the persistent store.
const GeneralRow ROWS[] = {
    {{0x4210}, GeneralCheck::BothInterfacesModules, true, TenWordsCountedByFirmware},
    {{0x4310, 0x4350, 0x4330, 0x4510, 0x4530, 0x4610, 0x2030, 0x4410, 0x4430},
     GeneralCheck::BothInterfacesModules,
     true,
     TenWords},
    {{0x3560}, GeneralCheck::Module1, false, TwoSettingBlocks},
    {{0x3570, 0x3540, 0x3500}, GeneralCheck::Module1, false, OneSettingBlock},
    {{0x4D16, 0x4D06, 0x4D86}, GeneralCheck::None, false, TwoWordsInPairBlock},
    {{0x6510, 0x6500, 0x3150}, GeneralCheck::QueryMode, false, TwoWordsInPairBlock},
    {{0x3110, 0x3146, 0x3140, 0x3116, 0x3118, 0x3130, 0x3142, 0x3128, 0x3124, 0x3126, 0x3144,
      0x3152, 0x3127, 0x3170, 0x3134, 0x3132, 0x3156, 0x3148, 0x3154, 0x3320, 0x3310, 0x3330},
     GeneralCheck::Module1,
     false,
     BasicWordsByModel},
    {{0x3112, 0x3114}, GeneralCheck::Module1, false, BasicWordsFromFirmware3},
    {{0x5580, 0x5570, 0x5534, 0x6310, 0x3070, 0x3080, 0x6320, 0x6335, 0x6330},
     GeneralCheck::Firmware,
     false,
     FeatureWordAndWord1},
    {{0x5424, 0x5428, 0x5426}, GeneralCheck::Firmware, false, FeatureWordVoxAndSmartVolume},
    {{0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5510, 0x5576, 0x5520, 0x6112, 0x6114, 0x5526,
      0x5720, 0x5530, 0x5532, 0x5550, 0x5710, 0x5623, 0x5622, 0x5624, 0x5524, 0x5536, 0x5522,
      0x3030, 0x3032, 0x3050, 0x3060, 0x3040, 0x6210, 0x6400, 0x5910, 0x5920},
     GeneralCheck::Firmware,
     false,
     FeatureWordAndAutoStart},
    {{0x5560, 0x5562}, GeneralCheck::Firmware, false, FeatureWordCommitted},
    {{0x5564, 0x4050}, GeneralCheck::Firmware, false, FeatureWordAndWord1Committed},
    {{0x5410, 0x5412, 0x5414, 0x5420, 0x5418, 0x5416}, GeneralCheck::Firmware, false, ThreeBlocksCommitted},
    {{0x6020, 0x6022, 0x6024}, GeneralCheck::Firmware, false, FourWordsAndVoxIn12Committed},
    {{0x6010, 0x6018, 0x6012, 0x6014, 0x6016, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036},
     GeneralCheck::Firmware,
     false,
     FourWordsAndVoxCommitted},
};

// --- Persistent store ---

// Models whose older firmware keeps Intercom VOX and VOX Phone in keys of
// their own; from firmware 4.0 they take the feature word.
const std::initializer_list<int> SETTING_WORD_MODELS = {0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50, 0x5010, 0x5060,
                                                        0x5061, 0x5020, 0x5070, 0x5030, 0x5080, 0x5040, 0x5050};
// These models always write the feature word key. SETTING_WORD_MODELS join them from firmware 4.0.
const std::initializer_list<int> FEATURE_WORD_MODELS = {
    0x6000, 0x4D21, 0x4D75, 0x5011, 0x4040, 0x2020, 0x6110, 0x6111, 0x6120, 0x6121, 0x4110, 0x4111, 0x4112, 0x4113,
    0x4120, 0x6420, 0x6470, 0x6460, 0x6480, 0x6490, 0x6440, 0x6450, 0x6430, 0x4D05, 0x4D35, 0x4D55, 0x4D15, 0x4D45,
    0x4D65, 0x4D85, 0x4020, 0x4021, 0x2310, 0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x4030, 0x4010};
constexpr int RADIO_MODEL = 0x5210;
// Key lengths in bytes: the whole LMP features mask is 8, the feature word key holds the word plus
// a zero word (4), and single-value keys hold one word (2).
constexpr int PS_LMP_FEATURES_BYTES = 8;
constexpr int PS_FEATURE_WORD_BYTES = 4;
constexpr int PS_WORD_BYTES = 2;
constexpr int MILLISECONDS_PER_SECOND = 1000;

// Zero-fills lengthBytes bytes, then writes each word low byte first. For example, {0x1234, 0}
// with length 4 gives 34 12 00 00. The words must fit, two bytes each, within lengthBytes.
GeneralPsKeyWrite KeyOfWords(int key, std::initializer_list<int> words, int lengthBytes)
{
    GeneralPsKeyWrite write;
    write.Key = key;
    write.Bytes.assign(static_cast<size_t>(lengthBytes), 0);
    size_t at = 0;
    for (int word : words) {
        write.Bytes[at++] = static_cast<uint8_t>(word & 0xFF);
        write.Bytes[at++] = static_cast<uint8_t>((word >> 8) & 0xFF);
    }
    return write;
}

} // namespace

// The first matching row wins. route.Blocks starts empty, so the builder's push order is the send
// order. With no match the default route (PersistentStore, no blocks) is returned.
GeneralHidRoute GeneralRouteOf(int productCode, const DeviceProfile& working, const DeviceProfile& device)
{
    GeneralHidRoute route;
    for (const GeneralRow& row : ROWS) {
        if (!IsOneOf(productCode, row.Codes))
            continue;
        route.Check = row.Check;
        route.Secondary = row.Secondary;
        row.Build(productCode, working, device, route.Blocks);
        return route;
    }
    return route;
}

std::vector<GeneralPsKeyWrite> GeneralPsKeyWritesOf(int productCode, const DeviceProfile& working,
                                                    const DeviceProfile& device)
{
    std::vector<GeneralPsKeyWrite> writes;
    // EDR: 0 = on.
    if (working.Edr != device.Edr) {
        // The full mask table is written, not a single bit, and only when the EDR choice changed.
        const unsigned char* mask = working.Edr == 0 ? PS_EDR_MASK_ON : PS_EDR_MASK_OFF;
        writes.push_back({PS_KEY_LMP_FEATURES, std::vector<uint8_t>(mask, mask + PS_LMP_FEATURES_BYTES)});
    }
    // Only listed models below firmware 4.0 use the two separate keys. From 4.0 the same models
    // fall through to the feature-word branch.
    const bool olderSettingWords = IsOneOf(productCode, SETTING_WORD_MODELS) && FirmwareBelow(device, 4, 0);
    if (olderSettingWords) {
        if (working.IntercomVox != device.IntercomVox)
            writes.push_back(KeyOfWords(PS_KEY_SETTING_WORD_A, {working.IntercomVox}, PS_WORD_BYTES));
        if (working.HandsfreeVox != device.HandsfreeVox)
            writes.push_back(KeyOfWords(PS_KEY_SETTING_WORD_B, {working.HandsfreeVox}, PS_WORD_BYTES));
    } else if (IsOneOf(productCode, FEATURE_WORD_MODELS) || IsOneOf(productCode, SETTING_WORD_MODELS)) {
        // Comparing packed words means a change to any flag packed into the word produces one
        // 4-byte write.
        const uint16_t feature = working.PackFeatureWord();
        if (feature != device.PackFeatureWord())
            writes.push_back(KeyOfWords(PS_KEY_FEATURE_WORD, {feature, 0}, PS_FEATURE_WORD_BYTES));
    } else if (productCode == RADIO_MODEL) {
        // Each of the radio's two values is written only when it changed, as a single word.
        if (working.RadioTransmitGain != device.RadioTransmitGain)
            writes.push_back(KeyOfWords(PS_KEY_MODEL_VALUE, {working.RadioTransmitGain}, PS_WORD_BYTES));
        // The timeout is converted from seconds to milliseconds, e.g. 30 becomes 30000 (0x7530),
        // stored as bytes 30 75.
        if (working.AudioChannelTimeout != device.AudioChannelTimeout)
            writes.push_back(KeyOfWords(PS_KEY_MODEL_VALUE_MS, {working.AudioChannelTimeout * MILLISECONDS_PER_SECOND},
                                        PS_WORD_BYTES));
    }
    // Order is the EDR key first, then the keys of at most one model branch; empty when nothing
    // changed.
    return writes;
}
