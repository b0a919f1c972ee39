// The backup information list and the settings list describe a setting in one
// way: for every product code both show, at every firmware threshold and in
// both device modes, a setting that both lists show has the same label in
// both, and the backup list's value is what the settings list shows for the
// same archived profile (the check box's state, the combo's selected item,
// the number).
//
// The exceptions that the backup list's own rules require:
//  - the Intercom-Blendora Sensitivity of the packed-word headsets and of the
//    word-2 intercoms, and the Microphone sensitivity, show the number of the
//    level ("3") where the settings list shows its item ("Level 3");
//  - Smart Volume Control off reads "Disabled", as every off state of the
//    backup list, where the settings list's first item is "Disable";
//  - a disable flag holding neither 0 nor 1 shows "Enabled" (only 1 reads as
//    off there), where the settings list shows any non-zero flag as off;
//  - a value outside a combo's items selects nothing in the settings list,
//    while the backup list shows its fallback text ("English", "High", "3")
//    or an empty cell: such rows are not compared. Two archives, one holding
//    packed setting words and one holding small whole words, bring every
//    row's value inside the items at least once.
#include <gtest/gtest.h>

#include <set>

#include "BackupListTestSupport.h"
#include "settings/catalogue/Settings.h"
#include "settings/builder/LayoutRegistry.h"
#include "settings/builder/SettingsListBuilder.h"
#include "texts/SharedWords.h"

namespace {

std::set<int> SettingsListCodes()
{
    std::set<int> codes;
    const LayoutFamilies families = AllLayoutFamilies();
    for (int f = 0; f < families.Count; ++f)
        for (int l = 0; l < families.Families[f]->LineCount; ++l) {
            const SelectionLine& line = families.Families[f]->Lines[l];
            codes.insert(line.Codes, line.Codes + line.CodeCount);
        }
    return codes;
}

// What the settings list's cell shows for the profile.
CString SettingsListValue(const SettingDescriptor& setting, const DeviceProfile& profile, int language)
{
    const int value = ReadSetting(setting, profile);
    switch (setting.Cell) {
    case CellKind::EnableDisable: return value != 0 ? GetTextEnabled(language) : GetTextDisabled(language);
    case CellKind::Combo: return ComboItemText(setting.Items, value, language);
    case CellKind::Number: {
        CString number;
        number.Format(L"%d", value);
        return number;
    }
    }
    return CString();
}

// The settings list's row for the backup row's setting: the same descriptor,
// else one reading the same storage, else (for a backup row that reads a
// Values slot directly) the one with the same name.
const SettingDescriptor* Counterpart(const Layout& layout, const BackupSettingRow& row, int language)
{
    for (int r = 0; r < layout.RowCount; ++r)
        if (row.Setting != nullptr && layout.Rows[r].Setting == row.Setting)
            return layout.Rows[r].Setting;
    for (int r = 0; r < layout.RowCount; ++r)
        if (row.Setting != nullptr && SameStorage(layout.Rows[r].Setting->Value, row.Setting->Value))
            return layout.Rows[r].Setting;
    for (int r = 0; r < layout.RowCount; ++r)
        if (row.Setting == nullptr && SettingName(*layout.Rows[r].Setting, language) == row.Label)
            return layout.Rows[r].Setting;
    return nullptr;
}

bool ShowsLevelNumber(const SettingDescriptor* setting)
{
    return setting == &setting::IntercomBlendoraSensitivityLevels5 || setting == &setting::MicrophoneSensitivityLevels5
        || setting == &setting::IntercomBlendoraSensitivityLevels10;
}

bool IsSmartVolumeControl(const SettingDescriptor& setting)
{
    return &setting == &setting::SmartVolumeControlInWord1 || &setting == &setting::SmartVolumeControlInWord2
        || &setting == &setting::SmartVolumeControlInWord16;
}

// The settings list's value in the backup list's wording (the exceptions above).
CString InBackupWording(const SettingDescriptor& setting, const DeviceProfile& archive, const CString& shown,
                        int language)
{
    if (IsSmartVolumeControl(setting) && ReadSetting(setting, archive) == 0)
        return GetTextDisabled(language);
    const int stored = ReadStoredValue(setting.Value, archive);
    if (setting.Cell == CellKind::EnableDisable && setting.Sense == Polarity::Inverted && stored != 0 && stored != 1)
        return GetTextEnabled(language);
    return shown;
}

struct Firmware
{
    int major, minor;
};

// The fixture archive, or one whose words 0, 1 and 3 hold small whole
// numbers (a channel, a volume, a level, a motion sensitivity).
DeviceProfile Archive(int code, const Firmware& fw, bool wholeWords);

const Firmware kFirmwares[] = {{0, 1}, {1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 0},
                               {2, 1}, {2, 2}, {2, 6}, {3, 0}, {3, 1}, {4, 0}, {9, 9}};

DeviceProfile Archive(int code, const Firmware& fw, bool wholeWords)
{
    DeviceProfile archive = BackupArchive(code, fw.major, fw.minor);
    if (wholeWords) {
        archive.Values[SLOT_BASIC_WORD_0] = 3;
        archive.Values[SLOT_BASIC_WORD_1] = 10;
        archive.Values[SLOT_BASIC_WORD_3] = 2;
    }
    return archive;
}

TEST(SharedNaming, BackupListShowsEachSettingAsTheSettingsListDoes)
{
    const std::set<int> settingsCodes = SettingsListCodes();
    int compared = 0;
    std::set<int> codesCompared;
    for (int code : BackupSettingRowCodes()) {
        if (settingsCodes.count(code) == 0)
            continue;
        for (const Firmware& fw : kFirmwares)
            for (int mode : {3, 4})
                for (int language : {0, 9})
                    for (bool wholeWords : {false, true}) {
                        const DeviceProfile archive = Archive(code, fw, wholeWords);
                        ScriptedModeProbes backupProbes(mode);
                        ScriptedModeProbes settingsProbes(mode);
                        const BackupSettingRows backup =
                            BuildBackupSettingRows(code, archive, 1, &backupProbes, language);
                        const Layout* layout = SelectSettingsLayout(code, archive, settingsProbes);
                        if (layout == nullptr)
                            continue;
                        for (const BackupSettingRow& row : backup.Rows) {
                            const SettingDescriptor* setting = Counterpart(*layout, row, language);
                            if (setting == nullptr)
                                continue;
                            const std::string where = std::string(setting->Id) + " of 0x" +
                                [code] {
                                    char hex[8];
                                    snprintf(hex, sizeof hex, "%04X", code);
                                    return std::string(hex);
                                }()
                                + " at " + std::to_string(fw.major) + "." + std::to_string(fw.minor) + " mode "
                                + std::to_string(mode) + " language " + std::to_string(language)
                                + (wholeWords ? " whole words" : "");
                            EXPECT_EQ(std::wstring(SettingName(*setting, language).GetString()),
                                      std::wstring(row.Label.GetString()))
                                << where;
                            CString expected = SettingsListValue(*setting, archive, language);
                            if (expected.IsEmpty())
                                continue;
                            expected = InBackupWording(*setting, archive, expected, language);
                            if (ShowsLevelNumber(row.Setting))
                                expected = expected.Right(row.Value.GetLength());
                            EXPECT_EQ(std::wstring(expected.GetString()), std::wstring(row.Value.GetString())) << where;
                            ++compared;
                            codesCompared.insert(code);
                        }
                    }
    }
    // Every family of both lists takes part: most codes have a counterpart.
    EXPECT_GT(codesCompared.size(), 100u);
    EXPECT_GT(compared, 10000);
}

} // namespace
