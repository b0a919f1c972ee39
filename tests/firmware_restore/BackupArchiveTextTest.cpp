// The settings archive's text read back into a profile: every key to its
// field, the numbered keys and the keys that name no slot, the date, the
// restore floors and hostile text.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "firmware_restore/BackupArchiveText.h"
#include "firmware_update/job/BackupArchiveWriter.h"
#include "platform/afx/CTime.h"
#include "platform/afx/TextConversion.h"
#include "tests/device/download/HostileListPadding.h"

namespace {

// Takes the start profile by value, so the caller's record stays as it was. It returns the profile
// after the text is applied and drops the stored-key count.
DeviceProfile Read(const wchar_t* text, DeviceProfile profile = DeviceProfile())
{
    ApplyBackupArchiveText(CString(text), profile);
    return profile;
}

// Every field the reader may write, so a test can say "nothing else changed".
std::wstring Fields(const DeviceProfile& p)
{
    // Flattens the fields into one string so a single EXPECT_EQ shows every field that differs.
    // Both sides of a comparison use this same order.
    std::wstring out = std::to_wstring(p.ManagerVersionMajor) + L"." + std::to_wstring(p.ManagerVersionMinor) + L"|"
        + std::to_wstring(p.ProductCode) + L"|" + p.DeviceName.GetString() + L"|" + std::to_wstring(p.Firmware.Major)
        + L"." + std::to_wstring(p.Firmware.Minor) + L"." + std::to_wstring(p.Firmware.Type) + L"."
        + std::to_wstring(p.Firmware.Build) + L"|" + std::to_wstring(p.ArchiveTime) + L"|";
    for (int v : {p.IntercomVox, p.HandsfreeVox, p.Edr, p.VoicePrompt, p.Plc, p.BitpoolRate, p.MicrophoneBoost,
                  p.Sidetone, p.Hushwell, p.AutoGainControl, p.RadioTransmitGain, p.AudioChannelTimeout})
        out += std::to_wstring(v) + L",";
    for (int v : p.Values)
        out += std::to_wstring(v) + L",";
    for (const CString& s : p.SpeedDial)
        out += std::wstring(L"[") + s.GetString() + L"]";
    return out;
}

TEST(BackupArchiveText, EveryPlainKeyLandsInItsField)
{
    const DeviceProfile p = Read(L"keyManagerVersion=3.7\r\n"
                                 L"keyDeviceRecognized=25729\r\n"
                                 L"keyDeviceName=Rider One\r\n"
                                 L"keyDeviceVersion=4.2\r\n"
                                 L"keyDeviceSecondaryVersionType=2\r\n"
                                 L"keyDeviceSecondaryVersion=17\r\n"
                                 L"keyIntercomVOX=1\r\nkeyHandsfreeVOX=2\r\nkeyEDR=3\r\nkeyVoicePrompt=4\r\n"
                                 L"keyPLC=5\r\nkeyBitpoolRate=6\r\nkeyMicrophoneBoost=7\r\nkeySidetone=8\r\n"
                                 L"keyHushwell=9\r\nkeyAutoGainControl=10\r\nkeyRadioTransmitGain=15\r\n"
                                 L"keyAudioChannelTimeout=30\r\n"
                                 L"keyFMRadioMagicCode=22249\r\nkeyFMRadioCurrentFrequency=1043\r\n"
                                 L"keyFMRadioCurrentPreset=3\r\nkeyFMRadioRDS=1\r\nkeyFMRadioRegion=4\r\n"
                                 L"keyAudioBoost=11\r\nkeyAutoStartRecording=12\r\nkeyHDIntercom=13\r\n"
                                 L"keyFMStationGuide=14\r\nkeyHDVoice=15\r\nkeyAudioSourcePriority=16\r\n"
                                 L"keyBlendora=17\r\nkeyRoutelle=18\r\nkeyAutoOnOff=19\r\n");
    EXPECT_EQ(p.ManagerVersionMajor, 3);
    EXPECT_EQ(p.ManagerVersionMinor, 7);
    // keyDeviceRecognized carries the product code in decimal: 25729 is 0x6481.
    EXPECT_EQ(p.ProductCode, 0x6481);
    EXPECT_STREQ(p.DeviceName.GetString(), L"Rider One");
    EXPECT_EQ(p.Firmware.Major, 4);
    EXPECT_EQ(p.Firmware.Minor, 2);
    // keyDeviceSecondaryVersionType and keyDeviceSecondaryVersion fill Type and Build.
    EXPECT_EQ(p.Firmware.Type, 2);
    EXPECT_EQ(p.Firmware.Build, 17);
    const int general[] = {p.IntercomVox, p.HandsfreeVox,    p.Edr,      p.VoicePrompt, p.Plc,
                           p.BitpoolRate, p.MicrophoneBoost, p.Sidetone, p.Hushwell,    p.AutoGainControl};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(general[i], i + 1) << "general setting " << i;
    EXPECT_EQ(p.RadioTransmitGain, 15);
    EXPECT_EQ(p.AudioChannelTimeout, 30);
    EXPECT_EQ(p.Values[SLOT_FM_MAGIC], 22249);
    EXPECT_EQ(p.Values[SLOT_FM_CURRENT_FREQUENCY], 1043);
    EXPECT_EQ(p.Values[SLOT_FM_CURRENT_PRESET], 3);
    EXPECT_EQ(p.Values[SLOT_FM_RDS], 1);
    EXPECT_EQ(p.Values[SLOT_FM_REGION], 4);
    // The slots from SLOT_AUDIO_BOOST to SLOT_AUTO_ON_OFF are expected to be consecutive and in
    // key order, holding 11 to 19.
    for (int slot = SLOT_AUDIO_BOOST; slot <= SLOT_AUTO_ON_OFF; ++slot)
        EXPECT_EQ(p.Values[slot], slot - SLOT_AUDIO_BOOST + 11) << "slot " << slot;
}

TEST(BackupArchiveText, NumberedKeysFillTheirSlots)
{
    struct Case
    {
        const wchar_t* Line;
        int Slot; // -1..-3: speed dial 1..3
        int Value;
    };
    // Numbers are two digits starting at 01. N01 to N10 fill slots 0 to 9, the VOX pair fills 14
    // and 15, smart volume 16 and 17, camera 10 and 11, and presets 01 to 10 fill slots 38 to 47.
    const Case cases[] = {
        {L"keyBasicSetting86N01=101", 0, 101},
        {L"keyBasicSetting86N10=110", 9, 110},
        {L"keyBasicSetting42WVOXSensitivity01=3", 14, 3},
        {L"keyBasicSetting42WVOXSensitivity02=4", 15, 4},
        {L"keyBasicSettingNF2SmartVolumeControl01=5", 16, 5},
        {L"keyBasicSettingNF2SmartVolumeControl02=6", 17, 6},
        {L"keyBasicSetting42QCamera01=7", 10, 7},
        {L"keyBasicSetting42QCamera02=8", 11, 8},
        {L"keyFMRadioPreset01=875", 38, 875},
        {L"keyFMRadioPreset10=1080", 47, 1080},
        {L"keySpeedDial01=0123456789", -1, 0},
        {L"keySpeedDial03=+44 20", -3, 0},
    };
    for (const Case& c : cases) {
        const DeviceProfile p = Read(c.Line);
        if (c.Slot >= 0) {
            EXPECT_EQ(p.Values[c.Slot], c.Value) << c.Line;
        } else {
            const std::wstring line(c.Line);
            // The speed dial must hold the text after the first '=' unchanged, blanks inside
            // included.
            EXPECT_EQ(std::wstring(p.SpeedDial[-c.Slot - 1].GetString()), line.substr(line.find(L'=') + 1)) << c.Line;
        }
    }
}

TEST(BackupArchiveText, LinesThatNameNoFieldChangeNothing)
{
    DeviceProfile before;
    before.ProductCode = 0x6461;
    before.Values[SLOT_FM_REGION] = 2;
    before.SpeedDial[1] = L"555";
    // Every slot gets a value of its own (the FM region keeps 2), so a write to any slot would
    // show.
    for (int i = 0; i < PROFILE_VALUE_COUNT; ++i)
        before.Values[i] = i == SLOT_FM_REGION ? 2 : 1000 + i;
    // Rejected forms: numbers out of range or not two digits, non-digits, camera 03, speed dial
    // 04, a key not written exactly as "key..." in the expected case, a missing '=', an empty key,
    // an unknown key, and lines that are empty or hold only line feeds.
    const wchar_t* lines[] = {
        L"keyBasicSetting86N00=9",
        L"keyBasicSetting86N11=9",
        L"keyBasicSetting86N99=9",
        L"keyBasicSetting86N1=9",
        L"keyBasicSetting86N001=9",
        L"keyFMRadioPresetAB=9",
        L"keyBasicSetting42QCamera03=9",
        L"keySpeedDial04=9",
        L"keySpeedDial-1=9",
        L"keyedr=9",
        L"KEYEDR=9",
        L"keyEDR 9",
        L"=9",
        L"keyUnknown=9",
        L"",
        L"\n\n\n",
    };
    for (const wchar_t* line : lines) {
        // Read works on a copy of before, so before serves as the reference on every pass.
        EXPECT_EQ(Fields(Read(line, before)), Fields(before)) << "line \"" << line << "\"";
        DeviceProfile p = before;
        // Besides leaving the fields alone, each such line must count as no stored key.
        EXPECT_EQ(ApplyBackupArchiveText(CString(line), p), 0) << "line \"" << line << "\" holds no known key";
    }
}

// The archive's bytes as the restore page reads them (the ANSI code page).
CString AsRead(const std::string& bytes)
{
    // The bytes pass through the ANSI code page first, the way the restore page reads a file.
    return CString(afx::AnsiToWide(bytes));
}

std::string Utf16(const std::string& text, bool byteOrderMark)
{
    // Each ASCII character is followed by a zero byte, giving little-endian UTF-16, optionally led
    // by the FF FE mark.
    std::string out = byteOrderMark ? std::string("\xFF\xFE") : std::string();
    for (char c : text) {
        out += c;
        out += '\0';
    }
    return out;
}

// Files in which the reader finds no key it knows count no key, so the page
// can tell them from an archive; a file with one known key among others counts it.
TEST(BackupArchiveText, CountsTheKeysItStores)
{
    const std::string archive = "keyDeviceRecognized=25697\r\nkeyDeviceVersion=1.1\r\nkeyEDR=1\r\n";
    std::string binary;
    // Because 37 is odd, the 512 bytes run through all 256 byte values twice.
    for (int i = 0; i < 512; ++i)
        binary += static_cast<char>((i * 37 + 11) & 0xFF);
    struct Case
    {
        const char* Name;
        std::string Bytes;
        int Keys;
    };
    // In the UTF-16 cases every other byte is zero, so read as ANSI they yield no key the reader
    // knows. The same text in plain ANSI counts three keys.
    const Case cases[] = {
        {"UTF-16 with a byte-order mark", Utf16(archive, true), 0},
        {"UTF-16 without a byte-order mark", Utf16(archive, false), 0},
        {"binary", binary, 0},
        {"empty", "", 0},
        {"the same archive in ANSI", archive, 3},
        {"one known key among unknown ones", "keyUnknown=1\nkeyEDR=0\nnoise\n", 1},
        {"a numbered key of a slot", "keySpeedDial02=5\n", 1},
    };
    for (const Case& c : cases) {
        DeviceProfile p;
        EXPECT_EQ(ApplyBackupArchiveText(AsRead(c.Bytes), p), c.Keys) << c.Name;
    }
}

TEST(BackupArchiveText, KeysAndValuesAreTrimmedAndLaterLinesWin)
{
    struct Case
    {
        const char* Name;
        const wchar_t* Text;
        int Edr;
        const wchar_t* DeviceName;
        const wchar_t* Dial2;
    };
    // The start profile holds "x" in speed dial 2, so only the case with keySpeedDial02 may change
    // it. Numbers take their leading digits and an optional sign, give 0 with no digits, and stop
    // at 2147483647 when too large.
    const Case cases[] = {
        {"blanks around key and value", L" keyEDR = 1 ", 1, L"", L"x"},
        {"CR LF ends", L"keyEDR=1\r\nkeyDeviceName=A\r\n", 1, L"A", L"x"},
        {"LF ends and no final feed", L"keyEDR=1\nkeyDeviceName=A", 1, L"A", L"x"},
        {"value keeps everything after the first '='", L"keyDeviceName=a=b=c", 0, L"a=b=c", L"x"},
        {"empty speed dial", L"keySpeedDial02=", 0, L"", L""},
        {"later line wins", L"keyEDR=1\nkeyEDR=0\nkeyEDR=7", 7, L"", L"x"},
        {"leading digits count", L"keyEDR=12abc", 12, L"", L"x"},
        {"no digits give 0", L"keyEDR=abc", 0, L"", L"x"},
        {"a sign counts", L"keyEDR=-3", -3, L"", L"x"},
        {"huge numbers saturate", L"keyEDR=99999999999999999999", 2147483647, L"", L"x"},
    };
    for (const Case& c : cases) {
        DeviceProfile start;
        start.SpeedDial[1] = L"x";
        const DeviceProfile p = Read(c.Text, start);
        EXPECT_EQ(p.Edr, c.Edr) << c.Name;
        EXPECT_STREQ(p.DeviceName.GetString(), c.DeviceName) << c.Name;
        EXPECT_STREQ(p.SpeedDial[1].GetString(), c.Dial2) << c.Name;
    }
}

TEST(BackupArchiveText, FmRegionEndsInsideItsRange)
{
    struct Case
    {
        const wchar_t* Text;
        int Before;
        int Region;
    };
    // A region outside 0..5 ends as 0, whether it came from the text or was already in the
    // profile. An in-range region from before, such as 3, is kept.
    const Case cases[] = {
        {L"keyFMRadioRegion=9", 0, 0}, {L"keyFMRadioRegion=-1", 0, 0},
        {L"keyFMRadioRegion=5", 0, 5}, {L"keyEDR=1", 7, 0}, // a region out of range from before is mended too
        {L"keyEDR=1", 3, 3},
    };
    for (const Case& c : cases) {
        DeviceProfile start;
        start.Values[SLOT_FM_REGION] = c.Before;
        EXPECT_EQ(Read(c.Text, start).Values[SLOT_FM_REGION], c.Region) << c.Text << " from " << c.Before;
    }
}

TEST(BackupArchiveText, DateIsReadByPositionWithinItsRanges)
{
    const std::int64_t good = CTime(2024, 3, 5, 7, 8, 9).GetTime();
    struct Case
    {
        const wchar_t* Value;
        std::int64_t Expected;
    };
    // The fields are taken by position as MM/DD/YYYY hh:mm:ss, so "03/05/2024" is March 5. A text
    // that is too short, non-digits, month 0 or 13, day 0 or 32, year 1899, hour 24, or minute or
    // second 60 gives 0.
    const Case cases[] = {
        {L"03/05/2024 07:08:09", good},
        {L"03-05-2024T07.08.09", good}, // the characters between fields play no part
        {L"03/05/2024 07:08:0", 0}, // shorter than the pattern
        {L"", 0},
        {L"13/05/2024 07:08:09", 0},
        {L"00/05/2024 07:08:09", 0},
        {L"03/32/2024 07:08:09", 0},
        {L"03/00/2024 07:08:09", 0},
        {L"03/05/1899 07:08:09", 0},
        {L"03/05/2024 24:08:09", 0},
        {L"03/05/2024 07:60:09", 0},
        {L"03/05/2024 07:08:60", 0},
        {L"ab/cd/efgh ij:kl:mn", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseBackupArchiveDate(CString(c.Value)), c.Expected) << "\"" << c.Value << "\"";
        DeviceProfile start;
        start.ArchiveTime = 12345;
        const std::wstring line = std::wstring(L"keyDateArchived=") + c.Value;
        // A keyDateArchived line always replaces the 12345 from before, even with 0 when the date
        // is rejected.
        EXPECT_EQ(Read(line.c_str(), start).ArchiveTime, c.Expected) << "line " << c.Value;
    }
}

TEST(BackupArchiveText, MissingKeysKeepWhatTheProfileHeld)
{
    DeviceProfile device;
    device.ProductCode = 0x6480;
    device.DeviceName = L"Device";
    device.Edr = 1;
    device.SpeedDial[2] = L"777";
    // Only the two keys in the text overwrite; the code, EDR and speed dial 3 keep the device's
    // values.
    const DeviceProfile p = Read(L"keyDeviceName=Archived\r\nkeySpeedDial01=111\r\n", device);
    EXPECT_EQ(p.ProductCode, 0x6480);
    EXPECT_EQ(p.Edr, 1);
    EXPECT_STREQ(p.DeviceName.GetString(), L"Archived");
    EXPECT_STREQ(p.SpeedDial[0].GetString(), L"111");
    EXPECT_STREQ(p.SpeedDial[2].GetString(), L"777");
}

TEST(BackupArchiveText, HugeLineIsReadWhole)
{
    std::wstring text = L"keyEDR=1\nkeyDeviceName=";
    // 1 << 20 is 1048576 characters in one value. The whole value is kept, and the key after it is
    // still read.
    text.append(1 << 20, L'n');
    text += L"\nkeyPLC=1\n";
    const DeviceProfile p = Read(text.c_str());
    EXPECT_EQ(p.DeviceName.GetLength(), 1 << 20);
    EXPECT_EQ(p.Edr, 1);
    EXPECT_EQ(p.Plc, 1);
}

// An archive of the largest size the restore page reads (8 MiB), almost all
// of it padding: the keys at the very end still land in their fields.
TEST(BackupArchiveText, ArchiveAtTheSizeLimitIsReadToItsEnd)
{
    const std::string bytes = HostileListPadding("keyDeviceName=Rider One\r\nkeyEDR=3\r\n", 8u << 20);
    // 8u << 20 is 8388608 bytes, the page's limit; the keys sit at the very end of that.
    ASSERT_EQ(bytes.size(), 8u << 20);
    // Each byte is widened to one wide character directly, not through the code page.
    const DeviceProfile p = Read(std::wstring(bytes.begin(), bytes.end()).c_str());
    EXPECT_STREQ(p.DeviceName.GetString(), L"Rider One");
    EXPECT_EQ(p.Edr, 3);
}

TEST(BackupArchiveText, TextEndsAtAZeroCharacter)
{
    const wchar_t text[] = L"keyEDR=1\nkeyPLC=2\0\nkeyEDR=7\nkeySidetone=5\n";
    DeviceProfile p;
    // The explicit length keeps the zero and the text after it in the CString. Reading must stop
    // at the zero, so EDR stays 1 rather than 7 and Sidetone keeps its default.
    ApplyBackupArchiveText(CString(text, static_cast<int>(sizeof(text) / sizeof(text[0])) - 1), p);
    EXPECT_EQ(p.Edr, 1);
    EXPECT_EQ(p.Plc, 2);
    EXPECT_EQ(p.Sidetone, DeviceProfile().Sidetone);
}

TEST(BackupArchiveText, OlderFirmwareOfSomeModelsCannotBeRestored)
{
    struct Case
    {
        int ProductCode;
        int Major;
        int Minor;
        bool Allowed;
    };
    // For the listed models a firmware below a floor is refused, for example 0x4D35 at 1.1 but not
    // at 1.2. 0x6461, 0x6480 and 0x4D10 are allowed even at their lowest versions.
    const Case cases[] = {
        {0x4D35, 1, 1, false}, {0x4D35, 1, 2, true},  {0x4D35, 2, 0, true},  {0x4D30, 4, 1, false},
        {0x4D40, 4, 2, true},  {0x5060, 3, 9, false}, {0x5061, 4, 1, false}, {0x5070, 4, 2, true},
        {0x5080, 4, 1, false}, {0x6461, 0, 1, true},  {0x6480, 1, 0, true},  {0x4D10, 0, 0, true},
    };
    for (const Case& c : cases) {
        DeviceProfile p;
        p.ProductCode = c.ProductCode;
        p.Firmware.Major = c.Major;
        p.Firmware.Minor = c.Minor;
        EXPECT_EQ(BackupArchiveAllowsRestore(p), c.Allowed)
            << std::hex << c.ProductCode << std::dec << " " << c.Major << "." << c.Minor;
    }
}

// Every value the update route archives comes back from the restore page's
// reader, and nothing the reader fills is left out of the archive.
TEST(BackupArchiveText, WhatTheWriterArchivesTheReaderRestores)
{
    DeviceProfile written;
    written.ManagerVersionMajor = 2;
    written.ManagerVersionMinor = 7;
    written.ProductCode = 0x6481;
    // A name holding " = " checks that a value containing '=' comes back whole.
    written.DeviceName = L"Rider = One";
    written.Firmware = {4, 2, 2, 17};
    int next = 1;
    // The twelve general settings get 1 to 12, so a swap between any two would show.
    for (int* field : {&written.IntercomVox, &written.HandsfreeVox, &written.Edr, &written.VoicePrompt, &written.Plc,
                       &written.BitpoolRate, &written.MicrophoneBoost, &written.Sidetone, &written.Hushwell,
                       &written.AutoGainControl, &written.RadioTransmitGain, &written.AudioChannelTimeout})
        *field = next++;
    // Every slot the archive holds gets a value of its own.
    const int archivedSlots[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 14, 15, 16, 17, 18, 19, 20, 21,
                                 22, 23, 24, 25, 26, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48};
    for (int slot : archivedSlots)
        written.Values[slot] = slot == SLOT_FM_REGION ? 3 : 100 + slot;
    written.SpeedDial[0] = L"0123";
    written.SpeedDial[1] = L"";
    written.SpeedDial[2] = L"+44 20 7946";
    const std::int64_t when = CTime(2024, 3, 5, 7, 8, 9).GetTime();

    DeviceProfile read;
    for (int& value : read.Values)
        value = -7; // slots the archive does not hold keep this
    ApplyBackupArchiveText(BuildBackupArchiveText(written, when), read);
    // Set only after the text is built, so that the expected record carries the date the archive
    // holds.
    written.ArchiveTime = when;
    DeviceProfile expected = written;
    // Slots missing from the archive are expected to keep the reader's -7.
    for (int slot = 0; slot < PROFILE_VALUE_COUNT; ++slot) {
        if (std::find(std::begin(archivedSlots), std::end(archivedSlots), slot) == std::end(archivedSlots))
            expected.Values[slot] = -7;
    }
    EXPECT_EQ(Fields(read), Fields(expected));
}

} // namespace
