#pragma once
// Flashes every image of a package to the primary or the secondary HID
// interface, as its table entry names, then resets each interface that took
// an image of target 0 or 1; no ready poll. Its failures carry no step code.
#include "firmware_update/workers/FirmwareWorker.h"

class TwoInterfacePackageWorker : public FirmwareWorker
{
public:
    using FirmwareWorker::FirmwareWorker;

    static constexpr unsigned SETTLE_WAIT_MS = 5000;

protected:
    PackageTable Table() const override { return PackageTable::Descriptors; }
    int MinImages() const override { return 0; }
    // The package must name the target product code or 0 (no model).
    bool HeaderAccepted() const override;
    bool Transfer() override;
    // The job shows stage 9 while the device settles.
    void BeforeSuccessEnd() override;
};
