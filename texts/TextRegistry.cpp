// Every text of the program in one list, so that the all-language sweep walks
// them all: a text added here is checked in every language without a test of
// its own. Texts that take further arguments are listed with representative
// values.
#include "texts/TextRegistry.h"

#include "device/model/ModelTable.h"
#include "texts/CameraSettingNames.h"
#include "texts/Captions.h"
#include "texts/DateTimeFormat.h"
#include "texts/FmPresetLabels.h"
#include "texts/FmPresetTexts.h"
#include "texts/HeaderTexts.h"
#include "texts/HelpTextsAudio.h"
#include "texts/HelpTextsAudioMixing.h"
#include "texts/HelpTextsCamera.h"
#include "texts/HelpTextsDevice.h"
#include "texts/HelpTextsIntercom.h"
#include "texts/KeyNames.h"
#include "texts/MainDialogCaptions.h"
#include "texts/MainDialogTexts.h"
#include "texts/ManagerUpdateTexts.h"
#include "texts/NewFirmwareTexts.h"
#include "texts/OptionNames.h"
#include "texts/RestorePageTexts.h"
#include "texts/SettingNames.h"
#include "texts/SettingNamesSpare.h"
#include "texts/SettingPageNotes.h"
#include "texts/SharedWords.h"
#include "texts/StepTexts.h"
#include "texts/SubPageNames.h"
#include "texts/UpdateInstructions.h"
#include "texts/UpdatePageTexts.h"
#include "texts/UpdateTexts.h"

