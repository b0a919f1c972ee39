/*
 * Builds a row's help box from tables. The help text comes from the row's setting unless a layout
 * family overrides it. The style table gives the text's fill-ins and a height, and a per-setting
 * table can replace that height. The fill-ins are worded in the user-interface language, or are
 * the model's display name, and go into the text's "%s" marks in order. A row shows a box only
 * when its text is in the style table or its setting has a height of its own.
 */
#include "settings/interaction/HelpBoxes.h"

#include "device/model/ModelCatalogue.h"
#include "settings/catalogue/Settings.h"
#include "texts/HelpTextsAudio.h"
#include "texts/HelpTextsAudioMixing.h"
#include "texts/HelpTextsCamera.h"
#include "texts/HelpTextsDevice.h"
#include "texts/HelpTextsIntercom.h"
#include "texts/CameraSettingNames.h"
#include "texts/SettingNames.h"
#include "texts/SubPageNames.h"

#include <cstring>

namespace {

using Wordings = const wchar_t* const*;

// A fill-in: a 13-language wording, or the model's display name.
struct FillIn
{
    // Indexed by language; read only when ModelName is false.
    Wordings Texts;
    bool ModelName;
};

constexpr FillIn Name(Wordings texts)
{
    return FillIn{texts, false};
}

// Marks the fill-in that takes the model's display name; it has no wordings.
constexpr FillIn kModelName{nullptr, true};

struct HelpBoxStyle
{
    HelpTextFunction Text;
    // Only the first FillInCount entries are read; the rest stay empty.
    FillIn FillIns[2];
    int FillInCount;
    // The box's outer height, used unless the setting has its own entry in kHeights.
    int Height;
};

constexpr HelpBoxStyle Plain(HelpTextFunction text, int height)
{
    return HelpBoxStyle{text, {}, 0, height};
}

constexpr HelpBoxStyle One(HelpTextFunction text, FillIn a, int height)
{
    return HelpBoxStyle{text, {a, {}}, 1, height};
}

constexpr HelpBoxStyle Two(HelpTextFunction text, FillIn a, FillIn b, int height)
{
    return HelpBoxStyle{text, {a, b}, 2, height};
}

// Searched linearly by function pointer, so only the first entry for a text is ever reached. Where
// both fill-ins are the same name, that name appears at both of the text's marks.
const HelpBoxStyle kStyles[] = {
    Plain(GetHelpTextAdvancedFeatures, 240),
    One(GetHelpTextAudioBoost, Name(SettingNameAudioBoost), 150),
    Plain(GetHelpTextAudioEqualizer, 270),
    Plain(GetHelpTextAudioSourcePriority, 230),
    Two(GetHelpTextAutoCameraSleep, Name(SettingNameAutoCameraSleep), Name(SettingNameAutoCameraSleep), 200),
    Plain(GetHelpTextAutoOnOff, 180),
    Plain(GetHelpTextAutoStartRecording, 160),
    Plain(GetHelpTextBlendoraMusicOnly, 280),
    Plain(GetHelpTextBlendoraVolumeManagement, 220),
    Plain(GetHelpTextBlendoraWithRadio, 280),
    Plain(GetHelpTextBluetoothIntercomConcurrix, 280),
    Plain(GetHelpTextChannelSetting, 200),
    Two(GetHelpTextConcurrix, Name(SettingNameConcurrixTm), Name(SubPageNameFmRadio), 260),
    Plain(GetHelpTextConcurrixNoInterruption, 280),
    Plain(GetHelpTextConcurrixPlain, 260),
    Plain(GetHelpTextDateCaption, 170),
    Two(GetHelpTextEightWayIntercom, Name(SettingNameEightWayIntercom), Name(SettingNameEightWayIntercom), 190),
    Plain(GetHelpTextEssSensitivity, 200),
    Plain(GetHelpTextEssStatus, 200),
    Plain(GetHelpTextFmStationGuide, 190),
    Plain(GetHelpTextGuestMode, 260),
    One(GetHelpTextHdIntercom, Name(SettingNameHdIntercom), 160),
    Plain(GetHelpTextHdSpeakerAccessory, 180),
    Plain(GetHelpTextHdVoice, 160),
    Plain(GetHelpTextHeadsetLanguage, 180),
    Plain(GetHelpTextHighQualityA2dp, 160),
    One(GetHelpTextHushwell, Name(SettingNameHushwell), 160),
    One(GetHelpTextIntercomBlendoraSensitivity10, Name(SettingNameConcurrixTm), 240),
    Plain(GetHelpTextIntercomBlendoraSensitivity5, 240),
    Plain(GetHelpTextLoopRecordingInterval, 160),
    Plain(GetHelpTextMicrophoneSensitivity, 240),
    One(GetHelpTextMotionSensorSensitivity, kModelName, 170),
    Two(GetHelpTextNavigationAppSupport, Name(SettingNameConcurrixTm), Name(SettingNameConcurrixTm), 190),
    Plain(GetHelpTextPhotoMode, 170),
    Plain(GetHelpTextRoutelle, 180),
    Plain(GetHelpTextSidetone, 160),
    Plain(GetHelpTextSmartVolumeControl, 170),
    Two(GetHelpTextSpeakerSoundRecording, Name(SettingNameSpeakerSoundRecording),
        Name(SettingNameSpeakerSoundRecording), 190),
    Plain(GetHelpTextTimelapseInterval, 160),
    Plain(GetHelpTextUnitLanguage, 180),
    Plain(GetHelpTextVideoMicrophoneGain, 160),
    Plain(GetHelpTextVideoResolution, 160),
    Plain(GetHelpTextVideoTaggingInterval, 160),
    Plain(GetHelpTextVoiceCommand, 180),
    Plain(GetHelpTextVoicePrompt, 130),
    Two(GetHelpTextVoxIntercom, Name(SettingNameVoxIntercom), Name(SettingNameVoxIntercom), 230),
    Plain(GetHelpTextVoxPhone, 150),
    Plain(GetHelpTextVoxSensitivityDefault2, 180),
    Plain(GetHelpTextVoxSensitivityDefault3, 180),
    Plain(GetHelpTextVoxSensitivityLowMediumHigh, 180),
    Plain(GetHelpTextWhiteLedAlwaysOn, 180),
};

// Settings whose box has a height of its own: the HD Speaker Accessory of
// the word-2 headsets is shorter, and the Video Mode box follows the modes
// it explains (its text comes from the descriptor).
struct HeightOfSetting
{
    const SettingDescriptor* Setting;
    int Height;
};

// Looked up by descriptor address, so each of the two HD Speaker Accessory descriptors needs its
// own line.
const HeightOfSetting kHeights[] = {
    {&setting::HdSpeakerAccessoryInWord4, 160},
    {&setting::HdSpeakerAccessoryInWord1, 160},
    {&setting::VideoModeTwoModes, 190},
    {&setting::VideoModeThreeModes, 250},
};

// Where one setting has two help texts, the layouts that show the other one:
// the 0x6010 headsets tell a VOX sensitivity default of 2, and the 0x5410
// (in the 0x5560 family) has Blendora for music only.
struct HelpOfFamily
{
    const char* Family;
    const SettingDescriptor* Setting;
    HelpTextFunction Text;
};

const HelpOfFamily kFamilyHelp[] = {
    {"0x6010", &setting::VoxSensitivityLevels5, GetHelpTextVoxSensitivityDefault2},
    {"0x5560", &setting::Blendora, GetHelpTextBlendoraMusicOnly},
};

// Matches a family as the first word of the layout name. "0x6010" matches "0x6010 x" but neither
// "0x60100 x" nor a name that is exactly "0x6010", because the character after the family must be
// a space.
bool InFamily(const Layout& layout, const char* family)
{
    const size_t length = std::strlen(family);
    return std::strncmp(layout.Name, family, length) == 0 && layout.Name[length] == ' ';
}

const HelpBoxStyle* FindStyle(HelpTextFunction text)
{
    for (const HelpBoxStyle& style : kStyles) {
        if (style.Text == text)
            return &style;
    }
    return nullptr;
}

const HeightOfSetting* FindHeight(const SettingDescriptor* setting)
{
    for (const HeightOfSetting& entry : kHeights) {
        if (entry.Setting == setting)
            return &entry;
    }
    return nullptr;
}

CString Wording(Wordings texts, int language)
{
    // A language out of range, or one without a wording, falls back to the first language's
    // wording.
    if (language >= 0 && language < LANGUAGE_COUNT && texts[language] != nullptr)
        return CString(texts[language]);
    return CString(texts[0]);
}

} // namespace

