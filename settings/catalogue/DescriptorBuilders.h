/*
 * Constexpr helpers that fill the positional aggregates of SettingDescriptor.h. Each
 * value-location helper sets only the members its ValueSource reads, leaving Slot at -1 and unused
 * pointers null. The run helpers fix each run's kind and count. CheckBox and ComboBox choose the
 * cell kind, polarity, MaxValue and backup format, so a descriptor only supplies what differs.
 */
#pragma once
// Short forms for writing descriptors in the Settings*.cpp files: where a
// value lives, how a combo's items run, and the two usual kinds of cell.
#include "settings/catalogue/SettingDescriptor.h"

// Value locations. The macros keep the field's or getter's name for listings.
#define VALUE_FIELD(field) FieldAccess(&DeviceProfile::field, #field)
// Only the getter's name is stringized; the setter is passed but not named.
#define VALUE_GETTER(getter, setter) GetterAccess(&DeviceProfile::getter, &DeviceProfile::setter, #getter)

constexpr ValueAccess FieldAccess(int DeviceProfile::*field, const char* name)
{
    return ValueAccess{ValueSource::Field, field, -1, 0, 0, nullptr, nullptr, name};
}

constexpr ValueAccess GetterAccess(int (DeviceProfile::*get)() const, void (DeviceProfile::*set)(int), const char* name)
{
    return ValueAccess{ValueSource::Accessors, nullptr, -1, 0, 0, get, set, name};
}

constexpr ValueAccess WordAccess(int slot)
{
    return ValueAccess{ValueSource::Word, nullptr, slot, 0, 0, nullptr, nullptr, nullptr};
}

constexpr ValueAccess BitsAccess(int slot, int shift, int width)
{
    return ValueAccess{ValueSource::WordMask, nullptr, slot, shift, width, nullptr, nullptr, nullptr};
}

// Item runs.
constexpr ItemRun TableRun(const wchar_t* const* table, int stride, int first, int count)
{
    // Item k of this run reads table entry language * stride + first + k, so the table holds
    // stride entries for each language.
    return ItemRun{ItemRun::TableItems, table, stride, first, count};
}

constexpr ItemRun TextItem(const wchar_t* const* texts)
{
    // This is a single item, so Count is 1 and First and Stride are unused.
    return ItemRun{ItemRun::Text, texts, 0, 0, 1};
}

constexpr ItemRun DisableWordItem()
{
    return ItemRun{ItemRun::DisableWord, nullptr, 0, 0, 1};
}

constexpr ItemRun NumberedNameRun(const wchar_t* const* texts, int first, int count)
{
    return ItemRun{ItemRun::NumberedName, texts, 0, first, count};
}

constexpr ItemRun NumbersRun(int first, int count)
{
    return ItemRun{ItemRun::Numbers, nullptr, 0, first, count};
}

// N is deduced from the array and only its address is kept, so the runs array must outlive every
// descriptor that uses it, as a static array does.
template <int N> constexpr ComboItems Items(const ItemRun (&runs)[N])
{
    return ComboItems{runs, N};
}

// index = stored + offset.
constexpr IndexMap Plus(int offset)
{
    // For example, Plus(-1) maps a stored 3 to index 2.
    return IndexMap{offset, false};
}

// index = from - stored.
constexpr IndexMap From(int from)
{
    // For example, From(10) maps a stored 7 to index 3, so larger stored values appear earlier in
    // the list.
    return IndexMap{from, true};
}

constexpr SettingDescriptor CheckBox(const char* id, const wchar_t* const* name, ValueAccess value, Polarity sense,
                                     CString (*help)(int) = nullptr, const wchar_t* archiveKey = nullptr)
{
    // MaxValue is 1 and the IndexMap is left at its default, because ReadSetting and WriteSetting
    // use Index only for combo cells.
    return SettingDescriptor{id,         name,  help,       CellKind::EnableDisable,    ComboItems{}, 1, value,
                             IndexMap{}, sense, archiveKey, BackupFormat::EnableDisable};
}

constexpr SettingDescriptor ComboBox(const char* id, const wchar_t* const* name, ComboItems items, ValueAccess value,
                                     IndexMap index, CString (*help)(int) = nullptr,
                                     const wchar_t* archiveKey = nullptr)
{
    // Combos always use Normal polarity and print the item name in backups; MaxValue is 0 because
    // it is read only for Number cells.
    return SettingDescriptor{
        id, name, help, CellKind::Combo, items, 0, value, index, Polarity::Normal, archiveKey, BackupFormat::ItemName};
}
