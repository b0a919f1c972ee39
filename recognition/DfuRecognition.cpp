/*
 * Recognises the device through the DFU library. Run counts the accepted USB product ids, walks
 * the DFU device list and connects to each accepted device. RecognizeConnected or
 * RecognizeUnconnected then sets the result and says whether to stop, go on, or first copy what
 * was read into the context's main profile through Fill. The counts of devices walked, connected
 * and failed, and the first two probed ids, persist across the loop and are read afterwards by
 * CheckUsbConsistency, which the caller applies to Run's result. PAIR_PRODUCT expects two devices,
 * and the second is compared with the profile filled from the first.
 */
#include "recognition/DfuRecognition.h"

#include "device/model/ModelTable.h"
#include "device/model/ModelCatalogue.h"
#include "device/access/DevicePathIds.h"
#include "device/model/PsKeys.h"
#include "device/access/UsbPresenceProbe.h"
#include "device/model/VendorIds.h"
#include "platform/dfu/DFURequestsUSB.h"
#include "platform/dfu/DFUTransportUSB.h"
#include "platform/dfu/Device.h"
#include "platform/usb/UsbEnumerator.h"
#include "recognition/ProductionBatch.h"
#include "recognition/RecognitionResult.h"

#include <iterator>
#include <string>

namespace {

// ExpectedInterfaces returns 2 only for this product.
constexpr int PAIR_PRODUCT = 0x5310;
// PAIR_PRODUCT with BOOT_BIT added.
constexpr int PAIR_BOOT_ID = 0xD310;
// This is added to a product id when the device is in its boot mode, so 0xD310 minus it gives
// 0x5310.
constexpr int BOOT_BIT = 0x8000;
// A device probed with this id whose name was identified is provisioned and reported as activated.
constexpr int PROVISIONING_ID = 1;

bool Contains(const int* begin, const int* end, int code)
{
    for (const int* it = begin; it != end; ++it) {
        if (*it == code)
            return true;
    }
    return false;
}

} // namespace

// The accepted ids start as the DFU_USB_PIDS list, and ProbeAcceptedPids compares against the same
// list to choose its method.
DfuRecognition::DfuRecognition(RecognitionContext& context)
    : context_(context), acceptedIds_(std::begin(DFU_USB_PIDS), std::end(DFU_USB_PIDS))
{}

int DfuRecognition::ExpectedInterfaces() const
{
    return context_.TargetProduct == PAIR_PRODUCT ? 2 : 1;
}

bool DfuRecognition::IsAccepted(int productId) const
{
    return Contains(acceptedIds_.data(), acceptedIds_.data() + acceptedIds_.size(), productId);
}

int DfuRecognition::ProbedIdAt(int position) const
{
    // Positions are 1-based and only the first two ids are stored, so any other position yields 0.
    return position >= 1 && position <= 2 ? probedIds_[position - 1] : 0;
}

int DfuRecognition::ProbeAcceptedPids()
{
    // With the unchanged list the count comes from ProbeUsbPids, which fills up to two ids.
    if (acceptedIds_ == std::vector<int>(std::begin(DFU_USB_PIDS), std::end(DFU_USB_PIDS)))
        return ProbeUsbPids(probedIds_, 2);
    // The same count over the widened id list.
    std::vector<std::string> hardwareIds;
    if (!UsbEnumerator::Current().EnumerateHardwareIds(&hardwareIds))
        return 0;
    int count = 0;
    for (const std::string& hardwareId : hardwareIds) {
        DeviceIds ids;
        if (!ParseUsbHardwareIds(hardwareId.c_str(), &ids) || ids.VendorId != VELACOR_VENDOR_ID
            || !IsAccepted(ids.ProductId))
            continue;
        // Only the first two matches are stored but all are counted, so a count above 2 can make
        // CheckUsbConsistency report more interfaces obtained.
        if (count < 2)
            probedIds_[count] = ids.ProductId;
        ++count;
    }
    return count;
}

