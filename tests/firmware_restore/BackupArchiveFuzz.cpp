// Fuzzes the settings archive reader: any text leaves a profile with the FM
// region in range and no speed dial holding a line end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "firmware_restore/BackupArchiveText.h"
#include "platform/afx/TextConversion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::wstring text = afx::AnsiToWide(std::string_view(reinterpret_cast<const char*>(data), size));
    DeviceProfile profile;
    ApplyBackupArchiveText(CString(text), profile);
    const int region = profile.Values[SLOT_FM_REGION];
    if (region < 0 || region > 5)
        std::abort();
    for (const CString& dial : profile.SpeedDial) {
        if (dial.Find(L'\n') >= 0)
            std::abort();
    }
    if (profile.ArchiveTime < 0)
        std::abort();
    return 0;
}
