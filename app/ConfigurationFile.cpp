/*
 * Reads and writes the preferences as key=value text. Reading gathers all of the file's bytes,
 * decodes them in one piece, splits the text at line feeds and passes each line to ApplyLine.
 * ApplyLine splits at the first "=" and trims both sides, then ApplySetting matches the key
 * exactly. Writing builds the whole text from the fields in a fixed order and converts it to ANSI
 * in one go. A key that is read overwrites only its own field, so a field absent from the file
 * keeps whatever the caller put in.
 */
#include "app/ConfigurationFile.h"

#include <climits>
#include <cwchar>

#include "platform/afx/CException.h"
#include "platform/afx/CFile.h"
#include "platform/afx/TextConversion.h"
#include "texts/LanguageNames.h"
#include "texts/Wordings.h"

namespace {

constexpr const wchar_t* KEY_MANAGER_VERSION = L"keyManagerVersion";
constexpr const wchar_t* KEY_MANAGER_LANGUAGE = L"keyManagerLanguage";
constexpr const wchar_t* KEY_APPLY_TO_FIRMWARE = L"keyApplyToFirmwareLanguage";
constexpr const wchar_t* KEY_DEVICE_TARGET = L"keyDeviceTarget";
constexpr const wchar_t* KEY_FIRMWARE_LANGUAGE = L"keyFirmwareLanguage";
constexpr const wchar_t* KEY_CURRENT_PATH = L"keyCurrentPath";

constexpr const wchar_t* TRIMMED = L" \t\r\n";
constexpr unsigned READ_BLOCK = 1024;

// Strips blanks, tabs, CR and LF from both ends, which also removes the CR of a CR LF line. Text
// made only of these characters gives an empty string.
std::wstring Trimmed(const std::wstring& text)
{
    const size_t first = text.find_first_not_of(TRIMMED);
    if (first == std::wstring::npos)
        return std::wstring();
    const size_t last = text.find_last_not_of(TRIMMED);
    return text.substr(first, last - first + 1);
}

// The run-time library's decimal reading: blanks, a sign, digits; 0 without
// digits. Out-of-range numbers saturate instead of overflowing.
int DecimalValue(const std::wstring& text)
{
    const long value = std::wcstol(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

void ApplySetting(const std::wstring& key, const std::wstring& value, ConfigurationValues* values)
{
    // keyManagerVersion is written but matched nowhere here, so its line is read and passed over.
    if (key == KEY_MANAGER_LANGUAGE) {
        // The language is stored by name and looked up back to an index. A name not found, or an
        // index outside 0 to LANGUAGE_COUNT - 1, falls back to 0.
        const int language = FindLanguageIndex(CString(value.c_str()), 1);
        values->UiLanguage = language >= 0 && language < LANGUAGE_COUNT ? language : 0;
    } else if (key == KEY_APPLY_TO_FIRMWARE) {
        // Any nonzero number becomes 1, so "7" reads as 1, while text without digits reads as 0.
        values->ApplyLanguageToFirmware = DecimalValue(value) != 0 ? 1 : 0;
    } else if (key == KEY_DEVICE_TARGET) {
        values->TargetProduct = DecimalValue(value);
    } else if (key == KEY_FIRMWARE_LANGUAGE) {
        values->FirmwareLanguage = value.c_str();
    } else if (key == KEY_CURRENT_PATH) {
        values->CurrentPath = value.c_str();
    }
}

void ApplyLine(std::wstring line, ConfigurationValues* values)
{
    // A zero character ends the text of a line, as it ends the stored value.
    line = line.substr(0, line.find(L'\0'));
    // Only the first "=" splits the line, so a value may itself contain "=". For example,
    // "keyCurrentPath = C:\a=b \r" gives the key "keyCurrentPath" and the value "C:\a=b".
    const size_t equals = line.find(L'=');
    // A line that starts with "=" has no key and is dropped.
    if (equals == std::wstring::npos || equals == 0)
        return;
    ApplySetting(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)), values);
}

} // namespace

CString ConfigurationFilePath(const CString& programFolder)
{
    return programFolder + L"IMG\\VelacorDeviceManager.qanrtconf";
}

void ParseConfigurationText(const std::wstring& text, ConfigurationValues* values)
{
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t feed = text.find(L'\n', pos);
        if (feed == pos) {
            // An empty line: dropped, unless it is the last character.
            if (text.size() - pos < 2)
                return;
            ++pos;
            continue;
        }
        // The last line needs no line feed: text ending in "keyDeviceTarget=5" still applies that
        // setting.
        if (feed == std::wstring::npos) {
            ApplyLine(text.substr(pos), values);
            return;
        }
        ApplyLine(text.substr(pos, feed - pos), values);
        pos = feed + 1;
    }
}

std::wstring BuildConfigurationText(const ConfigurationValues& values)
{
    CString text;
    // The version line always reads "v1.1" and always comes first.
    text.Format(L"%s=v%d.%d%s\r\n", KEY_MANAGER_VERSION, 1, 1, L"");
    text.AppendFormat(L"%s=%s\r\n", KEY_MANAGER_LANGUAGE, GetLanguageName(values.UiLanguage).GetString());
    text.AppendFormat(L"%s=%d\r\n", KEY_APPLY_TO_FIRMWARE, values.ApplyLanguageToFirmware);
    text.AppendFormat(L"%s=%d\r\n", KEY_DEVICE_TARGET, values.TargetProduct);
    // An empty firmware language or path is left out of the file. Reading such a file back keeps
    // the reader's start values, e.g. "English" for FirmwareLanguage.
    if (!values.FirmwareLanguage.IsEmpty())
        text.AppendFormat(L"%s=%s\r\n", KEY_FIRMWARE_LANGUAGE, values.FirmwareLanguage.GetString());
    if (!values.CurrentPath.IsEmpty())
        text.AppendFormat(L"%s=%s\r\n", KEY_CURRENT_PATH, values.CurrentPath.GetString());
    return std::wstring(text.GetString());
}

void ParseConfigurationBytes(const std::string& bytes, ConfigurationValues* values, AnsiDecoder decode)
{
    ParseConfigurationText(decode(bytes), values);
}

bool ReadConfigurationFile(const CString& path, ConfigurationValues* values)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return false;
    std::string bytes;
    try {
        char block[READ_BLOCK];
        UINT got;
        // Reads 1024-byte blocks until Read returns 0. Decoding waits until every byte is in, so a
        // double-byte character that straddles a block boundary stays whole.
        while ((got = file.Read(block, READ_BLOCK)) > 0)
            bytes.append(block, got);
        file.Close();
    } catch (CException* error) {
        error->Delete();
        file.Abort();
        return false;
    }
    // Parsing starts only after a complete read, so a failed read returns false with values
    // unchanged.
    ParseConfigurationBytes(bytes, values);
    return true;
}

bool WriteConfigurationFile(const CString& path, const ConfigurationValues& values)
{
    CFile file;
    // modeCreate without modeNoTruncate empties an existing file before the new text is written.
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return false;
    const std::string bytes = afx::WideToAnsi(BuildConfigurationText(values));
    try {
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.Close();
    } catch (CException* error) {
        error->Delete();
        file.Abort();
        return false;
    }
    return true;
}
