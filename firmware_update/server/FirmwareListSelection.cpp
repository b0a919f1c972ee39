#include "firmware_update/server/FirmwareListSelection.h"

#include <cwctype>

#include "device/download/ServerListFormat.h"
#include "device/model/VersionCompare.h"
#include "texts/LanguageNames.h"

namespace {

constexpr int CAMERA_PRODUCT = 0x3020;
constexpr int MAX_NUMBER = 999999999;

// How far the scan has come in the model's block.
struct ScanState
{
    bool SingleImage = false;
    bool LanguageFound = false;
    bool InBlock() const { return SingleImage || LanguageFound; }
};

// The version field without its first character (the list writes "v" there).
void ParseVersionField(const std::wstring& field, int productCode, int* latest)
{
    const CString text(field.size() > 1 ? field.substr(1).c_str() : L"");
    if (productCode == CAMERA_PRODUCT)
        ParseVersion4(text, &latest[2], &latest[3], &latest[0], &latest[1]);
    else
        ParseVersion2(text, &latest[0], &latest[1]);
}

// The decimal number at the start of text (blanks skipped); 0 when there is none.
int ParseLeadingNumber(const std::wstring& text)
{
    size_t pos = 0;
    while (pos < text.size() && std::iswspace(text[pos]))
        ++pos;
    long long value = 0;
    for (; pos < text.size() && text[pos] >= L'0' && text[pos] <= L'9'; ++pos) {
        value = value * 10 + (text[pos] - L'0');
        if (value > MAX_NUMBER)
            return MAX_NUMBER;
    }
    return static_cast<int>(value);
}

void AddRevision(FirmwareListSelection& result, const std::wstring& file, const std::wstring& language, int uiLanguage)
{
    const CString english(language.c_str());
    result.Revisions.push_back({CString(file.c_str()), english, TranslateLanguageName(english, uiLanguage)});
}

// A line with a language: the model's image for one voice-prompt language.
// False when the line ends the block.
bool TakeLanguageLine(const std::vector<std::wstring>& f, bool ours, const FirmwareListRequest& request,
                      ScanState& state, FirmwareListSelection& result)
{
    if (state.SingleImage)
        return false;
    if (!ours)
        return !state.LanguageFound;
    const CString language(f[2].c_str());
    if (!state.LanguageFound) {
        state.LanguageFound = true;
        ParseVersionField(f[1], request.ProductCode, result.LatestVersion);
        AddRevision(result, f[3], f[2], request.UiLanguage);
        result.ComboSelection = 0;
        result.SelectedFile = f[3].c_str();
        return true;
    }
    if (result.FindRevisionLanguage(language) < 0)
        AddRevision(result, f[3], f[2], request.UiLanguage);
    if (language.CompareNoCase(request.FirmwareLanguage) == 0) {
        // The preference is matched by language, whatever the combo box shows it as.
        const int index = result.FindRevisionLanguage(language);
        result.ComboSelection = index;
        result.SelectedFile = result.Revisions[index].File;
    }
    return true;
}

// Reads one line; false when the scan ends.
bool TakeLine(const std::wstring& line, const FirmwareListRequest& request, ScanState& state,
              FirmwareListSelection& result)
{
    const std::vector<std::wstring> f = SplitServerListFields(line, 3);
    const bool ours = !request.ModelKey.IsEmpty() && f[0] == static_cast<const wchar_t*>(request.ModelKey);
    switch (f.size()) {
    case 3: // model, version, file: the model's single image
        if (state.InBlock())
            return false;
        if (ours) {
            state.SingleImage = true;
            ParseVersionField(f[1], request.ProductCode, result.LatestVersion);
            result.SelectedFile = f[2].c_str();
        }
        return true;
    case 4: return TakeLanguageLine(f, ours, request, state, result);
    case 2: // model, number: the fourth part of the block's version
        if (!state.InBlock())
            return true;
        if (ours)
            result.LatestVersion[3] = ParseLeadingNumber(f[1]);
        return false;
    default: return !state.InBlock();
    }
}

// The language the user interface applies to the firmware, when the list offers it.
void ApplyInterfaceLanguage(const FirmwareListRequest& request, FirmwareListSelection& result)
{
    if (result.Revisions.empty() || request.ApplyLanguageToFirmware == 0)
        return;
    const int index = result.FindRevisionLanguage(GetLanguageNameIn(request.UiLanguage, 0));
    if (index < 0)
        return;
    result.ComboSelection = index;
    result.SelectedFile = result.Revisions[index].File;
}

} // namespace

int FirmwareListSelection::FindRevisionLanguage(const CString& language) const
{
    for (size_t i = 0; i < Revisions.size(); ++i) {
        if (Revisions[i].Language.CompareNoCase(language) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

FirmwareListSelection ParseFirmwareList(const std::wstring& text, const FirmwareListRequest& request)
{
    FirmwareListSelection result;
    ScanState state;
    size_t pos = 0;
    std::wstring line;
    while (TakeServerListLine(text, &pos, &line)) {
        // A line of nothing but blanks (a CR of a CR LF file among them) is a gap, like an empty line.
        if (TrimServerListField(line).empty())
            continue;
        if (!TakeLine(line, request, state, result))
            break;
    }
    ApplyInterfaceLanguage(request, result);
    return result;
}