int DfuRecognition::Run()
{
    int result = RECOGNITION_NO_DEVICE;
    // The transport is initialised before enumeration and deinitialised after the loop, including
    // when the loop ends by a break.
    DFUTransportUSB::init();
    CStringListX names;
    DFURequestsUSB::EnumerateDevices(names);
    probedPidCount_ = ProbeAcceptedPids();
    // With no accepted id on USB the list is not walked and the result stays
    // RECOGNITION_NO_DEVICE.
    if (probedPidCount_ != 0) {
        // Cleared so that the first accepted device sets the target product.
        context_.TargetProduct = 0;
        for (CStringListX::Position pos = names.GetHeadPosition(); pos != nullptr;) {
            const CStringX& name = names.GetNext(pos);
            const CStringX internalPath = DFUTransportUSB::PathInternal(name);
            const DeviceIds ids = ParseDfuPathIds(std::wstring(internalPath.GetBuffer(), internalPath.GetLength()));
            const int productId = ids.ProductId;
            if (ids.VendorId != VELACOR_VENDOR_ID || !IsAccepted(productId))
                continue;
            ++dfuDeviceCount_;
            if (context_.TargetProduct == 0)
                context_.TargetProduct = productId >= BOOT_BIT ? productId - BOOT_BIT : productId;
            // A device beyond the expected count, such as a second one for a single-interface
            // product, ends the loop with too many interfaces found.
            if (dfuDeviceCount_ > ExpectedInterfaces()) {
                result = RECOGNITION_MORE_INTERFACES_FOUND;
                break;
            }
            Device::Canonicalise(internalPath, true);
            // Type, build and version are zeroed and the settings replaced before each device is
            // connected.
            device_.VersionTimesTen = device_.Type = device_.Build = 0;
            ResetDeviceSettings();
            const bool connected = static_cast<bool>(DFURequestsUSB::ConnectDevice(internalPath, transport_));
            const Next next = connected ? RecognizeConnected(result) : RecognizeUnconnected(result);
            if (next == Next::EndLoop)
                break;
            if (next == Next::Fill)
                Fill();
        }
    }
    DFUTransportUSB::deinit();
    return result;
}

DfuRecognition::Next DfuRecognition::RecognizeConnected(int& result)
{
    ++connectedCount_;
    bool codeRead = true;
    unsigned char code[2] = {};
    if (ReadKey(PS_KEY_PRODUCT_CODE, code, 2)) {
        // The two bytes are read low then high: {0x10, 0x53} gives 0x5310.
        device_.ProductCode = code[0] | (code[1] << 8);
    } else {
        // An unreadable code falls back to a fixed code and marks the name as not identified.
        device_.ProductCode = 0x4D10;
        nameIdentified_ = 0;
        codeRead = false;
    }
    // For this product code, a missing camera marker ends recognition at once.
    if (device_.ProductCode == 0x3020 && !FindCameraMarker()) {
        result = RECOGNITION_NO_CAMERA_MARKER;
        return Next::EndLoop;
    }
    CString lap;
    ReadAddress(lap);
    // Later-batch corrections are written before the name, version and settings are read.
    if (IsLaterProductionBatch(lap, context_.TargetProduct))
        WriteLaterBatchCorrections(transport_, context_.TargetProduct);
    ReadName(codeRead);
    ReadVersion();
    // The saved profile is written back before the settings are read, so the read settings reflect
    // what was written.
    if (context_.SavedProfile != nullptr)
        WriteBackSavedProfile();
    ReadBackSettings();
    // A code that does not match the target ends the loop as another device, before any batch
    // correction or provisioning.
    if (!MatchesTargetProductCode(context_.TargetProduct, device_.ProductCode)) {
        result = RECOGNITION_OTHER_DEVICE;
        return Next::EndLoop;
    }
    result = RECOGNITION_OK;
    // Only a device known to be of the target model gets its radio table
    // rewritten, and only on the strength of its own code.
    if (Model(device_.ProductCode).NeedsEarlierBatchRadioTable())
        CorrectEarlierBatch();
    if (ProbedIdAt(dfuDeviceCount_) == PROVISIONING_ID && nameIdentified_ == 1) {
        Provision();
        result = RECOGNITION_ACTIVATED;
        return Next::EndLoop;
    }
    // The second device of the pair is compared with the first device's profile, which Fill
    // stored, and its address is joined after the first one's.
    if (context_.TargetProduct == PAIR_PRODUCT && dfuDeviceCount_ == 2) {
        const DeviceProfile& first = context_.MainProfile;
        device_.AddressText = first.BdAddressText + L" _ " + device_.AddressText;
        if (device_.Name.Compare(first.DeviceName) != 0
            || first.CompareFirmwareMajorMinor(device_.Major, device_.Minor) != 0 || device_.Type != first.Firmware.Type
            || device_.Build != first.Firmware.Build || context_.UsbStatus != ProbedIdAt(2)) {
            // Any difference in name, firmware version, type, build or USB status marks the pair
            // as mismatched and reports management mode with the boot bit added to the second id.
            // pairMismatch_ later exempts this from the odd-interface test.
            pairMismatch_ = 1;
            context_.DeviceRecognized = 1;
            device_.ProductCode = context_.TargetProduct;
            probedIds_[1] += BOOT_BIT;
            context_.UsbStatus = probedIds_[1];
            result = RECOGNITION_MANAGEMENT_MODE;
        }
    }
    return Next::Fill;
}

