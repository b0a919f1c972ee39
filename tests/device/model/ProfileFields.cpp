/*
 * Test helpers that fill, compare and describe DeviceProfile values. IntFields and TextFields act
 * as registries, each pairing a field name with a lambda that returns a reference to that field,
 * so one table drives writing in FillDistinct and naming in DifferingFields. FillDistinct derives
 * every registered value from a base, so two profiles filled with different bases differ in each
 * of those fields. SameProfile instead compares the members directly and also checks the settings
 * from GeneralSettingFields. JoinNames turns a list of names into one line for failure messages.
 */
#include "tests/device/model/ProfileFields.h"

#include <functional>

namespace {

struct IntField
{
    const char* Name;
    // Returns a reference into whichever profile is passed, so the same entry serves for both
    // assignment and reading.
    std::function<int&(DeviceProfile&)> Ref;
};

struct TextField
{
    const char* Name;
    std::function<CString&(DeviceProfile&)> Ref;
};

// Built on the first call as a function-local static and returned by reference. A field's position
// in this vector is its offset in FillDistinct.
const std::vector<IntField>& IntFields()
{
    static const std::vector<IntField> fields = {
        {"ManagerVersionMajor", [](DeviceProfile& p) -> int& { return p.ManagerVersionMajor; }},
        {"ManagerVersionMinor", [](DeviceProfile& p) -> int& { return p.ManagerVersionMinor; }},
        {"ProductCode", [](DeviceProfile& p) -> int& { return p.ProductCode; }},
        {"Firmware.Major", [](DeviceProfile& p) -> int& { return p.Firmware.Major; }},
        {"Firmware.Minor", [](DeviceProfile& p) -> int& { return p.Firmware.Minor; }},
        {"Firmware.Type", [](DeviceProfile& p) -> int& { return p.Firmware.Type; }},
        {"Firmware.Build", [](DeviceProfile& p) -> int& { return p.Firmware.Build; }},
        {"FirmwareExtra", [](DeviceProfile& p) -> int& { return p.FirmwareExtra; }},
        {"Module1Firmware.Major", [](DeviceProfile& p) -> int& { return p.Module1Firmware.Major; }},
        {"Module1Firmware.Minor", [](DeviceProfile& p) -> int& { return p.Module1Firmware.Minor; }},
        {"Module1Firmware.Type", [](DeviceProfile& p) -> int& { return p.Module1Firmware.Type; }},
        {"Module1Firmware.Build", [](DeviceProfile& p) -> int& { return p.Module1Firmware.Build; }},
        {"Module1Extra", [](DeviceProfile& p) -> int& { return p.Module1Extra; }},
        {"Module2Firmware.Major", [](DeviceProfile& p) -> int& { return p.Module2Firmware.Major; }},
        {"Module2Firmware.Minor", [](DeviceProfile& p) -> int& { return p.Module2Firmware.Minor; }},
        {"Module2Firmware.Type", [](DeviceProfile& p) -> int& { return p.Module2Firmware.Type; }},
        {"Module2Firmware.Build", [](DeviceProfile& p) -> int& { return p.Module2Firmware.Build; }},
        {"Module2Extra", [](DeviceProfile& p) -> int& { return p.Module2Extra; }},
        {"HardwareVersionMajor", [](DeviceProfile& p) -> int& { return p.HardwareVersionMajor; }},
        {"HardwareVersionMinor", [](DeviceProfile& p) -> int& { return p.HardwareVersionMinor; }},
        {"HandsfreeVox", [](DeviceProfile& p) -> int& { return p.HandsfreeVox; }},
        {"IntercomVox", [](DeviceProfile& p) -> int& { return p.IntercomVox; }},
        {"Edr", [](DeviceProfile& p) -> int& { return p.Edr; }},
        {"VoicePrompt", [](DeviceProfile& p) -> int& { return p.VoicePrompt; }},
        {"Plc", [](DeviceProfile& p) -> int& { return p.Plc; }},
        {"BitpoolRate", [](DeviceProfile& p) -> int& { return p.BitpoolRate; }},
        {"MicrophoneBoost", [](DeviceProfile& p) -> int& { return p.MicrophoneBoost; }},
        {"Sidetone", [](DeviceProfile& p) -> int& { return p.Sidetone; }},
        {"Hushwell", [](DeviceProfile& p) -> int& { return p.Hushwell; }},
        {"AutoGainControl", [](DeviceProfile& p) -> int& { return p.AutoGainControl; }},
        {"RadioTransmitGain", [](DeviceProfile& p) -> int& { return p.RadioTransmitGain; }},
        {"AudioChannelTimeout", [](DeviceProfile& p) -> int& { return p.AudioChannelTimeout; }},
    };
    return fields;
}

// Speed-dial slots 0 to 2 have one entry each. The first four entries match the four text members
// that SameProfile compares at its end.
const std::vector<TextField>& TextFields()
{
    static const std::vector<TextField> fields = {
        {"BdAddressText", [](DeviceProfile& p) -> CString& { return p.BdAddressText; }},
        {"HardwareVersionText", [](DeviceProfile& p) -> CString& { return p.HardwareVersionText; }},
        {"DeviceName", [](DeviceProfile& p) -> CString& { return p.DeviceName; }},
        {"BdAddressRaw", [](DeviceProfile& p) -> CString& { return p.BdAddressRaw; }},
        {"SpeedDial[0]", [](DeviceProfile& p) -> CString& { return p.SpeedDial[0]; }},
        {"SpeedDial[1]", [](DeviceProfile& p) -> CString& { return p.SpeedDial[1]; }},
        {"SpeedDial[2]", [](DeviceProfile& p) -> CString& { return p.SpeedDial[2]; }},
    };
    return fields;
}

} // namespace

