// The camera headset's camera settings, bits of the camera words read by the
// camera getters of DeviceProfile.
#include "settings/catalogue/DescriptorBuilders.h"
#include "settings/catalogue/Settings.h"
#include "texts/HelpTextsAudio.h"
#include "texts/HelpTextsAudioMixing.h"
#include "texts/HelpTextsCamera.h"
#include "texts/HelpTextsDevice.h"
#include "texts/HelpTextsIntercom.h"

#include "texts/CameraSettingNames.h"
#include "texts/OptionNames.h"

namespace setting {

namespace {

// The Video Mode help tells two modes before firmware 2.0 and three from 2.0 on,
// as the two item lists do.
CString HelpTextVideoModeTwoModes(int language)
{
    return GetHelpTextVideoMode(-1, language);
}

// Like the wrapper above, fixes GetHelpTextVideoMode's first argument so the result fits the
// language-only help-text callback the descriptors take.
CString HelpTextVideoModeThreeModes(int language)
{
    return GetHelpTextVideoMode(0, language);
}

// Item lists are in stored-value order; with Plus(0) below, item index equals the stored value, so
// kShots maps 0 to single shot and 1 to burst shot.
const ItemRun kShots[] = {TextItem(OptionNameSingleShot), TextItem(OptionNameBurstShot)};
const ItemRun kTwoModes[] = {TextItem(SettingNameVideoMode), TextItem(OptionNameTimelapseMode)};
// The three-mode list only appends loop recording, so stored 0 and 1 mean the same in both Video
// Mode descriptors, which share the VideoMode getter pair.
const ItemRun kThreeModes[] = {TextItem(SettingNameVideoMode), TextItem(OptionNameTimelapseMode),
                               TextItem(OptionNameLoopRecordingMode)};
const ItemRun kResolutions[] = {TextItem(OptionName1080p30), TextItem(OptionName720p60), TextItem(OptionName720p30)};
const ItemRun kSeconds[] = {TextItem(OptionName1Sec), TextItem(OptionName10Secs)};
// Shared by the Video Tagging and Loop Recording intervals: three items, stored 0 to 2.
const ItemRun kMinutes[] = {TextItem(OptionName1Min), TextItem(OptionName3Mins), TextItem(OptionName5Mins)};
// Entries 0 to 2 of the Low/Medium/High table, taken as one run instead of three text items.
const ItemRun kLowMediumHigh[] = {TableRun(OptionNameLowMediumHigh, OptionNameLowMediumHighCount, 0, 3)};

} // namespace

// GETTER(PhotoMode) passes GetPhotoMode and SetPhotoMode to VALUE_GETTER.
#define GETTER(name) VALUE_GETTER(Get##name, Set##name)

const SettingDescriptor PhotoMode =
    ComboBox("photo_mode", SettingNamePhotoMode, Items(kShots), GETTER(PhotoMode), Plus(0), GetHelpTextPhotoMode);
const SettingDescriptor VideoModeTwoModes = ComboBox("video_mode_two_modes", SettingNameVideoMode, Items(kTwoModes),
                                                     GETTER(VideoMode), Plus(0), HelpTextVideoModeTwoModes);
const SettingDescriptor VideoModeThreeModes =
    ComboBox("video_mode_three_modes", SettingNameVideoMode, Items(kThreeModes), GETTER(VideoMode), Plus(0),
             HelpTextVideoModeThreeModes);
const SettingDescriptor VideoResolution = ComboBox("video_resolution", SettingNameVideoResolution, Items(kResolutions),
                                                   GETTER(VideoResolution), Plus(0), GetHelpTextVideoResolution);
const SettingDescriptor TimelapseInterval =
    ComboBox("timelapse_interval", SettingNameTimelapseInterval, Items(kSeconds), GETTER(TimelapseInterval), Plus(0),
             GetHelpTextTimelapseInterval);
const SettingDescriptor VideoTaggingInterval =
    ComboBox("video_tagging_interval", SettingNameVideoTaggingInterval, Items(kMinutes), GETTER(VideoTaggingInterval),
             Plus(0), GetHelpTextVideoTaggingInterval);
const SettingDescriptor LoopRecordingInterval =
    ComboBox("loop_recording_interval", SettingNameLoopRecordingInterval, Items(kMinutes),
             GETTER(LoopRecordingInterval), Plus(0), GetHelpTextLoopRecordingInterval);
const SettingDescriptor VideoMicrophoneGain =
    ComboBox("video_microphone_gain", SettingNameVideoMicrophoneGain, Items(kLowMediumHigh),
             GETTER(VideoMicrophoneGain), Plus(0), GetHelpTextVideoMicrophoneGain);
const SettingDescriptor DateCaption =
    CheckBox("date_caption", SettingNameDateCaption, GETTER(DateCaption), Polarity::Normal, GetHelpTextDateCaption);
// ApplyCheckBoxClick sends clicks on this and the four Record descriptors to
// SettleRecordingSources, which expects the four source rows directly after this one, does nothing
// if fewer follow, and disables them while this reads 0.
const SettingDescriptor SpeakerSoundRecording =
    CheckBox("speaker_sound_recording", SettingNameSpeakerSoundRecording, GETTER(SpeakerSoundRecording),
             Polarity::Normal, GetHelpTextSpeakerSoundRecording);
// No help text. When recording is switched on with no source selected, SettleRecordingSources sets
// Music, FM Radio and Intercom and ticks rows one to three after the recording row, so the layout
// must keep this order with Phone fourth; clearing the last selected source switches recording
// off.
const SettingDescriptor RecordMusic =
    CheckBox("record_music", SettingNameSourceMusic, GETTER(RecordMusic), Polarity::Normal);
const SettingDescriptor RecordFmRadio =
    CheckBox("record_fm_radio", SettingNameSourceFmRadio, GETTER(RecordFmRadio), Polarity::Normal);
const SettingDescriptor RecordIntercom =
    CheckBox("record_intercom", SettingNameSourceIntercom, GETTER(RecordIntercom), Polarity::Normal);
const SettingDescriptor RecordPhone =
    CheckBox("record_phone", SettingNameSourcePhone, GETTER(RecordPhone), Polarity::Normal);
const SettingDescriptor AutoCameraSleep =
    CheckBox("auto_camera_sleep", SettingNameAutoCameraSleep, GETTER(AutoCameraSleep), Polarity::Normal,
             GetHelpTextAutoCameraSleep);

#undef GETTER

} // namespace setting
