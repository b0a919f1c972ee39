#pragma once
// The two-interface worker for one model whose older hardware variants
// (variant values 16 and 27 in HID block 5) refuse firmware older than
// 1.7.5: the version is read from the file's name. It reads the package's
// 32-byte records and accepts a header naming no model, this one or its sibling.
#include "firmware_update/workers/hid/TwoInterfacePackageWorker.h"

class VersionGatedPackageWorker : public TwoInterfacePackageWorker
{
public:
    using TwoInterfacePackageWorker::TwoInterfacePackageWorker;

    // The variant value the device reported (0 when it did not answer).
    int VariantValue() const { return variant_; }

protected:
    PackageTable Table() const override { return PackageTable::Records; }
    bool BeforePackage() override;
    bool HeaderAccepted() const override;

private:
    int ReadVariantValue();
    int variant_ = 0;
};
