/*
 * Before DEFAULT replaces the working copy, overwrites chosen words of the model defaults with the
 * device's own words. The product code is looked up in kAdjustments, and the first row listing it
 * picks one Adjustment for Apply to carry out. Codes in no row leave the defaults untouched. Some
 * adjustments then zero equalizer fields or set or clear bit 10 of the kept word, and two depend
 * on the device's firmware version.
 */
#include "settings/pages/GeneralDefaultsAdjustment.h"

#include <cstdint>
#include <initializer_list>

namespace {

constexpr int kBit10 = 0x0400;
constexpr int kBit0 = 1 << 0;
constexpr int kBit2 = 1 << 2;
constexpr int kBit5 = 1 << 5;
constexpr int kBit8 = 1 << 8;

enum class Adjustment {
    KeepWord3EqualizerFrom31, // 0x3110
    KeepWord3EqualizerOffFrom30, // 0x3112, 0x3114
    KeepWord3EqualizerOff, // 0x3146
    KeepWord3,
    KeepWord3Channel1,
    KeepWord3EqualizerOffBit10Set,
    KeepWord1,
    KeepWord1EqualizerOff,
    KeepWord4,
    KeepWords01WordZeroDefaults,
};

struct AdjustmentRow
{
    std::initializer_list<uint16_t> codes;
    Adjustment adjustment;
};

const AdjustmentRow kAdjustments[] = {
    {{0x3110}, Adjustment::KeepWord3EqualizerFrom31},
    {{0x3112, 0x3114}, Adjustment::KeepWord3EqualizerOffFrom30},
    {{0x3146}, Adjustment::KeepWord3EqualizerOff},
    {{0x3116, 0x3118, 0x3124, 0x3126, 0x3130, 0x3140, 0x3142, 0x3144, 0x3152}, Adjustment::KeepWord3},
    {{0x3128}, Adjustment::KeepWord3Channel1},
    {{0x3132, 0x3134, 0x3148, 0x3154, 0x3156, 0x3170, 0x3310, 0x3320, 0x3330},
     Adjustment::KeepWord3EqualizerOffBit10Set},
    {{0x3070, 0x3080, 0x3150, 0x4050, 0x5564, 0x6310, 0x6320, 0x6330, 0x6335}, Adjustment::KeepWord1},
    {{0x5534, 0x5570, 0x5580}, Adjustment::KeepWord1EqualizerOff},
    {{0x4210}, Adjustment::KeepWord4},
    {{0x4D06, 0x4D16, 0x4D86}, Adjustment::KeepWords01WordZeroDefaults},
};

// Word 3 is copied first so the following clears act on the device's value; the word ends with its
// equalizer field zeroed and bit 10 clear.
void KeepWord3EqualizerOffBit10Clear(DeviceProfile& d, const DeviceProfile& device)
{
    d.Values[3] = device.Values[3];
    d.SetAudioEqualizerBits11To13(0);
    d.Values[3] &= ~kBit10;
}

void Apply(Adjustment a, DeviceProfile& d, const DeviceProfile& device)
{
    switch (a) {
    case Adjustment::KeepWord3EqualizerFrom31:
        d.Values[3] = device.Values[3];
        // Word 3 is always kept, but only firmware 3.1 or later also has its equalizer zeroed, so
        // 3.0 keeps the device's equalizer.
        if (device.CompareFirmwareMajorMinor(3, 1) >= 0)
            d.SetAudioEqualizerBits11To13(0);
        break;
    case Adjustment::KeepWord3EqualizerOffFrom30:
        // Below firmware 3.0 nothing is kept, and the model defaults stand as they are.
        if (device.CompareFirmwareMajorMinor(3, 0) >= 0)
            KeepWord3EqualizerOffBit10Clear(d, device);
        break;
    case Adjustment::KeepWord3EqualizerOff: KeepWord3EqualizerOffBit10Clear(d, device); break;
    case Adjustment::KeepWord3: d.Values[3] = device.Values[3]; break;
    case Adjustment::KeepWord3Channel1:
        d.Values[3] = device.Values[3];
        d.SetChannelSetting(1);
        break;
    case Adjustment::KeepWord3EqualizerOffBit10Set:
        d.Values[3] = device.Values[3];
        d.SetAudioEqualizer(0);
        // Bit 10 is set after the copy, so it ends set whatever the device held.
        d.Values[3] |= kBit10;
        break;
    case Adjustment::KeepWord1: d.Values[1] = device.Values[1]; break;
    case Adjustment::KeepWord1EqualizerOff:
        d.Values[1] = device.Values[1];
        d.SetAudioEqualizerInWord1(0);
        break;
    case Adjustment::KeepWord4: d.Values[4] = device.Values[4]; break;
    // Word 0 value 0x0104 becomes 0x0021: bits 0 and 5 are set and bits 2 and 8 cleared, the same
    // positions ClassicRowValues reads for layout 22.
    case Adjustment::KeepWords01WordZeroDefaults:
        d.Values[0] = device.Values[0];
        d.Values[1] = device.Values[1];
        // VOX Phone on, EDR on, High Quality A2DP on, Sidetone off.
        d.Values[0] = ((d.Values[0] | kBit0 | kBit5) & ~kBit2) & ~kBit8;
        break;
    }
}

} // namespace

void AdjustGeneralDefaults(DeviceProfile& defaults, const DeviceProfile& device, int productCode)
{
    for (const AdjustmentRow& row : kAdjustments) {
        for (uint16_t code : row.codes) {
            if (code == productCode) {
                Apply(row.adjustment, defaults, device);
                // Stops at the first match, so a code listed in two rows takes only the earlier
                // one.
                return;
            }
        }
    }
}
