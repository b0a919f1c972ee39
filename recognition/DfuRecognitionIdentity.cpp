// Identity of a connected DFU-library device: product code helpers, camera
// marker, Bluetooth address, name, firmware version and USB provisioning.
#include "recognition/DfuRecognition.h"

#include "device/access/BlueCoreFirmwareVersion.h"
#include "device/model/ModelTable.h"
#include "device/model/PsKeys.h"
#include "device/model/VendorIds.h"
#include "platform/shell/ShellSeam.h"
#include "recognition/ProductionBatch.h"

#include <cstring>

namespace {

// The product code whose firmware-version key is read byte by byte as major, minor, type and build
// in ReadVersion, instead of as version-times-ten.
constexpr int CAMERA_CODE = 0x3020;
const wchar_t* const CAMERA_MARKER_FILE = L"orbis.bin";

} // namespace

// The buffer is cleared before the read and the returned byte count is ignored, so after a failed
// or short read the caller sees zeros past whatever arrived.
bool DfuRecognition::ReadKey(int key, unsigned char* buffer, int length)
{
    std::memset(buffer, 0, length);
    int actual = 0;
    return static_cast<bool>(transport_.BCCMDGetPS(key, buffer, length, &actual));
}

bool DfuRecognition::WriteKey(int key, const unsigned char* buffer, int length)
{
    return static_cast<bool>(transport_.BCCMDSetPS(key, buffer, length));
}

// Packs each word low byte first, so 0x5210 becomes bytes 0x10, 0x52. length is the byte count
// sent and may exceed 2 * count, with the rest of the 512-byte buffer sent as zeros.
bool DfuRecognition::WriteWords(int key, const unsigned short* words, int count, int length)
{
    unsigned char buffer[512] = {};
    for (int i = 0; i < count; ++i) {
        buffer[2 * i] = static_cast<unsigned char>(words[i] & 0xFF);
        buffer[2 * i + 1] = static_cast<unsigned char>(words[i] >> 8);
    }
    return WriteKey(key, buffer, length);
}

// Bit n of the drive mask is drive letter 'A' + n, so a mask of 0x14 checks only C: and E:. The
// first removable drive whose root holds the marker file ends the scan.
bool DfuRecognition::FindCameraMarker()
{
    ShellSeam& shell = ShellSeam::Current();
    const DWORD drives = shell.LogicalDrives();
    for (int letter = 0; letter < 26; ++letter) {
        if ((drives & (1u << letter)) == 0)
            continue;
        std::wstring root = L"A:\\";
        root[0] = static_cast<wchar_t>(L'A' + letter);
        if (shell.DriveType(root) == DRIVE_REMOVABLE && shell.FileExists(root + CAMERA_MARKER_FILE))
            return true;
    }
    return false;
}

// The address text uses bytes 7, 6 and 4, then bytes 0, 3 and 2 in brackets. The LAP string
// repeats the bracketed bytes, which lets callers match it against production batches.
void DfuRecognition::ReadAddress(CString& lap)
{
    unsigned char a[8];
    if (ReadKey(PS_KEY_BD_ADDRESS, a, 8))
        device_.AddressText.Format(L"%02X%02X%02X[%02X%02X%02X]", a[7], a[6], a[4], a[0], a[3], a[2]);
    else
        device_.AddressText = L"";
    // From the same buffer, cleared when the read failed.
    lap.Format(L"%02X%02X%02X", a[0], a[3], a[2]);
}

// A successful read yields up to 256 bytes, forced to end with a terminator. A product code is
// taken from the name only when none was read yet, and KVT42 is tested before LQN42. A failed read
// leaves the default name with nameIdentified_ cleared.
void DfuRecognition::ReadName(bool codeRead)
{
    unsigned char text[257];
    if (ReadKey(PS_KEY_DEVICE_NAME, text, 256)) {
        text[256] = 0;
        device_.Name = CString(reinterpret_cast<const char*>(text));
        if (!codeRead) {
            if (device_.Name.Find(L"KVT42") >= 0) {
                device_.ProductCode = 0x4D10;
                nameIdentified_ = 1;
            } else if (device_.Name.Find(L"LQN42") >= 0) {
                device_.ProductCode = 0x5010;
                nameIdentified_ = 1;
            }
        }
    } else {
        device_.Name = L"KVT42";
        nameIdentified_ = 0;
    }
}

