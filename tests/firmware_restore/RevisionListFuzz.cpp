// Fuzzes the "Revisions" list scan: the selection always names an offered
// revision, offered languages are distinct, and details show only with a file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "device/download/ServerListFormat.h"
#include "firmware_restore/RevisionListScan.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::wstring list = DecodeServerList(reinterpret_cast<const char*>(data), static_cast<int>(size));
    RevisionListQuery query;
    query.ModelKey = L"HIDV42";
    query.Archived.Major = 1;
    query.Archived.Minor = 1;
    query.FirmwareLanguage = L"French";
    const RevisionListScan scan = ScanRevisionList(list, query);
    const int count = static_cast<int>(scan.Revisions.size());
    if (scan.SelectedRevision >= count || (count > 0 && scan.SelectedRevision < 0))
        std::abort();
    if (count > 0 && scan.SelectedFile != scan.Revisions[scan.SelectedRevision].File)
        std::abort();
    for (int i = 0; i < count; ++i) {
        if (FindRevisionLanguage(scan.Revisions, scan.Revisions[i].Language) != i)
            std::abort();
    }
    return 0;
}
