// Every descriptor is complete and consistent, and its value access reads
// back what it wrote while touching nothing outside the setting's storage.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "settings/catalogue/SettingCatalogue.h"

namespace {

// The largest value a cell can take: 1 for on/off, the last item index for combos, MaxValue for
// numbers, and 0 for any other kind. It bounds the round-trip loop and the bit-width check.
int MaxCellValue(const SettingDescriptor& s)
{
    switch (s.Cell) {
    case CellKind::EnableDisable: return 1;
    case CellKind::Combo: return ComboItemCount(s.Items) - 1;
    case CellKind::Number: return s.MaxValue;
    }
    return 0;
}

// The twelve general settings, in the order of their archive keys
// (keyHandsfreeVOX to keyAudioChannelTimeout).
int DeviceProfile::*const kGeneralSettings[] = {
    &DeviceProfile::HandsfreeVox,    &DeviceProfile::IntercomVox,       &DeviceProfile::Edr,
    &DeviceProfile::VoicePrompt,     &DeviceProfile::Plc,               &DeviceProfile::BitpoolRate,
    &DeviceProfile::MicrophoneBoost, &DeviceProfile::Sidetone,          &DeviceProfile::Hushwell,
    &DeviceProfile::AutoGainControl, &DeviceProfile::RadioTransmitGain, &DeviceProfile::AudioChannelTimeout};

// A profile whose every general setting and slot holds a recognisable pattern.
DeviceProfile Patterned(int pattern)
{
    DeviceProfile p;
    p.Firmware.Major = 3; // the newest decoding of firmware-dependent getters
    for (auto f : kGeneralSettings)
        p.*f = pattern & 0x7;
    for (int& v : p.Values)
        v = pattern;
    return p;
}

int GeneralFieldsChanged(const DeviceProfile& a, const DeviceProfile& b)
{
    // Counts how many of the twelve general fields differ between the two profiles.
    int changed = 0;
    for (auto f : kGeneralSettings)
        changed += a.*f != b.*f ? 1 : 0;
    return changed;
}

TEST(SettingCatalogue, DescriptorsAreComplete)
{
    const SettingDescriptors all = AllSettings();
    ASSERT_GT(all.Count, 0);
    std::set<std::string> ids;
    std::set<std::wstring> keys;
    for (int i = 0; i < all.Count; ++i) {
        const SettingDescriptor& s = *all.Rows[i];
        SCOPED_TRACE(s.Id);
        // insert returns false for an id already seen.
        EXPECT_TRUE(ids.insert(s.Id).second) << "duplicate id";
        // Looking up by id must return this very descriptor, not a copy or another entry with the
        // same id.
        EXPECT_EQ(FindSetting(s.Id), &s);
        // The archive key is optional, but each key that is present must be unique.
        if (s.ArchiveKey != nullptr) {
            EXPECT_TRUE(keys.insert(s.ArchiveKey).second) << "duplicate archive key";
        }
        ASSERT_NE(s.Name, nullptr);
        for (int language = 0; language < LANGUAGE_COUNT; ++language) {
            // A name is required in every language; help is optional, but when present it must be
            // non-empty in every language.
            EXPECT_TRUE(s.Name[language] != nullptr && s.Name[language][0] != L'\0') << "name, language " << language;
            if (s.Help != nullptr) {
                EXPECT_FALSE(s.Help(language).IsEmpty()) << "help, language " << language;
            }
        }
        switch (s.Cell) {
        case CellKind::Combo:
            // A combo needs at least two items, each non-empty and unique within each language.
            ASSERT_NE(s.Items.Runs, nullptr);
            EXPECT_GE(ComboItemCount(s.Items), 2);
            for (int language = 0; language < LANGUAGE_COUNT; ++language) {
                std::set<std::wstring> items;
                for (int k = 0; k < ComboItemCount(s.Items); ++k) {
                    const std::wstring item = ComboItemText(s.Items, k, language).GetString();
                    EXPECT_FALSE(item.empty()) << "item " << k << ", language " << language;
                    EXPECT_TRUE(items.insert(item).second) << "item " << k << " repeats, language " << language;
                }
            }
            break;
        case CellKind::EnableDisable:
            // On/off cells carry no items and back up as EnableDisable.
            EXPECT_EQ(s.Items.Runs, nullptr);
            EXPECT_EQ(s.Backup, BackupFormat::EnableDisable);
            break;
        case CellKind::Number:
            // Number cells need a positive maximum and may not back up as an item name.
            EXPECT_GT(s.MaxValue, 0);
            EXPECT_NE(s.Backup, BackupFormat::ItemName);
            break;
        }
        if (s.Sense == Polarity::Inverted) {
            EXPECT_EQ(s.Cell, CellKind::EnableDisable) << "only on/off settings are inverted";
        }
        if (s.Cell != CellKind::Combo) {
            // Only combos may shift or reverse their index.
            EXPECT_TRUE(s.Index.Offset == 0 && !s.Index.Reversed) << "an index map on a cell without items";
        }
        switch (s.Value.Source) {
        case ValueSource::Field: EXPECT_NE(s.Value.Field, nullptr); break;
        case ValueSource::Word: EXPECT_TRUE(s.Value.Slot >= 0 && s.Value.Slot < PROFILE_VALUE_COUNT); break;
        case ValueSource::WordMask:
            EXPECT_TRUE(s.Value.Slot >= 0 && s.Value.Slot < PROFILE_VALUE_COUNT);
            // The field must lie within 16 bits and hold the largest value. For example, width 2
            // holds up to 3, so a four-item combo fits and a five-item one does not.
            EXPECT_TRUE(s.Value.Width >= 1 && s.Value.Shift >= 0 && s.Value.Shift + s.Value.Width <= 16);
            EXPECT_LE(MaxCellValue(s), (1 << s.Value.Width) - 1) << "the largest value does not fit its bits";
            break;
        case ValueSource::Accessors:
            // Accessor settings need both a getter and a setter.
            EXPECT_NE(s.Value.Get, nullptr);
            EXPECT_NE(s.Value.Set, nullptr);
            break;
        }
    }
}

TEST(SettingCatalogue, ValuesRoundTripAndTouchOnlyTheirStorage)
{
    const SettingDescriptors all = AllSettings();
    for (int i = 0; i < all.Count; ++i) {
        const SettingDescriptor& s = *all.Rows[i];
        // All-clear, all-set and alternating bits, so a write that spills outside its bits changes
        // a visible bit in at least one of them.
        for (int pattern : {0x0000, 0xFFFF, 0x5A5A}) {
            for (int value = 0; value <= MaxCellValue(s); ++value) {
                SCOPED_TRACE(std::string(s.Id) + " value " + std::to_string(value) + " pattern "
                             + std::to_string(pattern));
                const DeviceProfile before = Patterned(pattern);
                DeviceProfile after = before;
                WriteSetting(s, after, value);
                EXPECT_EQ(ReadSetting(s, after), value);
                int slotsChanged = 0;
                for (int slot = 0; slot < PROFILE_VALUE_COUNT; ++slot) {
                    // The XOR leaves only the bits the write changed.
                    const int diff = before.Values[slot] ^ after.Values[slot];
                    if (diff == 0)
                        continue;
                    ++slotsChanged;
                    if (s.Value.Source == ValueSource::WordMask) {
                        EXPECT_EQ(slot, s.Value.Slot);
                        // For example, width 3 at shift 4 gives the mask 0x70.
                        const int mask = ((1 << s.Value.Width) - 1) << s.Value.Shift;
                        EXPECT_EQ(diff & ~mask, 0) << "bits outside the setting changed";
                    }
                    if (s.Value.Source == ValueSource::Word) {
                        EXPECT_EQ(slot, s.Value.Slot);
                    }
                }
                // At most one slot may change. A Field setting may change one general field and no
                // slot; every other source must leave all twelve general fields alone.
                EXPECT_LE(slotsChanged, 1);
                const int fieldsChanged = GeneralFieldsChanged(before, after);
                EXPECT_LE(fieldsChanged, s.Value.Source == ValueSource::Field ? 1 : 0);
                if (s.Value.Source == ValueSource::Field) {
                    EXPECT_EQ(slotsChanged, 0);
                }
            }
        }
    }
}

TEST(SettingCatalogue, InvertedSettingsStoreTheOppositeSense)
{
    // voice_prompt is the inverted one here and handsfree_vox the direct one.
    const SettingDescriptor* voicePrompt = FindSetting("voice_prompt");
    const SettingDescriptor* handsfree = FindSetting("handsfree_vox");
    ASSERT_NE(voicePrompt, nullptr);
    ASSERT_NE(handsfree, nullptr);
    DeviceProfile profile;
    // Writing 1 (enabled) stores 0 for the inverted setting and 1 for the direct one.
    WriteSetting(*voicePrompt, profile, 1);
    WriteSetting(*handsfree, profile, 1);
    EXPECT_EQ(profile.VoicePrompt, 0) << "non-zero stored means voice prompts disabled";
    EXPECT_EQ(profile.HandsfreeVox, 1);
    // Any non-zero stored value, such as 5, reads back as 0 for the inverted setting.
    profile.VoicePrompt = 5;
    EXPECT_EQ(ReadSetting(*voicePrompt, profile), 0);
    // An unknown id yields nullptr.
    EXPECT_EQ(FindSetting("no_such_setting"), nullptr);
}

} // namespace

