// The demo program: the real wizard with an emulated device plugged in and the
// firmware server on the loopback address (tools/ serves it).
//   VelacorDemo.exe [--program-folder DIR] [--walk DIR] [--startup-time FILE]
// --program-folder: where the configuration file is read and written (its
//   "IMG" folder), instead of the executable's folder;
// --walk: walks the main road unattended, pictures of each step into DIR;
// --startup-time: writes the milliseconds from process start to WELCOME shown
//   into FILE and ends (the start-up benchmark).
#include <windows.h>
#include <shellapi.h>

#include <memory>

#include "app/CUpdaterApp.h"
#include "app/DemoStartupProbe.h"
#include "app/DemoWalk.h"
#include "wizard/ProgramFolder.h"
#include "wizard/ServerBaseUrl.h"
#include "emulator/DfuRecognitionModels.h"
#include "emulator/EmulatorBus.h"
#include "emulator/VendorHidModels.h"

namespace {

// The vendor-HID models answer on the HID bus, the others on the DFU bus.
bool IsVendorHidCode(int productCode)
{
    return productCode == 0x6461 || productCode == 0x6481 || productCode == 0x6491;
}

CString WithBackslash(const wchar_t* folder)
{
    CString text(folder);
    if (!text.IsEmpty() && text[text.GetLength() - 1] != L'\\')
        text += L"\\";
    return text;
}

class CDemoApp : public CUpdaterApp
{
protected:
    void PrepareDevices() override
    {
        Bus = std::make_unique<EmulatorBus>();
        Bus->Install();
        if (IsVendorHidCode(VELACOR_DEMO_PRODUCT_CODE))
            Bus->PlugHid(MakeVendorHidModel(VELACOR_DEMO_PRODUCT_CODE));
        else
            Bus->PlugDfu(MakeDfuRecognitionModel(VELACOR_DEMO_PRODUCT_CODE));
        SetServerBaseUrl(VELACOR_LOOPBACK_SERVER_URL);
        ReadArguments();
    }

private:
    void ReadArguments()
    {
        int count = 0;
        LPWSTR* args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
        if (args == nullptr)
            return;
        for (int i = 1; i + 1 < count; i += 2) {
            if (lstrcmpW(args[i], L"--program-folder") == 0)
                SetProgramFolder(WithBackslash(args[i + 1]));
            else if (lstrcmpW(args[i], L"--walk") == 0)
                StartDemoWalk(WithBackslash(args[i + 1]));
            else if (lstrcmpW(args[i], L"--startup-time") == 0)
                StartDemoStartupProbe(args[i + 1]);
        }
        ::LocalFree(args);
    }

    std::unique_ptr<EmulatorBus> Bus;
};

} // namespace

CDemoApp theApp;
