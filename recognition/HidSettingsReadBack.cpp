/*
 * Reads a device's settings back into the profile, block by block, in a fixed order. The order is
 * prepare commands, channel values, block 4, further value blocks, the FM block and the speed
 * dials. Each step looks up the model's row in the read table. A step does nothing, or applies
 * table-given failure values, when the model has no row or a read fails. Block 4's flag bits are
 * staged and assigned only at the end of their step, after its follow-up reads.
 */
#include "recognition/HidSettingsReadBack.h"

#include "device/access/HidWordOrder.h"
#include "device/model/HidBlockMap.h"
#include "device/model/SpeedDialStrings.h"
#include "recognition/HidRecognitionRequests.h"
#include "recognition/HidSettingsReadTable.h"

#include <algorithm>

namespace {

void Prepare(HidRecognitionLink& link, BYTE block)
{
    BYTE reply[HID_REPLY_SIZE];
    // The reply and result are discarded; only sending the command matters here.
    SendHidCommand(link, HID_INTERFACE_PRIMARY, HID_CMD_PREPARE_BLOCK, reply, block);
}

void Apply(const HidSlotValues& values, DeviceProfile& profile)
{
    // Each item writes one slot, so a later item naming the same slot overwrites an earlier one.
    for (int i = 0; i < values.Count; ++i)
        profile.Values[values.Items[i].Slot] = values.Items[i].Value;
}

// One value block: the reply's words (as many as the reply holds and the values have room for) or the failure values.
void ReadValueBlock(HidRecognitionLink& link, const HidBlockRead& read, BYTE wordsWanted, DeviceProfile& profile)
{
    // FromMajor 0 means no minimum. Otherwise, firmware older than FromMajor.FromMinor skips the
    // block entirely: its slots stay as they were and no failure values are applied.
    if (read.FromMajor != 0 && profile.CompareFirmwareMajorMinor(read.FromMajor, read.FromMinor) < 0)
        return;
    BYTE reply[HID_REPLY_SIZE];
    if (!ReadHidBlock(link, HID_INTERFACE_PRIMARY, read.Block, wordsWanted, reply)) {
        Apply(read.Failure, profile);
        return;
    }
    // With CountFromReply the reply's count is capped at Capacity; for example, a count of 5 with
    // capacity 3 fills 3 slots. Without it, Capacity words are taken whatever the reply says.
    const int count = read.CountFromReply ? std::min(HidReplyWordCount(reply), read.Capacity) : read.Capacity;
    for (int i = 0; i < count; ++i)
        profile.Values[read.FirstSlot + i] = HidReplyWord(reply, i);
}

void PrepareBlocks(HidRecognitionLink& link, int productCode)
{
    if (const HidPrepareRow* row = FindPrepareRow(productCode))
        for (int i = 0; i < row->Count; ++i)
            Prepare(link, row->Blocks[i]);
}

void ReadChannelValues(HidRecognitionLink& link, int productCode, DeviceProfile& profile)
{
    if (const HidChannelRow* row = FindChannelRow(productCode))
        for (int i = 0; i < row->Count; ++i)
            ReadValueBlock(link, row->Reads[i], 1, profile);
}

// The general settings and Values[18..33] as the block-4 step leaves them.
struct StagedGeneral
{
    int Fields[GENERAL_SETTING_COUNT] = {}; // the general settings, in the record's order
    int Values[16] = {}; // Values[18..33]
};

constexpr int FIELD_HANDSFREE_VOX = 0, FIELD_INTERCOM_VOX = 1, FIELD_EDR = 2, FIELD_VOICE_PROMPT = 3,
              FIELD_BITPOOL_RATE = 5, FIELD_SIDETONE = 7, FIELD_HUSHWELL = 8;
// Staged Values[i] stands for profile slot STAGED_VALUE_FIRST + i, so every staged slot must lie
// within 16 of SLOT_AUDIO_BOOST.
constexpr int STAGED_VALUE_FIRST = SLOT_AUDIO_BOOST;

void DecodeFlags(const HidBlock4Row& row, unsigned word, StagedGeneral& staged)
{
    auto bit = [word](int n) { return static_cast<int>((word >> n) & 1u); };
    // Only bits set in the row's DecodedBits are written; the rest keep their staged value, which
    // starts at 0.
    auto take = [&row](int n) { return (row.DecodedBits & (1u << n)) != 0; };
    const struct
    {
        int Bit;
        int Field;
    } fields[] = {
        {0, FIELD_HANDSFREE_VOX}, {1, FIELD_INTERCOM_VOX}, {2, FIELD_EDR},      {3, FIELD_VOICE_PROMPT},
        {5, FIELD_BITPOOL_RATE},  {8, FIELD_SIDETONE},     {9, FIELD_HUSHWELL},
    };
    // Word bits 4, 6 and 7 are not decoded, and fields 4 and 6 are never set here. Past bit 5 the
    // numbers shift: bit 8 goes to field 7 and bit 9 to field 8.
    for (const auto& f : fields)
        if (take(f.Bit))
            staged.Fields[f.Field] = bit(f.Bit);
    const struct
    {
        int Bit;
        int Slot;
    } slots[] = {
        {10, SLOT_AUDIO_BOOST},
        {11, SLOT_HD_INTERCOM},
        {12, SLOT_FM_STATION_GUIDE},
        {13, row.Bit13IsRoutelle ? SLOT_ROUTELLE : SLOT_HD_VOICE},
        {14, row.Bit14IsAutoOnOff ? SLOT_AUTO_ON_OFF : SLOT_AUDIO_SOURCE_PRIORITY},
        {15, SLOT_BLENDORA},
    };
    // Bits 13 and 14 each go to one of two slots chosen by the row. For example, word 0x2000 with
    // bit 13 taken sets SLOT_ROUTELLE to 1 when Bit13IsRoutelle is set.
    for (const auto& s : slots)
        if (take(s.Bit))
            staged.Values[s.Slot - STAGED_VALUE_FIRST] = bit(s.Bit);
}

void AssignStaged(const StagedGeneral& staged, DeviceProfile& profile)
{
    for (int i = 0; i < GENERAL_SETTING_COUNT; ++i)
        profile.GeneralSetting(i) = staged.Fields[i];
    for (int i = 0; i < 16; ++i)
        profile.Values[STAGED_VALUE_FIRST + i] = staged.Values[i];
}

void TakeBlock4Reply(const HidBlock4Row& row, const BYTE* reply, DeviceProfile& profile, StagedGeneral& staged)
{
    const int count = HidReplyWordCount(reply);
    switch (row.Copy) {
    case HidBlock4Copy::AllWords:
        // At most HID_WORDS_BASIC.Words words are copied, fewer when the reply's count is lower.
        for (int i = 0; i < std::min(count, HID_WORDS_BASIC.Words); ++i)
            profile.Values[HID_WORDS_BASIC.FirstSlot + i] = HidReplyWord(reply, i);
        break;
    case HidBlock4Copy::Word1Only: profile.Values[SLOT_BASIC_WORD_1] = HidReplyWord(reply, 1); break;
    case HidBlock4Copy::Flags: DecodeFlags(row, static_cast<unsigned>(HidReplyWord(reply, 0)), staged); break;
    case HidBlock4Copy::None: break;
    }
    // Extras apply on top of the copy mode, so Word1Only with EXTRA_WORD1_TO_VALUE1 writes the
    // same slot twice.
    if (row.Extras & EXTRA_WORD1_TO_VALUE1)
        profile.Values[SLOT_BASIC_WORD_1] = HidReplyWord(reply, 1);
    if (row.Extras & EXTRA_WORDS2_3) {
        profile.Values[SLOT_BASIC_WORD_2] = HidReplyWord(reply, 2);
        profile.Values[SLOT_BASIC_WORD_3] = HidReplyWord(reply, 3);
    }
    if (row.Extras & EXTRA_AUTO_START_RECORDING)
        staged.Values[SLOT_AUTO_START_RECORDING - STAGED_VALUE_FIRST] = HidReplyWord(reply, 1) & 1;
}

void ReadBlock4(HidRecognitionLink& link, int productCode, DeviceProfile& profile)
{
    const HidBlock4Row& row = FindBlock4Row(productCode);
    StagedGeneral staged;
    bool ok = false;
    if (row.Copy != HidBlock4Copy::None) {
        BYTE reply[HID_REPLY_SIZE];
        ok = ReadHidBlock(link, row.Interface, row.Block, 0, reply);
        if (ok) {
            TakeBlock4Reply(row, reply, profile, staged);
        } else {
            // On failure a Flags row decodes FailureBits as if they were word 0. The failure
            // values are then applied, taken from the profile's firmware when
            // FailureByFirmware4210 is set.
            if (row.Copy == HidBlock4Copy::Flags)
                DecodeFlags(row, row.FailureBits, staged);
            Apply(row.FailureByFirmware4210 ? Block4FailureOf4210(profile) : row.Failure, profile);
        }
    }
    // Follow-ups run always or only after a successful read, depending on the row. A row with Copy
    // None reaches here with ok false.
    if (row.FollowUpWhen == HidFollowUp::Always || (row.FollowUpWhen == HidFollowUp::AfterSuccess && ok))
        for (int i = 0; i < row.FollowUpCount; ++i)
            ReadValueBlock(link, row.FollowUps[i], 0, profile);
    // This runs last and unconditionally. Every general setting and Values[18..33] is overwritten,
    // with 0 wherever nothing was decoded, including values just written by follow-up reads into
    // those slots.
    AssignStaged(staged, profile);
}

void ReadFurtherValues(HidRecognitionLink& link, int productCode, DeviceProfile& profile)
{
    if (const HidValueReadRow* row = FindValueReadRow(productCode))
        for (int i = 0; i < row->Count; ++i)
            ReadValueBlock(link, row->Reads[i], 0, profile);
}

// FM block: words at their layout places whatever the reply's count (a reply holds 31 words).
void ReadFmBlock(HidRecognitionLink& link, int productCode, DeviceProfile& profile)
{
    if (PreparesFmBlock(productCode))
        Prepare(link, HID_BLOCK_FM);
    const HidFmRow& row = FindFmRow(productCode);
    int* v = profile.Values;
    if (row.Layout == HidFmLayout::None) {
        // A model without FM zeroes every slot from SLOT_FM_REGION through SLOT_FM_RDS.
        std::fill(v + SLOT_FM_REGION, v + SLOT_FM_RDS + 1, 0);
        return;
    }
    const int presets = row.Layout == HidFmLayout::Short ? HID_FM_SHORT_PRESETS : HID_FM_LONG_PRESETS;
    // The buffer is sized for the long layout so either layout fits; the short layout leaves its
    // tail at 0.
    int words[HidFmWordCount(HID_FM_LONG_PRESETS)] = {};
    BYTE reply[HID_REPLY_SIZE];
    // The block number comes from the model's block map; the row only supplies the interface.
    if (ReadHidBlock(link, row.Interface, HidBlockMapOf(productCode).Fm, 0, reply)) {
        for (int i = 0; i < HidFmWordCount(presets); ++i)
            words[i] = HidReplyWord(reply, i);
    } else {
        // On failure only the magic, RDS and region words are set, and every other FM slot becomes
        // 0. The region word is 1 only when the row asks for the 0x4210 rule and firmware is 1.1
        // or later.
        words[HID_FM_WORD_MAGIC] = FM_MAGIC_DEFAULT;
        words[HidFmRdsWord(presets)] = row.FailureRds;
        words[HidFmRegionWord(presets)] =
            row.FailureRegionByFirmware4210 && profile.CompareFirmwareMajorMinor(1, 1) >= 0;
    }
    // Slots are written on success and failure alike, so no earlier FM value survives this step.
    for (int i = 0; i < HidFmWordCount(presets); ++i)
        v[HidFmSlotOfWord(i, presets)] = words[i];
}

void ReadSpeedDials(HidRecognitionLink& link, int productCode, DeviceProfile& profile)
{
    const BYTE first = HidBlockMapOf(productCode).FirstSpeedDial;
    // When the row asks for it, every speed-dial block gets its prepare command before any of them
    // is read.
    if (FindSpeedDialRow(productCode).PrepareFirst)
        for (int k = 0; k < HID_SPEED_DIAL_BLOCKS; ++k)
            Prepare(link, static_cast<BYTE>(first + k));
    for (int k = 0; k < HID_SPEED_DIAL_BLOCKS; ++k) {
        BYTE reply[HID_REPLY_SIZE];
        // The stored value is always 20 units, whatever count the reply gives.
        if (ReadHidBlock(link, HID_INTERFACE_PRIMARY, static_cast<BYTE>(first + k), 0, reply))
            UnpackNarrowString20(profile.SpeedDial[k], reply + 5);
        else
            profile.SpeedDial[k] = CString();
    }
}

} // namespace

void ReadBackHidSettings(HidRecognitionLink& link, int productCode, DeviceProfile& profile)
{
    // Prepare commands go out before any block read. ReadBlock4's final assignment comes before
    // the further, FM and speed-dial reads, so it cannot overwrite what they store.
    PrepareBlocks(link, productCode);
    ReadChannelValues(link, productCode, profile);
    ReadBlock4(link, productCode, profile);
    ReadFurtherValues(link, productCode, profile);
    ReadFmBlock(link, productCode, profile);
    ReadSpeedDials(link, productCode, profile);
}
