/*
 * Fixture for the restore-route tests, which run the real dialog against emulated headsets and the
 * loopback server. Plug installs a new emulator bus and plugs either a DFU-library device or a
 * vendor HID headset that has a firmware receiver attached; the RestoreDevice it returns later
 * reports what that device stored. WriteArchive, MakePackage, Publish and PublishRevisions lay the
 * archive into IMG and the package and list onto the server, and SetServerRule writes the server's
 * rules file. A test calls RecogniseThroughWindows to reach the update step, then OpenRestoreStep,
 * which waits for the restore page's list. BeforeCreate and TearDown reset the rules file and the
 * bus.
 */
#include "tests/firmware_restore/RestoreRouteFixture.h"

#include "tests/afx/TestFileBytes.h"

#include <cstdio>
#include <cstdlib>

#include "device/access/HidReports.h"
#include "device/model/ModelCatalogue.h"
#include "device/model/PsKeys.h"
#include "emulator/DfuImageBuilder.h"
#include "emulator/DfuRecognitionModels.h"
#include "emulator/FirmwarePackageBuilder.h"
#include "emulator/VendorHidModels.h"
#include "firmware_update/job/BackupArchiveWriter.h"
#include "platform/afx/Clock.h"
#include "platform/afx/CStringA.h"
#include "resources/FirmwareRestore_rc.h"
#include "tests/guikit/Narrow.h"

namespace {

// When the archive says it was written: 03/02/2014 14:05:09 UTC.
constexpr std::int64_t ARCHIVE_TIME = 1391436309;

// Empty when the variable is unset, so every path built on it starts at a bare backslash.
CString ServerRoot()
{
    const char* root = std::getenv("VELACOR_FWSERVER_ROOT_WIN");
    return CString(root != nullptr ? root : "");
}

CString ServerFolder()
{
    return ServerRoot() + L"\\nuvalobluetoothmanager\\";
}

// Returns the model name, '#', and the code as four uppercase hex digits; for example code 0x6460
// gives the name followed by "#6460". snprintf truncates anything beyond 63 characters.
std::string DfuIdentity(int code)
{
    char text[64];
    std::snprintf(text, sizeof text, "%ls#%04X", GetModelName(code, 1).GetString(), code);
    return text;
}

// Text units up to the first zero, as a speed-dial number is kept.
template <typename Unit>
std::wstring UnitsToText(const std::vector<Unit>& units, size_t stride)
{
    std::wstring text;
    for (size_t i = 0; i < units.size(); i += stride) {
        // With stride 2, two bytes form one little-endian unit, so bytes 0x31, 0x00 give '1'. With
        // stride 1, each unit is one character.
        const unsigned unit = stride == 2 ? units[i] | (units[i + 1] << 8) : units[i];
        // The first zero unit ends the number, and nothing after it is read.
        if (unit == 0)
            break;
        text += static_cast<wchar_t>(unit);
    }
    return text;
}

} // namespace

// Only these three codes take the DFU path in Plug and MakePackage; every other code is treated as
// a vendor HID headset.
bool IsDfuLibraryCode(int code)
{
    return code == 0x6460 || code == 0x6480 || code == 0x6490;
}

// A DFU device holds at most one flashed image, and none while nothing has been flashed. A HID
// headset lists every complete image its receiver got, in order.
std::vector<std::vector<uint8_t>> RestoreDevice::StoredImages() const
{
    std::vector<std::vector<uint8_t>> images;
    if (Dfu) {
        if (!Dfu->FlashedImage().empty())
            images.push_back(Dfu->FlashedImage());
        return images;
    }
    for (const ReceivedImage& image : Receiver->CompleteImages())
        images.push_back(image.Bytes);
    return images;
}

// k counts from 0. DFU devices keep the number in a persistent-store key at two bytes per
// character, and HID headsets keep it in a block at one byte per character.
std::wstring RestoreDevice::StoredSpeedDial(int k) const
{
    if (Dfu)
        return UnitsToText(Dfu->Key(PS_KEY_SPEED_DIAL_1 + k), 2);
    return UnitsToText(Hid->Block(HID_BLOCK_SPEED_DIAL_1 + k), 1);
}

// Removing Revisions and the rules file means each test starts with no list and no server rule.
// The bus is installed before the dialog exists.
void RestoreRouteTest::BeforeCreate()
{
    ::CreateDirectoryW(ProgramFolder() + L"IMG", nullptr);
    ::CreateDirectoryW(ServerFolder(), nullptr);
    ::DeleteFileW(ServerFolder() + L"Revisions");
    SetServerRule("", "");
    Bus = std::make_unique<EmulatorBus>();
    Bus->Install();
}

// The dialog is torn down before the bus is released. The rules file is cleared again so no rule
// outlasts the test.
void RestoreRouteTest::TearDown()
{
    MainDialogTest::TearDown();
    Bus.reset();
    SetServerRule("", "");
}

// Replaces the bus with a new one, so devices plugged on the old bus are gone.
RestoreDevice RestoreRouteTest::Plug(int code)
{
    Bus = std::make_unique<EmulatorBus>();
    Bus->Install();
    RestoreDevice device;
    device.Code = code;
    if (IsDfuLibraryCode(code)) {
        device.Dfu = Bus->PlugDfu(MakeDfuRecognitionModel(code));
    } else {
        device.Hid = Bus->PlugHid(MakeVendorHidModel(code));
        // A restarted headset runs the version its new image names.
        FirmwareReceiverOptions options;
        options.AdoptImageVersion = true;
        device.Receiver = AttachFirmwareReceiver(*device.Hid, options);
    }
    return device;
}

