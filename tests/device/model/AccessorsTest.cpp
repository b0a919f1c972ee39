/*
 * Checks DeviceProfile's bit-field getters and setters against a table that gives, for each
 * accessor pair, the value slot it lives in, the bits its setter may change, and which values must
 * round-trip or be refused. Each check builds a record with a different pattern in every slot,
 * calls the setter or getter through a member pointer on a copy, and compares the copy with the
 * original using DifferingFields and JoinNames, so any change outside the field shows up by name.
 * The remaining tests fix how getters read raw words the setters never write, a few single edge
 * cases, and the recording-source check on word 10.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "device/model/DeviceProfile.h"
#include "tests/device/model/ProfileFields.h"

namespace {

using Getter = int (DeviceProfile::*)() const;
using Setter = void (DeviceProfile::*)(int);

// One accessor pair under test. A getter can appear in several rows when its valid range depends
// on the product code or firmware: UnitLanguage has rows for code 0 (0-11), 0x3310 and 0x3330
// (0-10), and VideoMode has rows for 0x5510 at firmware 1 (word 10) and 2 (word 12).
struct Pair
{
    const char* Name;
    Getter Get;
    Setter Set;
    // Index into Values of the one word the setter may change; the round-trip test takes the bit
    // difference of this slot and then restores it before comparing the rest of the record.
    int Slot;
    unsigned Mask; // bits the setter may change (0xFFFFFFFF: whole slot)
    std::vector<int> Valid; // read back as written
    std::vector<int> Invalid; // change nothing
    // Rows that leave these out test product code 0 with firmware major 1; Start copies both into
    // the record so that the range being checked is the one that code and firmware get.
    int ProductCode = 0;
    int FirmwareMajor = 1;
};

// Expands to three initializers, the name as a string and the Get and Set member pointers, so both
// accessors must exist with exactly these names.
#define PAIR(name) #name, &DeviceProfile::Get##name, &DeviceProfile::Set##name

// Mask for pairs that own the whole slot; ~WHOLE is 0, so the outside-bits check cannot fail for
// them and only the read-back and the rest of the record are checked.
constexpr unsigned WHOLE = 0xFFFFFFFFu;

// Mask with bits first to last set, both ends included: Bits(3, 5) is 0x38 and Bits(9, 9) is
// 0x200; if first is above last the mask is 0.
unsigned Bits(int first, int last)
{
    unsigned mask = 0;
    for (int b = first; b <= last; ++b)
        mask |= 1u << b;
    return mask;
}

// Values from first to last inclusive, so Range(1, 9) holds nine values and Range(0, 10) holds
// eleven.
std::vector<int> Range(int first, int last)
{
    std::vector<int> values;
    for (int v = first; v <= last; ++v)
        values.push_back(v);
    return values;
}

// Flag setters are only round-tripped with 0 and 1; EdgeCases shows that VoxPhone also treats -3
// as set.
const std::vector<int> kFlag = {0, 1};
// Used for pairs that own a whole slot, where every int must read back unchanged, including a
// negative and 70000, which does not fit in 16 bits.
const std::vector<int> kWholeValues = {0, 1, -5, 0x1234, 0xFFFF, 70000};

// Built anew on each call, so each test walks its own copy of the table.
std::vector<Pair> AllPairs()
{
    return {
        {PAIR(VoxSensitivityInWord1), 1, Bits(0, 2), Range(0, 5), {-1, 6, 7, 8}},
        {PAIR(SmartVolumeControl), 1, Bits(3, 5), Range(0, 3), {-1, 4}},
        {PAIR(IntercomBlendoraSensitivity), 1, Bits(7, 9), Range(0, 5), {-1, 6, 7}},
        {PAIR(UnitLanguageInWord1Bits4To7), 1, Bits(4, 7), Range(0, 10), {-1, 11, 15, 16}},
        {PAIR(UnitLanguage), 3, Bits(0, 3), Range(0, 11), {-1, 12, 16}},
        {PAIR(UnitLanguage), 3, Bits(0, 3), Range(0, 10), {-1, 11, 12}, 0x3310},
        {PAIR(UnitLanguage), 3, Bits(0, 3), Range(0, 10), {-1, 11, 12}, 0x3330},
        {PAIR(UnitLanguageInWord1), 1, Bits(0, 3), Range(0, 10), {-1, 11, 15}},
        {PAIR(AudioEqualizer), 3, Bits(11, 14), Range(0, 4), {-1, 5}},
        {PAIR(AudioEqualizerBits11To13), 3, Bits(11, 13), Range(0, 4), {-1, 5}},
        {PAIR(AudioEqualizerInWord1), 1, Bits(5, 8), Range(0, 4), {-1, 5}},
        {PAIR(AudioEqualizerInWord4), 4, Bits(12, 14), Range(0, 4), {-1, 5}},
        {PAIR(ChannelSetting), 3, Bits(6, 9), Range(1, 9), {-1, 0, 10, 16}},
        {PAIR(AudioEqualizerInWord1Bits4To6), 1, Bits(4, 6), Range(0, 5), {-1, 6, 7}},
        {PAIR(IntercomBlendoraSensitivityBits11To13), 1, Bits(11, 13), Range(0, 5), {-1, 6, 7}},
        {PAIR(SmartVolumeControlInWord2), 2, Bits(1, 4), Range(0, 3), {-1, 4}},
        {PAIR(EssStatus), 2, Bits(0, 1), Range(0, 3), {}},
        {PAIR(EssSensitivity), 2, Bits(2, 3), Range(1, 3), {}},
        {PAIR(VoiceCommand), 2, Bits(0, 0), kFlag, {}},
        {PAIR(FmStationGuide), 2, Bits(5, 5), kFlag, {}},
        {PAIR(EightWayIntercom), 2, Bits(6, 6), kFlag, {}},
        {PAIR(AudioBoost), 2, Bits(7, 7), kFlag, {}},
        {PAIR(Hushwell), 2, Bits(8, 8), kFlag, {}},
        {PAIR(NavigationAppSupport), 2, Bits(9, 9), kFlag, {}},
        {PAIR(VoicePrompt), 2, Bits(10, 10), kFlag, {}},
        {PAIR(Concurrix), 2, Bits(11, 11), kFlag, {}},
        {PAIR(Sidetone), 2, Bits(12, 12), kFlag, {}},
        {PAIR(HdIntercom), 2, Bits(13, 13), kFlag, {}},
        {PAIR(VoxPhone), 2, Bits(15, 15), kFlag, {}},
        {PAIR(HdSpeakerAccessory), 1, Bits(9, 9), kFlag, {}},
        {PAIR(HdSpeakerAccessoryInWord4), 4, Bits(15, 15), kFlag, {}},
        {PAIR(IntercomBlendoraSensitivityInWord0), 0, WHOLE, kWholeValues, {}},
        {PAIR(MotionSensorSensitivity), 3, WHOLE, kWholeValues, {}},
        {PAIR(Volume), 1, WHOLE, kWholeValues, {}},
        {PAIR(VoxSensitivity), 14, WHOLE, kWholeValues, {}},
        {PAIR(SmartVolumeControlInWord16), 16, WHOLE, kWholeValues, {}},
        {PAIR(PhotoMode), 10, Bits(0, 0), kFlag, {}},
        {PAIR(VideoMode), 10, Bits(1, 1), kFlag, {}, 0x5510, 1},
        {PAIR(VideoMode), 12, Bits(6, 7), Range(0, 2), {-1, 3}, 0x5510, 2},
        {PAIR(VideoResolution), 10, Bits(2, 3), Range(0, 2), {-1, 3}},
        {PAIR(TimelapseInterval), 10, Bits(4, 4), kFlag, {}},
        {PAIR(DateCaption), 10, Bits(5, 5), kFlag, {}},
        {PAIR(SpeakerSoundRecording), 10, Bits(6, 6), kFlag, {}},
        {PAIR(AutoCameraSleep), 10, Bits(7, 7), kFlag, {}},
        {PAIR(RecordMusic), 10, Bits(8, 8), kFlag, {}},
        {PAIR(RecordFmRadio), 10, Bits(9, 9), kFlag, {}},
        {PAIR(RecordIntercom), 10, Bits(10, 10), kFlag, {}},
        {PAIR(RecordPhone), 10, Bits(11, 11), kFlag, {}},
        {PAIR(VideoTaggingInterval), 12, Bits(0, 1), Range(0, 2), {-1, 3}},
        {PAIR(LoopRecordingInterval), 12, Bits(2, 3), Range(0, 2), {-1, 3}},
        {PAIR(VideoMicrophoneGain), 12, Bits(4, 5), Range(0, 2), {-1, 3}},
    };
}

// Word patterns the round trips start from: empty, full, alternating, and a
// negative int as an archive might hold.
const int kPatterns[] = {0x0000, 0xFFFF, 0xA5A5, 0x5A5A, -1, 0x7FFF0F0F};

// Start record for one row and pattern: the row's product code, firmware major with the other
// three version parts 0, and every slot set to pattern XOR its index.
DeviceProfile Start(const Pair& pair, int pattern)
{
    DeviceProfile p;
    // The tests compare whole records, so whatever FillDistinct puts in the other fields must also
    // come through the setter unchanged.
    FillDistinct(p, 50);
    p.ProductCode = pair.ProductCode;
    p.Firmware = VersionQuad{pair.FirmwareMajor, 0, 0, 0};
    // The XOR makes neighbouring slots differ, so a write to the wrong slot is seen; with pattern
    // 0xFFFF slot 3 holds 0xFFFC and slot 0 holds 0xFFFF.
    for (int slot = 0; slot < PROFILE_VALUE_COUNT; ++slot)
        p.Values[slot] = pattern ^ slot;
    return p;
}

std::string Describe(const Pair& pair, int pattern, int value)
{
    return std::string(pair.Name) + " code " + std::to_string(pair.ProductCode) + " firmware "
        + std::to_string(pair.FirmwareMajor) + " pattern " + std::to_string(pattern) + " value "
        + std::to_string(value);
}

// Runs every valid value of every row against all six patterns, starting from a fresh record each
// time.
TEST(Accessors, EveryPairRoundTripsAndChangesNoOtherBit)
{
    for (const Pair& pair : AllPairs()) {
        for (int pattern : kPatterns) {
            for (int value : pair.Valid) {
                const DeviceProfile before = Start(pair, pattern);
                DeviceProfile after = before;
                (after.*pair.Set)(value);
                const std::string what = Describe(pair, pattern, value);
                EXPECT_EQ((after.*pair.Get)(), value) << what;
                // Bits of the slot that the setter changed; anything outside the row's mask means
                // the setter touched a neighbouring field.
                const unsigned changed = static_cast<unsigned>(after.Values[pair.Slot] ^ before.Values[pair.Slot]);
                EXPECT_EQ(changed & ~pair.Mask, 0u) << what << ": bits outside the field changed";
                DeviceProfile rest = after;
                // Putting the old slot value back leaves only changes outside the slot, which must
                // be none; the slot itself was already judged by the mask check.
                rest.Values[pair.Slot] = before.Values[pair.Slot];
                EXPECT_EQ(JoinNames(DifferingFields(rest, before)), "(none)") << what;
                // Setting again is idempotent.
                DeviceProfile again = after;
                (again.*pair.Set)(value);
                EXPECT_EQ(again.Values[pair.Slot], after.Values[pair.Slot]) << what;
            }
        }
    }
}

// An invalid value must leave the whole record unchanged, the field's own bits included; rows with
// an empty Invalid list add nothing here.
TEST(Accessors, OutOfRangeValuesChangeNothing)
{
    for (const Pair& pair : AllPairs()) {
        for (int pattern : kPatterns) {
            for (int value : pair.Invalid) {
                const DeviceProfile before = Start(pair, pattern);
                DeviceProfile after = before;
                (after.*pair.Set)(value);
                EXPECT_EQ(JoinNames(DifferingFields(after, before)), "(none)") << Describe(pair, pattern, value);
            }
        }
    }
}

// A single pattern is used, since a getter that writes would show up against any start record.
TEST(Accessors, GettersHaveNoSideEffects)
{
    for (const Pair& pair : AllPairs()) {
        const DeviceProfile before = Start(pair, 0xA5A5);
        DeviceProfile after = before;
        (void)(after.*pair.Get)();
        EXPECT_EQ(JoinNames(DifferingFields(after, before)), "(none)") << pair.Name;
    }
}

// One raw word placed in a slot of an otherwise default record, and the value the getter must map
// it to for the given product code and firmware major.
struct ReadCase
{
    const char* Name;
    Getter Get;
    int Slot;
    int Word;
    int Expected;
    int ProductCode;
    int FirmwareMajor;
};

// Covers words outside what the setters write: VoxSensitivityInWord1 reads raw 6 and 7 as 3, while
// for 0x3310 UnitLanguage reads raw 6 as 5 and raw 7 as 6, so the stored code runs one ahead of
// the value from 6 on.
TEST(Accessors, GettersMapCodesTheSetterNeverWrites)
{
    const ReadCase cases[] = {
        {"VOX sensitivity 6", &DeviceProfile::GetVoxSensitivityInWord1, 1, 6, 3, 0, 1},
        {"VOX sensitivity 7", &DeviceProfile::GetVoxSensitivityInWord1, 1, 7, 3, 0, 1},
        {"smart volume guard", &DeviceProfile::GetSmartVolumeControl, 1, 1 << 5, 3, 0, 1},
        {"smart volume guard with number", &DeviceProfile::GetSmartVolumeControl, 1, (1 << 5) | (1 << 3), 3, 0, 1},
        {"blendora sensitivity 7", &DeviceProfile::GetIntercomBlendoraSensitivity, 1, 7 << 7, 3, 0, 1},
        {"unit language bits 4-7 code 11", &DeviceProfile::GetUnitLanguageInWord1Bits4To7, 1, 11 << 4, 0, 0, 1},
        {"unit language code 12", &DeviceProfile::GetUnitLanguage, 3, 12, 0, 0, 1},
        {"unit language code 6 plain model", &DeviceProfile::GetUnitLanguage, 3, 6, 6, 0, 1},
        {"unit language 0x3310 code 5", &DeviceProfile::GetUnitLanguage, 3, 5, 5, 0x3310, 1},
        {"unit language 0x3310 code 6", &DeviceProfile::GetUnitLanguage, 3, 6, 5, 0x3310, 1},
        {"unit language 0x3310 code 7", &DeviceProfile::GetUnitLanguage, 3, 7, 6, 0x3310, 1},
        {"unit language 0x3320 code 11", &DeviceProfile::GetUnitLanguage, 3, 11, 10, 0x3320, 1},
        {"unit language 0x3330 code 13", &DeviceProfile::GetUnitLanguage, 3, 13, 0, 0x3330, 1},
        {"unit language word 1 code 15", &DeviceProfile::GetUnitLanguageInWord1, 1, 15, 0, 0, 1},
        {"equalizer guard set", &DeviceProfile::GetAudioEqualizer, 3, (1 << 14) | (1 << 11), 0, 0, 1},
        {"equalizer c with a", &DeviceProfile::GetAudioEqualizer, 3, (1 << 13) | (1 << 11), 0, 0, 1},
        {"equalizer nothing set", &DeviceProfile::GetAudioEqualizer, 3, 0, 0, 0, 1},
        {"equalizer c alone", &DeviceProfile::GetAudioEqualizer, 3, 1 << 13, 4, 0, 1},
        {"equalizer 11-13 ignores bit 14", &DeviceProfile::GetAudioEqualizerBits11To13, 3, (1 << 14) | (3 << 11), 3, 0,
         1},
        {"equalizer word 1 guard", &DeviceProfile::GetAudioEqualizerInWord1, 1, (1 << 8) | (1 << 5), 0, 0, 1},
        {"equalizer word 4 ignores bit 15", &DeviceProfile::GetAudioEqualizerInWord4, 4, (1 << 15) | (1 << 14), 4, 0,
         1},
        {"channel 10", &DeviceProfile::GetChannelSetting, 3, 10 << 6, 0, 0, 1},
        {"channel 0", &DeviceProfile::GetChannelSetting, 3, 0, 0, 0, 1},
        {"equalizer bits 4-6 code 7", &DeviceProfile::GetAudioEqualizerInWord1Bits4To6, 1, 7 << 4, 3, 0, 1},
        {"blendora 11-13 code 6", &DeviceProfile::GetIntercomBlendoraSensitivityBits11To13, 1, 6 << 11, 3, 0, 1},
        {"smart volume word 2 guard 3", &DeviceProfile::GetSmartVolumeControlInWord2, 2, (1 << 3) | (3 << 1), 0, 0, 1},
        {"smart volume word 2 guard 4", &DeviceProfile::GetSmartVolumeControlInWord2, 2, 1 << 4, 0, 0, 1},
        {"ESS sensitivity none", &DeviceProfile::GetEssSensitivity, 2, 0, 2, 0, 1},
        {"three-way both bits", &DeviceProfile::GetVideoResolution, 10, 3 << 2, 0, 0, 1},
        {"video mode before 2.0 reads word 10", &DeviceProfile::GetVideoMode, 10, 1 << 1, 1, 0x5510, 1},
        {"video mode from 2.0 ignores word 10", &DeviceProfile::GetVideoMode, 10, 1 << 1, 0, 0x5510, 2},
    };
    for (const ReadCase& c : cases) {
        // Only the product code, firmware and one slot are set, so the result depends on that word
        // alone.
        DeviceProfile p;
        p.ProductCode = c.ProductCode;
        p.Firmware = VersionQuad{c.FirmwareMajor, 0, 0, 0};
        p.Values[c.Slot] = c.Word;
        EXPECT_EQ((p.*c.Get)(), c.Expected) << c.Name;
    }
}

// Out-of-range setter values that must not touch the word: SetVoxSensitivityInWord1(6) keeps
// 0x1234, and SetChannelSetting(0) keeps 0x0140, whose bits 6-9 hold 5 (0x0140 >> 6).
TEST(Accessors, EdgeCases)
{
    DeviceProfile p;
    p.Values[1] = 0x1234;
    p.SetVoxSensitivityInWord1(6);
    EXPECT_EQ(p.Values[1], 0x1234);
    p.Values[3] = 0x0140;
    p.SetChannelSetting(0);
    EXPECT_EQ(p.Values[3], 0x0140);

    p.Values[2] = 0;
    // Sensitivity 0 is stored as field code 2, bit 3 alone (1 << 3 = 8), which the getter reads
    // back as 2.
    p.SetEssSensitivity(0);
    EXPECT_EQ(p.GetEssSensitivity(), 2);
    EXPECT_EQ(p.Values[2], 1 << 3) << "0 writes bit 3 alone";
    p.Values[2] = 0xFFFF;
    // Status 7 and -1 lie outside the two bits, and the setter clears both: 0xFFFF becomes 0xFFFC.
    p.SetEssStatus(7);
    EXPECT_EQ(p.Values[2], 0xFFFC) << "out-of-range ESS status clears both bits";
    p.SetEssStatus(-1);
    EXPECT_EQ(p.Values[2], 0xFFFC);

    p.ProductCode = 0x3310;
    p.Values[3] = 0;
    // On 0x3310 language 6 is stored as code 7, the same shift the getter undoes when reading 7 as
    // 6.
    p.SetUnitLanguage(6);
    EXPECT_EQ(p.Values[3], 7);
    EXPECT_EQ(p.GetUnitLanguage(), 6);

    p.Values[2] = 0;
    // VoxPhone sits in bit 15 of word 2; any non-zero value sets it and 0 clears it back to an
    // all-zero word.
    p.SetVoxPhone(-3);
    EXPECT_EQ(p.GetVoxPhone(), 1) << "any non-zero value sets a flag";
    p.SetVoxPhone(0);
    EXPECT_EQ(p.Values[2], 0);

    // Gain to index: 12 maps to 0, 15 and 0 both map to 1, and 17 maps to 2.
    EXPECT_EQ(RadioTransmitGainToIndex(12), 0);
    EXPECT_EQ(RadioTransmitGainToIndex(15), 1);
    EXPECT_EQ(RadioTransmitGainToIndex(0), 1);
    EXPECT_EQ(RadioTransmitGainToIndex(17), 2);
}

// The result is 1 when bits 8-11 of word 10 are all clear and 0 as soon as one of them is set;
// 0xF0FF sets every other bit of the low 16 and still gives 1.
TEST(Accessors, NoRecordingSourceSelected)
{
    struct Case
    {
        const char* Name;
        int Word10;
        int Expected;
    };
    const Case cases[] = {
        {"nothing", 0, 1},
        {"only bits 6 and 7", (1 << 6) | (1 << 7), 1},
        {"all but the sources", 0xF0FF, 1},
        {"music", 1 << 8, 0},
        {"FM radio", 1 << 9, 0},
        {"intercom", 1 << 10, 0},
        {"phone", 1 << 11, 0},
    };
    for (const Case& c : cases) {
        DeviceProfile p;
        p.Values[10] = c.Word10;
        EXPECT_EQ(p.NoRecordingSourceSelected(), c.Expected) << c.Name;
    }
}

} // namespace