void DfuRecognition::ReadVersion()
{
    unsigned char v[4];
    const bool read = ReadKey(PS_KEY_FIRMWARE_VERSION, v, 4);
    // For the camera, the version key's bytes 3 to 0 are major, minor, type and build. An unread
    // key gives 1.0, type 1, build 0.
    if (device_.ProductCode == CAMERA_CODE) {
        device_.Major = read ? v[3] : 1;
        device_.Minor = read ? v[2] : 0;
        device_.Type = read ? v[1] : 1;
        device_.Build = read ? v[0] : 0;
        return;
    }
    const bool alternate = Model(device_.ProductCode).HasAlternateVersionKey();
    const unsigned char zeros[4] = {0, 0, 0, 0};
    unsigned char w[4];
    // Byte 0 of the main key is the version times ten, so 42 means 4.2. A zero byte counts as
    // unset and falls through to the alternate key or the fallback.
    if (read && v[0] != 0) {
        device_.VersionTimesTen = v[0];
        device_.Type = v[3];
        device_.Build = v[2];
        if (alternate && ReadKey(PS_KEY_VERSION_ALT, w, 4)) {
            device_.Type = 0;
            device_.Build = 0;
            // An alternate value from 4 to 31 replaces the main one unless the main one is 32. The
            // main key is then zeroed, so later runs go straight to the alternate branch.
            if (w[0] != 3 && device_.VersionTimesTen != 32 && w[0] > 3 && w[0] < 32) {
                device_.VersionTimesTen = w[0];
                WriteKey(PS_KEY_FIRMWARE_VERSION, zeros, 4);
            }
        }
    } else if (alternate) {
        if (ReadKey(PS_KEY_VERSION_ALT, w, 4)) {
            device_.VersionTimesTen = w[0];
            if (w[0] > 3 && w[0] < 32)
                WriteKey(PS_KEY_FIRMWARE_VERSION, zeros, 4);
        } else {
            device_.VersionTimesTen = GetFallbackFirmwareVersion(device_.ProductCode);
        }
    } else {
        device_.VersionTimesTen = GetFallbackFirmwareVersion(device_.ProductCode);
    }
    // For example, VersionTimesTen 42 gives Major 4 and Minor 2.
    device_.Major = device_.VersionTimesTen / 10;
    device_.Minor = device_.VersionTimesTen % 10;
}

// Re-reads the address so AddressText is current, then writes the earlier-batch table only when
// the LAP is not from a later batch. A failed read changes nothing.
void DfuRecognition::CorrectEarlierBatch()
{
    unsigned char a[8];
    if (!ReadKey(PS_KEY_BD_ADDRESS, a, 8))
        return;
    device_.AddressText.Format(L"%02X%02X%02X[%02X%02X%02X]", a[7], a[6], a[4], a[0], a[3], a[2]);
    CString lap;
    lap.Format(L"%02X%02X%02X", a[0], a[3], a[2]);
    if (!IsLaterProductionBatch(lap, device_.ProductCode))
        WriteEarlierBatchTable(transport_);
}

void DfuRecognition::Provision()
{
    const unsigned short vendor[] = {static_cast<unsigned short>(VELACOR_VENDOR_ID)};
    const unsigned short product[] = {static_cast<unsigned short>(device_.ProductCode)};
    // The DFU product id is the product code with the top bit set: 0x4D10 becomes 0xCD10.
    const unsigned short dfuProduct[] = {static_cast<unsigned short>(device_.ProductCode | 0x8000)};
    const unsigned short identity[] = {0x00FF, 0x0001, 0x0001};
    WriteWords(PS_KEY_USB_VENDOR_ID, vendor, 1, 2);
    WriteWords(PS_KEY_USB_PRODUCT_ID, product, 1, 2);
    WriteWords(PS_KEY_USB_DFU_PRODUCT_ID, dfuProduct, 1, 2);
    // The same three-word identity is written to all three identity keys.
    for (int key : {PS_KEY_USB_IDENTITY, PS_KEY_USB_IDENTITY_2, PS_KEY_USB_IDENTITY_3})
        WriteWords(key, identity, 3, 6);
}
