/*
 * Runs the checks and device preparation that come before the DFU library takes over a firmware
 * job. RunDfuLibraryStart goes through CheckDfuDevices (USB identity, then the product-code and
 * version keys of each reachable DFU device in normal mode), CheckImage (camera package split,
 * library file check, model identity), the host's backup step, the persistent-store clearing and
 * the engine start. It stops at the first step that fails. Each failure goes through host.Fail
 * with a reason text, a step code kept only for withBackup 1, and a message state; the job's Stage
 * advances only between steps that succeeded.
 */
#include "firmware_update/dfu/DfuUpdateStart.h"

#include "device/access/BlueCoreFirmwareVersion.h"
#include "device/access/ConnectBlueCoreDevice.h"
#include "device/access/MakersDfuDevices.h"
#include "device/access/PsKeyAccess.h"
#include "device/access/UsbPresenceProbe.h"
#include "device/model/PsKeys.h"
#include "firmware_update/dfu/DfuImageChecks.h"
#include "platform/dfu/DFUEngine.h"
#include "platform/dfu/DFURequestsUSB.h"
#include "platform/dfu/DFUTransportUSB.h"
#include "platform/dfu/Device.h"
#include "texts/SharedWords.h"
#include "texts/UpdateInstructions.h"
#include "texts/UpdateTexts.h"

#include <iterator>

namespace {

constexpr int PAIR_PRODUCT = 0x5310;
constexpr int PAIR_DFU_ID = 0xD310;
constexpr int CAMERA_CODE = 0x3020;
constexpr int FIRMWARE_MANAGEMENT_MODE = 0x8000;
constexpr int UNREADABLE_CODE_MODEL = 0x4D10;

// Models whose version key is cleared (at firmware 3.2) and whose two older
// setting words are cleared before an update.
constexpr int CLEARS_KEYS_BEFORE_UPDATE[] = {0x4D10, 0x4D30, 0x4D40, 0x5010, 0x5060, 0x5061, 0x5020, 0x5070};

// Linear search of the model list; a target product outside it skips the key clearing in
// RunDfuLibraryStart.
bool ClearsKeysBeforeUpdate(int code)
{
    for (int c : CLEARS_KEYS_BEFORE_UPDATE) {
        if (c == code)
            return true;
    }
    return false;
}

// Normal mode is a USB status from 1 up to, but not including, FIRMWARE_MANAGEMENT_MODE; 0 and
// anything from FIRMWARE_MANAGEMENT_MODE up count as not normal, which skips both the
// persistent-store check and the key clearing.
bool IsNormalMode(int usbStatus)
{
    return usbStatus >= 1 && usbStatus < FIRMWARE_MANAGEMENT_MODE;
}

// With withBackup 0 the failure texts carry no step code: Code(0, L"[9][2]") gives nullptr,
// Code(1, L"[9][2]") gives the code.
const wchar_t* Code(int withBackup, const wchar_t* code)
{
    return withBackup ? code : nullptr;
}

bool UsbShowsTheDevice(int target, int usbStatus)
{
    int ids[2] = {};
    const int found = ProbeUsbPids(ids, 2);
    // The pair product must show as two ids, each either PAIR_PRODUCT or PAIR_DFU_ID in any order;
    // any other target needs only the first id found to equal the USB status it was recognised
    // with.
    if (target == PAIR_PRODUCT) {
        auto pairId = [](int id) { return id == PAIR_PRODUCT || id == PAIR_DFU_ID; };
        return found >= 2 && pairId(ids[0]) && pairId(ids[1]);
    }
    return found >= 1 && ids[0] == usbStatus;
}

// A device's product-code and version keys against the recognised record;
// nullptr when it is the recognised device, else the failure's step code.
const wchar_t* MismatchOf(DFUTransportCOM& device, const DeviceProfile& main)
{
    int code = UNREADABLE_CODE_MODEL;
    ReadPsWord(device, PS_KEY_PRODUCT_CODE, &code);
    // The product code is checked first, and the version is read and compared only when the codes
    // agree: [9][3] marks a wrong product, [9][4] a wrong firmware version.
    if (code != main.ProductCode)
        return L"[9][3]";
    const VersionQuad v = ReadBlueCoreFirmwareVersion(device, code);
    if (main.CompareFirmwareVersion(v.Major, v.Minor, v.Type, v.Build) != 0)
        return L"[9][4]";
    return nullptr;
}

// The keys cleared before the library starts, on every device that is the
// recognised one; false when a device could not be reached or a write failed.
bool ClearKeysBeforeUpdate(DfuStartHost& host)
{
    const DeviceProfile& main = host.MainProfile();
    // The version key is cleared only when the recognised firmware is exactly 3.2 by major and
    // minor; the two setting words are cleared in every case.
    const bool clearVersion = main.CompareFirmwareMajorMinor(3, 2) == 0;
    const BlueCoreOutcome outcome =
        ConnectBlueCoreDevice(host.TargetProduct(), host.UsbStatus(), main, [clearVersion](DFUTransportCOM& device) {
            const uint16_t zero[2] = {0, 0};
            // The && chain stops at the first failed write, so later keys keep their values and
            // the callback reports failure.
            return (!clearVersion || WritePsWords(device, PS_KEY_FIRMWARE_VERSION, zero, 2, 4))
                && WritePsWords(device, PS_KEY_SETTING_WORD_A, zero, 1, 2)
                && WritePsWords(device, PS_KEY_SETTING_WORD_B, zero, 1, 2);
        });
    // Any outcome other than Finished, such as a device that could not be reached, counts as
    // failure.
    return outcome == BlueCoreOutcome::Finished;
}

bool CheckImage(DfuStartHost& host, int withBackup, int* reidentify)
{
    FirmwareJobStatus& job = host.Job();
    const bool camera = host.TargetProduct() == CAMERA_CODE;
    if (camera) {
        CString dfuImage;
        // A camera package is split into the image folder and the job's firmware path is switched
        // to the extracted DFU image, so the checks below and the library see that image instead
        // of the package.
        switch (SplitCameraPackage(job.GetFirmwarePath(), host.ImageFolder(), &dfuImage)) {
        case CameraSplitResult::Done: job.SetFirmwarePath(dfuImage); break;
        case CameraSplitResult::Corrupted: host.Fail(GetTextFirmwareCorrupted, nullptr, JOB_MESSAGE_TEXT); return false;
        default: host.Fail(GetTextCannotOpenFile, nullptr, JOB_MESSAGE_TEXT); return false;
        }
    }
    if (!DFUEngine::IsDFUFileValid(CStringX(job.GetFirmwarePath().GetString()))) {
        // Camera failures never carry a step code, whatever withBackup is.
        host.Fail(GetTextCannotGetStatus, camera ? nullptr : Code(withBackup, L"[9][5]"), JOB_MESSAGE_TEXT);
        return false;
    }
    const DeviceIdentityResult identity =
        ReadDeviceIdentity(job.GetFirmwarePath(), host.MainProfile(), host.TargetProduct());
    if (!identity.Fits) {
        const int code = host.MainProfile().ProductCode;
        host.Fail([code](int lang) { return GetTextFirmwareNotFor(code, lang); },
                  camera ? nullptr : Code(withBackup, L"[9][6]"), JOB_MESSAGE_TEXT);
        return false;
    }
    *reidentify = identity.ReidentifyAs5011;
    return true;
}

} // namespace

