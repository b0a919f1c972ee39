/*
 * Decides whether a table row's condition holds for a caller-filled context. Major.minor kinds
 * compare through CompareVersion2, with an inclusive lower bound and an exclusive upper bound,
 * each skipped when its major is -1. The four-part kind compares through CompareVersion4, and the
 * probe kinds by equality.
 */
#include "device/model/Condition.h"

#include "device/model/VersionCompare.h"

namespace {

bool BelowUpperBound(const Condition& c, const ConditionContext& context)
{
    // For example, Below(2, 2) holds for a context of 2.1 but not for 2.2.
    return c.BelowMajor < 0 || CompareVersion2(context.Major, context.Minor, c.BelowMajor, c.BelowMinor) < 0;
}

bool FromLowerBound(const Condition& c, const ConditionContext& context)
{
    return c.FromMajor < 0 || CompareVersion2(context.Major, context.Minor, c.FromMajor, c.FromMinor) >= 0;
}

} // namespace

bool Condition::Holds(const ConditionContext& context) const
{
    switch (What) {
    case Any: return true;
    case FirmwareBelow: return BelowUpperBound(*this, context);
    case FirmwareBand: return FromLowerBound(*this, context) && BelowUpperBound(*this, context);
    case FourPartBelow: {
        const VersionQuad& fw = context.Firmware;
        return CompareVersion4(fw.Major, fw.Minor, fw.Type, fw.Build, Quad[0], Quad[1], Quad[2], Quad[3], 0) < 0;
    }
    case ProbeState: return context.ProbeState == Value;
    case ProbeMode: return context.ProbeMode == Value;
    }
    // Reached only for a What outside the enum, which then never holds.
    return false;
}

// The probe answers stay 0, so against this context ProbeStateIs(0) and ProbeModeIs(0) hold and
// other probe values do not.
ConditionContext FirmwareContext(int major, int minor)
{
    ConditionContext context;
    context.Major = major;
    context.Minor = minor;
    return context;
}
