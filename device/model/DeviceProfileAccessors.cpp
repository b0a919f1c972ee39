// Get/Set pairs of the headset and intercom settings kept in the basic
// setting words (Values[0..4]) and the VOX and smart volume slots.
#include "device/model/DeviceProfile.h"
#include "device/model/ProductCodeSet.h"
#include "device/model/WordFields.h"

using namespace word_fields;

namespace {

constexpr int WORD0 = 0;
constexpr int WORD1 = 1;
constexpr int WORD2 = 2;
constexpr int WORD3 = 3;
constexpr int WORD4 = 4;

// These models have no unit-language code 6: indexes 6..10 are stored as 7..11.
constexpr auto kUnitLanguageSkipsSix = MakeCodeSet<3>({0x3310, 0x3320, 0x3330});

} // namespace

// Word 1 is read through overlapping layouts: this field starts at bit 0 and is three wide, and
// the Word1 unit language starts at bit 0 and is four wide. The equalizer, sensitivity and
// language variants below reuse bits 4 to 13, so a write through one accessor changes what the
// others read.
int DeviceProfile::GetVoxSensitivityInWord1() const
{
    return GetNumber(Values[WORD1], 0, 3, 5, 3);
}
void DeviceProfile::SetVoxSensitivityInWord1(int value)
{
    SetNumber(Values[WORD1], 0, 3, 0, 5, value);
}

// Bit 5 overrides the two-bit field: when it is set, the level reads as 3 whatever bits 3 and 4
// hold.
int DeviceProfile::GetSmartVolumeControl() const
{
    if (TestBit(Values[WORD1], 5))
        return 3;
    return ReadField(Values[WORD1], 3, 2);
}

// An out-of-range level leaves the word untouched. Clearing bit 5 after the write makes the getter
// return exactly the stored field, so writing 1 reads back as 1 even if bit 5 was set.
void DeviceProfile::SetSmartVolumeControl(int value)
{
    if (value < 0 || value > 3)
        return;
    WriteField(Values[WORD1], 3, 2, value);
    WriteBit(Values[WORD1], 5, false);
}

int DeviceProfile::GetIntercomBlendoraSensitivity() const
{
    return GetNumber(Values[WORD1], 7, 3, 5, 3);
}
void DeviceProfile::SetIntercomBlendoraSensitivity(int value)
{
    SetNumber(Values[WORD1], 7, 3, 0, 5, value);
}

int DeviceProfile::GetUnitLanguageInWord1Bits4To7() const
{
    return GetNumber(Values[WORD1], 4, 4, 10, 0);
}
void DeviceProfile::SetUnitLanguageInWord1Bits4To7(int value)
{
    SetNumber(Values[WORD1], 4, 4, 0, 10, value);
}

// Codes 12 to 15 read as 0. On the kUnitLanguageSkipsSix models code 6 reads as 5 and codes 7 to
// 11 drop by one, so stored 9 gives index 8.
int DeviceProfile::GetUnitLanguage() const
{
    const int code = ReadField(Values[WORD3], 0, 4);
    if (code >= 12)
        return 0;
    if (!kUnitLanguageSkipsSix.Contains(ProductCode))
        return code;
    if (code <= 5)
        return code;
    if (code == 6)
        return 5;
    return code - 1;
}

// On the skip-six models an index outside 0..10 is ignored and 6..10 are stored one higher, so
// index 8 becomes code 9 and reads back as 8; code 6 is never written.
void DeviceProfile::SetUnitLanguage(int value)
{
    if (!kUnitLanguageSkipsSix.Contains(ProductCode)) {
        SetNumber(Values[WORD3], 0, 4, 0, 11, value);
        return;
    }
    if (value < 0 || value > 10)
        return;
    WriteField(Values[WORD3], 0, 4, value <= 5 ? value : value + 1);
}

// This field starts at bit 0 where the Bits4To7 variant starts at bit 4, so it overlaps the VOX
// sensitivity field above; neither Word1 variant applies the skip-six remapping of
// GetUnitLanguage.
int DeviceProfile::GetUnitLanguageInWord1() const
{
    return GetNumber(Values[WORD1], 0, 4, 10, 0);
}
void DeviceProfile::SetUnitLanguageInWord1(int value)
{
    SetNumber(Values[WORD1], 0, 4, 0, 10, value);
}

int DeviceProfile::GetAudioEqualizer() const
{
    return GetEqualizer(Values[WORD3], 11, 12, 13, 14);
}
void DeviceProfile::SetAudioEqualizer(int value)
{
    SetEqualizer(Values[WORD3], 11, 12, 13, 14, value);
}

