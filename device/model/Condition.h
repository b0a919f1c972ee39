#pragma once
// The one way per-model tables say when a row applies: to any firmware, to a
// firmware below or within a major.minor band, to a four-part version below a
// given one, or to an answer of the device probes. A condition is evaluated
// against a context the caller fills, so the tables need no device access.
#include "device/model/VersionQuad.h"

struct ConditionContext
{
    int Major = 0; // firmware major.minor the question is asked for
    int Minor = 0;
    VersionQuad Firmware; // the record's own four-part firmware version
    int ProbeState = 0; // answer of the HID state probe (0, 1 or 2)
    int ProbeMode = 0; // HID device mode (4 or 3)
};

struct Condition
{
    enum Kind { Any, FirmwareBelow, FirmwareBand, FourPartBelow, ProbeState, ProbeMode };
    Kind What = Any;
    int FromMajor = -1; // FirmwareBand: -1 no lower bound (inclusive)
    int FromMinor = 0;
    int BelowMajor = -1; // FirmwareBelow, FirmwareBand: -1 no upper bound (exclusive)
    int BelowMinor = 0;
    int Quad[4] = {}; // FourPartBelow: major, minor, type, build
    int Value = 0; // ProbeState, ProbeMode: the answer that makes it hold

    bool Holds(const ConditionContext& context) const;
};

namespace condition {

constexpr Condition Any()
{
    return Condition{};
}

constexpr Condition Below(int major, int minor)
{
    return Condition{Condition::FirmwareBelow, -1, 0, major, minor, {}, 0};
}

constexpr Condition From(int major, int minor)
{
    return Condition{Condition::FirmwareBand, major, minor, -1, 0, {}, 0};
}

constexpr Condition Band(int fromMajor, int fromMinor, int belowMajor, int belowMinor)
{
    return Condition{Condition::FirmwareBand, fromMajor, fromMinor, belowMajor, belowMinor, {}, 0};
}

constexpr Condition FourPartBelow(int major, int minor, int type, int build)
{
    return Condition{Condition::FourPartBelow, -1, 0, -1, 0, {major, minor, type, build}, 0};
}

constexpr Condition ProbeStateIs(int state)
{
    return Condition{Condition::ProbeState, -1, 0, -1, 0, {}, state};
}

constexpr Condition ProbeModeIs(int mode)
{
    return Condition{Condition::ProbeMode, -1, 0, -1, 0, {}, mode};
}

} // namespace condition

// A context of a firmware major.minor alone.
ConditionContext FirmwareContext(int major, int minor);
