#pragma once
// Two-phase update: the device is switched into loader mode, where a loader
// answers under a product id of its own on the 65-byte channel and takes the
// loader image (record 1); then the application image (record 0) goes over
// the normal channel. Step codes "[01][qm]" .. "[14][qm]".
#include "firmware_update/workers/FirmwareWorker.h"

// The product codes this worker serves, with their loaders' product ids.
struct LoaderProductId
{
    int ProductCode;
    int LoaderId;
};
constexpr LoaderProductId LOADER_PRODUCT_IDS[] = {{0x6510, 0x6511}, {0x6500, 0x6501}, {0x3150, 0x3160}};

class HidLoaderAndAppWorker : public FirmwareWorker
{
public:
    using FirmwareWorker::FirmwareWorker;

    static constexpr int LOADER_TRIES = 15;
    static constexpr int RETURN_TRIES = 100;
    static constexpr unsigned LOADER_SLEEP_MS = 2000;
    static constexpr unsigned LOADER_RESTART_SLEEP_MS = 5000;
    static constexpr unsigned APP_RESTART_SLEEP_MS = 6000;

protected:
    PackageTable Table() const override { return PackageTable::Records; }
    // Record 0 is the application, record 1 the loader.
    int MinImages() const override { return 2; }
    bool Transfer() override;

private:
    bool LoaderPhase(int loaderId);
    bool ApplicationPhase();
};

// The loader's product id for a product code; 0 for a code this worker does not serve.
int UpdateLoaderProductId(int productCode);