void DfuRecognition::ResetDeviceSettings()
{
    // The speed-dial strings keep the previous device's until read again.
    DeviceProfile fresh;
    for (int i = 0; i < PROFILE_SPEED_DIAL_COUNT; ++i)
        fresh.SpeedDial[i] = device_.Settings.SpeedDial[i];
    device_.Settings = fresh;
}

DfuRecognition::Next DfuRecognition::RecognizeUnconnected(int& result)
{
    ++failedCount_;
    const int probed = ProbedIdAt(dfuDeviceCount_);
    // Here probed carries the boot bit when the device is in boot mode, so 0xD310 is compared as
    // 0x5310.
    if (!MatchesTargetProductCode(context_.TargetProduct, probed - BOOT_BIT)) {
        // When exactly one of the two stored ids equals PAIR_BOOT_ID, the unconnected device is
        // taken as the target in management mode.
        if ((probedIds_[0] == PAIR_BOOT_ID) != (probedIds_[1] == PAIR_BOOT_ID)) {
            context_.DeviceRecognized = 1;
            device_.ProductCode = context_.TargetProduct;
            context_.UsbStatus = context_.TargetProduct;
            result = RECOGNITION_MANAGEMENT_MODE;
            return Next::Fill;
        }
        // A device in normal mode that cannot be connected cannot be opened;
        // it is not known to be another model.
        result = probed < BOOT_BIT ? RECOGNITION_NO_DEVICE : RECOGNITION_OTHER_DEVICE;
        return Next::EndLoop;
    }
    context_.DeviceRecognized = 1;
    const int ownCode = probed - BOOT_BIT;
    // Models that keep their own code use the code taken from the probed id, and the rest take the
    // target product.
    device_.ProductCode = Model(ownCode).KeepsOwnCodeInManagementMode() ? ownCode : context_.TargetProduct;
    context_.UsbStatus = probed;
    result = RECOGNITION_MANAGEMENT_MODE;
    return Next::Fill;
}