int DeviceProfile::GetAudioEqualizerBits11To13() const
{
    return GetEqualizer(Values[WORD3], 11, 12, 13, NO_GUARD_BIT);
}
void DeviceProfile::SetAudioEqualizerBits11To13(int value)
{
    SetEqualizer(Values[WORD3], 11, 12, 13, NO_GUARD_BIT, value);
}

int DeviceProfile::GetAudioEqualizerInWord1() const
{
    return GetEqualizer(Values[WORD1], 5, 6, 7, 8);
}
void DeviceProfile::SetAudioEqualizerInWord1(int value)
{
    SetEqualizer(Values[WORD1], 5, 6, 7, 8, value);
}

int DeviceProfile::GetAudioEqualizerInWord4() const
{
    return GetEqualizer(Values[WORD4], 12, 13, 14, NO_GUARD_BIT);
}
void DeviceProfile::SetAudioEqualizerInWord4(int value)
{
    SetEqualizer(Values[WORD4], 12, 13, 14, NO_GUARD_BIT, value);
}

// Word 3 also holds the unit language from bit 0 and the equalizer from bit 11, and
// GetMotionSensorSensitivity returns and replaces the whole word.
int DeviceProfile::GetChannelSetting() const
{
    return GetNumber(Values[WORD3], 6, 4, 9, 0);
}
void DeviceProfile::SetChannelSetting(int value)
{
    SetNumber(Values[WORD3], 6, 4, 1, 9, value);
}

int DeviceProfile::GetAudioEqualizerInWord1Bits4To6() const
{
    return GetNumber(Values[WORD1], 4, 3, 5, 3);
}
void DeviceProfile::SetAudioEqualizerInWord1Bits4To6(int value)
{
    SetNumber(Values[WORD1], 4, 3, 0, 5, value);
}

int DeviceProfile::GetIntercomBlendoraSensitivityBits11To13() const
{
    return GetNumber(Values[WORD1], 11, 3, 5, 3);
}
void DeviceProfile::SetIntercomBlendoraSensitivityBits11To13(int value)
{
    SetNumber(Values[WORD1], 11, 3, 0, 5, value);
}

// Either of bits 3 and 4 being set forces 0 whatever bits 1 and 2 hold; bit 1 also lies inside the
// ESS status field, and bit 3 is the ESS sensitivity's high bit.
int DeviceProfile::GetSmartVolumeControlInWord2() const
{
    if (TestBit(Values[WORD2], 3) || TestBit(Values[WORD2], 4))
        return 0;
    return ReadField(Values[WORD2], 1, 2);
}

// A level outside 0..3 is ignored. Clearing bits 3 and 4 lets the getter return the level, and it
// also leaves the ESS sensitivity reading 1 or 2 by bit 2 alone.
void DeviceProfile::SetSmartVolumeControlInWord2(int value)
{
    if (value < 0 || value > 3)
        return;
    WriteField(Values[WORD2], 1, 2, value);
    WriteField(Values[WORD2], 3, 2, 0);
}

int DeviceProfile::GetEssStatus() const
{
    return ReadField(Values[WORD2], 0, 2);
}

void DeviceProfile::SetEssStatus(int value)
{
    // Only 1, 2 and 3 are kept; any other value, negative or larger, stores 0.
    WriteField(Values[WORD2], 0, 2, value >= 1 && value <= 3 ? value : 0);
}

// ESS sensitivity has its own code: bit 2 alone = 1, bit 3 alone = 2, both = 3.
int DeviceProfile::GetEssSensitivity() const
{
    const bool low = TestBit(Values[WORD2], 2);
    const bool high = TestBit(Values[WORD2], 3);
    // Neither bit set reads as 2, the same as bit 3 alone.
    if (low && high)
        return 3;
    if (low)
        return 1;
    return 2;
}

// Any value other than 1 and 3 sets bit 3 alone, so 0 or 7 reads back as 2.
void DeviceProfile::SetEssSensitivity(int value)
{
    WriteBit(Values[WORD2], 2, value == 1 || value == 3);
    WriteBit(Values[WORD2], 3, value != 1);
}

