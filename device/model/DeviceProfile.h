#pragma once
// The settings record of one device: identity, versions, general settings,
// device words, FM presets and speed-dial numbers. A plain value type; copy it
// only with CopyProfile (which deliberately leaves some fields alone) and
// compare it only with SettingsDiffer.
#include <cstdint>

#include "device/model/VersionQuad.h"
#include "platform/afx/CString.h"

constexpr int PROFILE_VALUE_COUNT = 49;
constexpr int PROFILE_SPEED_DIAL_COUNT = 3;

// Slots of DeviceProfile::Values.
constexpr int SLOT_BASIC_WORD_FIRST = 0; // basic setting words 0..9
constexpr int SLOT_BASIC_WORD_0 = 0;
constexpr int SLOT_BASIC_WORD_1 = 1;
constexpr int SLOT_BASIC_WORD_2 = 2;
constexpr int SLOT_BASIC_WORD_3 = 3;
constexpr int SLOT_BASIC_WORD_4 = 4;
constexpr int SLOT_BASIC_WORD_LAST = 9;
constexpr int SLOT_CAMERA_WORD_FIRST = 10; // camera words 10..13
constexpr int SLOT_CAMERA_WORD_0 = 10;
constexpr int SLOT_CAMERA_WORD_1 = 11;
constexpr int SLOT_CAMERA_WORD_2 = 12;
constexpr int SLOT_CAMERA_WORD_3 = 13;
constexpr int SLOT_VOX_SENSITIVITY = 14; // VOX sensitivity words 14..15
constexpr int SLOT_VOX_SENSITIVITY_SECOND = 15;
constexpr int SLOT_SMART_VOLUME = 16; // smart volume words 16..17
constexpr int SLOT_SMART_VOLUME_SECOND = 17;
constexpr int SLOT_AUDIO_BOOST = 18; // non-zero = Audio Boost disabled
constexpr int SLOT_AUTO_START_RECORDING = 19;
constexpr int SLOT_HD_INTERCOM = 20;
constexpr int SLOT_FM_STATION_GUIDE = 21;
constexpr int SLOT_HD_VOICE = 22;
constexpr int SLOT_AUDIO_SOURCE_PRIORITY = 23;
constexpr int SLOT_BLENDORA = 24;
constexpr int SLOT_ROUTELLE = 25;
constexpr int SLOT_AUTO_ON_OFF = 26;
constexpr int SLOT_FM_REGION = 34;
constexpr int SLOT_FM_MAGIC = 35;
constexpr int SLOT_FM_CURRENT_FREQUENCY = 36;
constexpr int SLOT_FM_CURRENT_PRESET = 37;
constexpr int SLOT_FM_PRESET_FIRST = 38; // presets 1..10 in 38..47
constexpr int SLOT_FM_RDS = 48;

constexpr int FM_PRESET_COUNT = 10;
// The general settings, HandsfreeVox to AudioChannelTimeout.
constexpr int GENERAL_SETTING_COUNT = 12;
// The first word of a profile's FM block, and of the block recognition
// puts in place of one it cannot read (the devices also know FM_MAGIC_ALTERNATE).
constexpr int FM_MAGIC_DEFAULT = 0x56E9;

class DeviceProfile
{
public:
    DeviceProfile();

    // Copies identity, (optionally) the three firmware versions, address, archive
    // time, the general settings, every Values slot and the speed-dial numbers.
    // Never copies HardwareVersionText, BdAddressRaw, the three extra ints or the
    // hardware version numbers: the destination keeps its own.
    void CopyProfile(const DeviceProfile& src, int withVersions);

    // Group resets: copy from `from` with versions, then apply that group's defaults
    // for from's product code and firmware.
    void ResetGeneralToDefaults(const DeviceProfile& from);
    void ResetFmToDefaults(const DeviceProfile& from);
    void ResetSpeedDialToDefaults(const DeviceProfile& from);

    // this slot minus other slot at the first differing slot of the group, else 0.
    int CompareBasicWords(const DeviceProfile& other) const;
    int CompareCameraWords(const DeviceProfile& other) const;
    int CompareVoxSensitivityWords(const DeviceProfile& other) const;
    int CompareSmartVolumeWords(const DeviceProfile& other) const;

    // 1 when the setting groups of this record's model differ from `other`'s.
    int SettingsDiffer(const DeviceProfile& other, int withFm) const;

    // Per-model factory defaults.
    void ApplyDefaults(int productCode, int major, int minor);
    void ApplyFmDefaults(int productCode, int major, int minor);
    void ApplySpeedDialDefaults(int productCode, int major, int minor);

    // The general setting at `index` (0 to GENERAL_SETTING_COUNT - 1) in the
    // record's order: HandsfreeVox, IntercomVox, ..., AudioChannelTimeout.
    int& GeneralSetting(int index);

    // Device words.
    std::uint16_t PackFeatureWord() const;
    std::uint16_t IsAutoStartRecordingOn() const;
    int NoRecordingSourceSelected() const;

    // Versions.
    int CompareFirmwareVersion(int major, int minor, int type, int build) const;
    int CompareFirmwareMajorMinor(int major, int minor) const;
    int ParseFirmwareVersion(const CString& text);

