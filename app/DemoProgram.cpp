// The demo program: the real wizard with emulated devices plugged in and the
// firmware server on the loopback address (tools/ serves it).
#include <memory>

#include "app/CUpdaterApp.h"
#include "wizard/ServerBaseUrl.h"
#include "emulator/EmulatorBus.h"
#include "emulator/VendorHidModels.h"

namespace {

class CDemoApp : public CUpdaterApp
{
protected:
    void PrepareDevices() override
    {
        Bus = std::make_unique<EmulatorBus>();
        Bus->Install();
        Bus->PlugHid(MakeVendorHidModel(0x6461));
        SetServerBaseUrl(VELACOR_LOOPBACK_SERVER_URL);
    }

private:
    std::unique_ptr<EmulatorBus> Bus;
};

} // namespace

CDemoApp theApp;
