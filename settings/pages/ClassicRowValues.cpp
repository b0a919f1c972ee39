/*
 * Translates between the classic rows of the general settings page and the fields of a
 * DeviceProfile working copy. Reading decides where a row's value lives from the layout id, while
 * writing decides from the product code. EDR, Hushwell, Auto Gain Control and Audio Boost store 0
 * for Enable.
 */
#include "settings/pages/ClassicRowValues.h"

#include <cstdint>

namespace {

// Layout of the models whose general settings live in bits of basic word 0.
constexpr int kWordZeroLayout = 22;
// Layouts of 0x4210, which keep VOX Phone and Sidetone in basic word 2.
constexpr int kWordTwoLayoutFirst = 25;
// Reads use word 2 only for these layout ids; StoreClassicChoice instead matches the product code
// against kWordTwoCodes.
constexpr int kWordTwoLayoutLast = 27;

constexpr int kVoxBit = 1 << 0;
// A set bit means EDR off, so reads invert it and stores write !enable.
constexpr int kEdrOffBit = 1 << 2;
constexpr int kA2dpBit = 1 << 5;
constexpr int kSidetoneBit = 1 << 8;

constexpr int kAudioBoostWord = 18;

// These are the codes that select layout 22, so reads and stores agree on the word-0 models.
const uint16_t kWordZeroCodes[] = {0x4D06, 0x4D16, 0x4D86};
const uint16_t kWordTwoCodes[] = {0x2030, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610};

template <size_t N> bool IsOneOf(int code, const uint16_t (&codes)[N])
{
    for (uint16_t c : codes) {
        if (c == code)
            return true;
    }
    return false;
}

bool WordZeroBitSet(const DeviceProfile& p, int bit)
{
    return (p.Values[0] & bit) != 0;
}

void SetWordZeroBit(DeviceProfile& p, int bit, bool set)
{
    // Other bits are kept: 0x0021 with kA2dpBit cleared gives 0x0001.
    p.Values[0] = set ? (p.Values[0] | bit) : (p.Values[0] & ~bit);
}

} // namespace

bool ClassicEnableChecked(const DeviceProfile& p, int layoutId, ClassicRow row)
{
    // The caller must pass the layout chosen for this device, since word placement follows it
    // here.
    const bool wordZero = layoutId == kWordZeroLayout;
    const bool wordTwo = layoutId >= kWordTwoLayoutFirst && layoutId <= kWordTwoLayoutLast;
    switch (row) {
    case RowVoxPhone:
        if (wordZero)
            return WordZeroBitSet(p, kVoxBit);
        return (wordTwo ? p.GetVoxPhone() : p.HandsfreeVox) != 0;
    case RowVoxIntercom: return p.IntercomVox != 0;
    case RowEdr: return wordZero ? !WordZeroBitSet(p, kEdrOffBit) : p.Edr == 0;
    case RowPlc: return p.Plc != 0;
    case RowHighQualityA2dp: return wordZero ? WordZeroBitSet(p, kA2dpBit) : p.BitpoolRate != 0;
    case RowMicrophoneBoosting: return p.MicrophoneBoost != 0;
    case RowSidetone:
        if (wordZero)
            return WordZeroBitSet(p, kSidetoneBit);
        return (wordTwo ? p.GetSidetone() : p.Sidetone) != 0;
    // These inverted rows check Enable when the stored value is 0.
    case RowHushwell: return p.Hushwell == 0;
    case RowAutoGainControl: return p.AutoGainControl == 0;
    case RowAudioBoost: return p.Values[kAudioBoostWord] == 0;
    case RowConcurrix: return p.GetConcurrix() != 0;
    case RowNavigationAppSupport: return p.GetNavigationAppSupport() != 0;
    // Rows without a radio pair, such as Radio Transmit Gain, answer false.
    default: return false;
    }
}

void StoreClassicChoice(DeviceProfile& p, int productCode, ClassicRow row, bool enable)
{
    // The two code sets share no code, so at most one branch below applies; a code in neither
    // writes the plain named fields.
    const bool wordZero = IsOneOf(productCode, kWordZeroCodes);
    const bool wordTwo = IsOneOf(productCode, kWordTwoCodes);
    const int on = enable ? 1 : 0;
    switch (row) {
    case RowVoxPhone:
        if (wordTwo)
            p.SetVoxPhone(on);
        else if (wordZero)
            SetWordZeroBit(p, kVoxBit, enable);
        else
            p.HandsfreeVox = on;
        break;
    case RowVoxIntercom: p.IntercomVox = on; break;
    case RowEdr:
        if (wordZero)
            SetWordZeroBit(p, kEdrOffBit, !enable);
        else
            p.Edr = enable ? 0 : 1;
        break;
    case RowPlc: p.Plc = on; break;
    case RowHighQualityA2dp:
        if (wordZero)
            SetWordZeroBit(p, kA2dpBit, enable);
        else
            p.BitpoolRate = on;
        break;
    case RowMicrophoneBoosting: p.MicrophoneBoost = on; break;
    case RowSidetone:
        if (wordTwo)
            p.SetSidetone(on);
        else if (wordZero)
            SetWordZeroBit(p, kSidetoneBit, enable);
        else
            p.Sidetone = on;
        break;
    case RowHushwell: p.Hushwell = enable ? 0 : 1; break;
    case RowAutoGainControl: p.AutoGainControl = enable ? 0 : 1; break;
    // Each inverted row writes 0 for Enable and 1 for Disable, the reverse of the radio choice.
    case RowAudioBoost: p.Values[kAudioBoostWord] = enable ? 0 : 1; break;
    case RowConcurrix: p.SetConcurrix(on); break;
    case RowNavigationAppSupport: p.SetNavigationAppSupport(on); break;
    default: break;
    }
}

void StoreRadioTransmitGainIndex(DeviceProfile& p, int index)
{
    // Index 1 stores 15; an index outside 0..2 leaves the stored gain unchanged.
    static const int kGains[] = {12, 15, 17};
    if (index >= 0 && index < 3)
        p.RadioTransmitGain = kGains[index];
}

void StoreMotionSensorComboIndex(DeviceProfile& p, int index)
{
    // Item 0 stores 1 and item 2 stores 3; -1 or a larger item stores nothing.
    if (index >= 0 && index < 3)
        p.SetMotionSensorSensitivity(index + 1);
}

void StoreBlendoraComboIndex(DeviceProfile& p, int index)
{
    // Items run from 10 down: item 0 stores 10 and item 9 stores 1; other items store nothing.
    if (index >= 0 && index < 10)
        p.SetIntercomBlendoraSensitivityInWord0(10 - index);
}
