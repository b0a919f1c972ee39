// The demo program: the real wizard with an emulated device plugged in and the
// firmware server on the loopback address (tools/ serves it).
//   VelacorDemo.exe [--product-code CODE] [--program-folder DIR] [--walk DIR]
//                   [--startup-time FILE]
//                   [--idle-at STAGE --idle-time FILE [--idle-seconds N]]
// --product-code: the emulated device, one of the six accepted product codes
//   (0x6461, 0x6481, 0x6491 over vendor HID; 0x6460, 0x6480, 0x6490 over the
//   DFU library), instead of the build's VELACOR_DEMO_PRODUCT_CODE;
// --program-folder: where the configuration file is read and written (its
//   "IMG" folder), instead of the executable's folder;
// --walk: walks the main route unattended, pictures of each step into DIR;
// --startup-time: writes the milliseconds from process start to the first
//   paint and to WELCOME shown into FILE and ends (the start-up benchmark);
// --idle-at with --walk: walks to stage STAGE (1 WELCOME, 2 recognition, 3 the
//   step it leads to, 4 NEXT once more, 5 FIRMWARE RESTORE) and holds there;
//   the processor time of the next N seconds (60 unless given) goes into the
//   --idle-time FILE and the program closes (the idle benchmark).
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <memory>

#include "app/CUpdaterApp.h"
#include "demo/DemoIdleProbe.h"
#include "demo/DemoStartupProbe.h"
#include "demo/DemoWalk.h"
#include "device/access/HidDeviceScan.h"
#include "device/access/UsbPresenceProbe.h"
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
    for (int code : HID_SCAN_PRODUCT_IDS)
        if (code == productCode)
            return true;
    return false;
}

// The DFU-library models in their normal mode (not firmware management).
bool IsDfuLibraryCode(int productCode)
{
    return (productCode & 0x8000) == 0 && IsDfuUsbPid(productCode);
}

// A product code as given on the command line ("0x6480" or "6480", hexadecimal);
// 0 when the text is not one of the six codes recognition accepts.
int AcceptedProductCode(const wchar_t* text)
{
    wchar_t* end = nullptr;
    const long code = std::wcstol(text, &end, 16);
    if (end == text || *end != L'\0' || code <= 0 || code > 0xFFFF)
        return 0;
    const int productCode = static_cast<int>(code);
    return IsVendorHidCode(productCode) || IsDfuLibraryCode(productCode) ? productCode : 0;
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
        const int productCode = ProductCodeArgument();
        Bus = std::make_unique<EmulatorBus>();
        Bus->Install();
        if (IsVendorHidCode(productCode))
            PlugHeadset(productCode);
        else
            PlugDfuDevice(productCode);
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

    // A device of the DFU library's family that takes firmware and reports
    // the version it was given once it is back.
    void PlugDfuDevice(int productCode)
    {
        auto device = MakeDfuRecognitionModel(productCode);
        device->SetAdoptImageVersion(true);
        Bus->PlugDfu(device);
    }

    // The product code the command line names, else the build's. A code that
    // is not one of the six accepted ones ends the program with the reason
    // (on the error output, and in a box unless the demo walks unattended).
    static int ProductCodeArgument()
    {
        int count = 0;
        LPWSTR* args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
        if (args == nullptr)
            return VELACOR_DEMO_PRODUCT_CODE;
        int productCode = VELACOR_DEMO_PRODUCT_CODE;
        const wchar_t* rejected = nullptr;
        bool walks = false;
        for (int i = 1; i + 1 < count; i += 2) {
            if (lstrcmpW(args[i], L"--walk") == 0)
                walks = true;
            if (lstrcmpW(args[i], L"--product-code") != 0)
                continue;
            productCode = AcceptedProductCode(args[i + 1]);
            if (productCode == 0)
                rejected = args[i + 1];
        }
        if (rejected != nullptr) {
            wchar_t reason[160];
            swprintf(reason, 160, L"--product-code %ls: not one of 0x6461 0x6481 0x6491 0x6460 0x6480 0x6490",
                     rejected);
            fwprintf(stderr, L"VelacorDemo: %ls\n", reason);
            fflush(stderr);
            if (!walks)
                ::MessageBoxW(nullptr, reason, L"VelacorDemo", MB_OK | MB_ICONERROR);
            ::ExitProcess(2);
        }
        ::LocalFree(args);
        return productCode;
    }

    void ReadArguments()
    {
        int count = 0;
        LPWSTR* args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
        if (args == nullptr)
            return;
        CString walkFolder;
        int idleStage = 0;
        int idleSeconds = 0;
        CString idleFile;
        for (int i = 1; i + 1 < count; i += 2) {
            if (lstrcmpW(args[i], L"--program-folder") == 0)
                SetProgramFolder(WithBackslash(args[i + 1]));
            else if (lstrcmpW(args[i], L"--walk") == 0)
                walkFolder = WithBackslash(args[i + 1]);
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
            StartDemoWalk(walkFolder);
        }
    }

    std::unique_ptr<EmulatorBus> Bus;
    std::shared_ptr<FirmwareReceiver> Receiver;
};

} // namespace

CDemoApp theApp;
