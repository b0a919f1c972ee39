// The configuration file without windows (both presets): exact bytes
// written, what every kind of line reads as, and files that cannot be had.
#include <gtest/gtest.h>

#include "app/ConfigurationFile.h"
#include "platform/afx/CFile.h"
#include "tests/afx/TempFolder.h"

namespace {

// Reads the whole file as raw bytes, so tests compare exactly what was written, line ends and code
// page included. A file that cannot be opened gives an empty string, which then fails any
// comparison with expected text.
std::string ReadBytes(const CString& path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return std::string();
    // The buffer is sized from the file length before reading, so the string holds exactly the
    // file's bytes.
    std::string bytes(static_cast<size_t>(file.GetLength()), '\0');
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// 0x6461 is written in decimal, as 25697, and UI language index 2 is written by name, as German;
// both read back as the same numbers.
TEST(ConfigurationFile, WritesKeysInOrderWithCrLfInAnsi)
{
    ConfigurationValues values;
    values.UiLanguage = 2;
    values.ApplyLanguageToFirmware = 1;
    values.TargetProduct = 0x6461;
    values.FirmwareLanguage = L"English";
    // The é is written as the single ANSI byte 0xE9, not as UTF-8, and the path must still come
    // back equal after reading.
    values.CurrentPath = L"C:\\Users\\rider\\Documents\\Caf\u00e9\\";
    TempFolder folder;
    const CString path = folder.Path(L"conf");
    ASSERT_TRUE(WriteConfigurationFile(path, values));
    EXPECT_EQ(ReadBytes(path),
              "keyManagerVersion=v1.1\r\n"
              "keyManagerLanguage=German\r\n"
              "keyApplyToFirmwareLanguage=1\r\n"
              "keyDeviceTarget=25697\r\n"
              "keyFirmwareLanguage=English\r\n"
              "keyCurrentPath=C:\\Users\\rider\\Documents\\Caf\xe9\\\r\n");

    // A fresh structure shows that the values come from the file and not from leftovers.
    ConfigurationValues back;
    ASSERT_TRUE(ReadConfigurationFile(path, &back));
    EXPECT_EQ(back.UiLanguage, 2);
    EXPECT_EQ(back.ApplyLanguageToFirmware, 1);
    EXPECT_EQ(back.TargetProduct, 0x6461);
    EXPECT_EQ(back.FirmwareLanguage, values.FirmwareLanguage);
    EXPECT_EQ(back.CurrentPath, values.CurrentPath);
}

TEST(ConfigurationFile, EmptyTextsLeaveFourLines)
{
    ConfigurationValues values;
    // An empty firmware language and an untouched current path produce no line at all. Only the
    // version, language, apply flag and target lines remain, and the untouched language index is
    // written as English.
    values.FirmwareLanguage = L"";
    values.ApplyLanguageToFirmware = 0;
    EXPECT_EQ(BuildConfigurationText(values),
              L"keyManagerVersion=v1.1\r\nkeyManagerLanguage=English\r\n"
              L"keyApplyToFirmwareLanguage=0\r\nkeyDeviceTarget=0\r\n");
}

TEST(ConfigurationFile, LinesReadAsTheReaderTakesThem)
{
    // Each row tags a failure with its name and gives the fields the reader should leave in a
    // fresh ConfigurationValues.
    struct Case
    {
        const char* Name;
        const wchar_t* Text;
        int Language;
        int Apply;
        int Target;
        const wchar_t* FirmwareLanguage;
        const wchar_t* Path;
    };
    // A row expecting 0, 1, 0, English and an empty path for a field means the line set nothing:
    // the empty file row shows these are the untouched values. So keyDeviceTarget=0x4D10 reads as
    // 0, -12abc reads as -12, and a number past the int range stops at 2147483647.
    const Case cases[] = {
        {"value case ignored", L"keyManagerLanguage=german\r\n", 2, 1, 0, L"English", L""},
        {"key case counts", L"KeyManagerLanguage=German\r\n", 0, 1, 0, L"English", L""},
        {"native name is not English's", L"keyManagerLanguage=Deutsch\r\n", 0, 1, 0, L"English", L""},
        {"blanks around = and CR LF", L"keyDeviceTarget = 19728\r\n", 0, 1, 0x4D10, L"English", L""},
        {"hex is no number", L"keyDeviceTarget=0x4D10\r\n", 0, 1, 0, L"English", L""},
        {"sign and trailing text", L"keyDeviceTarget=-12abc\n", 0, 1, -12, L"English", L""},
        {"= inside the value", L"keyCurrentPath=C:\\a=b\\c=\\\r\n", 0, 1, 0, L"English", L"C:\\a=b\\c=\\"},
        {"LF-only lines",
         L"keyManagerLanguage=Polish\nkeyApplyToFirmwareLanguage=0\nkeyDeviceTarget=7\n"
         L"keyFirmwareLanguage=Czech\nkeyCurrentPath=D:\\x\\",
         12, 0, 7, L"Czech", L"D:\\x\\"},
        {"apply any non-zero", L"keyApplyToFirmwareLanguage=  -3\r\n", 0, 1, 0, L"English", L""},
        {"last of a twice-given key", L"keyDeviceTarget=1\r\nkeyDeviceTarget=2\r\n", 0, 1, 2, L"English", L""},
        {"empty file", L"", 0, 1, 0, L"English", L""},
        {"only line feeds", L"\n\n\n", 0, 1, 0, L"English", L""},
        {"first line without =", L"garbage\r\nkeyDeviceTarget=5\r\n", 0, 1, 5, L"English", L""},
        {"= first on the line", L"=keyDeviceTarget=5\r\n", 0, 1, 0, L"English", L""},
        {"empty lines between", L"\n\nkeyDeviceTarget=9\n\n", 0, 1, 9, L"English", L""},
        {"huge number saturates", L"keyDeviceTarget=99999999999999999999\n", 0, 1, 2147483647, L"English", L""},
        {"version line ignored", L"keyManagerVersion=v9.9\n", 0, 1, 0, L"English", L""},
    };
    for (const Case& c : cases) {
        // A new structure for each row keeps one row's result from leaking into the next.
        ConfigurationValues values;
        ParseConfigurationText(c.Text, &values);
        EXPECT_EQ(values.UiLanguage, c.Language) << c.Name;
        EXPECT_EQ(values.ApplyLanguageToFirmware, c.Apply) << c.Name;
        EXPECT_EQ(values.TargetProduct, c.Target) << c.Name;
        EXPECT_EQ(values.FirmwareLanguage, CString(c.FirmwareLanguage)) << c.Name;
        EXPECT_EQ(values.CurrentPath, CString(c.Path)) << c.Name;
    }
}

// A stand-in for a double-byte ANSI code page: bytes 0x81 to 0x9F lead a
// pair that becomes one character; a lead byte without its second byte
// becomes U+30FB, as a real code page turns it into a substitute.
std::wstring DecodeDoubleByte(std::string_view bytes)
{
    std::wstring text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b >= 0x81 && b <= 0x9F) {
            if (i + 1 < bytes.size()) {
                // Lead byte and second byte fold into one character. For the pair 0x88 0x9F this
                // gives 0x4E00 + (7 << 8) + 0x9F = 0x559F, the value the test below expects.
                text += static_cast<wchar_t>(0x4E00 + ((b - 0x81) << 8) + static_cast<unsigned char>(bytes[i + 1]));
                ++i;
            } else {
                text += L'\u30FB';
            }
        } else {
            text += static_cast<wchar_t>(b);
        }
    }
    return text;
}

