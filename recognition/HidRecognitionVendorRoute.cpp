// The vendor-HID route of recognition over the main dialog's HID handles.
#include "device/model/ModelCatalogue.h"
#include "recognition/HidRecognition.h"
#include "recognition/HidRecognitionDeviceLink.h"
#include "recognition/HidRecognitionTables.h"
#include "recognition/ProductionBatch.h"
#include "recognition/RecognitionResult.h"
#include "recognition/VendorHidRecognition.h"

namespace {

void CloseHandles(RecognitionContext& context)
{
    for (HANDLE* handle : {&context.PrimaryHidHandle, &context.SecondaryHidHandle}) {
        if (*handle != nullptr)
            CloseHandle(*handle);
        *handle = nullptr;
    }
}

} // namespace

int RecognizeOverVendorHid(RecognitionContext& context)
{
    const int productCode = context.TargetProduct;
    HidRecognitionDeviceLink link(context.State, context.Sleep, [productCode](const CString& lap) {
        return MatchesAddressBatch4210(lap, productCode);
    });
    // The record is built on a copy, so that a device that cannot be opened leaves
    // the previous record as it was.
    DeviceProfile profile = context.MainProfile;
    const DeviceProfile* saved = context.WriteBackSavedSettings ? context.SavedProfile : nullptr;
    const HidRecognitionOutcome outcome = RecognizeHidDevice(link, productCode, saved, profile);
    if (!outcome.Identified) {
        CloseHandles(context);
        return RECOGNITION_NO_DEVICE;
    }

    context.MainProfile = profile;
    context.HidDeviceMode = outcome.HidDeviceMode;
    context.SavedSettingsWriteFailed = outcome.WriteBackFailed;
    context.DeviceRecognized = 1;
    if (IsHidProductCode(productCode))
        context.UsbStatus = productCode;
    GetSettingSubPages(productCode, profile.Firmware.Major, profile.Firmware.Minor, &context.SubPageCount,
                       context.SubPageKinds, &context.SelectedSubPage, context.HidDeviceMode);
    return RECOGNITION_OK;
}
