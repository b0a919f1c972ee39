/*
 * Acts as the update page's host for the DFU library route. A start saves the job's context and
 * the page window, then either runs the library start directly or first switches a vendor-HID
 * device into update mode. The host callbacks forward to the wizard host in the saved context or
 * to the page. Route works directly on the page's engine and counter fields, which it gets by
 * reference. Callbacks from the library's thread reach the page as posted WM_DFU_CALLBACK
 * messages.
 */
#include "firmware_update/page/DfuPageRoute.h"

#include "device/access/HidChannel.h"
#include "device/access/HidDeviceScan.h"
#include "device/access/HidReports.h"
#include "device/model/ModelTable.h"
#include "device/model/VersionCompare.h"
#include "firmware_update/page/CDialogFirmwareUpdate.h"
#include "platform/afx/CWaitCursor.h"
#include "platform/afx/Clock.h"
#include "texts/MainDialogTexts.h"
#include "texts/SharedWords.h"
#include "wizard/CDialogMessageBox.h"
#include "wizard/ProgramFolder.h"
#include "wizard/WizardHost.h"

namespace {

constexpr int FIRMWARE_MANAGEMENT_MODE = 0x8000;
constexpr int HOLD_BOX_WIDTH = 400;
constexpr int HOLD_BOX_HEIGHT = 110;
// The device restarts into update mode after the switch command.
constexpr unsigned SWITCH_WAITS_MS[] = {3000, 4000, 3000};
constexpr unsigned MANAGEMENT_MODE_WAIT_MS = 1000;
constexpr unsigned SETTLE_WAIT_MS = 1000;

// The device's version over vendor HID; 1.0.0.0 when it does not answer.
VersionQuad ReadHidVersion(HANDLE* handle)
{
    HidRequestReport request = {};
    HidReplyReport reply = {};
    request[0] = HID_REPORT_ID;
    request[1] = HID_CMD_GET_VERSION;
    VersionQuad version;
    version.Major = 1;
    if (HidTransact(handle, request, reply)) {
        version.Major = reply[3];
        version.Minor = reply[4];
        version.Type = reply[5];
        version.Build = reply[6];
    }
    return version;
}

} // namespace

// Route gets references to the page's own fields, so the page and Route share the same engines,
// counters and timer state.
DfuPageRoute::DfuPageRoute(CDialogFirmwareUpdate& page)
    : Route(*this,
           DfuPageFields{page.FirstEngine, page.FirstEngineCreated, page.SecondEngine, page.SecondEngineCreated,
                         page.DfuPass, page.DfuProgressCalls, page.DfuStepPending, page.FinishTicks,
                         page.DeviceReturnArmed}),
      Page(page)
{}

void DfuPageRoute::Start(const UpdateStartContext& context)
{
    Context = context;
    // PostDfuCallback needs this window; Route's queue is cleared before the new start.
    PageWindow = Page.m_hWnd;
    Route.DiscardQueued();
    RunDfuLibraryStart(*this, context.WithBackup);
}

void DfuPageRoute::StartAfterInlineSwitch(const UpdateStartContext& context)
{
    Context = context;
    PageWindow = Page.m_hWnd;
    Route.DiscardQueued();
    if (SwitchToUpdateMode())
        RunDfuLibraryStart(*this, context.WithBackup);
}

