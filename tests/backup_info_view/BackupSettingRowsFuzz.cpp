// Fuzzes the backup information list over archived profiles: any product code
// of the tables, firmware, device mode, sub-page, UI language and stored
// values give at most 25 rows, each with a label, and no value form reads
// past its text table (the sanitizers watch every read).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "backup_info_view/BackupSettingRows.h"

namespace {

class FixedMode : public DeviceProbes
{
public:
    explicit FixedMode(int mode) : m_mode(mode) {}
    int ProbeHidDeviceState() override { return 0; }
    int ProbeHidDeviceMode() override { return m_mode; }

private:
    int m_mode;
};

// Takes the next int from the input, or 0 past its end.
int NextInt(const std::uint8_t*& data, std::size_t& size)
{
    int value = 0;
    const std::size_t n = size < sizeof value ? size : sizeof value;
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<int> codes = BackupSettingRowCodes();
    const int pick = NextInt(data, size);
    const int code = pick == 0 ? 0x3130 : codes[static_cast<unsigned>(pick) % codes.size()];
    DeviceProfile archive;
    archive.ProductCode = NextInt(data, size) & 1 ? code : NextInt(data, size);
    archive.Firmware.Major = NextInt(data, size) % 16;
    archive.Firmware.Minor = NextInt(data, size) % 16;
    const int mode = NextInt(data, size);
    const int kind = NextInt(data, size) % 4;
    const int language = NextInt(data, size);
    int* const fields[] = {&archive.HandsfreeVox, &archive.IntercomVox, &archive.VoicePrompt,
                           &archive.BitpoolRate,  &archive.Sidetone,    &archive.Hushwell};
    for (int* field : fields)
        *field = NextInt(data, size);
    for (int slot = 0; slot <= SLOT_AUTO_ON_OFF && size > 0; ++slot)
        archive.Values[slot] = NextInt(data, size);

    FixedMode probes(mode);
    const BackupSettingRows model = BuildBackupSettingRows(code, archive, kind, &probes, language);
    if (model.Rows.size() > 25 || (model.Hide && !model.Rows.empty()))
        std::abort();
    for (const BackupSettingRow& row : model.Rows)
        if (row.Label.IsEmpty())
            std::abort();
    return 0;
}
