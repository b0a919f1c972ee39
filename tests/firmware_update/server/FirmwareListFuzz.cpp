// Fuzzes the "Firmware" list reader: any bytes, for a single-image key, a
// language key and the camera's four-part versions. The selection always
// names a revision that exists and is the chosen file, and no file name
// holds a line feed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "device/download/ServerListFormat.h"
#include "firmware_update/server/FirmwareListSelection.h"

namespace {

void Check(const std::wstring& text, const wchar_t* key, int productCode, int apply)
{
    FirmwareListRequest request;
    request.ModelKey = key;
    request.ProductCode = productCode;
    request.FirmwareLanguage = L"French";
    request.UiLanguage = 2;
    request.ApplyLanguageToFirmware = apply;
    const FirmwareListSelection s = ParseFirmwareList(text, request);
    const int count = static_cast<int>(s.Revisions.size());
    if (s.ComboSelection < -1 || s.ComboSelection >= count || (count > 0) != (s.ComboSelection >= 0))
        std::abort();
    if (std::wstring(s.SelectedFile).find(L'\n') != std::wstring::npos)
        std::abort();
    // The chosen entry is the chosen file.
    if (s.ComboSelection >= 0 && s.SelectedFile != s.Revisions[s.ComboSelection].File)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::wstring text = DecodeServerList(reinterpret_cast<const char*>(data), static_cast<int>(size));
    Check(text, L"V42", 0x6460, 0);
    Check(text, L"V42", 0x6460, 1);
    Check(text, L"CAM", 0x3020, 0);
    return 0;
}
