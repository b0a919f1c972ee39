#pragma once
// The description of one setting that the settings list builder, the settings
// interaction and the backup views share: its name and help, the kind of cell
// that shows it and its items, where its value lives in a DeviceProfile, the
// sense of its stored value, its settings-archive key and how a backup view
// prints it.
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
};

// Normal: the stored value is what the cell shows (non-zero = enabled).
// Inverted: a stored non-zero means disabled.
enum class Polarity { Normal, Inverted };

enum class BackupFormat {
    EnableDisable, // "Enabled" / "Disabled"
    ItemName, // the item's name
    Number, // the plain number
};

// Items of a combo cell: an item table, Count items per language, language-major.
struct SettingItems
{
    const wchar_t* const* Table = nullptr;
    int Count = 0;
};

struct SettingDescriptor
{
    const char* Id; // stable name of the descriptor
    const wchar_t* const* Name; // LANGUAGE_COUNT wordings
    CString (*Help)(int language); // nullptr: the setting has no help text
    CellKind Cell;
    SettingItems Items;
    int MaxValue; // Number cells: the largest value
    ValueAccess Value;
    Polarity Sense;
    const wchar_t* ArchiveKey; // nullptr: archived as part of its word
    BackupFormat Backup;
};

// The value as the cell shows it (polarity applied: 1 = enabled).
int ReadSetting(const SettingDescriptor& setting, const DeviceProfile& profile);
// Stores a value the cell shows into the profile, touching only the setting's own storage.
void WriteSetting(const SettingDescriptor& setting, DeviceProfile& profile, int value);
