// For every product code with rows, every firmware around the thresholds and
// every probe answer: the row the builder shows, the help box its button
// opens and the value its cell writes belong to one setting. The exceptions:
// the camera's four recording-source rows and the channel models' rows have
// no help button, and the rows with a procedure of their own (accessory,
// recording, intercom Concurrix) change more than their own storage.
#include "ProfileInts.h"
#include "ScriptedPage.h"
#include "settings/catalogue/Settings.h"
#include "settings/builder/LayoutRegistry.h"
#include "settings/interaction/HelpBoxes.h"
#include "texts/CameraSettingNames.h"
#include "texts/HelpTextsAudio.h"
#include "texts/HelpTextsAudioMixing.h"
#include "texts/HelpTextsCamera.h"
#include "texts/HelpTextsDevice.h"
#include "texts/HelpTextsIntercom.h"
#include "texts/SettingNames.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

using Wordings = const wchar_t* const*;

// Which setting's row each help text belongs to, by its English text.
const std::map<std::wstring, Wordings>& HelpOwners()
{
    // Built once on first use. Each help function is called with 0 and its text is keyed to a name
    // array. Several texts share one name: the three Concurrix texts, the three VOX sensitivity
    // texts and the two Blendora texts. The video mode text takes two arguments, so its two forms
    // are added by hand.
    static const std::map<std::wstring, Wordings> owners = [] {
        const std::pair<CString (*)(int), Wordings> pairs[] = {
            {GetHelpTextAdvancedFeatures, SettingNameAdvancedFeatures},
            {GetHelpTextAudioBoost, SettingNameAudioBoost},
            {GetHelpTextAudioEqualizer, SettingNameAudioEqualizer},
            {GetHelpTextAudioSourcePriority, SettingNameAudioSourcePriority},
            {GetHelpTextAutoCameraSleep, SettingNameAutoCameraSleep},
            {GetHelpTextAutoOnOff, SettingNameAutoOnOff},
            {GetHelpTextAutoStartRecording, SettingNameAutoStartRecording},
            {GetHelpTextBlendoraMusicOnly, SettingNameBlendora},
            {GetHelpTextBlendoraVolumeManagement, SettingNameBlendoraVolumeManagement},
            {GetHelpTextBlendoraWithRadio, SettingNameBlendora},
            {GetHelpTextBluetoothIntercomConcurrix, SettingNameBluetoothIntercomConcurrix},
            {GetHelpTextChannelSetting, SettingNameChannelSetting},
            {GetHelpTextConcurrix, SettingNameConcurrixTm},
            {GetHelpTextConcurrixNoInterruption, SettingNameConcurrixTm},
            {GetHelpTextConcurrixPlain, SettingNameConcurrix},
            {GetHelpTextDateCaption, SettingNameDateCaption},
            {GetHelpTextEightWayIntercom, SettingNameEightWayIntercom},
            {GetHelpTextEssSensitivity, SettingNameEssSensitivity},
            {GetHelpTextEssStatus, SettingNameEssStatus},
            {GetHelpTextFmStationGuide, SettingNameFmStationGuide},
            {GetHelpTextGuestMode, SettingNameGuestMode},
            {GetHelpTextHdIntercom, SettingNameHdIntercom},
            {GetHelpTextHdSpeakerAccessory, SettingNameHdSpeakerAccessory},
            {GetHelpTextHdVoice, SettingNameHdVoice},
            {GetHelpTextHeadsetLanguage, SettingNameHeadsetLanguage},
            {GetHelpTextHighQualityA2dp, SettingNameHighQualityA2dp},
            {GetHelpTextHushwell, SettingNameHushwell},
            {GetHelpTextIntercomBlendoraSensitivity10, SettingNameIntercomBlendoraSensitivity},
            {GetHelpTextIntercomBlendoraSensitivity5, SettingNameIntercomBlendoraSensitivity},
            {GetHelpTextLoopRecordingInterval, SettingNameLoopRecordingInterval},
            {GetHelpTextMicrophoneSensitivity, SettingNameMicrophoneSensitivity},
            {GetHelpTextMotionSensorSensitivity, SettingNameMotionSensorSensitivity},
            {GetHelpTextNavigationAppSupport, SettingNameNavigationAppSupport},
            {GetHelpTextPhotoMode, SettingNamePhotoMode},
            {GetHelpTextRoutelle, SettingNameRoutelle},
            {GetHelpTextSidetone, SettingNameSidetone},
            {GetHelpTextSmartVolumeControl, SettingNameSmartVolumeControl},
            {GetHelpTextSpeakerSoundRecording, SettingNameSpeakerSoundRecording},
            {GetHelpTextTimelapseInterval, SettingNameTimelapseInterval},
            {GetHelpTextUnitLanguage, SettingNameUnitLanguage},
            {GetHelpTextVideoMicrophoneGain, SettingNameVideoMicrophoneGain},
            {GetHelpTextVideoResolution, SettingNameVideoResolution},
            {GetHelpTextVideoTaggingInterval, SettingNameVideoTaggingInterval},
            {GetHelpTextVoiceCommand, SettingNameVoiceCommand},
            {GetHelpTextVoicePrompt, SettingNameVoicePrompt},
            {GetHelpTextVoxIntercom, SettingNameVoxIntercom},
            {GetHelpTextVoxPhone, SettingNameVoxPhone},
            {GetHelpTextVoxSensitivityDefault2, SettingNameVoxSensitivity},
            {GetHelpTextVoxSensitivityDefault3, SettingNameVoxSensitivity},
            {GetHelpTextVoxSensitivityLowMediumHigh, SettingNameVoxSensitivity},
            {GetHelpTextWhiteLedAlwaysOn, SettingNameWhiteLedAlwaysOn},
        };
        std::map<std::wstring, Wordings> map;
        for (const auto& pair : pairs)
            map[pair.first(0).GetString()] = pair.second;
        map[GetHelpTextVideoMode(-1, 0).GetString()] = SettingNameVideoMode;
        map[GetHelpTextVideoMode(0, 0).GetString()] = SettingNameVideoMode;
        return map;
    }();
    return owners;
}