namespace {

// The USB status of a device in firmware-management mode.
constexpr int USB_STATUS_MANAGEMENT = 0x8000;

// The first catalogued model whose hold key, or pair of keys, is the one given.
int ModelHolding(HoldKey key)
{
    // Scans the model table in row order and returns the code of the first row that passes
    // InCatalogue and whose single hold key equals key. This gives each hold-key entry below a
    // real model code, so GetTextHoldButton builds its text for that key. The table is fetched
    // once, so the loop bound and the rows read come from the same value.
    const ModelRows all = AllModels();
    // Walks indices 0 to Count-1. A Count of 0 skips the loop and falls through to return 0.
    for (int i = 0; i < all.Count; ++i) {
        // InCatalogue is tested before the key, so a row outside the catalogue is passed over even
        // when its key matches. When two catalogued rows share a key, the lower index wins.
        if (all.Rows[i].InCatalogue() && all.Rows[i].HoldButton == key)
            return all.Rows[i].Code;
    }
    // No catalogued model holds this key, and 0 is what the calling entry then passes on as the
    // model code.
    return 0;
}

// The same search for a pair of hold keys. The whole HoldKeyPair value is compared against each
// row's HoldButtons, so a pair matches only rows set to that exact pair, not rows whose single
// HoldButton is one of its keys.
int ModelHolding(HoldKeyPair keys)
{
    const ModelRows all = AllModels();
    for (int i = 0; i < all.Count; ++i) {
        // As in the single-key overload, InCatalogue is tested before the keys and the first match
        // in row order is returned.
        if (all.Rows[i].InCatalogue() && all.Rows[i].HoldButtons == keys)
            return all.Rows[i].Code;
    }
    // No catalogued model holds the pair, so GetTextHoldTwoButtons is handed 0.
    return 0;
}

// Supplies the model code for the GetTextFirmwareNotFor entry, the only entry here that needs some
// model rather than one with a given key.
int FirstCataloguedModel()
{
    // Reads row 0 of AllModels with no InCatalogue test and no check of Count, so it needs the
    // model table to hold at least one row.
    return AllModels().Rows[0].Code;
}

// Each entry pairs a label with a function that takes only a language index. A text that needs
// more arguments is wrapped in a lambda that captures nothing and fixes those arguments, and its
// label names them, so entries of one function, such as GetStepName(1) to GetStepName(7), stay
// distinct. GetTextDateTimeFormat is the only entry given a third field, TextForm::DatePattern.
// Step 1 has no Failed entry because its failure row is empty. The management-mode prompts of
// steps 1, 2 and 5 to 7 give the same text as the plain ones, since only steps 3 and 4 read
// usbStatus.
const TextFunctionEntry kFunctions[] = {

    {"GetCaptionDefault", GetCaptionDefault},
    {"GetCaptionMoreSettings", GetCaptionMoreSettings},
    {"GetCaptionManagerLanguage", GetCaptionManagerLanguage},
    {"GetCaptionOk", GetCaptionOk},
    {"GetCaptionSendEmail", GetCaptionSendEmail},
    {"GetCaptionCancel", GetCaptionCancel},
    {"GetCaptionYes", GetCaptionYes},
    {"GetCaptionNo", GetCaptionNo},
    {"GetCaptionBack", GetCaptionBack},
    {"GetCaptionNext", GetCaptionNext},
    {"GetCaptionNewDevice", GetCaptionNewDevice},
    {"GetCaptionUpdate", GetCaptionUpdate},
    {"GetCaptionRestore", GetCaptionRestore},
    {"GetTextDateTimeFormat", GetTextDateTimeFormat, TextForm::DatePattern},
    {"GetHelpTextPacketLossConcealment", GetHelpTextPacketLossConcealment},
    {"GetHelpTextHighQualityA2dp", GetHelpTextHighQualityA2dp},
    {"GetHelpTextEnhancedDataRate", GetHelpTextEnhancedDataRate},
    {"GetHelpTextAudioChannelTimeout", GetHelpTextAudioChannelTimeout},
    {"GetHelpTextHdVoice", GetHelpTextHdVoice},
    {"GetHelpTextHushwell", GetHelpTextHushwell},
    {"GetHelpTextMicrophoneBoosting", GetHelpTextMicrophoneBoosting},
    {"GetHelpTextMicrophoneSensitivity", GetHelpTextMicrophoneSensitivity},
    {"GetHelpTextSidetone", GetHelpTextSidetone},
    {"GetHelpTextAutoGainControl", GetHelpTextAutoGainControl},
    {"GetHelpTextRadioTransmitGain", GetHelpTextRadioTransmitGain},
    {"GetHelpTextMotionSensorSensitivity", GetHelpTextMotionSensorSensitivity},
    {"GetHelpTextAudioBoost", GetHelpTextAudioBoost},
    {"GetHelpTextHdSpeakerAccessory", GetHelpTextHdSpeakerAccessory},
    {"GetHelpTextAudioEqualizer", GetHelpTextAudioEqualizer},
    {"GetHelpTextSmartVolumeControl", GetHelpTextSmartVolumeControl},
    {"GetHelpTextFmStationGuide", GetHelpTextFmStationGuide},
    {"GetHelpTextConcurrix", GetHelpTextConcurrix},
    {"GetHelpTextConcurrixNoInterruption", GetHelpTextConcurrixNoInterruption},
    {"GetHelpTextBluetoothIntercomConcurrix", GetHelpTextBluetoothIntercomConcurrix},
    {"GetHelpTextConcurrixPlain", GetHelpTextConcurrixPlain},
    {"GetHelpTextNavigationAppSupport", GetHelpTextNavigationAppSupport},
    {"GetHelpTextBlendoraWithRadio", GetHelpTextBlendoraWithRadio},
    {"GetHelpTextBlendoraMusicOnly", GetHelpTextBlendoraMusicOnly},
    {"GetHelpTextBlendoraVolumeManagement", GetHelpTextBlendoraVolumeManagement},
    {"GetHelpTextIntercomBlendoraSensitivity10", GetHelpTextIntercomBlendoraSensitivity10},
    {"GetHelpTextIntercomBlendoraSensitivity5", GetHelpTextIntercomBlendoraSensitivity5},
    {"GetHelpTextRoutelle", GetHelpTextRoutelle},
    {"GetHelpTextAutoStartRecording", GetHelpTextAutoStartRecording},
    {"GetHelpTextPhotoMode", GetHelpTextPhotoMode},
    {"GetHelpTextVideoResolution", GetHelpTextVideoResolution},
    {"GetHelpTextTimelapseInterval", GetHelpTextTimelapseInterval},
    {"GetHelpTextVideoTaggingInterval", GetHelpTextVideoTaggingInterval},
    {"GetHelpTextLoopRecordingInterval", GetHelpTextLoopRecordingInterval},
    {"GetHelpTextVideoMicrophoneGain", GetHelpTextVideoMicrophoneGain},
    {"GetHelpTextDateCaption", GetHelpTextDateCaption},
    {"GetHelpTextSpeakerSoundRecording", GetHelpTextSpeakerSoundRecording},
    {"GetHelpTextAutoCameraSleep", GetHelpTextAutoCameraSleep},
    {"GetHelpTextVoicePrompt", GetHelpTextVoicePrompt},
    {"GetHelpTextVoiceCommand", GetHelpTextVoiceCommand},
    {"GetHelpTextHeadsetLanguage", GetHelpTextHeadsetLanguage},
    {"GetHelpTextUnitLanguage", GetHelpTextUnitLanguage},
    {"GetHelpTextAdvancedFeatures", GetHelpTextAdvancedFeatures},
    {"GetHelpTextWhiteLedAlwaysOn", GetHelpTextWhiteLedAlwaysOn},
    {"GetHelpTextAutoOnOff", GetHelpTextAutoOnOff},
    {"GetHelpTextEssStatus", GetHelpTextEssStatus},
    {"GetHelpTextEssSensitivity", GetHelpTextEssSensitivity},
    {"GetHelpTextHdIntercom", GetHelpTextHdIntercom},
    {"GetHelpTextEightWayIntercom", GetHelpTextEightWayIntercom},
    {"GetHelpTextChannelSetting", GetHelpTextChannelSetting},
    {"GetHelpTextGuestMode", GetHelpTextGuestMode},
    {"GetHelpTextAudioSourcePriority", GetHelpTextAudioSourcePriority},
    {"GetHelpTextVoxPhone", GetHelpTextVoxPhone},
    {"GetHelpTextVoxIntercom", GetHelpTextVoxIntercom},
    {"GetHelpTextVoxSensitivityDefault3", GetHelpTextVoxSensitivityDefault3},
    {"GetHelpTextVoxSensitivityDefault2", GetHelpTextVoxSensitivityDefault2},
    {"GetHelpTextVoxSensitivityLowMediumHigh", GetHelpTextVoxSensitivityLowMediumHigh},
    {"GetKeyNameJogDial", GetKeyNameJogDial},
    {"GetKeyNamePhoneButton", GetKeyNamePhoneButton},
    {"GetKeyNameCenterButton", GetKeyNameCenterButton},
    {"GetKeyNamePlusButton", GetKeyNamePlusButton},
    {"GetKeyNameMinusButton", GetKeyNameMinusButton},
    {"GetKeyNameLButton", GetKeyNameLButton},
    {"GetKeyNameRButton", GetKeyNameRButton},
    {"GetKeyNamePttButton", GetKeyNamePttButton},
    {"GetKeyNamePairingButton", GetKeyNamePairingButton},
    {"GetNextButtonCaption", GetNextButtonCaption},
    {"GetNewDeviceButtonCaption", GetNewDeviceButtonCaption},
    {"GetBackButtonCaption", GetBackButtonCaption},
    {"GetUpdateLinkCaption", GetUpdateLinkCaption},
    {"GetRestoreLinkCaption", GetRestoreLinkCaption},
    {"GetActionUpdateCaption", GetActionUpdateCaption},
    {"GetActionRestoreCaption", GetActionRestoreCaption},
    {"GetCaptionSave", GetCaptionSave},
    {"GetTextSaveChangesQuestion", GetTextSaveChangesQuestion},
    {"GetCaptionAbout", GetCaptionAbout},
    {"GetCaptionOnlineHelp", GetCaptionOnlineHelp},
    {"GetCaptionDiagnosticLog", GetCaptionDiagnosticLog},
    {"GetCaptionClose", GetCaptionClose},
    {"GetTextManagerUpdatePrompt(2.1.3)", [](int l) { return GetTextManagerUpdatePrompt(2, 1, 3, l); }},
    {"GetTextManagerUpdateDownloading", GetTextManagerUpdateDownloading},
    {"GetTextManagerUpdateDownloaded", GetTextManagerUpdateDownloaded},
    {"GetTextManagerUpdateIncomplete", GetTextManagerUpdateIncomplete},
    {"GetTextManagerUpdateNotSigned(maker)", [](int l) { return GetTextManagerUpdateNotSigned(L"Velacor", l); }},
    {"GetTextBackupFileFailed", GetTextBackupFileFailed},
    {"GetTextEdrNote", GetTextEdrNote},
    {"GetTextRestartNote", GetTextRestartNote},
    {"GetTextTimeoutRange", GetTextTimeoutRange},
    {"GetTextCannotOpenUsb", GetTextCannotOpenUsb},
    {"GetTextFirmwareManagementMode", GetTextFirmwareManagementMode},
    {"GetTextCheckSdCard", GetTextCheckSdCard},
    {"GetTextTryAgain", GetTextTryAgain},
    {"GetTextCameraUpdateFailed", GetTextCameraUpdateFailed},
    {"GetTextNotRecognizedDevice", GetTextNotRecognizedDevice},
    {"GetTextCannotMakeBackup", GetTextCannotMakeBackup},
    {"GetTextFirmware", GetTextFirmware},
    {"GetTextEnable", GetTextEnable},
    {"GetTextDisable", GetTextDisable},
    {"GetTextEnabled", GetTextEnabled},
    {"GetTextDisabled", GetTextDisabled},
    {"GetTextSeconds", GetTextSeconds},
    {"GetTextDeviceMismatch", GetTextDeviceMismatch},
    {"GetTextVersion", GetTextVersion},
    {"GetTextPresetRange", GetTextPresetRange},
    {"GetTextPresetInvalid", GetTextPresetInvalid},
    {"GetHelpTextRdsAf", GetHelpTextRdsAf},
    {"GetTextPressButton", GetTextPressButton},
    {"GetTextPressUpdate", GetTextPressUpdate},
    {"GetTextPressRestore", GetTextPressRestore},
    {"GetTextPressRestoreAfterLanguage", GetTextPressRestoreAfterLanguage},
    {"GetTextBackupFirmwareInformation", GetTextBackupFirmwareInformation},
    {"GetTextNoBackupFirmware", GetTextNoBackupFirmware},
    {"GetTextNoBackupOnServer", GetTextNoBackupOnServer},
    {"GetTextCheckingFirmware", GetTextCheckingFirmware},
    {"GetCaptionBrowse", GetCaptionBrowse},
    {"GetCaptionDownload", GetCaptionDownload},
    {"GetTextLatestVersion", GetTextLatestVersion},
    {"GetTextFirmwareToUpdate", GetTextFirmwareToUpdate},
    {"GetFirmwareFileFilter", GetFirmwareFileFilter},
    {"GetTextVoicePromptSteps", GetTextVoicePromptSteps},
    {"GetTextPairAgainAdvice", GetTextPairAgainAdvice},
    {"GetTextCameraReconnectSteps", GetTextCameraReconnectSteps},
    {"GetTextPowerCycleToApply", GetTextPowerCycleToApply},
    {"GetTextDeviceNotRestarted", GetTextDeviceNotRestarted},
    {"GetTextCheckingBackupFirmware", GetTextCheckingBackupFirmware},
    {"GetTextCannotGetStatus", GetTextCannotGetStatus},
    {"GetTextFirmwareCorrupted", GetTextFirmwareCorrupted},
    {"GetTextWithoutBackupFirmware", GetTextWithoutBackupFirmware},
    {"GetTextAboutToMakeBackup", GetTextAboutToMakeBackup},
    {"GetTextCannotGetDevice", GetTextCannotGetDevice},
    {"GetTextCannotConnectServer", GetTextCannotConnectServer},
    {"GetTextDownloadLatestFailed", GetTextDownloadLatestFailed},
    {"GetTextCannotOpenFile", GetTextCannotOpenFile},
    {"GetTextAboutToDownloadLatest", GetTextAboutToDownloadLatest},
    {"GetTextAboutToDownloadBackup", GetTextAboutToDownloadBackup},
    {"GetTextUsbNotMatch", GetTextUsbNotMatch},
    {"GetTextCannotUpdateFirmware", GetTextCannotUpdateFirmware},
    {"GetTextFirmwareNotSupported", GetTextFirmwareNotSupported},
    {"GetTextNewFirmwareQuestion", GetTextNewFirmwareQuestion},
    {"GetTextCurrentVersionLabel", GetTextCurrentVersionLabel},
    {"GetTextNewVersionLabel", GetTextNewVersionLabel},
    {"GetStepName(1)", [](int l) { return GetStepName(1, l); }},
    {"GetTextStepPrompt(1)", [](int l) { return GetTextStepPrompt(1, 0, l); }},
    {"GetTextStepPrompt(1, management mode)", [](int l) { return GetTextStepPrompt(1, USB_STATUS_MANAGEMENT, l); }},
    {"GetTextStepActivity(1)", [](int l) { return GetTextStepActivity(1, 0, l); }},
    {"GetTextStepSucceeded(1)", [](int l) { return GetTextStepSucceeded(1, 0, l); }},
    {"GetStepName(2)", [](int l) { return GetStepName(2, l); }},
    {"GetTextStepPrompt(2)", [](int l) { return GetTextStepPrompt(2, 0, l); }},
    {"GetTextStepPrompt(2, management mode)", [](int l) { return GetTextStepPrompt(2, USB_STATUS_MANAGEMENT, l); }},
    {"GetTextStepActivity(2)", [](int l) { return GetTextStepActivity(2, 0, l); }},
    {"GetTextStepSucceeded(2)", [](int l) { return GetTextStepSucceeded(2, 0, l); }},
    {"GetTextStepFailed(2)", [](int l) { return GetTextStepFailed(2, 0, l); }},
    {"GetStepName(3)", [](int l) { return GetStepName(3, l); }},
    {"GetTextStepPrompt(3)", [](int l) { return GetTextStepPrompt(3, 0, l); }},
    {"GetTextStepPrompt(3, management mode)", [](int l) { return GetTextStepPrompt(3, USB_STATUS_MANAGEMENT, l); }},
    {"GetTextStepActivity(3)", [](int l) { return GetTextStepActivity(3, 0, l); }},
    {"GetTextStepSucceeded(3)", [](int l) { return GetTextStepSucceeded(3, 0, l); }},
    {"GetTextStepFailed(3)", [](int l) { return GetTextStepFailed(3, 0, l); }},
    {"GetStepName(4)", [](int l) { return GetStepName(4, l); }},
    {"GetTextStepPrompt(4)", [](int l) { return GetTextStepPrompt(4, 0, l); }},
    {"GetTextStepPrompt(4, management mode)", [](int l) { return GetTextStepPrompt(4, USB_STATUS_MANAGEMENT, l); }},
    {"GetTextStepActivity(4)", [](int l) { return GetTextStepActivity(4, 0, l); }},
    {"GetTextStepSucceeded(4)", [](int l) { return GetTextStepSucceeded(4, 0, l); }},
    {"GetTextStepFailed(4)", [](int l) { return GetTextStepFailed(4, 0, l); }},
    {"GetStepName(5)", [](int l) { return GetStepName(5, l); }},
    {"GetTextStepPrompt(5)", [](int l) { return GetTextStepPrompt(5, 0, l); }},
    {"GetTextStepPrompt(5, management mode)", [](int l) { return GetTextStepPrompt(5, USB_STATUS_MANAGEMENT, l); }},
    {"GetTextStepActivity(5)", [](int l) { return GetTextStepActivity(5, 0, l); }},
    {"GetTextStepSucceeded(5)", [](int l) { return GetTextStepSucceeded(5, 0, l); }},
    {"GetTextStepFailed(5)", [](int l) { return GetTextStepFailed(5, 0, l); }},
    {"GetStepName(6)", [](int l) { return GetStepName(6, l); }},
    {"GetTextStepPrompt(6)", [](int l) { return GetTextStepPrompt(6, 0, l); }},
    {"GetTextStepPrompt(6, management mode)", [](int l) { return GetTextStepPrompt(6, USB_STATUS_MANAGEMENT, l); }},
    {"GetTextStepActivity(6)", [](int l) { return GetTextStepActivity(6, 0, l); }},
    {"GetTextStepSucceeded(6)", [](int l) { return GetTextStepSucceeded(6, 0, l); }},
    {"GetTextStepFailed(6)", [](int l) { return GetTextStepFailed(6, 0, l); }},
    {"GetStepName(7)", [](int l) { return GetStepName(7, l); }},
    {"GetTextStepPrompt(7)", [](int l) { return GetTextStepPrompt(7, 0, l); }},
    {"GetTextStepPrompt(7, management mode)", [](int l) { return GetTextStepPrompt(7, USB_STATUS_MANAGEMENT, l); }},
    {"GetTextStepActivity(7)", [](int l) { return GetTextStepActivity(7, 0, l); }},
    {"GetTextStepSucceeded(7)", [](int l) { return GetTextStepSucceeded(7, 0, l); }},
    {"GetTextStepFailed(7)", [](int l) { return GetTextStepFailed(7, 0, l); }},
    {"GetHelpTextVideoMode(-1)", [](int l) { return GetHelpTextVideoMode(-1, l); }},
    {"GetHelpTextVideoMode(0)", [](int l) { return GetHelpTextVideoMode(0, l); }},
    {"GetHelpTextVideoMode(1)", [](int l) { return GetHelpTextVideoMode(1, l); }},
    {"GetTextHoldButton(Phone)", [](int l) { return GetTextHoldButton(ModelHolding(HoldKey::Phone), l); }},
    {"GetTextHoldButton(Center)", [](int l) { return GetTextHoldButton(ModelHolding(HoldKey::Center), l); }},
    {"GetTextHoldButton(Minus)", [](int l) { return GetTextHoldButton(ModelHolding(HoldKey::Minus), l); }},
    {"GetTextHoldButton(L)", [](int l) { return GetTextHoldButton(ModelHolding(HoldKey::L), l); }},
    {"GetTextHoldButton(Pairing)", [](int l) { return GetTextHoldButton(ModelHolding(HoldKey::Pairing), l); }},
    {"GetTextHoldTwoButtons(JogDialPhone)",
     [](int l) { return GetTextHoldTwoButtons(ModelHolding(HoldKeyPair::JogDialPhone), l); }},
    {"GetTextHoldTwoButtons(PlusMinus)",
     [](int l) { return GetTextHoldTwoButtons(ModelHolding(HoldKeyPair::PlusMinus), l); }},
    {"GetTextHoldTwoButtons(CenterPlus)",
     [](int l) { return GetTextHoldTwoButtons(ModelHolding(HoldKeyPair::CenterPlus), l); }},
    {"GetTextHoldTwoButtons(LR)", [](int l) { return GetTextHoldTwoButtons(ModelHolding(HoldKeyPair::LR), l); }},
    {"GetTextHoldTwoButtons(PttPairing)",
     [](int l) { return GetTextHoldTwoButtons(ModelHolding(HoldKeyPair::PttPairing), l); }},
    {"GetTextFirmwareNotFor(a catalogued model)",
     [](int l) { return GetTextFirmwareNotFor(FirstCataloguedModel(), l); }},
};

// Lists the constant text arrays. The third field is the number of per-language rows an entry
// covers. It is 1 for a single wording such as SubPageNameBasic, which holds one text per language
// index. For the multi-row option lists at the end it is the array's own Count constant, so a list
// that gains or loses an option stays fully covered without editing its entry. SubPageNameMore is
// listed here although GetSubPageCaption never returns it.
const TextArrayEntry kArrays[] = {
    {"SettingNamePhotoMode", SettingNamePhotoMode, 1},
    {"OptionNameSingleShot", OptionNameSingleShot, 1},
    {"OptionNameBurstShot", OptionNameBurstShot, 1},
    {"SettingNameVideoMode", SettingNameVideoMode, 1},
    {"OptionNameTimelapseMode", OptionNameTimelapseMode, 1},
    {"OptionNameLoopRecordingMode", OptionNameLoopRecordingMode, 1},
    {"SettingNameVideoResolution", SettingNameVideoResolution, 1},
    {"OptionName1080p30", OptionName1080p30, 1},
    {"OptionName720p60", OptionName720p60, 1},
    {"OptionName720p30", OptionName720p30, 1},
    {"SettingNameTimelapseInterval", SettingNameTimelapseInterval, 1},
    {"OptionName1Sec", OptionName1Sec, 1},
    {"OptionName10Secs", OptionName10Secs, 1},
    {"SettingNameVideoTaggingInterval", SettingNameVideoTaggingInterval, 1},
    {"SettingNameLoopRecordingInterval", SettingNameLoopRecordingInterval, 1},
    {"OptionName1Min", OptionName1Min, 1},
    {"OptionName3Mins", OptionName3Mins, 1},
    {"OptionName5Mins", OptionName5Mins, 1},
    {"SettingNameVideoMicrophoneGain", SettingNameVideoMicrophoneGain, 1},
    {"SettingNameDateCaption", SettingNameDateCaption, 1},
    {"SettingNameSpeakerSoundRecording", SettingNameSpeakerSoundRecording, 1},
    {"SettingNameSourceMusic", SettingNameSourceMusic, 1},
    {"SettingNameSourceFmRadio", SettingNameSourceFmRadio, 1},
    {"SettingNameSourceIntercom", SettingNameSourceIntercom, 1},
    {"SettingNameSourcePhone", SettingNameSourcePhone, 1},
    {"SettingNameAutoCameraSleep", SettingNameAutoCameraSleep, 1},
    {"SettingNameAutoStartRecording", SettingNameAutoStartRecording, 1},
    {"SettingNameFmRadioPresets", SettingNameFmRadioPresets, 1},
    {"SettingNameRegion", SettingNameRegion, 1},
    {"SettingNameRdsAf", SettingNameRdsAf, 1},
    {"SettingNameRadioRegion", SettingNameRadioRegion, 1},
    {"OptionNameEmpty", OptionNameEmpty, 1},
    {"LabelDate", LabelDate, 1},
    {"HeaderTextNoDevice", HeaderTextNoDevice, 1},
    {"HeaderTextRecognized", HeaderTextRecognized, 1},
    {"HeaderTextFirmware", HeaderTextFirmware, 1},
    {"HeaderTextManagement", HeaderTextManagement, 1},
    {"OptionNameOff", OptionNameOff, 1},
    {"OptionNameBalance", OptionNameBalance, 1},
    {"OptionNameBassBoost", OptionNameBassBoost, 1},
    {"OptionNameMidBoost", OptionNameMidBoost, 1},
    {"OptionNameTrebleBoost", OptionNameTrebleBoost, 1},
    {"OptionNameMusic", OptionNameMusic, 1},
    {"OptionNameIntercom", OptionNameIntercom, 1},
    {"OptionNameEssOn", OptionNameEssOn, 1},
    {"OptionNamePositionLightEssOn", OptionNamePositionLightEssOn, 1},
    {"OptionNameFogLightEssOn", OptionNameFogLightEssOn, 1},
    {"OptionNameEssOff", OptionNameEssOff, 1},
    {"SettingNameVoxIntercom", SettingNameVoxIntercom, 1},
    {"SettingNameVoxPhone", SettingNameVoxPhone, 1},
    {"SettingNameVoxSensitivity", SettingNameVoxSensitivity, 1},
    {"SettingNameEdrLong", SettingNameEdrLong, 1},
    {"SettingNameVoicePrompt", SettingNameVoicePrompt, 1},
    {"SettingNamePlc", SettingNamePlc, 1},
    {"SettingNameHighQualityA2dp", SettingNameHighQualityA2dp, 1},
    {"SettingNameMicrophoneBoosting", SettingNameMicrophoneBoosting, 1},
    {"SettingNameSidetone", SettingNameSidetone, 1},
    {"SettingNameHushwell", SettingNameHushwell, 1},
    {"SettingNameWhiteLedAlwaysOn", SettingNameWhiteLedAlwaysOn, 1},
    {"SettingNameAutoGainControl", SettingNameAutoGainControl, 1},
    {"SettingNameRadioTransmitGain", SettingNameRadioTransmitGain, 1},
    {"SettingNameAudioChannelTimeout", SettingNameAudioChannelTimeout, 1},
    {"SettingNameAudioBoost", SettingNameAudioBoost, 1},
    {"SettingNameHdSpeakerAccessory", SettingNameHdSpeakerAccessory, 1},
    {"SettingNameAudioEqualizer", SettingNameAudioEqualizer, 1},
    {"SettingNameMotionSensorSensitivity", SettingNameMotionSensorSensitivity, 1},
    {"SettingNameConcurrixTm", SettingNameConcurrixTm, 1},
    {"SettingNameConcurrix", SettingNameConcurrix, 1},
    {"SettingNameBluetoothIntercomConcurrix", SettingNameBluetoothIntercomConcurrix, 1},
    {"SettingNameIntercomBlendoraSensitivity", SettingNameIntercomBlendoraSensitivity, 1},
    {"SettingNameBlendora", SettingNameBlendora, 1},
    {"SettingNameBlendoraVolumeManagement", SettingNameBlendoraVolumeManagement, 1},
    {"SettingNameMicrophoneSensitivity", SettingNameMicrophoneSensitivity, 1},
    {"SettingNameAdvancedFeatures", SettingNameAdvancedFeatures, 1},
    {"SettingNameNavigationAppSupport", SettingNameNavigationAppSupport, 1},
    {"SettingNameHdIntercom", SettingNameHdIntercom, 1},
    {"SettingNameEightWayIntercom", SettingNameEightWayIntercom, 1},
    {"SettingNameSmartVolumeControl", SettingNameSmartVolumeControl, 1},
    {"SettingNameFmStationGuide", SettingNameFmStationGuide, 1},
    {"SettingNameHdVoice", SettingNameHdVoice, 1},
    {"SettingNameAudioSourcePriority", SettingNameAudioSourcePriority, 1},
    {"SettingNameAutoOnOff", SettingNameAutoOnOff, 1},
    {"SettingNameRoutelle", SettingNameRoutelle, 1},
    {"SettingNameGuestMode", SettingNameGuestMode, 1},
    {"SettingNameVoiceCommand", SettingNameVoiceCommand, 1},
    {"SettingNameHeadsetLanguage", SettingNameHeadsetLanguage, 1},
    {"SettingNameUnitLanguage", SettingNameUnitLanguage, 1},
    {"SettingNameChannelSetting", SettingNameChannelSetting, 1},
    {"SettingNameChannel", SettingNameChannel, 1},
    {"SettingNameVolume", SettingNameVolume, 1},
    {"SettingNameEssStatus", SettingNameEssStatus, 1},
    {"SettingNameEssSensitivity", SettingNameEssSensitivity, 1},
    {"SettingNameEdr", SettingNameEdr, 1},
    {"SettingNamePresets", SettingNamePresets, 1},
    {"UiLayerNameNormal", UiLayerNameNormal, 1},
    {"UiLayerNameAdvance", UiLayerNameAdvance, 1},
    {"SettingNameChannelSelect", SettingNameChannelSelect, 1},
    {"SettingNameMicGain", SettingNameMicGain, 1},
    {"SubPageNameBasic", SubPageNameBasic, 1},
    {"SubPageNameSpeedDial", SubPageNameSpeedDial, 1},
    {"SubPageNameFmRadio", SubPageNameFmRadio, 1},
    {"SubPageNameMore", SubPageNameMore, 1},
    {"OptionNameFmRegion", OptionNameFmRegion, OptionNameFmRegionCount},
    {"OptionNameLowMediumHigh", OptionNameLowMediumHigh, OptionNameLowMediumHighCount},
    {"OptionNameLevel", OptionNameLevel, OptionNameLevelCount},
    {"OptionNameChannelFrom1", OptionNameChannelFrom1, OptionNameChannelFrom1Count},
    {"OptionNameVoiceLanguage", OptionNameVoiceLanguage, OptionNameVoiceLanguageCount},
    {"OptionNameChannelFrom0", OptionNameChannelFrom0, OptionNameChannelFrom0Count},
};

} // namespace

// Hands out the function list as a pointer and a count. kFunctions is a file-scope constant, so
// the pointer stays valid for the whole run and every call returns the same entries in the same
// order.
TextFunctions AllTextFunctions()
{
    // The count comes from sizeof at compile time, so an entry added to kFunctions is counted with
    // no other change. The cast turns the size_t quotient into the int count field.
    return TextFunctions{kFunctions, static_cast<int>(sizeof kFunctions / sizeof kFunctions[0])};
}

// Hands out the array list the same way. kArrays also has static storage, so the returned pointer
// never dangles and the order matches the listing above.
TextArrays AllTextArrays()
{
    // The same compile-time count as for the functions, so adding a line to kArrays is the only
    // edit needed.
    return TextArrays{kArrays, static_cast<int>(sizeof kArrays / sizeof kArrays[0])};
}
