// Get/Set pairs of the camera settings of model 0x5510, kept in camera words
// 10 and 12.
#include "device/model/DeviceProfile.h"
#include "device/model/WordFields.h"

using namespace word_fields;

namespace {

// Word 10 holds one-bit settings at bits 0, 1 and 4 to 11, and a field passed to GetThreeWay as
// bits 2 and 3, so bits 0 to 11 are all taken. Word 12 holds fields at bits 0-1, 2-3, 4-5 and,
// from firmware 2.0 on, 6-7.
constexpr int CAMERA_WORD_A = 10;
constexpr int CAMERA_WORD_B = 12;

} // namespace

int DeviceProfile::GetPhotoMode() const
{
    return GetFlag(Values[CAMERA_WORD_A], 0);
}
void DeviceProfile::SetPhotoMode(int value)
{
    SetFlag(Values[CAMERA_WORD_A], 0, value);
}

// Before firmware 2.0 the video mode is one bit of word 10; from 2.0 on it is
// a three-way choice in word 12.
int DeviceProfile::GetVideoMode() const
{
    // The test runs on every call, so from 2.0 on bit 1 of word 10 is neither read nor written,
    // and below 2.0 bits 6 and 7 of word 12 are left alone.
    if (CompareFirmwareMajorMinor(2, 0) < 0)
        return GetFlag(Values[CAMERA_WORD_A], 1);
    return GetThreeWay(Values[CAMERA_WORD_B], 6, 7);
}

// This uses the same CompareFirmwareMajorMinor test as GetVideoMode, so a written value is read
// back from the same bits. If that test's answer changes between a set and a get, the get reads
// the other location.
void DeviceProfile::SetVideoMode(int value)
{
    if (CompareFirmwareMajorMinor(2, 0) < 0)
        SetFlag(Values[CAMERA_WORD_A], 1, value);
    else
        SetThreeWay(Values[CAMERA_WORD_B], 6, 7, value);
}

// The resolution shares word 10 with the one-bit flags, so SetThreeWay is handed only bits 2 and
// 3. Any new field in this word must avoid bits 0 to 11.
int DeviceProfile::GetVideoResolution() const
{
    return GetThreeWay(Values[CAMERA_WORD_A], 2, 3);
}
void DeviceProfile::SetVideoResolution(int value)
{
    SetThreeWay(Values[CAMERA_WORD_A], 2, 3, value);
}
int DeviceProfile::GetTimelapseInterval() const
{
    return GetFlag(Values[CAMERA_WORD_A], 4);
}
void DeviceProfile::SetTimelapseInterval(int value)
{
    SetFlag(Values[CAMERA_WORD_A], 4, value);
}
int DeviceProfile::GetDateCaption() const
{
    return GetFlag(Values[CAMERA_WORD_A], 5);
}
void DeviceProfile::SetDateCaption(int value)
{
    SetFlag(Values[CAMERA_WORD_A], 5, value);
}
int DeviceProfile::GetSpeakerSoundRecording() const
{
    return GetFlag(Values[CAMERA_WORD_A], 6);
}
void DeviceProfile::SetSpeakerSoundRecording(int value)
{
    SetFlag(Values[CAMERA_WORD_A], 6, value);
}
int DeviceProfile::GetAutoCameraSleep() const
{
    return GetFlag(Values[CAMERA_WORD_A], 7);
}
void DeviceProfile::SetAutoCameraSleep(int value)
{
    SetFlag(Values[CAMERA_WORD_A], 7, value);
}
int DeviceProfile::GetRecordMusic() const
{
    return GetFlag(Values[CAMERA_WORD_A], 8);
}
void DeviceProfile::SetRecordMusic(int value)
{
    SetFlag(Values[CAMERA_WORD_A], 8, value);
}
int DeviceProfile::GetRecordFmRadio() const
{
    return GetFlag(Values[CAMERA_WORD_A], 9);
}
void DeviceProfile::SetRecordFmRadio(int value)
{
    SetFlag(Values[CAMERA_WORD_A], 9, value);
}
int DeviceProfile::GetRecordIntercom() const
{
    return GetFlag(Values[CAMERA_WORD_A], 10);
}
void DeviceProfile::SetRecordIntercom(int value)
{
    SetFlag(Values[CAMERA_WORD_A], 10, value);
}
int DeviceProfile::GetRecordPhone() const
{
    return GetFlag(Values[CAMERA_WORD_A], 11);
}
void DeviceProfile::SetRecordPhone(int value)
{
    SetFlag(Values[CAMERA_WORD_A], 11, value);
}
// The three fields in word 12 below the video mode take bits 0-1, 2-3 and 4-5, which leaves bits
// 6-7 to the video mode of firmware 2.0 and later.
int DeviceProfile::GetVideoTaggingInterval() const
{
    return GetThreeWay(Values[CAMERA_WORD_B], 0, 1);
}
void DeviceProfile::SetVideoTaggingInterval(int value)
{
    SetThreeWay(Values[CAMERA_WORD_B], 0, 1, value);
}
int DeviceProfile::GetLoopRecordingInterval() const
{
    return GetThreeWay(Values[CAMERA_WORD_B], 2, 3);
}
void DeviceProfile::SetLoopRecordingInterval(int value)
{
    SetThreeWay(Values[CAMERA_WORD_B], 2, 3, value);
}
int DeviceProfile::GetVideoMicrophoneGain() const
{
    return GetThreeWay(Values[CAMERA_WORD_B], 4, 5);
}
void DeviceProfile::SetVideoMicrophoneGain(int value)
{
    SetThreeWay(Values[CAMERA_WORD_B], 4, 5, value);
}

// Returns 1 only when all four recording-source flags (word 10, bits 8 to 11) read as zero. For
// example, music 0, FM radio 0, intercom 0 and phone 1 gives 0. The result is an int like the
// getters.
int DeviceProfile::NoRecordingSourceSelected() const
{
    const bool anySource =
        GetRecordMusic() != 0 || GetRecordFmRadio() != 0 || GetRecordIntercom() != 0 || GetRecordPhone() != 0;
    return anySource ? 0 : 1;
}
