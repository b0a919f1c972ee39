#pragma once
// Finds the recognised DFU-library device through the library, proves that it
// is still the recognised one (product-code and version keys) and hands its
// BCCMD connection to the caller's persistent-store writes. The settings
// write-backs and the update start use it.
//
//   BlueCoreOutcome outcome = ConnectBlueCoreDevice(target, usbStatus, profile,
//       [&](DFUTransportCOM& device) { return WritePsWords(device, key, words, n, bytes); });

#include "device/model/DeviceProfile.h"
#include "platform/dfu/DFUTransportCOM.h"

#include <functional>

enum class BlueCoreOutcome {
    Mismatch, // no such device present, or it is not the recognised one
    Finished, // every device the model has was connected and written
    Failure, // a device could not be connected, or a write failed
};

// The caller's writes on one connected device; false when one failed (the
// sequence then stops).
using BlueCoreWrites = std::function<bool(DFUTransportCOM& device)>;

// targetProduct and usbStatus as the main dialog holds them; mainProfile is the
// recognised device's. The library's USB transport is open only inside the call.
BlueCoreOutcome ConnectBlueCoreDevice(int targetProduct, int usbStatus, const DeviceProfile& mainProfile,
                                      const BlueCoreWrites& writes);
