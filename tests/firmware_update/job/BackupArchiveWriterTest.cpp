// The settings archive: golden text for a recognised device of each accepted
// product code, device text that tries to add lines, and an archive that
// cannot be written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include "firmware_update/job/BackupArchiveWriter.h"
#include "tests/afx/TempFolder.h"
#include "tests/guikit/Narrow.h"

#ifndef VELACOR_GOLDEN_DIR
#error "VELACOR_GOLDEN_DIR names the folder of the golden files"
#endif

namespace {

// 14 Nov 2023 22:13:20 UTC.
constexpr std::int64_t ARCHIVE_TIME = 1700000000;

// The archive's date is local time; the tests pin the zone to UTC.
void UseUtc()
{
#ifdef _WIN32
    // _putenv_s changes TZ in the C runtime's own environment, and _tzset makes the runtime read
    // it again; without the second call, local-time conversions could keep the zone they loaded
    // first.
    _putenv_s("TZ", "UTC0");
    _tzset();
#else
    // The third argument 1 replaces any TZ the host already set, and tzset reloads the zone so the
    // date written into the archive is UTC.
    setenv("TZ", "UTC0", 1);
    tzset();
#endif
}

// A device as recognition leaves it: the model's defaults, then what it reported.
DeviceProfile RecognisedDevice(int code)
{
    // The model defaults come first, so every field that the archive holds and the test sets below
    // overwrites what they left.
    DeviceProfile profile;
    profile.ApplyDefaults(code, 1, 1);
    profile.ApplyFmDefaults(code, 1, 1);
    profile.ApplySpeedDialDefaults(code, 1, 1);
    // Every archived field distinct from every other, so that two lines
    // that changed places, or a line that took another field, show.
    profile.ManagerVersionMajor = 8;
    profile.ManagerVersionMinor = 9;
    profile.ProductCode = code;
    profile.DeviceName = L"Rider one";
    profile.Firmware = {3, 4, 2, 6};
    // The twelve general fields take 201 to 212 in list order; the Values start at 1000 and the
    // firmware and manager numbers are single digits, so no two archived numbers are equal.
    int general = 201;
    for (int* field : {&profile.IntercomVox, &profile.HandsfreeVox, &profile.Edr, &profile.VoicePrompt, &profile.Plc,
                       &profile.BitpoolRate, &profile.MicrophoneBoost, &profile.Sidetone, &profile.Hushwell,
                       &profile.AutoGainControl, &profile.RadioTransmitGain, &profile.AudioChannelTimeout})
        *field = general++;
    // Each value is 1000 plus its index, so a value line that moved to another index shows as a
    // wrong number.
    for (int i = 0; i < PROFILE_VALUE_COUNT; ++i)
        profile.Values[i] = 1000 + i;
    // Three different speed-dial texts, so two speed-dial lines that changed places change the
    // archive text.
    profile.SpeedDial[0] = L"+15551234";
    profile.SpeedDial[1] = L"0177";
    profile.SpeedDial[2] = L"0099";
    return profile;
}

// The golden files in the source tree; a Windows build reaches them through Wine's drive of the root.
std::string GoldenFolder()
{
#ifdef _WIN32
    // std::string("Z:") + VELACOR_GOLDEN_DIR needs the define to be a narrow string literal; the
    // prefix puts the path on the Z: drive.
    return std::string("Z:") + VELACOR_GOLDEN_DIR;
#else
    return VELACOR_GOLDEN_DIR;
#endif
}

std::string ReadBytes(const std::string& path)
{
    // Binary mode keeps the CRLF line ends byte for byte, which the comparison with the golden
    // file depends on; a file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class BackupArchiveWriterTest : public ::testing::Test
{
protected:
    // Every test pins the zone before any archive date is formatted.
    void SetUp() override { UseUtc(); }
    // The program folder is handed to the writer ending in a backslash.
    CString ProgramFolder() const { return Folder.Folder() + L"\\"; }
    std::string ArchiveFile(const wchar_t* id) const
    {
        // The writer names the archive after the model's internal id, inside IMG, with the
        // .qanrtarch extension; each case passes the id it expects.
        return Narrow(Folder.Folder()) + "/IMG/" + Narrow(id) + ".qanrtarch";
    }
    // Only tests that call this have an IMG folder; a new TempFolder starts without one.
    void MakeImageFolder() const { std::filesystem::create_directories(Narrow(Folder.Folder()) + "/IMG"); }

    // A fresh temporary folder for each test, so one test's archive never reaches another.
    TempFolder Folder;
};

TEST_F(BackupArchiveWriterTest, GoldenTextForEachAcceptedProductCode)
{
    struct Case
    {
        int Code;
        const wchar_t* InternalId;
        const char* Golden;
    };
    // Each accepted code comes with the internal id that names its archive file and with its own
    // golden file.
    const Case cases[] = {
        {0x6460, L"V42", "backup_archive_6460.txt"}, {0x6461, L"QCCV42", "backup_archive_6461.txt"},
        {0x6480, L"E42", "backup_archive_6480.txt"}, {0x6481, L"QCCE42", "backup_archive_6481.txt"},
        {0x6490, L"E86", "backup_archive_6490.txt"}, {0x6491, L"QCCE86", "backup_archive_6491.txt"},
    };
    // The writer needs IMG to exist already; the test without it gets 0 back.
    MakeImageFolder();
    for (const Case& c : cases) {
        DeviceProfile profile = RecognisedDevice(c.Code);
        // 1 is success; the code in hex in the message tells which case failed.
        ASSERT_EQ(WriteBackupArchiveFile(profile, ProgramFolder(), c.Code, ARCHIVE_TIME), 1) << std::hex << c.Code;
        // A successful write stores the time it was given in the profile.
        EXPECT_EQ(profile.ArchiveTime, ARCHIVE_TIME) << std::hex << c.Code;
        const std::string written = ReadBytes(ArchiveFile(c.InternalId));
        const std::string golden = ReadBytes(GoldenFolder() + "/" + c.Golden);
        // A missing golden file reads as empty, so this stops a wrong golden path before the
        // comparison.
        ASSERT_FALSE(golden.empty()) << c.Golden;
        EXPECT_EQ(written, golden) << std::hex << c.Code;
    }
}

TEST_F(BackupArchiveWriterTest, EveryLineIsOneKeyEndedByCrLf)
{
    DeviceProfile profile = RecognisedDevice(0x6480);
    // The text is narrowed to bytes so it can be split on "\r\n".
    const std::string text = Narrow(BuildBackupArchiveText(profile, ARCHIVE_TIME));
    int lines = 0;
    size_t start = 0;
    // Each pass takes the text up to the next CRLF and then moves start past its two bytes; text
    // after the last CRLF is left over, with start below the size.
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string line = text.substr(start, end - start);
        // A lone CR or LF inside a piece would be a line end that the CRLF split does not count.
        EXPECT_EQ(line.find('\r'), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        // rfind with position 0 matches only at the start, so this checks that the line begins
        // with "key".
        EXPECT_EQ(line.rfind("key", 0), 0u) << line;
        ++lines;
    }
    // start reaches the size only when the last CRLF is the final two bytes of the text.
    EXPECT_EQ(start, text.size()) << "the text ends with a line end";
    EXPECT_EQ(lines, BACKUP_ARCHIVE_LINE_COUNT);
}

// Device-supplied text cannot end its line early and so add or change a key.
TEST_F(BackupArchiveWriterTest, DeviceTextStaysOnItsLine)
{
    struct Case
    {
        const char* Name;
        const wchar_t* Text;
        const char* Expected;
    };
    // Line feeds and carriage returns are dropped and the text around them is joined on one line;
    // an equals sign and empty text pass through unchanged.
    const Case cases[] = {
        {"line feed", L"Rider\nkeyDeviceRecognized=1",
         "Rider"
         "keyDeviceRecognized=1"},
        {"carriage return", L"Rider\r\nkeyEDR=9\r",
         "Rider"
         "keyEDR=9"},
        {"equals sign kept", L"A=B", "A=B"},
        {"empty", L"", ""},
    };
    for (const Case& c : cases) {
        DeviceProfile profile = RecognisedDevice(0x6480);
        profile.Firmware = {1, 1, 0, 5};
        profile.DeviceName = c.Text;
        profile.SpeedDial[1] = c.Text;
        const std::string text = Narrow(BuildBackupArchiveText(profile, ARCHIVE_TIME));
        // The whole run from the name line to the date key must appear, so the device text has to
        // sit alone on its line, directly before the version lines.
        EXPECT_NE(text.find(std::string("\r\nkeyDeviceName=") + c.Expected
                            + "\r\nkeyDeviceVersion=1.1\r\nkeyDeviceSecondaryVersionType=0\r\n"
                              "keyDeviceSecondaryVersion=5\r\nkeyDateArchived="),
                  std::string::npos)
            << c.Name;
        // SpeedDial[1] is archived under keySpeedDial02, so the index is printed one higher, in
        // two digits.
        EXPECT_NE(text.find(std::string("\r\nkeySpeedDial02=") + c.Expected + "\r\nkeySpeedDial03="), std::string::npos)
            << c.Name;
        size_t count = 0;
        // Every CRLF is counted, so a line end slipped in by device text would raise the count
        // above BACKUP_ARCHIVE_LINE_COUNT.
        for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
            ++count;
        EXPECT_EQ(count, static_cast<size_t>(BACKUP_ARCHIVE_LINE_COUNT)) << c.Name;
    }
}

TEST_F(BackupArchiveWriterTest, WithoutTheImageFolderNothingIsWrittenOrChanged)
{
    DeviceProfile profile = RecognisedDevice(0x6460);
    // 42 is a marker that differs from ARCHIVE_TIME, so a failed write that still stored the time
    // shows.
    profile.ArchiveTime = 42;
    // MakeImageFolder is not called, so IMG is missing and the write returns 0.
    EXPECT_EQ(WriteBackupArchiveFile(profile, ProgramFolder(), 0x6460, ARCHIVE_TIME), 0);
    EXPECT_EQ(profile.ArchiveTime, 42) << "the archive time stays";
    EXPECT_FALSE(std::filesystem::exists(Narrow(Folder.Folder()) + "/IMG")) << "the folder is not created";
}

TEST_F(BackupArchiveWriterTest, ASecondWriteReplacesTheFirst)
{
    MakeImageFolder();
    DeviceProfile profile = RecognisedDevice(0x6490);
    // A long first name, so a second write that only overwrote the start of the file would leave
    // "longer" behind.
    profile.DeviceName = L"a much longer first name of the device";
    ASSERT_EQ(WriteBackupArchiveFile(profile, ProgramFolder(), 0x6490, ARCHIVE_TIME), 1);
    profile.DeviceName = L"short";
    // 1700000000 is 22:13:20 UTC; 61 seconds later is 22:14:21, which the date line shows in
    // month/day/year order.
    ASSERT_EQ(WriteBackupArchiveFile(profile, ProgramFolder(), 0x6490, ARCHIVE_TIME + 61), 1);
    const std::string written = ReadBytes(ArchiveFile(L"E86"));
    // The file must be exactly the text built for the second write, with nothing left from the
    // first.
    EXPECT_EQ(written, Narrow(BuildBackupArchiveText(profile, ARCHIVE_TIME + 61)));
    EXPECT_NE(written.find("keyDateArchived=11/14/2023 22:14:21\r\n"), std::string::npos);
    EXPECT_EQ(written.find("longer"), std::string::npos);
}

} // namespace
