#pragma once
// Boot-loader images first: two images to the boot loader (the second one on
// a best-effort basis), then the main images to the application side, then
// the voice-prompt language into the settings block. Step codes end in "[50]".
#include "firmware_update/workers/boot_loader/HidCrcLoaderWorker.h"

class HidCrcLoaderFirstWorker : public HidCrcLoaderWorker
{
public:
    using HidCrcLoaderWorker::HidCrcLoaderWorker;

    static constexpr unsigned LOADER_ENTRY_SLEEP_MS = 3000;
    static constexpr unsigned NOTICE_SLEEP_MS = 1000;
    static constexpr unsigned LOADER_RESET_SLEEP_MS = 10000;
    static constexpr unsigned APP_RESTART_SLEEP_MS = 65000;

protected:
    // Descriptors 0 and 1 are the main images, 2 and 3 the loader's.
    int MinImages() const override { return 4; }
    bool Transfer() override;

private:
    bool AnnounceImages();
    bool FirstLoaderImage();
    void SecondLoaderImage();
    void WriteLanguage();
};