// For 0x5510 only the four recording sources lack a help button. For every other code only Channel
// and Volume do.
bool WithoutHelpButton(const SettingDescriptor* setting, int code)
{
    if (code == 0x5510)
        return setting == &setting::RecordMusic || setting == &setting::RecordFmRadio
            || setting == &setting::RecordIntercom || setting == &setting::RecordPhone;
    return setting == &setting::Channel || setting == &setting::Volume;
}

// These settings have click procedures that change other settings too. The check box check leaves
// out the one-int limit for them but still requires the read back.
bool HasOwnProcedure(const SettingDescriptor* setting)
{
    for (const SettingDescriptor* s : {&setting::HdSpeakerAccessoryInWord4, &setting::HdSpeakerAccessoryInWord1,
                                       &setting::HdSpeakerAccessoryInWord3Bits, &setting::SpeakerSoundRecording,
                                       &setting::RecordMusic, &setting::RecordFmRadio, &setting::RecordIntercom,
                                       &setting::RecordPhone, &setting::BluetoothIntercomConcurrixInWord1Bits,
                                       &setting::HdIntercomInWord0Bits, &setting::HdVoiceInWord3Bits}) {
        if (s == setting)
            return true;
    }
    return false;
}

// One code together with the firmware and probe answers that first led to `layout`.
struct Variant
{
    int code;
    VersionQuad firmware;
    int state;
    int mode;
    const Layout* layout;
};

// Tries each code of every layout family with 16 firmwares, 3 state answers and 2 mode answers,
// which is 96 trials per code. Only the first trial for each (code, layout) pair is kept, so each
// layout a code can reach is checked once. A null result, meaning a code with no rows at that
// firmware, is skipped.
std::vector<Variant> AllVariants()
{
    const VersionQuad firmwares[] = {
        {0, 9, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 0, 0}, {1, 3, 0, 0}, {1, 4, 0, 0}, {1, 5, 0, 0}, {1, 10, 0, 0},
        {2, 0, 0, 0}, {2, 0, 2, 3}, {2, 1, 0, 0}, {2, 2, 0, 0}, {2, 6, 0, 0}, {3, 0, 0, 0}, {3, 1, 0, 0}, {4, 0, 0, 0}};
    std::vector<Variant> variants;
    std::set<std::pair<int, const Layout*>> seen;
    const LayoutFamilies families = AllLayoutFamilies();
    for (int f = 0; f < families.Count; ++f) {
        const LayoutFamily& family = *families.Families[f];
        for (int l = 0; l < family.LineCount; ++l) {
            for (int k = 0; k < family.Lines[l].CodeCount; ++k) {
                const int code = family.Lines[l].Codes[k];
                for (const VersionQuad& firmware : firmwares) {
                    for (int state : {0, 1, 2}) {
                        for (int mode : {3, 4}) {
                            // Only the firmware is filled in, so the layout choice depends on
                            // code, firmware and the probes alone.
                            DeviceProfile recognised;
                            recognised.Firmware = firmware;
                            ScriptedProbes probes;
                            probes.stateAnswers = {state};
                            probes.modeAnswers = {mode};
                            const Layout* layout = SelectSettingsLayout(code, recognised, probes);
                            if (layout != nullptr && seen.insert({code, layout}).second)
                                variants.push_back(Variant{code, firmware, state, mode, layout});
                        }
                    }
                }
            }
        }
    }
    return variants;
}

