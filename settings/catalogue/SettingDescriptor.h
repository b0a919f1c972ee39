#pragma once
// The description of one setting that the settings list builder, the settings
// interaction and the backup views share: its name and help, the kind of cell
// that shows it and its items, where its value lives in a DeviceProfile, the
// sense of its stored value, its settings-archive key and how a backup view
// prints it.
//
// A descriptor is one name shown over one value location with one item list:
// "VOX Phone" read from the general field and "VOX Phone" read from word 2 bit
// 15 are two descriptors, and so are two combos of one getter with different
// items. Descriptors are named objects (settings/catalogue/Settings.h), so
// tables elsewhere point at them and the compiler checks every name.
#include "device/model/DeviceProfile.h"
#include "texts/Wordings.h"

enum class CellKind {
    EnableDisable, // two items, Enable and Disable
    Combo, // one of Items
    Number, // 0..MaxValue
};

enum class ValueSource {
    Field, // a general setting of DeviceProfile
    Word, // a whole Values slot
    WordMask, // bits Shift..Shift+Width-1 of a Values slot
    Accessors, // a Get/Set pair of DeviceProfile
};

struct ValueAccess
{
    ValueSource Source = ValueSource::Field;
    int DeviceProfile::*Field = nullptr;
    int Slot = -1;
    int Shift = 0;
    int Width = 0;
    int (DeviceProfile::*Get)() const = nullptr;
    void (DeviceProfile::*Set)(int) = nullptr;
    const char* Name = nullptr; // the field's or getter's name, for listings
};

// Normal: the stored value is what the cell shows (non-zero = enabled).
// Inverted: a stored non-zero means disabled.
enum class Polarity { Normal, Inverted };

enum class BackupFormat {
    EnableDisable, // "Enabled" / "Disabled"
    ItemName, // the item's name
    Number, // the plain number
};

// One run of consecutive combo items.
struct ItemRun
{
    enum Kind : unsigned char {
        TableItems, // items First..First+Count-1 of an item table of Stride items per language
        Text, // one 13-language text
        DisableWord, // the word of GetTextDisable
        NumberedName, // a 13-language text, a space and the numbers First..First+Count-1
        Numbers, // the plain numbers First..First+Count-1, alike in every language
    };
    Kind What;
    const wchar_t* const* Texts; // TableItems: the table; Text, NumberedName: the wordings
    int Stride; // TableItems: items per language in the table
    int First;
    int Count; // items in this run
};

// The items of a combo cell, in order: the runs one after another.
struct ComboItems
{
    const ItemRun* Runs = nullptr;
    int RunCount = 0;
};

// How a combo's index follows the stored value: stored + Offset, or
// Offset - stored when Reversed. The index is used unchecked: a value the
// items do not reach selects nothing.
struct IndexMap
{
    int Offset = 0;
    bool Reversed = false;
};

struct SettingDescriptor
{
    const char* Id; // stable name of the descriptor
    const wchar_t* const* Name; // LANGUAGE_COUNT wordings
    CString (*Help)(int language); // nullptr: the setting has no help text
    CellKind Cell;
    ComboItems Items; // Combo cells
    int MaxValue; // Number cells: the largest value
    ValueAccess Value;
    IndexMap Index; // Combo cells
    Polarity Sense;
    const wchar_t* ArchiveKey; // nullptr: archived as part of its word, or not at all
    BackupFormat Backup;
};

// The value as the cell shows it: polarity applied (1 = enabled) for on/off
// settings, the item index for combos (possibly outside the items), the
// number for number cells.
int ReadSetting(const SettingDescriptor& setting, const DeviceProfile& profile);
// Stores a value the cell shows into the profile, touching only the setting's own storage.
void WriteSetting(const SettingDescriptor& setting, DeviceProfile& profile, int value);
// The stored value itself: no polarity, no index mapping.
int ReadStoredValue(const ValueAccess& access, const DeviceProfile& profile);
// Whether two accesses read the same storage.
bool SameStorage(const ValueAccess& a, const ValueAccess& b);

// The setting's name in the language; English where the language has none.
CString SettingName(const SettingDescriptor& setting, int language);

int ComboItemCount(const ComboItems& items);
// Item k in the language; "" outside the items.
CString ComboItemText(const ComboItems& items, int index, int language);