// Integer fields get base plus their registry position. With base 7, ManagerVersionMajor gets 7,
// ProductCode gets 9, and the 32nd field, AudioChannelTimeout, gets 38. Values slots start at
// base+100, so they never collide with those. ArchiveTime is 1000000000+base, and each text field
// gets its name, a dash and the base, e.g. "DeviceName-7".
void FillDistinct(DeviceProfile& profile, int base)
{
    int position = 0;
    for (const IntField& field : IntFields())
        field.Ref(profile) = base + position++;
    for (int slot = 0; slot < PROFILE_VALUE_COUNT; ++slot)
        profile.Values[slot] = base + 100 + slot;
    profile.ArchiveTime = 1000000000LL + base;
    for (const TextField& field : TextFields()) {
        const std::string name = field.Name;
        // Each ASCII byte of the name is widened into a wide character one for one, which keeps
        // the plain names shown here unchanged.
        field.Ref(profile) = CString(std::wstring(name.begin(), name.end()) + L"-" + std::to_wstring(base));
    }
}

// Names every registered field where a and b disagree. The order is integer fields, then Values
// slots, then ArchiveTime, then text fields, and the result is empty when all of them match.
std::vector<std::string> DifferingFields(const DeviceProfile& a, const DeviceProfile& b)
{
    // The registry accessors take a non-const profile, so const is cast away. The returned
    // references are only read here, never assigned.
    DeviceProfile& ma = const_cast<DeviceProfile&>(a);
    DeviceProfile& mb = const_cast<DeviceProfile&>(b);
    std::vector<std::string> names;
    for (const IntField& field : IntFields()) {
        if (field.Ref(ma) != field.Ref(mb))
            names.push_back(field.Name);
    }
    for (int slot = 0; slot < PROFILE_VALUE_COUNT; ++slot) {
        if (a.Values[slot] != b.Values[slot])
            names.push_back("Values[" + std::to_string(slot) + "]");
    }
    if (a.ArchiveTime != b.ArchiveTime)
        names.push_back("ArchiveTime");
    for (const TextField& field : TextFields()) {
        if (field.Ref(ma) != field.Ref(mb))
            names.push_back(field.Name);
    }
    return names;
}

namespace {

// Two version quads are equal only when Major, Minor, Type and Build all match.
bool SameQuad(const VersionQuad& a, const VersionQuad& b)
{
    return a.Major == b.Major && a.Minor == b.Minor && a.Type == b.Type && a.Build == b.Build;
}

} // namespace

// Returns false at the first difference. It checks identity and version fields, then general
// settings, Values, every speed-dial slot up to PROFILE_SPEED_DIAL_COUNT, and finally the four
// text fields.
bool SameProfile(const DeviceProfile& a, const DeviceProfile& b)
{
    if (a.ManagerVersionMajor != b.ManagerVersionMajor || a.ManagerVersionMinor != b.ManagerVersionMinor
        || a.ProductCode != b.ProductCode || !SameQuad(a.Firmware, b.Firmware)
        || !SameQuad(a.Module1Firmware, b.Module1Firmware) || !SameQuad(a.Module2Firmware, b.Module2Firmware)
        || a.FirmwareExtra != b.FirmwareExtra || a.Module1Extra != b.Module1Extra || a.Module2Extra != b.Module2Extra
        || a.HardwareVersionMajor != b.HardwareVersionMajor || a.HardwareVersionMinor != b.HardwareVersionMinor
        || a.ArchiveTime != b.ArchiveTime)
        return false;
    const auto ga = GeneralSettingFields(a);
    const auto gb = GeneralSettingFields(b);
    // Only ga's size bounds the loop, so this relies on GeneralSettingFields giving both profiles
    // equally long lists in the same field order.
    for (size_t i = 0; i < ga.size(); ++i) {
        if (*ga[i] != *gb[i])
            return false;
    }
    for (int slot = 0; slot < PROFILE_VALUE_COUNT; ++slot) {
        if (a.Values[slot] != b.Values[slot])
            return false;
    }
    for (int i = 0; i < PROFILE_SPEED_DIAL_COUNT; ++i) {
        if (a.SpeedDial[i] != b.SpeedDial[i])
            return false;
    }
    return a.BdAddressText == b.BdAddressText && a.HardwareVersionText == b.HardwareVersionText
        && a.DeviceName == b.DeviceName && a.BdAddressRaw == b.BdAddressRaw;
}

// Joins the names with single spaces, giving "(none)" when nothing was joined. For example,
// {"Edr", "Plc"} gives "Edr Plc". A list of only empty names also gives "(none)".
std::string JoinNames(const std::vector<std::string>& names)
{
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : " ") + name;
    return joined.empty() ? "(none)" : joined;
}