// Bit 0 of word 2 is also the low bit of the ESS status field, so this flag and GetEssStatus read
// the same bit.
int DeviceProfile::GetVoiceCommand() const
{
    return GetFlag(Values[WORD2], 0);
}
void DeviceProfile::SetVoiceCommand(int value)
{
    SetFlag(Values[WORD2], 0, value);
}
int DeviceProfile::GetFmStationGuide() const
{
    return GetFlag(Values[WORD2], 5);
}
void DeviceProfile::SetFmStationGuide(int value)
{
    SetFlag(Values[WORD2], 5, value);
}
int DeviceProfile::GetEightWayIntercom() const
{
    return GetFlag(Values[WORD2], 6);
}
void DeviceProfile::SetEightWayIntercom(int value)
{
    SetFlag(Values[WORD2], 6, value);
}
int DeviceProfile::GetAudioBoost() const
{
    return GetFlag(Values[WORD2], 7);
}
void DeviceProfile::SetAudioBoost(int value)
{
    SetFlag(Values[WORD2], 7, value);
}
int DeviceProfile::GetHushwell() const
{
    return GetFlag(Values[WORD2], 8);
}
void DeviceProfile::SetHushwell(int value)
{
    SetFlag(Values[WORD2], 8, value);
}
int DeviceProfile::GetNavigationAppSupport() const
{
    return GetFlag(Values[WORD2], 9);
}
void DeviceProfile::SetNavigationAppSupport(int value)
{
    SetFlag(Values[WORD2], 9, value);
}
int DeviceProfile::GetVoicePrompt() const
{
    return GetFlag(Values[WORD2], 10);
}
void DeviceProfile::SetVoicePrompt(int value)
{
    SetFlag(Values[WORD2], 10, value);
}
int DeviceProfile::GetConcurrix() const
{
    return GetFlag(Values[WORD2], 11);
}
void DeviceProfile::SetConcurrix(int value)
{
    SetFlag(Values[WORD2], 11, value);
}
int DeviceProfile::GetSidetone() const
{
    return GetFlag(Values[WORD2], 12);
}
void DeviceProfile::SetSidetone(int value)
{
    SetFlag(Values[WORD2], 12, value);
}
int DeviceProfile::GetHdIntercom() const
{
    return GetFlag(Values[WORD2], 13);
}
void DeviceProfile::SetHdIntercom(int value)
{
    SetFlag(Values[WORD2], 13, value);
}
int DeviceProfile::GetVoxPhone() const
{
    return GetFlag(Values[WORD2], 15);
}
void DeviceProfile::SetVoxPhone(int value)
{
    SetFlag(Values[WORD2], 15, value);
}
// Bit 9 also lies in the three-bit field from bit 7 that GetIntercomBlendoraSensitivity reads.
int DeviceProfile::GetHdSpeakerAccessory() const
{
    return GetFlag(Values[WORD1], 9);
}
void DeviceProfile::SetHdSpeakerAccessory(int value)
{
    SetFlag(Values[WORD1], 9, value);
}
int DeviceProfile::GetHdSpeakerAccessoryInWord4() const
{
    return GetFlag(Values[WORD4], 15);
}
void DeviceProfile::SetHdSpeakerAccessoryInWord4(int value)
{
    SetFlag(Values[WORD4], 15, value);
}

// These pairs move a whole Values entry with no masking or range check, so
// SetMotionSensorSensitivity replaces every field of word 3 and SetVolume replaces every field of
// word 1.
int DeviceProfile::GetIntercomBlendoraSensitivityInWord0() const
{
    return Values[WORD0];
}
void DeviceProfile::SetIntercomBlendoraSensitivityInWord0(int value)
{
    Values[WORD0] = value;
}
int DeviceProfile::GetMotionSensorSensitivity() const
{
    return Values[WORD3];
}
void DeviceProfile::SetMotionSensorSensitivity(int value)
{
    Values[WORD3] = value;
}
int DeviceProfile::GetVolume() const
{
    return Values[WORD1];
}
void DeviceProfile::SetVolume(int value)
{
    Values[WORD1] = value;
}
int DeviceProfile::GetVoxSensitivity() const
{
    return Values[SLOT_VOX_SENSITIVITY];
}
void DeviceProfile::SetVoxSensitivity(int value)
{
    Values[SLOT_VOX_SENSITIVITY] = value;
}
int DeviceProfile::GetSmartVolumeControlInWord16() const
{
    return Values[SLOT_SMART_VOLUME];
}
void DeviceProfile::SetSmartVolumeControlInWord16(int value)
{
    Values[SLOT_SMART_VOLUME] = value;
}

// 12 maps to 0 and 17 maps to 2; every other gain, unknown ones included, gives 1.
int RadioTransmitGainToIndex(int gain)
{
    if (gain == 12)
        return 0;
    if (gain == 17)
        return 2;
    return 1;
}