TEST(ConfigurationFile, DoubleBytePathAcrossTheFirstKilobyteIsReadWhole)
{
    // The pair of a double-byte character sits on bytes 1023 and 1024.
    std::string bytes = "keyDeviceTarget=3\r\nkeyCurrentPath=C:\\";
    // Pads with 'a' up to 1023 bytes, so the lead byte 0x88 lands at index 1023 and its second
    // byte at index 1024, just past a 1,024-byte boundary.
    while (bytes.size() < 1023)
        bytes += 'a';
    bytes += "\x88\x9F";
    bytes += "\\\r\n";
    ConfigurationValues values;
    // The decoder is handed in, so the reader converts with DecodeDoubleByte. The path comes out
    // whole only if the bytes are converted in one piece.
    ParseConfigurationBytes(bytes, &values, &DecodeDoubleByte);
    const std::wstring path = values.CurrentPath.GetString();
    // Guards the index below: the path must hold at least the pair's character and the trailing
    // backslash.
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path[path.size() - 2], static_cast<wchar_t>(0x4E00 + (7 << 8) + 0x9F)) << "the pair is one character";
    EXPECT_EQ(path.find(L'\u30FB'), std::wstring::npos) << "no broken character";
    // The line before the long path is still read.
    EXPECT_EQ(values.TargetProduct, 3);

    // The same bytes converted in 1,024-byte blocks break the character: the
    // stand-in does tell the two ways apart.
    const std::wstring blockwise = DecodeDoubleByte(std::string_view(bytes).substr(0, 1024))
        + DecodeDoubleByte(std::string_view(bytes).substr(1024));
    // The first block ends on the lone lead byte 0x88, which decodes to U+30FB.
    EXPECT_NE(blockwise.find(L'\u30FB'), std::wstring::npos);
}

TEST(ConfigurationFile, MissingFileOrFolderIsPassedOver)
{
    TempFolder folder;
    ConfigurationValues values;
    values.TargetProduct = 77;
    // A missing file returns false and leaves the values as they were, here TargetProduct 77.
    EXPECT_FALSE(ReadConfigurationFile(folder.Path(L"absent"), &values));
    EXPECT_EQ(values.TargetProduct, 77) << "values untouched";
    // ConfigurationFilePath appends the IMG folder and the file name. The writer does not create
    // IMG, so writing under a fresh temporary folder fails.
    EXPECT_FALSE(WriteConfigurationFile(ConfigurationFilePath(folder.Folder() + L"\\"), values))
        << "the IMG folder is not created";
    EXPECT_EQ(ConfigurationFilePath(L"C:\\Program\\"), CString(L"C:\\Program\\IMG\\VelacorDeviceManager.qanrtconf"));
}

} // namespace
