#include "settings/interaction/CheckBoxChange.h"

#include "settings/catalogue/Settings.h"
#include "texts/SharedWords.h"

namespace {

const SettingDescriptor& SettingOf(const Layout& layout, int row)
{
    return *layout.Rows[row].Setting;
}

bool IsOneOf(const SettingDescriptor* setting, std::initializer_list<const SettingDescriptor*> settings)
{
    for (const SettingDescriptor* s : settings) {
        if (s == setting)
            return true;
    }
    return false;
}

bool LayoutShows(const Layout& layout, const SettingDescriptor& setting)
{
    for (int r = 0; r < layout.RowCount; ++r) {
        if (layout.Rows[r].Setting == &setting)
            return true;
    }
    return false;
}

// The rows whose cells the builder disables by the clicked setting follow it
// at once, by the same rule.
void ApplyDependentRows(SettingsListCells& list, const Layout& layout, int row, const DeviceProfile& working)
{
    const ValueAccess& written = SettingOf(layout, row).Value;
    const int stored = ReadStoredValue(written, working);
    for (int r = 0; r < layout.RowCount; ++r) {
        const DisableRule& rule = layout.Rows[r].Disable;
        if (r == row || rule.Master == nullptr || !SameStorage(rule.Master->Value, written))
            continue;
        if (rule.What == DisableRule::WhenZero)
            list.DisableValueCell(r, stored == 0 ? 1 : 0);
        else if (rule.What == DisableRule::WhenNonZero)
            list.DisableValueCell(r, stored != 0 ? 1 : 0);
    }
}

// HD Speaker Accessory against Audio Boost (the row above; the Audio
// Equalizer is the row below). Switching the accessory on switches Audio
// Boost off and locks its cell; switching it off unlocks the cell only.
void SettleSpeakerAccessory(SettingsListCells& list, SettingsPageHost& host, const Layout& layout, int row,
                            bool enable)
{
    if (row < 1 || row + 1 >= layout.RowCount)
        return;
    DeviceProfile& working = host.Working();
    const SettingDescriptor& accessory = SettingOf(layout, row);
    const SettingDescriptor& boost = SettingOf(layout, row - 1);
    list.DisableValueCell(row - 1, enable ? 1 : 0);
    list.DisableValueCell(row + 1, enable ? 0 : 1);
    const bool accessoryOn = ReadSetting(accessory, working) != 0;
    const bool boostWasOn = ReadSetting(boost, working) != 0;
    // The packed-word models switch Audio Boost off (and redraw it) on every
    // Enable; the word-2 models only when it was on.
    const bool packed = &accessory == &setting::HdSpeakerAccessoryInWord3Bits;
    if (!accessoryOn || !(boostWasOn || packed))
        return;
    WriteSetting(boost, working, 0);
    const int language = host.Language();
    list.SetName(row - 1, SettingName(boost, language));
    list.SetCheckBox(row - 1, ReadSetting(boost, working) != 0 ? L"0" : L"1");
    list.DisableValueCell(row - 1, accessoryOn ? 1 : 0);
    list.LabelCheckBox(row - 1, GetTextEnable(language), GetTextDisable(language));
}

// The camera's Speaker Sound Recording and its four sources after it: no
// recording without a source, and recording switched on with none selected
// selects Music, FM Radio and Intercom.
void SettleRecordingSources(SettingsListCells& list, DeviceProfile& working, const Layout& layout, int row)
{
    int s = -1;
    for (int r = 0; r < layout.RowCount; ++r) {
        if (layout.Rows[r].Setting == &setting::SpeakerSoundRecording)
            s = r;
    }
    if (s < 0 || s + 4 >= layout.RowCount)
        return;
    auto disableSources = [&] {
        for (int r = s + 1; r <= s + 4; ++r)
            list.DisableValueCell(r, working.GetSpeakerSoundRecording() == 0 ? 1 : 0);
    };
    if (row == s) {
        disableSources();
        if (working.GetSpeakerSoundRecording() == 1 && working.NoRecordingSourceSelected() == 1) {
            working.SetRecordMusic(1);
            working.SetRecordFmRadio(1);
            working.SetRecordIntercom(1);
            for (int r = s + 1; r <= s + 3; ++r)
                list.SetCheck(r, false);
        }
        return;
    }
    if (working.NoRecordingSourceSelected() != 1)
        return;
    working.SetSpeakerSoundRecording(0);
    // The row shows the record, whatever it showed before.
    list.SetCheck(s, ReadSetting(setting::SpeakerSoundRecording, working) == 0);
    list.RedrawAll();
    disableSources();
}

// Bluetooth Intercom Concurrix excludes HD Intercom and HD Voice where a
// layout shows all three; the list is built again to show the cleared ones.
// Returns whether it rebuilt the list.
bool SettleConcurrixExclusion(SettingsPageHost& host, const Layout& layout, int row)
{
    const SettingDescriptor& concurrix = setting::BluetoothIntercomConcurrixInWord1Bits;
    const SettingDescriptor& hdIntercom = setting::HdIntercomInWord0Bits;
    const SettingDescriptor& hdVoice = setting::HdVoiceInWord3Bits;
    if (!LayoutShows(layout, concurrix) || !LayoutShows(layout, hdIntercom) || !LayoutShows(layout, hdVoice))
        return false;
    DeviceProfile& working = host.Working();
    const SettingDescriptor* clicked = layout.Rows[row].Setting;
    if (ReadSetting(*clicked, working) == 0)
        return false;
    if (clicked == &concurrix) {
        WriteSetting(hdIntercom, working, 0);
        WriteSetting(hdVoice, working, 0);
    } else {
        WriteSetting(concurrix, working, 0);
    }
    host.RebuildList();
    return true;
}

} // namespace

bool ApplyCheckBoxClick(SettingsListCells& list, SettingsPageHost& host, const Layout& layout, int row,
                        ClickFlagRule rule)
{
    if (rule == ClickFlagRule::None)
        return false;
    const bool inLayout = row >= 0 && row < layout.RowCount;
    if (!inLayout)
        return rule == ClickFlagRule::All;
    const SettingDescriptor* setting = layout.Rows[row].Setting;
    if (setting->Cell == CellKind::Combo)
        return false;
    // A disabled cell did not switch: the click changes nothing.
    if (list.IsValueCellDisabled(row))
        return false;
    if (!list.IsCheckBox(row))
        return true;
    const bool enable = !list.GetCheck(row);
    DeviceProfile& working = host.Working();
    WriteSetting(*setting, working, enable ? 1 : 0);
    if (IsOneOf(setting,
                {&setting::HdSpeakerAccessoryInWord4, &setting::HdSpeakerAccessoryInWord1,
                 &setting::HdSpeakerAccessoryInWord3Bits})) {
        SettleSpeakerAccessory(list, host, layout, row, enable);
        return true;
    }
    if (IsOneOf(setting,
                {&setting::SpeakerSoundRecording, &setting::RecordMusic, &setting::RecordFmRadio,
                 &setting::RecordIntercom, &setting::RecordPhone})) {
        SettleRecordingSources(list, working, layout, row);
        return true;
    }
    ApplyDependentRows(list, layout, row, working);
    if (IsOneOf(setting,
                {&setting::BluetoothIntercomConcurrixInWord1Bits, &setting::HdIntercomInWord0Bits,
                 &setting::HdVoiceInWord3Bits}))
        SettleConcurrixExclusion(host, layout, row);
    return true;
}
