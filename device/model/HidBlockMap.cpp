#include "device/model/HidBlockMap.h"

#include "device/model/ProductCodeSet.h"

namespace {

// Basic and FM blocks on the second interface.
constexpr auto SECOND_INTERFACE =
    MakeCodeSet<10>({0x4210, 0x4310, 0x4350, 0x4330, 0x4430, 0x4410, 0x4510, 0x4530, 0x4610, 0x2030});
// Two basic words in block 0x36.
constexpr auto BASIC_PAIR = MakeCodeSet<6>({0x4D16, 0x4D06, 0x4D86, 0x6510, 0x6500, 0x3150});
// VOX sensitivity in the state block.
constexpr auto VOX_IN_STATE = MakeCodeSet<3>({0x6020, 0x6022, 0x6024});
// The FM record in block 'D'.
constexpr auto FM_IN_D = MakeCodeSet<5>({0x6510, 0x6500, 0x3150, 0x4D16, 0x4D86});
// The FM record with six presets.
constexpr auto FM_SHORT =
    MakeCodeSet<11>({0x6010, 0x6018, 0x6012, 0x6014, 0x6016, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036});
// Speed dials in blocks '7' '8' '9'.
constexpr auto SPEED_DIALS_IN_7 = MakeCodeSet<8>({0x6510, 0x6500, 0x6461, 0x6481, 0x6491, 0x4D16, 0x4D06, 0x4D86});

} // namespace

int HidFmSlotOfWord(int word, int presets)
{
    if (word == HID_FM_WORD_MAGIC)
        return SLOT_FM_MAGIC;
    if (word == HID_FM_WORD_CURRENT_FREQUENCY)
        return SLOT_FM_CURRENT_FREQUENCY;
    if (word == HID_FM_WORD_CURRENT_PRESET)
        return SLOT_FM_CURRENT_PRESET;
    if (word < HidFmRdsWord(presets))
        return SLOT_FM_PRESET_FIRST + word - HID_FM_WORD_FIRST_PRESET;
    return word == HidFmRdsWord(presets) ? SLOT_FM_RDS : SLOT_FM_REGION;
}

HidBlockMap HidBlockMapOf(int productCode)
{
    HidBlockMap map;
    if (BASIC_PAIR.Contains(productCode))
        map.Basic = HID_BLOCK_BASIC_PAIR;
    map.SecondInterface = SECOND_INTERFACE.Contains(productCode);
    if (VOX_IN_STATE.Contains(productCode))
        map.VoxSensitivity = HID_BLOCK_STATE;
    if (FM_IN_D.Contains(productCode))
        map.Fm = HID_BLOCK_FM_D;
    if (FM_SHORT.Contains(productCode))
        map.FmPresets = HID_FM_SHORT_PRESETS;
    if (SPEED_DIALS_IN_7.Contains(productCode))
        map.FirstSpeedDial = HID_BLOCK_SPEED_DIAL_1;
    return map;
}
