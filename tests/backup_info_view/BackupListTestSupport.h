#pragma once
// Shared by the backup information list's layout tests: a scripted device,
// an archived profile whose neighbouring settings differ, and the rows as
// "Label=Value" lines, and the checks the layout tests run over their tables.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "backup_info_view/BackupSettingRows.h"

class ScriptedModeProbes : public DeviceProbes
{
public:
    explicit ScriptedModeProbes(int mode) : m_mode(mode) {}
    int ProbeHidDeviceState() override { return 0; }
    int ProbeHidDeviceMode() override
    {
        ++asked;
        return m_mode;
    }
    int asked = 0;

private:
    int m_mode;
};

// An archive of `code` at firmware major.minor. The general fields and
// feature words alternate on and off; the packed words 0, 1 and 3 hold:
//   word 0: VOX Phone, EDR off, A2DP, Hushwell off, HD Intercom, bit 13 and
//           Guest Mode set; VOX Intercom, Voice Prompt off, Sidetone, Audio
//           Boost off and FM Station Guide clear (0xAA25)
//   word 1: VOX sensitivity 4, Smart Volume 2 (Medium), Blendora Volume
//           Management, sensitivity 3, Bluetooth Intercom Concurrix and bit
//           13 set; Voice Command and Advanced features clear
//   word 3: unit language code 9, channel 3, bit 10 set, equalizer 2
inline DeviceProfile BackupArchive(int code, int major, int minor)
{
    DeviceProfile p;
    p.ProductCode = code;
    p.Firmware.Major = major;
    p.Firmware.Minor = minor;
    p.HandsfreeVox = 2;
    p.IntercomVox = 0;
    p.VoicePrompt = 1;
    p.BitpoolRate = 1;
    p.Sidetone = 0;
    p.Hushwell = 2;
    p.Values[SLOT_VOX_SENSITIVITY] = 2;
    p.Values[SLOT_SMART_VOLUME] = 3;
    p.Values[SLOT_AUDIO_BOOST] = 0;
    p.Values[SLOT_AUTO_START_RECORDING] = 1;
    p.Values[SLOT_HD_INTERCOM] = 1;
    p.Values[SLOT_FM_STATION_GUIDE] = 0;
    p.Values[SLOT_HD_VOICE] = 3;
    p.Values[SLOT_AUDIO_SOURCE_PRIORITY] = 1;
    p.Values[SLOT_BLENDORA] = 0;
    p.Values[SLOT_BASIC_WORD_0] = 0xAA25;
    p.SetVoxSensitivityInWord1(4);
    p.SetSmartVolumeControl(2);
    p.SetIntercomBlendoraSensitivity(3);
    p.Values[SLOT_BASIC_WORD_1] |= 1 << 6 | 1 << 11 | 1 << 13;
    p.Values[SLOT_BASIC_WORD_3] = 9 | 1 << 10;
    p.SetChannelSetting(3);
    p.SetAudioEqualizer(2);
    return p;
}

inline std::string NarrowText(const CString& text)
{
    std::string out;
    for (const wchar_t* c = text.GetString(); *c; ++c)
        out += *c < 128 ? static_cast<char>(*c) : '?';
    return out;
}

// "Label=Value" per row, ASCII only ('?' for the others).
inline std::vector<std::string> RowLines(const BackupSettingRows& model)
{
    std::vector<std::string> lines;
    for (const BackupSettingRow& row : model.Rows)
        lines.push_back(NarrowText(row.Label) + "=" + NarrowText(row.Value));
    return lines;
}

inline bool HasRow(const BackupSettingRows& model, const std::string& label)
{
    for (const BackupSettingRow& row : model.Rows)
        if (NarrowText(row.Label) == label)
            return true;
    return false;
}

struct LayoutGolden
{
    const char* name;
    int code;
    int major;
    int minor;
    int mode; // the device's answer to the mode probe
    std::vector<std::string> rows;
};

struct RowCountCase
{
    int code, major, minor, mode;
    size_t rows;
};

// A stored value beyond or at the edge of its range and the text its row shows.
struct ValueCase
{
    const char* name;
    int code;
    void (*store)(DeviceProfile&);
    size_t row;
    const wchar_t* shown;
};

// Each golden's layout, read from the archive made for it with the device
// answering its mode: a known model, the list shown, the rows as listed.
inline void ExpectLayoutRows(const std::vector<LayoutGolden>& goldens,
                             const std::function<DeviceProfile(const LayoutGolden&)>& archiveFor)
{
    for (const LayoutGolden& g : goldens) {
        ScriptedModeProbes probes(g.mode);
        const BackupSettingRows model = BuildBackupSettingRows(g.code, archiveFor(g), 1, &probes, 0);
        EXPECT_TRUE(model.KnownModel) << g.name;
        EXPECT_FALSE(model.Hide) << g.name;
        EXPECT_EQ(g.rows, RowLines(model)) << g.name;
    }
}

// The same over BackupArchive of each golden's model and firmware.
inline void ExpectLayoutRows(const std::vector<LayoutGolden>& goldens)
{
    ExpectLayoutRows(goldens, [](const LayoutGolden& g) { return BackupArchive(g.code, g.major, g.minor); });
}

// The number of rows of each model at its firmware with the device answering its mode.
inline void ExpectRowCounts(const std::vector<RowCountCase>& counts)
{
    for (const RowCountCase& c : counts) {
        ScriptedModeProbes probes(c.mode);
        const BackupSettingRows model =
            BuildBackupSettingRows(c.code, BackupArchive(c.code, c.major, c.minor), 1, &probes, 0);
        EXPECT_EQ(c.rows, model.Rows.size())
            << std::hex << c.code << " at " << std::dec << c.major << "." << c.minor << " mode " << c.mode;
    }
}

// The text each case's row shows once its value is stored in the archive (firmware 9.9).
inline void ExpectShownValues(const std::vector<ValueCase>& cases)
{
    for (const ValueCase& c : cases) {
        DeviceProfile archive = BackupArchive(c.code, 9, 9);
        c.store(archive);
        const BackupSettingRows model = BuildBackupSettingRows(c.code, archive, 1, nullptr, 0);
        ASSERT_LT(c.row, model.Rows.size()) << c.name;
        EXPECT_EQ(std::wstring(c.shown), std::wstring(model.Rows[c.row].Value.GetString())) << c.name;
    }
}
