// The demo program: the real wizard with an emulated device plugged in and the
// firmware server on the loopback address (tools/ serves it).
//   VelacorDemo.exe [--program-folder DIR] [--walk DIR] [--walk-languages all]
//                   [--startup-time FILE]
//                   [--idle-at STAGE --idle-time FILE [--idle-seconds N]]
// --program-folder: where the configuration file is read and written (its
//   "IMG" folder), instead of the executable's folder;
// --walk: walks the main road unattended, pictures of each step into DIR;
// --walk-languages all: the walk pictures each step in all 13 languages;
// --startup-time: writes the milliseconds from process start to the first
//   paint and to WELCOME shown into FILE and ends (the start-up benchmark);
// --idle-at with --walk: walks to stage STAGE (1 WELCOME, 2 recognition, 3 the
//   step it leads to, 4 NEXT once more, 5 FIRMWARE RESTORE) and holds there;
//   the processor time of the next N seconds (60 unless given) goes into the
//   --idle-time FILE and the program closes (the idle benchmark).
#include <windows.h>
#include <shellapi.h>

#include <cstdlib>
#include <memory>

#include "app/CUpdaterApp.h"
#include "app/DemoIdleProbe.h"
#include "app/DemoStartupProbe.h"
#include "app/DemoWalk.h"
#include "wizard/ProgramFolder.h"
#include "wizard/ServerBaseUrl.h"
#include "emulator/DfuRecognitionModels.h"
#include "emulator/EmulatorBus.h"
#include "emulator/FirmwareReceiver.h"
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
            PlugHeadset(VELACOR_DEMO_PRODUCT_CODE);
        else
            Bus->PlugDfu(MakeDfuRecognitionModel(VELACOR_DEMO_PRODUCT_CODE));
        SetServerBaseUrl(VELACOR_LOOPBACK_SERVER_URL);
        ReadArguments();
    }

private:
    // A headset on a full-speed link that takes firmware and runs the
    // version it was given, as a real one would.
    void PlugHeadset(int productCode)
    {
        auto headset = MakeVendorHidModel(productCode);
        headset->SetLinkFrameMs(1);
        FirmwareReceiverOptions options;
        options.AdoptImageVersion = true;
        Receiver = AttachFirmwareReceiver(*headset, options);
        Bus->PlugHid(headset);
    }

    void ReadArguments()
    {
        int count = 0;
        LPWSTR* args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
        if (args == nullptr)
            return;
        CString walkFolder;
        bool allLanguages = false;
        int idleStage = 0;
        int idleSeconds = 0;
        CString idleFile;
        for (int i = 1; i + 1 < count; i += 2) {
            if (lstrcmpW(args[i], L"--program-folder") == 0)
                SetProgramFolder(WithBackslash(args[i + 1]));
            else if (lstrcmpW(args[i], L"--walk") == 0)
                walkFolder = WithBackslash(args[i + 1]);
            else if (lstrcmpW(args[i], L"--walk-languages") == 0)
                allLanguages = lstrcmpW(args[i + 1], L"all") == 0;
            else if (lstrcmpW(args[i], L"--startup-time") == 0)
                StartDemoStartupProbe(args[i + 1]);
            else if (lstrcmpW(args[i], L"--idle-at") == 0)
                idleStage = _wtoi(args[i + 1]);
            else if (lstrcmpW(args[i], L"--idle-time") == 0)
                idleFile = args[i + 1];
            else if (lstrcmpW(args[i], L"--idle-seconds") == 0)
                idleSeconds = _wtoi(args[i + 1]);
        }
        ::LocalFree(args);
        if (walkFolder.IsEmpty())
            return;
        if (idleStage > 0 && !idleFile.IsEmpty()) {
            SetDemoIdleProbe(idleFile, idleSeconds);
            StartDemoWalkTo(walkFolder, idleStage, &StartDemoIdleProbe);
        } else {
            StartDemoWalk(walkFolder, allLanguages);
        }
    }

    std::unique_ptr<EmulatorBus> Bus;
    std::shared_ptr<FirmwareReceiver> Receiver;
};

} // namespace

CDemoApp theApp;
