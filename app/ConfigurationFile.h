#pragma once
// The program's preferences file "IMG\VelacorDeviceManager.qanrtconf" beside
// the program: 8-bit text in the user's ANSI code page, one key=value line per
// setting, CR LF line ends. Portable: parsing and writing work on text and
// bytes; the file calls go through the framework's CFile.
#include <string>
#include <string_view>

#include "platform/afx/CString.h"
#include "platform/afx/TextConversion.h"

// The fields the file keeps, with the start values a missing file leaves.
struct ConfigurationValues
{
    int UiLanguage = 0;
    int ApplyLanguageToFirmware = 1;
    int TargetProduct = 0;
    CString FirmwareLanguage = L"English";
    CString CurrentPath;
};

// "IMG\VelacorDeviceManager.qanrtconf" under the program folder, which ends in a backslash.
CString ConfigurationFilePath(const CString& programFolder);

// Applies every known key=value line of the text to values; unknown keys,
// lines without "=" and keys in another letter case are passed over.
void ParseConfigurationText(const std::wstring& text, ConfigurationValues* values);
// The whole file's text, lines in the fixed order, each ended by CR LF.
std::wstring BuildConfigurationText(const ConfigurationValues& values);

// The file's bytes converted from the ANSI code page as a whole, so that a
// double-byte character is never split. decode is the code page's conversion
// (a test may give another double-byte code page).
using AnsiDecoder = std::wstring (*)(std::string_view bytes);
void ParseConfigurationBytes(const std::string& bytes, ConfigurationValues* values,
                             AnsiDecoder decode = &afx::AnsiToWide);

// False (values untouched) when the file cannot be opened or read.
bool ReadConfigurationFile(const CString& path, ConfigurationValues* values);
// False when the file cannot be created or written; the folder is never created.
bool WriteConfigurationFile(const CString& path, const ConfigurationValues& values);
