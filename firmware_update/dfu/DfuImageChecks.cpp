/*
 * Compares a DFU image's identity text at DFU_IDENTITY_OFFSET with texts built from the recognised
 * model's code, the target and an alternate table. For target 0x5060 the first listed DFU device's
 * LAP can call for re-identification, which WriteReidentification5011 writes as PS keys.
 * SplitCameraPackage checks a package and writes its first two images to temporary files.
 */
#include "firmware_update/dfu/DfuImageChecks.h"

#include "device/access/MakersDfuDevices.h"
#include "device/access/PsKeyAccess.h"
#include "device/model/ModelCatalogue.h"
#include "device/model/PsKeys.h"
#include "firmware_update/package/FirmwarePackage.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CFileException.h"
#include "platform/dfu/DFURequestsUSB.h"
#include "platform/dfu/DFUTransportUSB.h"
#include "platform/dfu/Device.h"
#include "recognition/ProductionBatch.h"

#include <vector>

namespace {

constexpr int REIDENTIFIED_CODE = 0x5011;
constexpr int REIDENTIFIED_DFU_ID = 0xD011;
constexpr int CAMERA_CODE = 0x3020;

struct AlternateCode
{
    int RecordCode;
    int Alternate;
};
// Maps a record code to its alternate code; the first matching row wins. Several codes share one
// alternate, e.g. 0x5010 and 0x5060 both give 0x5061.
constexpr AlternateCode ALTERNATE_CODES[] = {
    {0x5010, 0x5061}, {0x5060, 0x5061}, {0x5020, 0x5070}, {0x5030, 0x5080}, {0x5050, 0x5040}, {0x4D65, 0x4D15},
    {0x4D45, 0x4D15}, {0x4D05, 0x4D35}, {0x4D55, 0x4D35}, {0x4D10, 0x4D30}, {0x4D40, 0x4D30}, {0x4D50, 0x4D20},
};

int AlternateOf(int recordCode)
{
    for (const AlternateCode& row : ALTERNATE_CODES) {
        if (row.RecordCode == recordCode)
            return row.Alternate;
    }
    return 0;
}

// The model name of idCode, '#', then shownCode as four uppercase hex digits, e.g. shownCode
// 0x4D15 gives "<name>#4D15".
CString IdentityText(int idCode, int shownCode)
{
    CString text;
    text.Format(L"%s#%04X", GetModelName(idCode, 1).GetString(), shownCode);
    return text;
}

// The image's field, as long as `expected`, from the identity offset; trimmed.
bool FieldEquals(const uint8_t* head, size_t size, const CString& expected)
{
    const int length = expected.GetLength();
    // An empty text never matches. Checking size against the offset first keeps size - offset from
    // wrapping; e.g. size 20 leaves 4 bytes, so a 5-character text fails.
    if (length <= 0 || size < DFU_IDENTITY_OFFSET || static_cast<size_t>(length) > size - DFU_IDENTITY_OFFSET)
        return false;
    CString field;
    // Each byte becomes one wchar_t; the trim lets padded fields still match.
    for (int i = 0; i < length; ++i)
        field += static_cast<wchar_t>(head[DFU_IDENTITY_OFFSET + i]);
    field.Trim();
    return field == expected;
}

bool ReadHead(const CString& path, std::vector<uint8_t>* head)
{
    // A file shorter than DFU_IDENTITY_MIN_BYTES is refused before opening; a negative count, as
    // for an absent file, is refused too.
    if (CountFileBytes(path.GetString()) < DFU_IDENTITY_MIN_BYTES)
        return false;
    CFile file;
    if (!file.Open(path.GetString(), CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return false;
    head->assign(DFU_IDENTITY_MIN_BYTES, 0);
    try {
        UINT done = 0;
        // Read may return fewer bytes than asked, so it loops until the head is full; a 0 return
        // means the file ended early.
        while (done < head->size()) {
            const UINT got = file.Read(head->data() + done, static_cast<UINT>(head->size() - done));
            if (got == 0)
                return false;
            done += got;
        }
    } catch (CFileException* error) {
        error->Delete();
        return false;
    }
    return true;
}

// The LAP of the first maker's DFU device, read over BCCMD; empty when there is none.
CString ReadFirstDeviceLap()
{
    CString lap;
    DFUTransportUSB::init();
    CStringListX names;
    DFURequestsUSB::EnumerateDevices(names);
    std::vector<MakersDfuDevice> devices = ListMakersDfuDevices(names);
    if (!devices.empty()) {
        Device::Canonicalise(devices[0].Path, true);
        DFUTransportCOM transport;
        unsigned char a[8];
        if (DFURequestsUSB::ConnectDevice(devices[0].Path, transport) && ReadPsKey(transport, PS_KEY_BD_ADDRESS, a, 8))
            lap.Format(L"%02X%02X%02X", a[0], a[3], a[2]);
    }
    DFUTransportUSB::deinit();
    return lap;
}

} // namespace

DeviceIdentityResult MatchDfuImageIdentity(const uint8_t* head, size_t size, int recordCode, int targetProduct,
                                           const std::function<CString()>& readLap)
{
    DeviceIdentityResult result;
    // For records 0x4D45, 0x4D65 and 0x5050 the code after '#' is the target's, e.g. record 0x4D45
    // with target 0x4D15 expects "<name of 0x4D45>#4D15".
    const int shown =
        (recordCode == 0x4D45 || recordCode == 0x4D65 || recordCode == 0x5050) ? targetProduct : recordCode;
    const CString expected = IdentityText(recordCode, shown);
    // Besides an exact match, an expected text with that five-character prefix fits any image
    // whose field starts with a space.
    if (FieldEquals(head, size, expected)
        || (size > DFU_IDENTITY_OFFSET && head[DFU_IDENTITY_OFFSET] == ' ' && expected.Left(5) == L"KVT42")) {
        result.Fits = 1;
        return result;
    }
    if (targetProduct == 0x5060) {
        const CString lap = readLap();
        // An empty LAP (no device, or the read failed) skips this check.
        if (!lap.IsEmpty() && MatchesAddressBatch5060(lap, targetProduct)
            && FieldEquals(head, size, IdentityText(REIDENTIFIED_CODE, REIDENTIFIED_CODE))) {
            result.Fits = 1;
            result.ReidentifyAs5011 = 1;
            return result;
        }
    }
    // Fallbacks in order: the table's alternate, then 0x5060 itself for 0x5010 and 0x5060; e.g.
    // record 0x5010 tries "#5061", then "#5060".
    const int alternate = AlternateOf(recordCode);
    if (alternate != 0 && FieldEquals(head, size, IdentityText(recordCode, alternate)))
        result.Fits = 1;
    else if ((recordCode == 0x5010 || recordCode == 0x5060)
             && FieldEquals(head, size, IdentityText(recordCode, 0x5060)))
        result.Fits = 1;
    return result;
}

DeviceIdentityResult ReadDeviceIdentity(const CString& imagePath, const DeviceProfile& mainProfile, int targetProduct)
{
    std::vector<uint8_t> head;
    // A short or unreadable image leaves both flags at 0.
    if (!ReadHead(imagePath, &head))
        return DeviceIdentityResult();
    // The device is queried for its LAP only when the target is 0x5060.
    return MatchDfuImageIdentity(head.data(), head.size(), mainProfile.ProductCode, targetProduct, ReadFirstDeviceLap);
}

bool WriteReidentification5011()
{
    DFUTransportUSB::init();
    CStringListX names;
    DFURequestsUSB::EnumerateDevices(names);
    std::vector<MakersDfuDevice> devices = ListMakersDfuDevices(names);
    // No listed device means false with nothing written.
    bool ok = !devices.empty();
    // As the identity read, only the first device is the unit.
    if (ok) {
        Device::Canonicalise(devices[0].Path, true);
        DFUTransportCOM transport;
        const uint16_t code = REIDENTIFIED_CODE;
        const uint16_t dfuId = REIDENTIFIED_DFU_ID;
        // Zero-filled, so a name shorter than the key leaves zeros behind it; a longer one is cut
        // to PS_USB_PRODUCT_NAME_BYTES / 2 units.
        uint16_t name[PS_USB_PRODUCT_NAME_BYTES / 2] = {};
        const CString display = GetModelName(REIDENTIFIED_CODE, 0);
        for (int i = 0; i < display.GetLength() && i < PS_USB_PRODUCT_NAME_BYTES / 2; ++i)
            name[i] = static_cast<uint16_t>(display[i]);
        // The chain stops at the first refused write, leaving the keys after it unwritten.
        ok = DFURequestsUSB::ConnectDevice(devices[0].Path, transport)
            && WritePsWords(transport, PS_KEY_PRODUCT_CODE, &code, 1, 2)
            && WritePsWords(transport, PS_KEY_USB_PRODUCT_ID, &code, 1, 2)
            && WritePsWords(transport, PS_KEY_USB_DFU_PRODUCT_ID, &dfuId, 1, 2)
            && WritePsWords(transport, PS_KEY_USB_PRODUCT_NAME, name, PS_USB_PRODUCT_NAME_BYTES / 2,
                            PS_USB_PRODUCT_NAME_BYTES);
    }
    DFUTransportUSB::deinit();
    return ok;
}

namespace {

bool RemoveIfPresent(const CString& path)
{
    // A negative count is taken as an absent file, which counts as removed.
    if (CountFileBytes(path.GetString()) < 0)
        return true;
    try {
        CFile::Remove(path.GetString());
    } catch (CFileException* error) {
        error->Delete();
        return false;
    }
    return true;
}

bool WriteWholeFile(const CString& path, const uint8_t* bytes, uint32_t length)
{
    CFile file;
    if (!file.Open(path.GetString(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return false;
    try {
        if (length > 0)
            file.Write(bytes, length);
        file.Close();
    } catch (CFileException* error) {
        error->Delete();
        // Abort closes without throwing, then the partial file is removed.
        file.Abort();
        RemoveIfPresent(path);
        return false;
    }
    return true;
}

} // namespace

CameraSplitResult SplitCameraPackage(const CString& packagePath, const CString& imageFolder, CString* dfuImagePath)
{
    // Plain concatenation, hence the trailing backslash imageFolder needs.
    const CString dfuPath = imageFolder + CAMERA_DFU_TEMP_FILE;
    const CString cameraPath = imageFolder + CAMERA_IMAGE_TEMP_FILE;
    // Files of an earlier run would otherwise be flashed in place of these.
    if (!RemoveIfPresent(dfuPath) || !RemoveIfPresent(cameraPath))
        return CameraSplitResult::CannotWrite;

    FirmwarePackage package;
    PackageFault fault = package.Load(packagePath.GetString());
    if (fault == PackageFault::None)
        fault = package.CheckImages(PackageTable::Records, 2);
    // A sound package of another product also counts as Corrupted.
    if (fault != PackageFault::None || package.ProductCode() != CAMERA_CODE)
        return CameraSplitResult::Corrupted;
    PackageImage dfu;
    PackageImage camera;
    if (!package.Image(PackageTable::Records, 0, &dfu) || !package.Image(PackageTable::Records, 1, &camera))
        return CameraSplitResult::Corrupted;
    if (!WriteWholeFile(dfuPath, dfu.Bytes, dfu.Length))
        return CameraSplitResult::CannotWrite;
    if (!WriteWholeFile(cameraPath, camera.Bytes, camera.Length)) {
        // Removing the first file means neither temporary file stays after a failed split.
        RemoveIfPresent(dfuPath);
        return CameraSplitResult::CannotWrite;
    }
    *dfuImagePath = dfuPath;
    return CameraSplitResult::Done;
}
