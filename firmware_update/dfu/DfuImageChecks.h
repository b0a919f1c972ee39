#pragma once
// The checks the update start makes of an image on the DFU library route: that
// the image is meant for the recognised model (the model's identity text
// inside the image), and the split of a camera package into its Bluetooth DFU
// image and its camera image.
#include "device/model/DeviceProfile.h"
#include "platform/afx/CString.h"

#include <cstddef>
#include <cstdint>
#include <functional>

// Where the model identity text lies in a DFU image, and how much of the image must be there.
constexpr int DFU_IDENTITY_OFFSET = 16;
constexpr int DFU_IDENTITY_MIN_BYTES = 1648;

struct DeviceIdentityResult
{
    int Fits = 0; // 1 when the image is for the model
    // 1 when a unit of product code 0x5060 of the re-identified batch is to be
    // written as 0x5011 before the library starts (the image names 0x5011).
    int ReidentifyAs5011 = 0;
};

// Reads the image at imagePath (at least DFU_IDENTITY_MIN_BYTES long) and
// compares its identity text with "<internal id>#<code>" of the recognised
// model and its alternate codes. For target 0x5060 the device's address is
// read (never written) to tell the re-identified batch. Writes nothing.
DeviceIdentityResult ReadDeviceIdentity(const CString& imagePath, const DeviceProfile& mainProfile, int targetProduct);

// The matching itself, on the image's first bytes (any bytes, any size):
// readLap gives the LAP text of the connected unit and is asked only for
// target 0x5060.
DeviceIdentityResult MatchDfuImageIdentity(const uint8_t* head, size_t size, int recordCode, int targetProduct,
                                           const std::function<CString()>& readLap);

// Writes the re-identification of a 0x5060 unit (product code, USB product
// ids and USB product name of 0x5011) into every maker's DFU device present;
// true only when every write was taken.
bool WriteReidentification5011();

// Temporary files of the camera package split, in the folder "IMG".
constexpr const wchar_t* CAMERA_DFU_TEMP_FILE = L"__orbis_dfu_bluetooth__.img";
constexpr const wchar_t* CAMERA_IMAGE_TEMP_FILE = L"__orbis_firmware__.bin";

enum class CameraSplitResult { Done, Corrupted, CannotWrite };

// Checks the camera package at packagePath (bounds, every image's MD5, product
// code 0x3020, two images at least), deletes temporary files of an earlier
// run, and writes image 0 and image 1 to the two temporary files in
// imageFolder (ending in a backslash). *dfuImagePath is the first file's path.
CameraSplitResult SplitCameraPackage(const CString& packagePath, const CString& imageFolder, CString* dfuImagePath);