    // Setting accessors: each Set changes only its own bits of its own word
    // (whole-value pairs the whole slot) and nothing for a value out of range.
    int GetVoxSensitivityInWord1() const;
    void SetVoxSensitivityInWord1(int value);
    int GetSmartVolumeControl() const;
    void SetSmartVolumeControl(int value);
    int GetIntercomBlendoraSensitivity() const;
    void SetIntercomBlendoraSensitivity(int value);
    int GetUnitLanguageInWord1Bits4To7() const;
    void SetUnitLanguageInWord1Bits4To7(int value);
    int GetUnitLanguage() const;
    void SetUnitLanguage(int value);
    int GetUnitLanguageInWord1() const;
    void SetUnitLanguageInWord1(int value);
    int GetAudioEqualizer() const;
    void SetAudioEqualizer(int value);
    int GetAudioEqualizerBits11To13() const;
    void SetAudioEqualizerBits11To13(int value);
    int GetAudioEqualizerInWord1() const;
    void SetAudioEqualizerInWord1(int value);
    int GetAudioEqualizerInWord4() const;
    void SetAudioEqualizerInWord4(int value);
    int GetChannelSetting() const;
    void SetChannelSetting(int value);
    int GetAudioEqualizerInWord1Bits4To6() const;
    void SetAudioEqualizerInWord1Bits4To6(int value);
    int GetIntercomBlendoraSensitivityBits11To13() const;
    void SetIntercomBlendoraSensitivityBits11To13(int value);
    int GetSmartVolumeControlInWord2() const;
    void SetSmartVolumeControlInWord2(int value);
    int GetEssStatus() const;
    void SetEssStatus(int value);
    int GetEssSensitivity() const;
    void SetEssSensitivity(int value);
    int GetVoiceCommand() const;
    void SetVoiceCommand(int value);
    int GetFmStationGuide() const;
    void SetFmStationGuide(int value);
    int GetEightWayIntercom() const;
    void SetEightWayIntercom(int value);
    int GetAudioBoost() const;
    void SetAudioBoost(int value);
    int GetHushwell() const;
    void SetHushwell(int value);
    int GetNavigationAppSupport() const;
    void SetNavigationAppSupport(int value);
    int GetVoicePrompt() const;
    void SetVoicePrompt(int value);
    int GetConcurrix() const;
    void SetConcurrix(int value);
    int GetSidetone() const;
    void SetSidetone(int value);
    int GetHdIntercom() const;
    void SetHdIntercom(int value);
    int GetVoxPhone() const;
    void SetVoxPhone(int value);
    int GetHdSpeakerAccessory() const;
    void SetHdSpeakerAccessory(int value);
    int GetHdSpeakerAccessoryInWord4() const;
    void SetHdSpeakerAccessoryInWord4(int value);
    int GetIntercomBlendoraSensitivityInWord0() const;
    void SetIntercomBlendoraSensitivityInWord0(int value);
    int GetMotionSensorSensitivity() const;
    void SetMotionSensorSensitivity(int value);
    int GetVolume() const;
    void SetVolume(int value);
    int GetVoxSensitivity() const;
    void SetVoxSensitivity(int value);
    int GetSmartVolumeControlInWord16() const;
    void SetSmartVolumeControlInWord16(int value);

    // Camera words (model 0x5510).
    int GetPhotoMode() const;
    void SetPhotoMode(int value);
    int GetVideoMode() const;
    void SetVideoMode(int value);
    int GetVideoResolution() const;
    void SetVideoResolution(int value);
    int GetTimelapseInterval() const;
    void SetTimelapseInterval(int value);
    int GetDateCaption() const;
    void SetDateCaption(int value);
    int GetSpeakerSoundRecording() const;
    void SetSpeakerSoundRecording(int value);
    int GetAutoCameraSleep() const;
    void SetAutoCameraSleep(int value);
    int GetRecordMusic() const;
    void SetRecordMusic(int value);
    int GetRecordFmRadio() const;
    void SetRecordFmRadio(int value);
    int GetRecordIntercom() const;
    void SetRecordIntercom(int value);
    int GetRecordPhone() const;
    void SetRecordPhone(int value);
    int GetVideoTaggingInterval() const;
    void SetVideoTaggingInterval(int value);
    int GetLoopRecordingInterval() const;
    void SetLoopRecordingInterval(int value);
    int GetVideoMicrophoneGain() const;
    void SetVideoMicrophoneGain(int value);

    int ManagerVersionMajor = 0;
    int ManagerVersionMinor = 0;
    int ProductCode = 0;
    CString BdAddressText; // "%02X%02X%02X[%02X%02X%02X]"
    CString HardwareVersionText; // "   |   H/W v%1d.%1d", set only when read
    CString DeviceName;
    CString BdAddressRaw; // twelve hex digits
    VersionQuad Firmware;
    int FirmwareExtra = 0;
    VersionQuad Module1Firmware;
    int Module1Extra = 0;
    VersionQuad Module2Firmware;
    int Module2Extra = 0;
    int HardwareVersionMajor = 0;
    int HardwareVersionMinor = 0;
    std::int64_t ArchiveTime = 0; // seconds since 1970, UTC

    // General settings, named after the settings archive's keys.
    int HandsfreeVox = 0; // non-zero = enabled
    int IntercomVox = 0; // non-zero = enabled
    int Edr = 0; // non-zero = EDR disabled
    int VoicePrompt = 0; // non-zero = voice prompts disabled
    int Plc = 0; // non-zero = enabled
    int BitpoolRate = 0; // non-zero = enabled
    int MicrophoneBoost = 0; // non-zero = enabled
    int Sidetone = 0; // non-zero = enabled
    int Hushwell = 0; // non-zero = disabled
    int AutoGainControl = 0; // non-zero = disabled
    int RadioTransmitGain = 0; // 0x5210: 12 Low, 15 Medium, 17 High
    int AudioChannelTimeout = 0; // 0x5210: seconds

    int Values[PROFILE_VALUE_COUNT] = {};
    CString SpeedDial[PROFILE_SPEED_DIAL_COUNT];
};

// 12 -> 0 (Low), 17 -> 2 (High), anything else -> 1 (Medium).
int RadioTransmitGainToIndex(int gain);
