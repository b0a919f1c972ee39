// Until the vendor-HID path is linked in, a device found by the HID scan
// cannot be opened for recognition; the device is left untouched.
#include "recognition/RecognitionResult.h"
#include "recognition/VendorHidRecognition.h"

int RecognizeOverVendorHid(RecognitionContext& /*context*/)
{
    return RECOGNITION_NO_DEVICE;
}
