/*
 * Builds the settings archive as key=value text from a device record and writes it to disk as ANSI
 * bytes. ArchiveText gathers the lines: each helper formats one or more lines, and Add ends each
 * with CR LF. BuildBackupArchiveText fixes the key order and the record field or value slot behind
 * each key. WriteBackupArchiveFile opens the file at BackupArchivePath, stamps the record's
 * archive time, converts the text and writes it in one call.
 */
#include "firmware_update/job/BackupArchiveWriter.h"

#include <string>

#include "device/model/ModelCatalogue.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CFileException.h"
#include "platform/afx/CTime.h"
#include "platform/afx/TextConversion.h"
#include "texts/DateTimeFormat.h"

namespace {

// Accumulates the archive's lines in order; Result gives the whole text, ending in CR LF after its
// last line, or empty when nothing was added.
class ArchiveText
{
public:
    void Number(const wchar_t* key, int value)
    {
        CString line;
        line.Format(L"%s=%d", key, value);
        Add(line);
    }
    void Pair(const wchar_t* key, int major, int minor)
    {
        CString line;
        line.Format(L"%s=%d.%d", key, major, minor);
        Add(line);
    }
    void Text(const wchar_t* key, const CString& value)
    {
        CString line;
        line.Format(L"%s=%s", key, OneLine(value).GetString());
        Add(line);
    }
    // prefix01 .. prefixNN for values[first .. first + count - 1].
    void Numbered(const wchar_t* prefix, const int* values, int first, int count)
    {
        // Numbering starts at 01 whatever first is: Numbered(L"keyBasicSetting86N", v,
        // SLOT_BASIC_WORD_FIRST, 10) gives keyBasicSetting86N01 for v[SLOT_BASIC_WORD_FIRST]
        // through keyBasicSetting86N10 for v[SLOT_BASIC_WORD_FIRST + 9]; the caller keeps first +
        // count inside the array.
        for (int i = 0; i < count; ++i) {
            CString line;
            line.Format(L"%s%02d=%d", prefix, i + 1, values[first + i]);
            Add(line);
        }
    }
    void NumberedText(const wchar_t* prefix, const CString* values, int count)
    {
        for (int i = 0; i < count; ++i) {
            CString line;
            line.Format(L"%s%02d=%s", prefix, i + 1, OneLine(values[i]).GetString());
            Add(line);
        }
    }
    const CString& Result() const { return Lines; }

private:
    // Only CR and LF are removed; any other character, including '=', stays in the value.
    static CString OneLine(const CString& value)
    {
        CString text = value;
        text.Remove(L'\r');
        text.Remove(L'\n');
        return text;
    }
    void Add(const CString& line)
    {
        Lines += line;
        Lines += L"\r\n";
    }

    CString Lines;
};

} // namespace