HelpTextFunction RowHelpText(const Layout& layout, int row)
{
    // The row's Help flag decides; without it there is no text even when the setting carries one.
    if (row < 0 || row >= layout.RowCount || !layout.Rows[row].Help)
        return nullptr;
    const SettingDescriptor* setting = layout.Rows[row].Setting;
    // A family override is taken before the setting's own text.
    for (const HelpOfFamily& entry : kFamilyHelp) {
        if (entry.Setting == setting && InFamily(layout, entry.Family))
            return entry.Text;
    }
    return setting->Help;
}

bool HasHelpBoxStyle(HelpTextFunction text)
{
    return FindStyle(text) != nullptr;
}

bool RowHelpBox(const Layout& layout, int row, int productCode, int language, HelpBox* box)
{
    const HelpTextFunction text = RowHelpText(layout, row);
    if (text == nullptr)
        return false;
    const HelpBoxStyle* style = FindStyle(text);
    // The height is looked up by setting, not by text, so a setting whose text has no style still
    // gets a box when it has a height of its own.
    const HeightOfSetting* height = FindHeight(layout.Rows[row].Setting);
    if (style == nullptr && height == nullptr)
        return false;
    CString fillIns[2];
    // Without a style there are no fill-ins, so every "%s" mark of the text is dropped.
    const int count = style != nullptr ? style->FillInCount : 0;
    for (int k = 0; k < count; ++k) {
        const FillIn& fillIn = style->FillIns[k];
        fillIns[k] = fillIn.ModelName ? GetModelName(productCode, 0) : Wording(fillIn.Texts, language);
    }
    box->Text = FillInHelpText(text(language), fillIns, count);
    box->Width = HELP_BOX_WIDTH;
    // A per-setting height wins; without one the style exists, because the check above returned
    // otherwise.
    box->Height = height != nullptr ? height->Height : style->Height;
    return true;
}

CString FillInHelpText(const CString& text, const CString* fillIns, int count)
{
    CString result;
    const wchar_t* p = text.GetString();
    int used = 0;
    // Copies every character except "%s" pairs in one pass, and each pair takes the next fill-in.
    // For example, "%s and %s" with the single fill-in "A" gives "A and ". A lone "%", or one
    // followed by another letter, is copied as it stands.
    while (*p != L'\0') {
        if (p[0] == L'%' && p[1] == L's') {
            if (used < count)
                result += fillIns[used];
            ++used;
            p += 2;
            continue;
        }
        result += *p;
        ++p;
    }
    return result;
}
