// The camera headset: its audio settings, then the camera's. The four
// recording-source rows have no help button and follow Speaker Sound Recording.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/catalogue/Settings.h"
#include "settings/builder/LayoutFamilies.h"

namespace {

using namespace setting;
using namespace condition;

// Disabled while the stored value of Speaker Sound Recording is 0. The value is read as stored,
// with no polarity applied, and is decided once as each row is built. The four recording-source
// rows share this rule.
constexpr DisableRule kWhileNotRecordingSpeaker = DisabledWhenZero(SpeakerSoundRecording);
// Disabled while Concurrix's stored value is non-zero. Only layout D uses it, on the three rows
// that follow the Concurrix row.
constexpr DisableRule kWhileConcurrix = DisabledWhenSet(ConcurrixTm);

// Row i of the list is recipe i, so this order is the order on screen. The video mode here is the
// two-mode one.
const RowRecipe kRowsA[] = {
    Row(AudioBoost),
    Row(HandsfreeVox),
    Row(IntercomVox),
    Row(VoicePrompt),
    Row(HighQualityA2dp),
    Row(Sidetone),
    Row(Hushwell),
    Row(PhotoMode),
    Row(VideoModeTwoModes),
    Row(VideoResolution),
    Row(TimelapseInterval),
    Row(DateCaption),
    Row(SpeakerSoundRecording),
    RowWithoutHelp(RecordMusic, kWhileNotRecordingSpeaker),
    RowWithoutHelp(RecordFmRadio, kWhileNotRecordingSpeaker),
    RowWithoutHelp(RecordIntercom, kWhileNotRecordingSpeaker),
    RowWithoutHelp(RecordPhone, kWhileNotRecordingSpeaker),
    Row(AutoCameraSleep),
};

// A, plus HD Intercom, the three-mode video setting, Video Tagging Interval, Loop Recording
// Interval and Video Microphone Gain.
const RowRecipe kRowsB[] = {
    Row(AudioBoost),
    Row(HandsfreeVox),
    Row(IntercomVox),
    Row(HdIntercom),
    Row(VoicePrompt),
    Row(HighQualityA2dp),
    Row(Sidetone),
    Row(Hushwell),
    Row(PhotoMode),
    Row(VideoModeThreeModes),
    Row(VideoResolution),
    Row(TimelapseInterval),
    Row(VideoTaggingInterval),
    Row(LoopRecordingInterval),
    Row(VideoMicrophoneGain),
    Row(DateCaption),
    Row(SpeakerSoundRecording),
    RowWithoutHelp(RecordMusic, kWhileNotRecordingSpeaker),
    RowWithoutHelp(RecordFmRadio, kWhileNotRecordingSpeaker),
    RowWithoutHelp(RecordIntercom, kWhileNotRecordingSpeaker),
    RowWithoutHelp(RecordPhone, kWhileNotRecordingSpeaker),
    Row(AutoCameraSleep),
};

// B with FM Station Guide after Voice Prompt.
const RowRecipe kRowsC[] = {
    Row(AudioBoost),
    Row(HandsfreeVox),
    Row(IntercomVox),
    Row(HdIntercom),
    Row(VoicePrompt),
    Row(FmStationGuide),
    Row(HighQualityA2dp),
    Row(Sidetone),
    Row(Hushwell),
    Row(PhotoMode),
    Row(VideoModeThreeModes),
    Row(VideoResolution),
    Row(TimelapseInterval),
    Row(VideoTaggingInterval),
    Row(LoopRecordingInterval),
    Row(VideoMicrophoneGain),
    Row(DateCaption),
    Row(SpeakerSoundRecording),
    RowWithoutHelp(RecordMusic, kWhileNotRecordingSpeaker),
    RowWithoutHelp(RecordFmRadio, kWhileNotRecordingSpeaker),
    RowWithoutHelp(RecordIntercom, kWhileNotRecordingSpeaker),
    RowWithoutHelp(RecordPhone, kWhileNotRecordingSpeaker),
    Row(AutoCameraSleep),
};

// C with the Concurrix row and its three dependent rows after Intercom VOX. High Quality A2DP is
// dropped.
const RowRecipe kRowsD[] = {
    Row(AudioBoost),
    Row(HandsfreeVox),
    Row(IntercomVox),
    Row(ConcurrixTm),
    Row(AudioSourcePriority, kWhileConcurrix),
    Row(HdVoice, kWhileConcurrix),
    Row(HdIntercom, kWhileConcurrix),
    Row(VoicePrompt),
    Row(FmStationGuide),
    Row(Sidetone),
    Row(Hushwell),
    Row(PhotoMode),
    Row(VideoModeThreeModes),
    Row(VideoResolution),
    Row(TimelapseInterval),
    Row(VideoTaggingInterval),
    Row(LoopRecordingInterval),
    Row(VideoMicrophoneGain),
    Row(DateCaption),
    Row(SpeakerSoundRecording),
    RowWithoutHelp(RecordMusic, kWhileNotRecordingSpeaker),
    RowWithoutHelp(RecordFmRadio, kWhileNotRecordingSpeaker),
    RowWithoutHelp(RecordIntercom, kWhileNotRecordingSpeaker),
    RowWithoutHelp(RecordPhone, kWhileNotRecordingSpeaker),
    Row(AutoCameraSleep),
};

// Each name is the family and a letter. The row count comes from the array's size, so adding a
// recipe needs no count change.
const Layout kA = MakeLayout("0x5510 A", kRowsA);
const Layout kB = MakeLayout("0x5510 B", kRowsB);
const Layout kC = MakeLayout("0x5510 C", kRowsC);
const Layout kD = MakeLayout("0x5510 D", kRowsD);

// A code's lines are tested in this order and the first whose condition holds wins, so an overlap
// between conditions goes to the earlier line. Each line's second condition defaults to Any().
const SelectionLine kLines[] = {
    Line(Codes(0x5510), Below(2, 0), kA),
    Line(Codes(0x5510), Band(2, 0, 2, 2), kB),
    Line(Codes(0x5510), Band(2, 2, 3, 0), kC),
    Line(Codes(0x5510), From(3, 0), kD),
};

// Every layout of the family, in letter order.
const Layout* const kLayouts[] = {&kA, &kB, &kC, &kD};

} // namespace

// MakeFamily takes both counts from the array sizes, here 4 lines and 4 layouts.
const LayoutFamily kLayouts5510 = MakeFamily("0x5510", kLines, kLayouts);
