#pragma once
// Flashes every image of a package through the main dialog's own handles,
// each to the interface its descriptor names, waits until the device is
// ready, resets it when an image went to the primary interface and gives it
// 65 s to restart. Started after the device was switched into update mode
// (SwitchToUpdateMode). Step codes "[9][0]" .. "[9][4]".
#include "firmware_update/workers/FirmwareWorker.h"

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
