/*
 * Reads and writes setting values in a DeviceProfile and turns combo item runs into text.
 * ReadStoredValue and WriteStored dispatch on ValueSource to a member field, a whole Values slot,
 * a masked bit range of a slot, or a getter/setter pair. ReadSetting and WriteSetting add polarity
 * or the combo index map on top, and each undoes the other. ComboItemText finds the run an index
 * falls in and lets RunItem render that item in the requested language, falling back to entry 0.
 */
#include "settings/catalogue/SettingDescriptor.h"

#include "texts/SharedWords.h"

#include <climits>

namespace {

unsigned MaskOf(const ValueAccess& access)
{
    // The mask is Width one-bits moved up by Shift: shift 11 and width 3 give 7 << 11 = 0x3800.
    return ((1u << access.Width) - 1u) << access.Shift;
}

void WriteStored(const ValueAccess& access, DeviceProfile& profile, int value)
{
    switch (access.Source) {
    case ValueSource::Field: profile.*access.Field = value; return;
    case ValueSource::Word: profile.Values[access.Slot] = value; return;
    case ValueSource::WordMask: {
        const unsigned mask = MaskOf(access);
        const unsigned word = static_cast<unsigned>(profile.Values[access.Slot]);
        // Bits outside the mask keep their values, and the new value is cut to Width bits: writing
        // 9 into a 3-bit range stores 1.
        profile.Values[access.Slot] =
            static_cast<int>((word & ~mask) | ((static_cast<unsigned>(value) << access.Shift) & mask));
        return;
    }
    case ValueSource::Accessors: (profile.*access.Set)(value); return;
    }
}

// The wording of a 13-language text; English where a language has none.
CString Wording(const wchar_t* const* texts, int language)
{
    // Language 0, any language out of range, and a language whose entry is null all use texts[0].
    if (language >= 1 && language < LANGUAGE_COUNT && texts[language] != nullptr)
        return CString(texts[language]);
    return CString(texts[0]);
}

CString RunItem(const ItemRun& run, int k, int language)
{
    switch (run.What) {
    case ItemRun::TableItems: {
        const int lang = language >= 0 && language < LANGUAGE_COUNT ? language : 0;
        // With stride 5, first 2 and language 3, item 1 is entry 3*5+2+1 = 18; a null there falls
        // back to entry 3 of the language-0 row.
        const wchar_t* text = run.Texts[lang * run.Stride + run.First + k];
        return CString(text != nullptr ? text : run.Texts[run.First + k]);
    }
    case ItemRun::Text: return Wording(run.Texts, language);
    case ItemRun::DisableWord: return GetTextDisable(language);
    case ItemRun::NumberedName: {
        CString item = Wording(run.Texts, language);
        item.AppendFormat(L" %d", run.First + k);
        return item;
    }
    case ItemRun::Numbers: {
        CString item;
        item.Format(L"%d", run.First + k);
        return item;
    }
    }
    // This line is reached only for a Kind outside the enum, which gives an empty item.
    return CString();
}

} // namespace

int ReadStoredValue(const ValueAccess& access, const DeviceProfile& profile)
{
    switch (access.Source) {
    case ValueSource::Field: return profile.*access.Field;
    case ValueSource::Word: return profile.Values[access.Slot];
    case ValueSource::WordMask:
        // The word is masked, then shifted down: word 0x2A00 with shift 11 and width 3 reads
        // (0x2A00 & 0x3800) >> 11 = 5.
        return static_cast<int>((static_cast<unsigned>(profile.Values[access.Slot]) & MaskOf(access)) >> access.Shift);
    case ValueSource::Accessors: return (profile.*access.Get)();
    }
    return 0;
}

bool SameStorage(const ValueAccess& a, const ValueAccess& b)
{
    // Accesses with different sources never match, even when a Word and a WordMask name the same
    // slot.
    if (a.Source != b.Source)
        return false;
    switch (a.Source) {
    case ValueSource::Field: return a.Field == b.Field;
    case ValueSource::Word: return a.Slot == b.Slot;
    case ValueSource::WordMask: return a.Slot == b.Slot && a.Shift == b.Shift && a.Width == b.Width;
    // Getter/setter pairs are told apart by the getter alone.
    case ValueSource::Accessors: return a.Get == b.Get;
    }
    return false;
}

int ReadSetting(const SettingDescriptor& setting, const DeviceProfile& profile)
{
    const int stored = ReadStoredValue(setting.Value, profile);
    if (setting.Cell == CellKind::Combo) {
        // A stored value at the ends of the int range must not overflow: any
        // index that large selects nothing anyway.
        const long long index = setting.Index.Reversed ? static_cast<long long>(setting.Index.Offset) - stored
                                                       : static_cast<long long>(stored) + setting.Index.Offset;
        return index < INT_MIN || index > INT_MAX ? -1 : static_cast<int>(index);
    }
    // Inverted settings show 1 for a stored 0 and 0 for any non-zero value. Normal and Number
    // cells return the stored value as it is, which may be greater than 1.
    if (setting.Sense == Polarity::Inverted)
        return stored != 0 ? 0 : 1;
    return stored;
}

void WriteSetting(const SettingDescriptor& setting, DeviceProfile& profile, int value)
{
    // This undoes ReadSetting: the stored value is index minus Offset, or Offset minus index when
    // Reversed, so index 3 under From(10) stores 7.
    if (setting.Cell == CellKind::Combo)
        value = static_cast<int>(setting.Index.Reversed ? static_cast<long long>(setting.Index.Offset) - value
                                                        : static_cast<long long>(value) - setting.Index.Offset);
    else if (setting.Sense == Polarity::Inverted)
        value = value != 0 ? 0 : 1;
    WriteStored(setting.Value, profile, value);
}

CString SettingName(const SettingDescriptor& setting, int language)
{
    return Wording(setting.Name, language);
}

int ComboItemCount(const ComboItems& items)
{
    int count = 0;
    // The item count is the sum of the runs' counts, so an empty ComboItems gives 0.
    for (int r = 0; r < items.RunCount; ++r)
        count += items.Runs[r].Count;
    return count;
}

CString ComboItemText(const ComboItems& items, int index, int language)
{
    if (index < 0)
        return CString();
    // The index is made relative to each run in turn: with runs of 1 and 5 items, index 3 skips
    // the first run and becomes item 2 of the second.
    for (int r = 0; r < items.RunCount; ++r) {
        const ItemRun& run = items.Runs[r];
        if (index < run.Count)
            return RunItem(run, index, language);
        index -= run.Count;
    }
    // An index past the last run gives an empty string, just as a negative index does.
    return CString();
}
