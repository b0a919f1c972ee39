#pragma once
// Test helpers: the general settings in the record's order, fill every field
// of a DeviceProfile with a distinct value and list the fields in which two
// records differ.
#include <array>
#include <string>
#include <vector>

#include "device/model/DeviceProfile.h"

// The twelve general settings in the record's order, written out here rather
// than taken from DeviceProfile::GeneralSetting, so that fixtures filling
// "every general setting" stay right when that accessor is wrong.
template <class Profile> auto GeneralSettingFields(Profile& p) -> std::array<decltype(&p.HandsfreeVox), 12>
{
    return {&p.HandsfreeVox, &p.IntercomVox,     &p.Edr,      &p.VoicePrompt, &p.Plc,
            &p.BitpoolRate,  &p.MicrophoneBoost, &p.Sidetone, &p.Hushwell,    &p.AutoGainControl,
            &p.RadioTransmitGain, &p.AudioChannelTimeout};
}

// Every int gets base + its position, every string a text naming field and base.
void FillDistinct(DeviceProfile& profile, int base);

// Names of the fields that differ ("Values[12]", "Firmware.Build", "SpeedDial[2]", ...).
std::vector<std::string> DifferingFields(const DeviceProfile& a, const DeviceProfile& b);

// A fast whole-record equality for loops over many product codes.
bool SameProfile(const DeviceProfile& a, const DeviceProfile& b);

std::string JoinNames(const std::vector<std::string>& names);