// Two clicks on Next from the welcome step must end on the update step; otherwise the status text
// is printed.
void RestoreRouteTest::RecogniseThroughWindows()
{
    if (Dialog->WizardStep != STEP_WELCOME) {
        ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_TAB_WELCOME));
    }
    ASSERT_NO_FATAL_FAILURE(WaitForWelcome());
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT));
    ASSERT_NO_FATAL_FAILURE(WaitUntilIdle());
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT));
    ASSERT_NO_FATAL_FAILURE(WaitUntilIdle());
    ASSERT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE) << "recognition failed: " << testing::PrintToString(Status());
    // The update page's one-shot list timer runs once the wizard is idle.
    guitest::PumpFor(Clock::Scaled(500) * 10);
    ASSERT_NO_FATAL_FAILURE(WaitUntilIdle());
}

void RestoreRouteTest::OpenRestoreStep()
{
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_TAB_RESTORE));
    ASSERT_TRUE(guitest::PumpUntil([this] {
        return Dialog->WizardStep == STEP_FIRMWARE_RESTORE && Dialog->RestorePage.ArchiveRead == 1
            && Dialog->Busy == 0;
    })) << "the restore page's revision timer never ran";
}

// The text comes from the program's own archive writer with a fixed time, narrowed to bytes, at
// the path the program uses for archived.ProductCode.
void RestoreRouteTest::WriteArchive(const DeviceProfile& archived)
{
    WriteBytes(BackupArchivePath(ProgramFolder(), archived.ProductCode),
               Narrow(BuildBackupArchiveText(archived, ARCHIVE_TIME)));
}

std::string RestoreRouteTest::ArchiveBytes(int code) const
{
    return ReadBytes(BackupArchivePath(ProgramFolder(), code));
}

// OtherModel swaps the code for a sibling: for DFU, 0x6490 becomes 0x6460 and the other two codes
// become 0x6490; for HID, 0x6491 becomes 0x6461 and any other code becomes 0x6491. A HID image
// starts with a version line, so 1, 2 gives "VERSION 1.2\n" followed by 3000 bytes. For HID,
// Corrupt damages only the file; DeviceImage keeps the intact image.
RestorePackage RestoreRouteTest::MakePackage(int code, int major, int minor, RestorePackageKind kind, unsigned seed)
{
    RestorePackage package;
    const bool dfu = IsDfuLibraryCode(code);
    int packageCode = code;
    if (kind == RestorePackageKind::OtherModel) {
        if (dfu)
            packageCode = code == 0x6490 ? 0x6460 : 0x6490;
        else
            packageCode = code == 0x6491 ? 0x6461 : 0x6491;
    }
    if (dfu) {
        package.FileBytes = BuildDfuImage(DfuIdentity(packageCode), 8192, seed, packageCode);
        if (kind == RestorePackageKind::Corrupt)
            package.FileBytes[500] ^= 0x20; // the suffix's CRC no longer fits
        package.DeviceImage = package.FileBytes;
        return package;
    }
    char versionLine[32];
    std::snprintf(versionLine, sizeof versionLine, "VERSION %d.%d\n", major, minor);
    std::vector<uint8_t> image(versionLine, versionLine + std::char_traits<char>::length(versionLine));
    const std::vector<uint8_t> body = MakeImageBytes(3000, seed);
    image.insert(image.end(), body.begin(), body.end());
    FirmwarePackageBuilder builder(packageCode);
    builder.AddImage(image);
    package.FileBytes = builder.Build();
    if (kind == RestorePackageKind::Corrupt)
        package.FileBytes[builder.ImageDataOffset(0) + 1000] ^= 0x5A; // no longer matches its MD5
    package.DeviceImage = image;
    return package;
}

void RestoreRouteTest::Publish(const char* name, const std::vector<uint8_t>& bytes) const
{
    WriteBytes(ServerFolder() + CString(name), std::string(bytes.begin(), bytes.end()));
}

void RestoreRouteTest::PublishRevisions(const std::string& list) const
{
    WriteBytes(ServerFolder() + L"Revisions", list);
}

std::string RestoreRouteTest::RevisionLine(int code, const char* rest)
{
    return Narrow(GetModelName(code, 1)) + rest;
}

// An empty file name deletes the rules file. Otherwise the file holds one JSON object that maps
// the server path of that file to ruleJson, which is inserted as given.
void RestoreRouteTest::SetServerRule(const char* file, const char* ruleJson) const
{
    const CString rules = ServerRoot() + L"\\.fwserver-rules.json";
    if (*file == '\0') {
        ::DeleteFileW(rules);
        return;
    }
    WriteBytes(rules, std::string("{\"/nuvalobluetoothmanager/") + file + "\": " + ruleJson + "}");
}

// The HID handles are closed first, so the click finds nothing running. Passing requires the
// window to be destroyed or hidden.
void RestoreRouteTest::ExpectCloseEndsTheDialog()
{
    Dialog->CloseHidHandles();
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_CLOSE));
    EXPECT_TRUE(guitest::PumpUntil([this] { return !::IsWindow(Main()) || !::IsWindowVisible(Main()); }))
        << "the dialog ends once nothing is running";
}

std::wstring RestoreRouteTest::RestorePageText(int id) const
{
    return guitest::GetText(Dialog->RestorePage.m_hWnd, id);
}
