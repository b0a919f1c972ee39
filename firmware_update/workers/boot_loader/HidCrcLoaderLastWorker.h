#pragma once
// Main images first: the main images to the application side, then one image
// to the boot loader, then the voice-prompt language named by the package's
// file name (and, for some models, the one chosen on the page into the
// settings block).
#include "firmware_update/workers/boot_loader/HidCrcLoaderWorker.h"

class HidCrcLoaderLastWorker : public HidCrcLoaderWorker
{
public:
    using HidCrcLoaderWorker::HidCrcLoaderWorker;

    static constexpr unsigned APP_RESTART_SLEEP_MS = 65000;
    static constexpr unsigned LOADER_ENTRY_SLEEP_MS = 6000;
    static constexpr unsigned LOADER_CHECK_SLEEP_MS = 8000;
    static constexpr unsigned NOTICE_SLEEP_MS = 1000;
    static constexpr unsigned LOADER_RESET_SLEEP_MS = 65000;

    // How many main images a model has; its boot-loader image follows them.
    static int MainImageCount(int productCode);

protected:
    int MinImages() const override { return MainImageCount(Host.TargetProduct()) + 1; }
    // Also refuses a main image whose target is neither 0 nor 2: the
    // application side has no other interface for it.
    bool HeaderAccepted() const override;
    bool Transfer() override;

private:
    bool LoaderImage();
    void SetVoicePrompt();
    void WriteSettingsLanguage();
};