bool CheckDfuDevices(DfuStartHost& host, int withBackup)
{
    const int target = host.TargetProduct();
    const int usbStatus = host.UsbStatus();
    // Step code [9][1] marks a pair product not seen as its two ids, [9][2] any other target not
    // seen.
    if (!UsbShowsTheDevice(target, usbStatus)) {
        host.Fail(GetTextNotRecognizedDevice, Code(withBackup, target == PAIR_PRODUCT ? L"[9][1]" : L"[9][2]"),
                  JOB_MESSAGE_DEVICE_MISMATCH);
        return false;
    }
    // Outside normal mode no device is opened and the check passes on USB alone.
    if (!IsNormalMode(usbStatus))
        return true;
    // init and deinit bracket the enumeration; the loop leaves by break, never by return, so
    // deinit runs on every path through it.
    DFUTransportUSB::init();
    CStringListX names;
    DFURequestsUSB::EnumerateDevices(names);
    const wchar_t* mismatch = nullptr;
    for (const MakersDfuDevice& found : ListMakersDfuDevices(names)) {
        Device::Canonicalise(found.Path, true);
        DFUTransportCOM device;
        // A device that cannot be connected is skipped rather than counted as a mismatch; the
        // first mismatching device ends the search.
        if (!DFURequestsUSB::ConnectDevice(found.Path, device))
            continue;
        mismatch = MismatchOf(device, host.MainProfile());
        if (mismatch != nullptr)
            break;
    }
    DFUTransportUSB::deinit();
    if (mismatch != nullptr) {
        host.Fail(GetTextNotRecognizedDevice, Code(withBackup, mismatch), JOB_MESSAGE_DEVICE_MISMATCH);
        return false;
    }
    return true;
}

void RunDfuLibraryStart(DfuStartHost& host, int withBackup)
{
    FirmwareJobStatus& job = host.Job();
    int reidentify = 0;
    // The device checks run before the image checks, and Stage moves to CHECKING only when both
    // have passed.
    if (!CheckDfuDevices(host, withBackup) || !CheckImage(host, withBackup, &reidentify))
        return;
    job.Stage = JOB_STAGE_CHECKING;
    // BackupStep may stop the start without ending the job, for example while waiting for the
    // user; Stage then stays at CHECKING.
    if (!host.BackupStep(withBackup))
        return;
    job.Stage = JOB_STAGE_BACKUP;
    SetActivityMessages(job, host.WizardStep(), host.UsbStatus());
    job.MessageState = JOB_MESSAGE_NONE;
    // The device is prepared only now that the image has been accepted.
    const bool prepared = (!IsNormalMode(host.UsbStatus()) || !ClearsKeysBeforeUpdate(host.TargetProduct())
                           || ClearKeysBeforeUpdate(host))
        && (!reidentify || WriteReidentification5011());
    // Key clearing runs only in normal mode for a listed model, and the reidentification write
    // only when the image asked for it; either one failing ends the job with no step code.
    if (!prepared) {
        host.Fail(GetTextCannotUpdateFirmware, nullptr, JOB_MESSAGE_TEXT);
        return;
    }
    // Counters and tick counts are reset before the engine starts so its first callbacks and the
    // watcher see fresh values; Stage becomes RECONFIGURE once CreateDfuEngine has returned.
    host.ResetDfuCounters();
    job.BoxTicks = 0;
    job.PhaseTicks = 0;
    host.CreateDfuEngine();
    job.Stage = JOB_STAGE_RECONFIGURE;
}
