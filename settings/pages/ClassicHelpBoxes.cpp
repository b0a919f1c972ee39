// Help texts with placeholders are completed by the type-checked Format only.
#include "settings/pages/ClassicHelpBoxes.h"

#include "device/model/ModelCatalogue.h"
#include "resources/DeviceSetting_rc.h"
#include "settings/pages/EdrHelpBoxSize.h"
#include "texts/HelpTextsAudio.h"
#include "texts/HelpTextsAudioMixing.h"
#include "texts/SettingNames.h"
#include "texts/StepTexts.h"
#include "texts/SubPageNames.h"

namespace {

// ClassicHelpBoxSize compares the language against this value for the Microphone Boosting size
// exception.
constexpr int kJapanese = 4;

// What a help text's placeholders are filled with.
enum class FillIns {
    None,
    Hushwell,
    ModelName,
    ModelNameTwice,
    ConcurrixAndFmRadio,
    Concurrix,
    ConcurrixTwice,
    AudioBoost,
};

// Describes one help button: its id, the function giving its text per language, how its
// placeholders are filled and the box's outer size in pixels.
struct HelpBox
{
    int buttonId;
    CString (*text)(int language);
    FillIns fillIns;
    SIZE size;
};

// The order of rows here is the order ClassicHelpButtonAt reports. Ids should be unique, because
// lookups take the first match.
const HelpBox kHelpBoxes[] = {
    {IDC_EDR_HELP, GetHelpTextEnhancedDataRate, FillIns::None, {EDR_HELP_BOX_WIDTH, EDR_HELP_BOX_HEIGHT}},
    {IDC_PLC_HELP, GetHelpTextPacketLossConcealment, FillIns::None, {510, 260}},
    {IDC_A2DP_HELP, GetHelpTextHighQualityA2dp, FillIns::None, {520, 160}},
    {IDC_MIC_BOOST_HELP, GetHelpTextMicrophoneBoosting, FillIns::None, {510, 210}},
    {IDC_SIDETONE_HELP, GetHelpTextSidetone, FillIns::None, {520, 160}},
    {IDC_HUSHWELL_HELP, GetHelpTextHushwell, FillIns::Hushwell, {520, 160}},
    {IDC_AGC_HELP, GetHelpTextAutoGainControl, FillIns::None, {510, 260}},
    {IDC_MOTION_HELP, GetHelpTextMotionSensorSensitivity, FillIns::ModelName, {520, 170}},
    {IDC_CONCURRIX_HELP, GetHelpTextConcurrix, FillIns::ConcurrixAndFmRadio, {520, 260}},
    {IDC_BLENDORA_HELP, GetHelpTextIntercomBlendoraSensitivity10, FillIns::Concurrix, {520, 240}},
    {IDC_NAVIGATION_HELP, GetHelpTextNavigationAppSupport, FillIns::ConcurrixTwice, {520, 190}},
    {IDC_RADIO_GAIN_HELP, GetHelpTextRadioTransmitGain, FillIns::ModelNameTwice, {510, 220}},
    {IDC_TIMEOUT_HELP, GetHelpTextAudioChannelTimeout, FillIns::ModelNameTwice, {510, 220}},
    {IDC_AUDIO_BOOST_HELP, GetHelpTextAudioBoost, FillIns::AudioBoost, {520, 150}},
};
constexpr size_t kHelpBoxCount = sizeof(kHelpBoxes) / sizeof(kHelpBoxes[0]);
// The Japanese Microphone Boosting text needs the larger box.
constexpr SIZE kMicBoostJapaneseSize = {550, 250};
constexpr SIZE kNoteBoxSize = {510, 160};

// Searches the table linearly and returns nullptr for an id that has no help box.
const HelpBox* FindHelpBox(int buttonId)
{
    for (const HelpBox& box : kHelpBoxes) {
        if (box.buttonId == buttonId)
            return &box;
    }
    return nullptr;
}

} // namespace

size_t ClassicHelpButtonCount()
{
    return kHelpBoxCount;
}

int ClassicHelpButtonAt(size_t index)
{
    // An index at or past the count yields 0 instead of reading past the table.
    return index < kHelpBoxCount ? kHelpBoxes[index].buttonId : 0;
}

bool IsClassicHelpButton(int buttonId)
{
    return FindHelpBox(buttonId) != nullptr;
}

CString ClassicHelpText(int buttonId, int language, int productCode)
{
    const HelpBox* box = FindHelpBox(buttonId);
    if (box == nullptr)
        return CString();
    const CString pattern = box->text(language);
    // The Concurrix name and the model name are fetched for every box, even when its fill-in kind
    // does not use them.
    const wchar_t* concurrix = PickWordingText(SettingNameConcurrixTm, language);
    const CString model = GetModelName(productCode, 0);
    CString text;
    switch (box->fillIns) {
    // None returns the pattern as it is, so a literal % in such a text is shown unchanged.
    case FillIns::None: return pattern;
    case FillIns::Hushwell: text.Format(pattern, PickWordingText(SettingNameHushwell, language)); break;
    case FillIns::ModelName: text.Format(pattern, model); break;
    case FillIns::ModelNameTwice: text.Format(pattern, model, model); break;
    case FillIns::ConcurrixAndFmRadio:
        text.Format(pattern, concurrix, PickWordingText(SubPageNameFmRadio, language));
        break;
    case FillIns::Concurrix: text.Format(pattern, concurrix); break;
    case FillIns::ConcurrixTwice: text.Format(pattern, concurrix, concurrix); break;
    case FillIns::AudioBoost: text.Format(pattern, PickWordingText(SettingNameAudioBoost, language)); break;
    }
    return text;
}

SIZE ClassicHelpBoxSize(int buttonId, int language)
{
    const HelpBox* box = FindHelpBox(buttonId);
    if (box == nullptr)
        return SIZE{0, 0};
    // Only the Microphone Boosting box has a language-specific size. Every other pairing uses the
    // table's size, and an unknown button gets 0 by 0.
    if (buttonId == IDC_MIC_BOOST_HELP && language == kJapanese)
        return kMicBoostJapaneseSize;
    return box->size;
}

bool ClassicHelpBoxHasMailButton(int buttonId)
{
    // This does not consult the table: only the EDR button offers the mail button.
    return buttonId == IDC_EDR_HELP;
}

CString RestartNoteBoxText(int step, int language, const CString& note)
{
    CString text;
    // Example: a step named Speed Dial with note N gives "[Speed Dial]", a line break, then N.
    text.Format(L"[%s]\n%s", GetStepName(step, language), note);
    return text;
}

SIZE RestartNoteBoxSize()
{
    return kNoteBoxSize;
}
