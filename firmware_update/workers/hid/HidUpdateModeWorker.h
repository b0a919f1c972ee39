#pragma once
// Flashes the first image of a package into a single-interface vendor-HID
// device that keeps its product id while it updates (the vendor-HID variants
// recognition accepts, and three models that want a button held before and
// after). Step codes "[0][qb]" .. "[10][qb]".
#include "firmware_update/workers/FirmwareWorker.h"

class HidUpdateModeWorker : public FirmwareWorker
{
public:
    using FirmwareWorker::FirmwareWorker;

    // Re-opens before and after the image: tries, 1000 ms apart.
    static constexpr int REOPEN_TRIES = 100;
    static constexpr unsigned FIRST_REOPEN_SLEEP_MS = 2000;
    static constexpr unsigned SECOND_REOPEN_SLEEP_MS = 6000;

protected:
    PackageTable Table() const override { return PackageTable::Descriptors; }
    int MinImages() const override { return 1; }
    bool Transfer() override;
};