void DfuRecognition::Fill()
{
    // For the second device of a pair whose first id is PAIR_BOOT_ID, the main profile is left as
    // the first device filled it.
    if (context_.TargetProduct == PAIR_PRODUCT && dfuDeviceCount_ == 2 && ProbedIdAt(1) == PAIR_BOOT_ID)
        return;
    DeviceProfile& main = context_.MainProfile;
    const DeviceProfile& read = device_.Settings;
    // Fields the DFU path does not read get fixed values: manager version 1.1, zero extra and
    // module firmware, and empty hardware text.
    main.ManagerVersionMajor = 1;
    main.ManagerVersionMinor = 1;
    main.ProductCode = device_.ProductCode;
    main.DeviceName = device_.Name;
    main.Firmware = VersionQuad{device_.Major, device_.Minor, device_.Type, device_.Build};
    main.FirmwareExtra = 0;
    main.Module1Firmware = VersionQuad{0, 0, 0, 0};
    main.Module2Firmware = VersionQuad{0, 0, 0, 0};
    main.BdAddressText = device_.AddressText;
    main.HardwareVersionText = L"";
    main.HandsfreeVox = read.HandsfreeVox;
    main.IntercomVox = read.IntercomVox;
    main.Edr = read.Edr;
    main.VoicePrompt = read.VoicePrompt;
    main.Plc = read.Plc;
    main.BitpoolRate = read.BitpoolRate;
    main.MicrophoneBoost = read.MicrophoneBoost;
    main.Sidetone = read.Sidetone;
    main.Hushwell = read.Hushwell;
    main.AutoGainControl = read.AutoGainControl;
    main.RadioTransmitGain = read.RadioTransmitGain;
    main.AudioChannelTimeout = read.AudioChannelTimeout;
    // Only the FM slots and presets are copied from Values, and all other slots keep the main
    // profile's values.
    for (int slot : {SLOT_FM_REGION, SLOT_FM_MAGIC, SLOT_FM_CURRENT_FREQUENCY, SLOT_FM_CURRENT_PRESET, SLOT_FM_RDS})
        main.Values[slot] = read.Values[slot];
    for (int i = 0; i < FM_PRESET_COUNT; ++i)
        main.Values[SLOT_FM_PRESET_FIRST + i] = read.Values[SLOT_FM_PRESET_FIRST + i];
    for (int i = 0; i < PROFILE_SPEED_DIAL_COUNT; ++i)
        main.SpeedDial[i] = device_.Settings.SpeedDial[i];
    context_.DeviceRecognized = 1;
    // The USB status is the probed id at this device's position, or 0 beyond the second.
    context_.UsbStatus = ProbedIdAt(dfuDeviceCount_);
    GetSettingSubPages(device_.ProductCode, device_.Major, device_.Minor, &context_.SubPageCount, context_.SubPageKinds,
                       &context_.SelectedSubPage, context_.HidDeviceMode);
}

int DfuRecognition::CheckUsbConsistency(int result) const
{
    // Failures pass through unchanged.
    if (result != RECOGNITION_OK && result != RECOGNITION_MANAGEMENT_MODE)
        return result;
    const int expected = ExpectedInterfaces();
    // The probed count is checked against the expected count first, then against the number of
    // devices walked.
    if (probedPidCount_ < expected)
        return RECOGNITION_FEWER_INTERFACES_OBTAINED;
    if (probedPidCount_ > expected)
        return RECOGNITION_MORE_INTERFACES_OBTAINED;
    int normalIds = 0;
    int bootIds = 0;
    // Ids from 1 to 0x7FFF count as normal mode, and anything else, including an empty slot of 0,
    // counts as boot mode.
    for (int position = 1; position <= expected; ++position) {
        const int id = ProbedIdAt(position);
        if (id >= 1 && id <= 0x7FFF)
            ++normalIds;
        else
            ++bootIds;
    }
    if (probedPidCount_ < dfuDeviceCount_)
        return RECOGNITION_MORE_INTERFACES_FOUND;
    if (probedPidCount_ > dfuDeviceCount_)
        return RECOGNITION_FEWER_INTERFACES_FOUND;
    // Ids 0x5310 and 0xD310 give one normal and one boot id, so exactly one device must have
    // connected and one failed. A detected pair mismatch skips this test.
    if (!pairMismatch_ && (normalIds != connectedCount_ || bootIds != failedCount_))
        return RECOGNITION_ODD_INTERFACES;
    return result;
}