ScriptedPage PageFor(const Variant& v, bool startOn)
{
    ScriptedPage page(v.code, v.firmware.Major, v.firmware.Minor, v.firmware.Type, v.firmware.Build);
    // The probes are set before Build, so the page builds the same layout that AllVariants found.
    page.probes.stateAnswers = {v.state};
    page.probes.modeAnswers = {v.mode};
    FillProfile(page.working, startOn);
    page.Build();
    return page;
}

// Trace text for a failure, with the code in hex and the firmware as four parts.
std::string Where(const Variant& v, int row)
{
    std::ostringstream text;
    text << std::hex << "0x" << v.code << std::dec << " fw " << v.firmware.Major << "." << v.firmware.Minor << "."
         << v.firmware.Type << "." << v.firmware.Build << " state " << v.state << " mode " << v.mode << " ("
         << v.layout->Name << ") row " << row;
    return text.str();
}

// A row without help must be one of the known exceptions. Otherwise the box must exist, be 520
// wide and have a height. Its text's owner must be the same name array as the row's setting,
// compared by pointer.
void CheckHelp(const Variant& v, int row)
{
    const RowRecipe& recipe = v.layout->Rows[row];
    if (!recipe.Help) {
        EXPECT_TRUE(WithoutHelpButton(recipe.Setting, v.code)) << "a row without a help button";
        return;
    }
    HelpBox box;
    ASSERT_TRUE(RowHelpBox(*v.layout, row, v.code, 0, &box)) << "a help button without a box";
    EXPECT_EQ(box.Width, 520);
    EXPECT_GT(box.Height, 0);
    const auto owner = HelpOwners().find(RowHelpText(*v.layout, row)(0).GetString());
    ASSERT_NE(owner, HelpOwners().end()) << "a help text of no setting";
    EXPECT_EQ(owner->second, recipe.Setting->Name) << "the box tells of another setting than the row";
}

// The choice is always the opposite of the fill, so every click tries to change the value. A
// locked row at that fill is skipped. The setting must read back the choice and, outside the
// special procedures, at most one int may differ.
void CheckCheckBox(const Variant& v, int row)
{
    const SettingDescriptor* setting = v.layout->Rows[row].Setting;
    // From all off the click switches on, from all on it switches off.
    for (bool startOn : {false, true}) {
        const bool enable = !startOn;
        SCOPED_TRACE(std::string(startOn ? "from all on" : "from all off") + (enable ? ", Enable" : ", Disable"));
        ScriptedPage page = PageFor(v, startOn);
        if (page.list.IsValueCellDisabled(row))
            continue;
        const std::vector<int> before = ProfileInts(page.working);
        page.ClickCheckBox(row, !enable);
        EXPECT_EQ(ReadSetting(*setting, page.working), enable ? 1 : 0) << "the write reads back";
        if (!HasOwnProcedure(setting)) {
            const std::vector<int> after = ProfileInts(page.working);
            int changed = 0;
            for (size_t i = 0; i < before.size(); ++i)
                changed += before[i] != after[i] ? 1 : 0;
            EXPECT_LE(changed, 1) << "the write touched more than its own storage";
        }
        // A rebuild from the written record must show the same check state the click passed.
        page.Build();
        EXPECT_EQ(page.list.GetCheck(row), !enable) << "the rebuilt cell shows the choice";
    }
}

// Each item starts from a fresh all-off page, so earlier choices can't hide a mapping that fails
// to round-trip.
void CheckCombo(const Variant& v, int row)
{
    const int count = ComboItemCount(v.layout->Rows[row].Setting->Items);
    for (int item = 0; item < count; ++item) {
        ScriptedPage page = PageFor(v, false);
        page.ChooseItem(row, item);
        page.Build();
        EXPECT_EQ(page.list.ComboSelection(row), item) << "item " << item << " of " << count;
    }
}

// Asserting more than 100 variants keeps a broken enumeration from passing by checking almost
// nothing. Each row is checked for help, then as a combo or a check box according to its setting's
// cell kind.
TEST(Consistency, RowHelpAndWriteNameOneSetting)
{
    const std::vector<Variant> variants = AllVariants();
    ASSERT_GT(variants.size(), 100u);
    for (const Variant& v : variants) {
        for (int row = 0; row < v.layout->RowCount; ++row) {
            SCOPED_TRACE(Where(v, row));
            CheckHelp(v, row);
            if (v.layout->Rows[row].Setting->Cell == CellKind::Combo)
                CheckCombo(v, row);
            else
                CheckCheckBox(v, row);
        }
    }
}

} // namespace
