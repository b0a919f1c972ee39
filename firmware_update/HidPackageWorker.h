#pragma once
// Flashes every image of a package through the main dialog's own handles,
// each to the interface its descriptor names, waits until the device is
// ready, resets it when an image went to the primary interface and gives it
// 65 s to restart. Started after the device was switched into update mode
// (SwitchToUpdateMode). Step codes "[9][0]" .. "[9][4]".
#include "firmware_update/FirmwareWorker.h"

// The product codes this worker serves (each switched into update mode first).
constexpr int HID_PACKAGE_CODES[] = {0x6010, 0x6018, 0x6012, 0x6014, 0x6016, 0x6026, 0x6028, 0x6030, 0x6032,
                                     0x6034, 0x6036, 0x5410, 0x5412, 0x5414, 0x5420, 0x5418, 0x5416};

class HidPackageWorker : public FirmwareWorker
{
public:
    using FirmwareWorker::FirmwareWorker;

    static constexpr unsigned READY_POLL_PAUSE_MS = 500;
    static constexpr unsigned RESTART_WAIT_MS = 65000;

protected:
    PackageTable Table() const override { return PackageTable::Descriptors; }
    int MinImages() const override { return 0; }
    bool Transfer() override;
};

void HidPackageUpdateThread(FirmwareWorkerHost& host);