CString BuildBackupArchiveText(const DeviceProfile& p, std::int64_t archiveTime)
{
    // v is the record's raw value slots; keys without a named field of their own are read from it
    // by their SLOT_ index.
    const int* v = p.Values;
    ArchiveText a;
    a.Pair(L"keyManagerVersion", p.ManagerVersionMajor, p.ManagerVersionMinor);
    a.Number(L"keyDeviceRecognized", p.ProductCode);
    a.Text(L"keyDeviceName", p.DeviceName);
    a.Pair(L"keyDeviceVersion", p.Firmware.Major, p.Firmware.Minor);
    a.Number(L"keyDeviceSecondaryVersionType", p.Firmware.Type);
    a.Number(L"keyDeviceSecondaryVersion", p.Firmware.Build);
    // The reader takes the date by fixed positions of the English pattern, whatever the UI language.
    a.Text(L"keyDateArchived", CTime(archiveTime).Format(GetTextDateTimeFormat(0)));
    a.Number(L"keyIntercomVOX", p.IntercomVox);
    a.Number(L"keyHandsfreeVOX", p.HandsfreeVox);
    a.Number(L"keyEDR", p.Edr);
    a.Number(L"keyVoicePrompt", p.VoicePrompt);
    a.Number(L"keyPLC", p.Plc);
    a.Number(L"keyBitpoolRate", p.BitpoolRate);
    a.Number(L"keyMicrophoneBoost", p.MicrophoneBoost);
    a.Number(L"keySidetone", p.Sidetone);
    a.Number(L"keyHushwell", p.Hushwell);
    a.Number(L"keyAutoGainControl", p.AutoGainControl);
    // The Numbered groups, the FM presets and the speed dials add one line per slot, so the
    // archive's length depends on FM_PRESET_COUNT and PROFILE_SPEED_DIAL_COUNT as well as on the
    // fixed keys.
    a.Numbered(L"keyBasicSetting86N", v, SLOT_BASIC_WORD_FIRST, 10);
    a.Numbered(L"keyBasicSetting42WVOXSensitivity", v, SLOT_VOX_SENSITIVITY, 2);
    a.Numbered(L"keyBasicSettingNF2SmartVolumeControl", v, SLOT_SMART_VOLUME, 2);
    a.Numbered(L"keyBasicSetting42QCamera", v, SLOT_CAMERA_WORD_FIRST, 2);
    a.Number(L"keyRadioTransmitGain", p.RadioTransmitGain);
    a.Number(L"keyAudioChannelTimeout", p.AudioChannelTimeout);
    a.Number(L"keyAudioBoost", v[SLOT_AUDIO_BOOST]);
    a.Number(L"keyAutoStartRecording", v[SLOT_AUTO_START_RECORDING]);
    a.Number(L"keyHDIntercom", v[SLOT_HD_INTERCOM]);
    a.Number(L"keyFMStationGuide", v[SLOT_FM_STATION_GUIDE]);
    a.Number(L"keyHDVoice", v[SLOT_HD_VOICE]);
    a.Number(L"keyFMRadioRegion", v[SLOT_FM_REGION]);
    a.Number(L"keyFMRadioMagicCode", v[SLOT_FM_MAGIC]);
    a.Number(L"keyFMRadioCurrentFrequency", v[SLOT_FM_CURRENT_FREQUENCY]);
    a.Number(L"keyFMRadioCurrentPreset", v[SLOT_FM_CURRENT_PRESET]);
    a.Numbered(L"keyFMRadioPreset", v, SLOT_FM_PRESET_FIRST, FM_PRESET_COUNT);
    a.Number(L"keyFMRadioRDS", v[SLOT_FM_RDS]);
    a.NumberedText(L"keySpeedDial", p.SpeedDial, PROFILE_SPEED_DIAL_COUNT);
    // The restore reads these four too; without them a restore would send values no archive holds.
    a.Number(L"keyAudioSourcePriority", v[SLOT_AUDIO_SOURCE_PRIORITY]);
    a.Number(L"keyBlendora", v[SLOT_BLENDORA]);
    a.Number(L"keyRoutelle", v[SLOT_ROUTELLE]);
    a.Number(L"keyAutoOnOff", v[SLOT_AUTO_ON_OFF]);
    return a.Result();
}

CString BackupArchivePath(const CString& programFolder, int targetProduct)
{
    CString path;
    // Nothing is added between programFolder and IMG, so the folder must already end in a
    // backslash: "D:\Tool\" and a model named X give D:\Tool\IMG\X.qanrtarch.
    path.Format(L"%sIMG\\%s.%s", programFolder.GetString(), GetModelName(targetProduct, 1).GetString(), L"qanrtarch");
    return path;
}

int WriteBackupArchiveFile(DeviceProfile& profile, const CString& programFolder, int targetProduct, std::int64_t now)
{
    CFile file;
    // modeCreate truncates an existing archive; when Open fails, 0 is returned and the record is
    // left untouched.
    if (!file.Open(BackupArchivePath(programFolder, targetProduct),
                   CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return 0;
    // Set before the write, so the record carries the new time even when the write then fails, and
    // the date written into the file matches it.
    profile.ArchiveTime = now;
    const std::string bytes = afx::WideToAnsi(std::wstring(BuildBackupArchiveText(profile, now).GetString()));
    try {
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.Close();
    } catch (CFileException* error) {
        error->Delete();
        return 0;
    }
    return 1;
}
