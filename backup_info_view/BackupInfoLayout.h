#pragma once
// The backup information list's layouts as data: per product-code family, the
// firmware (or device-mode) variants, each a list of rows that name a setting
// and the form that prints its archived value.
#include "backup_info_view/BackupValueForm.h"
#include "settings/catalogue/SettingDescriptor.h"

// One row: a catalogue setting (its name and value location) printed in a
// form, or, where the catalogue has no descriptor, a label over a Values slot.
struct BackupRowSpec
{
    const SettingDescriptor* Setting;
    const wchar_t* const* Label; // used when Setting is null
    int Slot; // used when Setting is null
    BackupValueForm Form;
    int Bit; // Bit and NBit forms
};

struct BackupLayout
{
    const BackupRowSpec* Rows;
    int Count;
};

// A layout used from firmware Major.Minor on (until the next variant's).
// In a family chosen by the device mode, the variant with Mode4 set is used
// when the device answers mode 4, the other one otherwise.
struct BackupVariant
{
    int Major;
    int Minor;
    BackupLayout Layout;
    bool Mode4 = false;
};

struct BackupFamily
{
    const int* Codes;
    int CodeCount;
    const BackupVariant* Variants; // ascending firmware
    int VariantCount;
    bool ByDeviceMode; // the device's mode, asked on every fill, picks the variant
};

struct BackupFamilyTable
{
    const BackupFamily* Families;
    int Count;
};

constexpr BackupRowSpec Row(const SettingDescriptor& setting, BackupValueForm form, int bit = 0)
{
    return BackupRowSpec{&setting, nullptr, -1, form, bit};
}

constexpr BackupRowSpec SlotRow(const wchar_t* const* label, int slot, BackupValueForm form, int bit = 0)
{
    return BackupRowSpec{nullptr, label, slot, form, bit};
}

template <int N> constexpr BackupLayout Rows(const BackupRowSpec (&rows)[N])
{
    return BackupLayout{rows, N};
}

constexpr BackupLayout NoRows()
{
    return BackupLayout{nullptr, 0};
}

template <int C, int V> constexpr BackupFamily Family(const int (&codes)[C], const BackupVariant (&variants)[V])
{
    return BackupFamily{codes, C, variants, V, false};
}

template <int C, int V> constexpr BackupFamily ModeFamily(const int (&codes)[C], const BackupVariant (&variants)[V])
{
    return BackupFamily{codes, C, variants, V, true};
}

template <int N> constexpr BackupFamilyTable FamilyTable(const BackupFamily (&families)[N])
{
    return BackupFamilyTable{families, N};
}

// The tables, one per share of the product codes.
extern const BackupFamilyTable kBackupLayoutsA;
extern const BackupFamilyTable kBackupLayoutsB;
extern const BackupFamilyTable kBackupLayoutsC;
extern const BackupFamilyTable kBackupLayoutsD;