bool DfuPageRoute::SwitchToUpdateMode()
{
    WizardHost& host = *Context.Host;
    CWaitCursor wait;
    // Below FIRMWARE_MANAGEMENT_MODE the device is still reached over vendor HID and must be told
    // to switch; otherwise only a short wait is needed.
    if (host.UsbStatus < FIRMWARE_MANAGEMENT_MODE) {
        if (!ScanHidDevice(host, 1, nullptr, nullptr)) {
            Fail(GetTextNotRecognizedDevice, nullptr, JOB_MESSAGE_TEXT);
            return false;
        }
        const VersionQuad device = ReadHidVersion(&host.PrimaryHidHandle);
        const VersionQuad& main = host.MainProfile.Firmware;
        if (CompareVersion4(main.Major, main.Minor, main.Type, main.Build, device.Major, device.Minor, device.Type,
                            device.Build, 0)
            != 0) {
            Fail(GetTextNotRecognizedDevice, nullptr, JOB_MESSAGE_TEXT);
            return false;
        }
        HidRequestReport request = {};
        HidReplyReport reply = {};
        request[0] = HID_REPORT_ID;
        request[1] = HID_CMD_SWITCH_TO_UPDATE;
        // The reply is not checked; the waits below give the device 10 s (3000 + 4000 + 3000 ms)
        // to restart.
        HidTransact(&host.PrimaryHidHandle, request, reply);
        for (unsigned ms : SWITCH_WAITS_MS)
            Clock::Sleep(ms);
        // The device now shows its update-mode product id.
        if (Model(host.UsbStatus).SwitchesToUpdateInline())
            host.UsbStatus += 1;
    } else {
        Clock::Sleep(MANAGEMENT_MODE_WAIT_MS);
    }
    // Every successful path ends with this wait, making 11 s in all after a HID switch and 2 s
    // otherwise.
    Clock::Sleep(SETTLE_WAIT_MS);
    return true;
}

int DfuPageRoute::WizardStep() const
{
    return Context.Host->WizardStep;
}

int DfuPageRoute::TargetProduct() const
{
    return Context.Host->TargetProduct;
}

int DfuPageRoute::UsbStatus() const
{
    return Context.Host->UsbStatus;
}

FirmwareJobStatus& DfuPageRoute::Job()
{
    return *Context.Job;
}

const DeviceProfile& DfuPageRoute::MainProfile() const
{
    return Context.Host->MainProfile;
}

CString DfuPageRoute::ImageFolder() const
{
    return GetProgramImageFolder();
}

bool DfuPageRoute::IsProgressBoxOpen()
{
    return Page.CurrentJobUi().ProgressBox() != nullptr;
}

void DfuPageRoute::OpenHoldBox(bool twoKeys)
{
    WizardHost& host = *Context.Host;
    const CString text = twoKeys ? GetTextHoldTwoButtons(host.TargetProduct, host.UiLanguage)
                                 : GetTextHoldButton(host.TargetProduct, host.UiLanguage);
    auto box = std::make_unique<CDialogMessageBox>();
    const SIZE size = {HOLD_BOX_WIDTH, HOLD_BOX_HEIGHT};
    box->SetContent(text, 1, nullptr, nullptr, &size);
    // The box goes to the job UI only when its window was created; otherwise the unique_ptr
    // destroys it on return.
    if (box->CreateModeless(host.MainWindow()))
        Page.CurrentJobUi().SetProgressBox(std::move(box));
}

void DfuPageRoute::CloseProgressBox()
{
    FirmwareJobUi& ui = Page.CurrentJobUi();
    // WM_CLOSE is posted only to a box that has a window; the job UI then destroys and releases
    // whatever box it holds.
    if (CDialogMessageBox* box = ui.ProgressBox()) {
        if (box->m_hWnd)
            ::PostMessageW(box->m_hWnd, WM_CLOSE, 0, 0);
    }
    ui.CloseProgressBox();
}

void DfuPageRoute::StartDeviceReturnTimer()
{
    Page.StartDeviceReturnTimer();
}

void DfuPageRoute::PostDfuCallback()
{
    // Posting hands the callback to the page's UI thread, where OnDfuCallback handles one queued
    // callback per message; nothing is posted before a start has recorded the window.
    if (PageWindow)
        ::PostMessageW(PageWindow, WM_DFU_CALLBACK, 0, 0);
}

void DfuPageRoute::Wait(unsigned ms)
{
    Clock::Sleep(ms);
}

void DfuPageRoute::Fail(const JobReasonText& reason, const wchar_t* code, int messageState)
{
    Page.EndJobWithFailure(*Context.Job, reason, code, messageState);
}

bool DfuPageRoute::BackupStep(int /*withBackup*/)
{
    // The backup flag is already in the saved context, which the page reads.
    return Page.RunDfuBackupStep(Context);
}

void DfuPageRoute::ResetDfuCounters()
{
    // Clears the progress count and finish ticks and marks one step pending.
    Page.DfuProgressCalls = 0;
    Page.DfuStepPending = 1;
    Page.FinishTicks = 0;
}
