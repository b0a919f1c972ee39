// The server's lists at the download limit (1 MiB) and a settings archive at
// the restore page's size limit (8 MiB), each as bare line feeds and as short
// lines: the decoding of the fetched bytes to text and the program's own
// readers on that text, measured apart; for the archive also the restore
// page's route, the file's bytes read in pieces. Runs under Wine in the Windows
// build; prints the median of several runs per case.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/SoftwareList.h"
#include "device/download/DownloadBody.h"
#include "device/download/ServerListFormat.h"
#include "firmware_restore/BackupArchiveReader.h"
#include "firmware_restore/BackupArchiveText.h"
#include "firmware_restore/RevisionListScan.h"
#include "firmware_update/server/FirmwareListSelection.h"
#include "platform/afx/TextConversion.h"

namespace {

constexpr int kRuns = 5;
constexpr size_t kArchiveLimit = 8u << 20;
constexpr size_t kArchivePiece = 64u << 10; // as the restore page reads the file

double Now()
{
    LARGE_INTEGER counter;
    LARGE_INTEGER frequency;
    ::QueryPerformanceCounter(&counter);
    ::QueryPerformanceFrequency(&frequency);
    return 1000.0 * static_cast<double>(counter.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// `size` bytes of `unit` repeated, the last line a real entry.
std::string Filled(const std::string& unit, const std::string& tail, size_t size)
{
    std::string text;
    text.reserve(size);
    while (text.size() + unit.size() <= size - tail.size())
        text += unit;
    text.append(size - tail.size() - text.size(), '\n');
    return text + tail;
}

void Measure(const char* name, const std::function<void()>& run)
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const double start = Now();
        run();
        times.push_back(Now() - start);
    }
    std::sort(times.begin(), times.end());
    std::printf("%-44s median %8.2f ms (min %8.2f, max %8.2f)\n", name, times[kRuns / 2], times.front(), times.back());
    std::fflush(stdout);
}

std::wstring Decode(const std::string& bytes)
{
    return DecodeServerList(bytes.data(), static_cast<int>(bytes.size()));
}

void MeasureLists(const char* shape, const std::string& unit)
{
    const std::string firmware = Filled(unit, "V42:v2.3:English:a.img\nV42:4\n", DOWNLOAD_MEMORY_LIMIT);
    const std::string revisions = Filled(unit, "HIDV42:v1.1:English:a.img\n", DOWNLOAD_MEMORY_LIMIT);
    const std::string software =
        Filled(unit, "VelacorDeviceManagerForWindows:v1.2:Setup.exe\n", DOWNLOAD_MEMORY_LIMIT);
    FirmwareListRequest request;
    request.ModelKey = L"V42";
    request.FirmwareLanguage = L"English";
    RevisionListQuery query;
    query.ModelKey = L"HIDV42";
    query.Archived.Major = 1;
    query.Archived.Minor = 1;

    const std::wstring firmwareText = Decode(firmware);
    const std::wstring revisionsText = Decode(revisions);
    const std::wstring softwareText = Decode(software);
    Measure((std::string("decoding a 1 MiB list of ") + shape).c_str(), [&] { Decode(firmware); });
    Measure((std::string("Firmware, 1 MiB of ") + shape).c_str(), [&] {
        if (ParseFirmwareList(firmwareText, request).SelectedFile != L"a.img")
            std::printf("  wrong selection\n");
    });
    Measure((std::string("Revisions, 1 MiB of ") + shape).c_str(), [&] {
        if (ScanRevisionList(revisionsText, query).SelectedFile != L"a.img")
            std::printf("  wrong selection\n");
    });
    Measure((std::string("Software, 1 MiB of ") + shape).c_str(), [&] {
        if (ParseSoftwareList(softwareText).InstallerFile != L"Setup.exe")
            std::printf("  wrong installer\n");
    });
}

void MeasureArchive(const char* shape, const std::string& unit)
{
    const std::string archive = Filled(unit, "keyEDR=3\r\n", kArchiveLimit);
    const CString text(afx::AnsiToWide(archive));
    // The restore page's route: the file's bytes read in pieces, each decoded
    // and its lines applied at once.
    Measure((std::string("archive bytes in pieces, 8 MiB of ") + shape).c_str(), [&] {
        DeviceProfile profile;
        BackupArchiveReader reader(profile);
        for (size_t at = 0; at < archive.size(); at += kArchivePiece)
            reader.Feed(std::string_view(archive).substr(at, kArchivePiece));
        reader.Finish();
        if (profile.Edr != 3)
            std::printf("  key not read\n");
    });
    Measure((std::string("decoding an 8 MiB archive whole, ") + shape).c_str(),
            [&] { CString decoded(afx::AnsiToWide(archive)); });
    Measure((std::string("settings archive text, 8 MiB of ") + shape).c_str(), [&] {
        DeviceProfile profile;
        ApplyBackupArchiveText(text, profile);
        if (profile.Edr != 3)
            std::printf("  key not read\n");
    });
}

} // namespace

int main()
{
    MeasureLists("bare line feeds", "\n");
    MeasureLists("short lines", "x\n");
    MeasureArchive("bare line feeds", "\n");
    MeasureArchive("short lines", "k=1\r\n");
    return 0;
}