namespace {

// Getters that hand back a whole word: a device value beyond the items selects nothing.
bool ReadsWholeWord(const SettingDescriptor& s)
{
    // A missing getter name counts as an empty string, so it matches none of the names below.
    const std::string name = s.Value.Name != nullptr ? s.Value.Name : "";
    // Word and Field sources, plus five named getters, count as whole-word reads and are skipped
    // by the bit-field sweep.
    return s.Value.Source == ValueSource::Word || s.Value.Source == ValueSource::Field
        || name == "GetIntercomBlendoraSensitivityInWord0" || name == "GetVolume"
        || name == "GetMotionSensorSensitivity" || name == "GetVoxSensitivity"
        || name == "GetSmartVolumeControlInWord16";
}

// The records a descriptor is shown for, where the getter's decoding depends on the record.
struct RecordContext
{
    // The firmware major the getter sees.
    int major;
    // The product code the getter sees; 0 where the getter ignores it.
    int productCode;
};

std::vector<RecordContext> ContextsOf(const SettingDescriptor& s)
{
    const std::string id = s.Id;
    if (id == "video_mode_two_modes")
        return {{1, 0}}; // shown for firmware older than 2.0 only
    if (id == "unit_language_word3_without_russian")
        return {{1, 0x3310}, {3, 0x3330}}; // shown for the models whose getter skips Russian
    // By default the getter is read with both the old and the newest firmware decoding, for
    // product code 0.
    return {{1, 0}, {3, 0}};
}

// Indexes a getter returns that the items leave out: no text for them, or a
// language the models do not offer.
std::set<int> WithoutText(const SettingDescriptor& s)
{
    if (std::string(s.Id) == "audio_equalizer_word1_bits4to6")
        return {5}; // bits 4-6 read up to 5; there are five equalizer names
    if (std::string(s.Id) == "unit_language_word3")
        return {11}; // Czech: these lists stop at Finnish
    return {};
}

// Every bit-field combo must return no index past its items, except the ones listed in
// WithoutText.
TEST(SettingCatalogue, BitFieldCombosOfferEveryIndexTheirGetterReturns)
{
    const SettingDescriptors all = AllSettings();
    int checked = 0;
    for (int i = 0; i < all.Count; ++i) {
        const SettingDescriptor& s = *all.Rows[i];
        if (s.Cell != CellKind::Combo || ReadsWholeWord(s))
            continue;
        SCOPED_TRACE(s.Id);
        ++checked;
        // A getter's 0 below a list starting at its 1 ("X - 1") has nothing to offer: only
        // indexes past the end count.
        std::set<int> beyond;
        // Every 4-bit pattern at every position of every word a getter reads.
        for (const RecordContext& context : ContextsOf(s)) {
            // Slots run up to SLOT_SMART_VOLUME inclusive, and shifts stop at 12 so a 4-bit
            // pattern stays within 16 bits. Each profile has exactly one non-zero slot.
            for (int slot = 0; slot <= SLOT_SMART_VOLUME; ++slot) {
                for (int shift = 0; shift <= 12; ++shift) {
                    for (int pattern = 0; pattern < 16; ++pattern) {
                        DeviceProfile p;
                        p.Firmware.Major = context.major;
                        p.ProductCode = context.productCode;
                        p.Values[slot] = pattern << shift;
                        const int index = ReadSetting(s, p);
                        if (index >= ComboItemCount(s.Items))
                            beyond.insert(index);
                    }
                }
            }
        }
        // The sets must match exactly: a new past-end index fails, and so does an expected one
        // that no longer occurs.
        EXPECT_EQ(WithoutText(s), beyond) << "indexes the getter returns past the items";
    }
    // At least 20 combos must be checked, so the filter cannot silently skip them all.
    EXPECT_GE(checked, 20);
}

} // namespace
