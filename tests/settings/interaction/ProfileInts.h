#pragma once
// Every int a settings click may touch, for comparing whole records, and the
// two start records of the write tables: all off and all on, each with the
// upper halves of the words set so that a write must keep them.
#include "device/model/DeviceProfile.h"
#include "tests/device/model/ProfileFields.h"

#include <vector>

inline std::vector<int> ProfileInts(const DeviceProfile& p)
{
    std::vector<int> ints = {p.HandsfreeVox,      p.IntercomVox,        p.Edr,      p.VoicePrompt, p.Plc,
                             p.BitpoolRate,       p.MicrophoneBoost,    p.Sidetone, p.Hushwell,    p.AutoGainControl,
                             p.RadioTransmitGain, p.AudioChannelTimeout};
    ints.insert(ints.end(), std::begin(p.Values), std::end(p.Values));
    return ints;
}

// Index of Values[slot] in ProfileInts.
constexpr int VALUES_AT = 12;

inline void FillProfile(DeviceProfile& p, bool on)
{
    for (int* field : GeneralSettingFields(p))
        *field = on ? 1 : 0;
    for (int& word : p.Values)
        word = static_cast<int>(0x5A5A0000u | (on ? 0xFFFFu : 0u));
}

inline void SetBit(DeviceProfile& p, int slot, int bit, bool set)
{
    if (set)
        p.Values[slot] |= 1 << bit;
    else
        p.Values[slot] &= ~(1 << bit);
}
