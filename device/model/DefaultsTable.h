#pragma once
// Rows of the per-model factory defaults that DeviceProfile::ApplyDefaults
// applies. Each model family keeps its rows in a file of its own; within a
// product code the rows are tested from the top and the first that holds applies.
#include <cstddef>
#include <initializer_list>

#include "device/model/Condition.h"
#include "device/model/DeviceProfile.h"
#include "device/model/ProductCodeSet.h"

namespace defaults {

// The twelve general settings of DeviceProfile, in record order.
enum General {
    HandsfreeVox,
    IntercomVox,
    Edr,
    VoicePrompt,
    Plc,
    BitpoolRate,
    MicrophoneBoost,
    Sidetone,
    Hushwell,
    AutoGainControl,
    RadioTransmitGain,
    AudioChannelTimeout,
    GENERAL_COUNT
};

// Which firmware a row applies to: bands compare major.minor (from inclusive,
// below exclusive); a four-part row ranks the record's own Firmware instead.
using condition::Any;
using condition::Band;
using condition::Below;
using condition::FourPartBelow;
using condition::From;

struct FieldValue
{
    int Field;
    int Value;
};

constexpr int KEEP = -1; // no default value: the field keeps its value

struct GeneralDefaults
{
    int Value[GENERAL_COUNT] = {KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP};
};

constexpr GeneralDefaults Set(std::initializer_list<FieldValue> values)
{
    GeneralDefaults general{};
    for (const FieldValue& fv : values)
        general.Value[fv.Field] = fv.Value;
    return general;
}

constexpr int MAX_SLOT_DEFAULTS = 10;

struct SlotDefaults
{
    FieldValue Slot[MAX_SLOT_DEFAULTS] = {};
    int Count = 0;
};

// Values slots as {slot, value} pairs.
constexpr SlotDefaults Slots(std::initializer_list<FieldValue> values)
{
    SlotDefaults slots{};
    for (const FieldValue& fv : values)
        slots.Slot[slots.Count++] = fv;
    return slots;
}

// The FM block of a row: region, RDS flag and how many presets are zeroed.
struct FmDefaults
{
    bool Apply = false;
    int Region = 0;
    int Rds = 0;
    int PresetCount = 0;
};

constexpr FmDefaults NoFm{};

constexpr FmDefaults Fm(int region, int rds)
{
    return FmDefaults{true, region, rds, 10};
}

// The 11-word FM block of the 0x6010 family holds only presets 1-6.
constexpr FmDefaults Fm6(int region, int rds)
{
    return FmDefaults{true, region, rds, 6};
}

struct Row
{
    ProductCodeSet<20> Codes;
    Condition Firmware;
    GeneralDefaults GeneralSettings;
    SlotDefaults ValueSlots;
    FmDefaults FmBlock;
};

constexpr auto Codes = MakeCodeSet<20>;

struct Table
{
    const Row* Rows;
    std::size_t Count;
};

// One table per model family.
Table ClassicHeadsetDefaults();
Table BasicWordModelDefaults();
Table FeatureModelDefaults();
Table CompactModelDefaults();

} // namespace defaults
