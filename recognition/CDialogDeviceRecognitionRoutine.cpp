// RecognizeDevice: the scan, the choice of path, and the result stage (status
// texts in every language, boxes and the next step).
#include "recognition/CDialogDeviceRecognition.h"

#include "wizard/CDialogMessageBox.h"
#include "wizard/WizardHost.h"
#include "device/access/HidChannel.h"
#include "device/access/HidDeviceScan.h"
#include "device/access/HidReports.h"
#include "device/model/ModelCatalogue.h"
#include "platform/shell/ShellSeam.h"
#include "recognition/DfuRecognition.h"
#include "recognition/RecognitionContext.h"
#include "recognition/RecognitionResult.h"
#include "recognition/RecognitionTexts.h"
#include "recognition/VendorHidRecognition.h"
#include "texts/Captions.h"
#include "texts/MakerInfo.h"
#include "texts/SharedWords.h"
#include "texts/StepTexts.h"

#include <functional>

namespace {

// Status values at or above this count as management mode. The status is then shown as an error,
// and the go-to-step branch writes its success text only in this case.
constexpr int MANAGEMENT_MODE_STATUS = 0x8000;
// RecognitionFollowUp values above this encode a step to jump to, so 103 means step 3.
constexpr int FOLLOW_UP_GO_TO_STEP = 100;

// Stores one text per language, then shows the current one.
void SetAndShowStatus(WizardHost& host, const std::function<CString(int)>& textOf, int isError)
{
    // One text is stored per language, so a later language switch can show the right one without
    // recognising again. The current language's text is shown last.
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
        host.SetStatusMessage(textOf(lang), lang);
    host.ShowStatusMessage(host.GetStatusMessage(), isError);
}

void StoreStatus(WizardHost& host, const std::function<CString(int)>& textOf)
{
    // This stores the texts the same way without showing them, and the caller shows the text after
    // it has changed the step.
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
        host.SetStatusMessage(textOf(lang), lang);
}

CString JoinWithStop(const CString& first, const CString& second)
{
    CString text;
    // "Step failed" and "Cannot open USB" give "Step failed. Cannot open USB".
    text.Format(L"%s. %s", first.GetString(), second.GetString());
    return text;
}

// Pre-checks of update-mode models that answer the mode query: the vendor-HID
// path is left for the DFU library when the answer says so.
struct PreCheck
{
    // Target products that this row applies to.
    int Codes[3];
    // Sets which answer to the mode query sends recognition away from the vendor-HID path: a zero
    // mode byte when true, a non-zero one when false.
    bool LeaveWhenModeIsZero;
};
constexpr PreCheck PRE_CHECKS[] = {
    {{0x4D16, 0x4D06, 0x4D86}, true},
    {{0x6510, 0x6500, 0x3150}, false},
};

} // namespace

bool CDialogDeviceRecognition::VendorHidPreCheckFails(int targetProduct)
{
    WizardHost* host = Host();
    // Only the first row that lists the target product is used, and a product listed in no row
    // never fails.
    for (const PreCheck& check : PRE_CHECKS) {
        bool listed = false;
        for (int code : check.Codes)
            listed = listed || code == targetProduct;
        if (!listed)
            continue;
        BYTE request[HID_REQUEST_SIZE] = {};
        BYTE reply[HID_REPLY_SIZE] = {};
        request[0] = 1;
        request[1] = HID_CMD_QUERY_MODE;
        const bool answered = HidTransact(&host->PrimaryHidHandle, request, reply) != 0;
        // The check fails when the query gets no answer or when the mode byte matches the row's
        // rule. With reply[3] equal to 0, the first row fails and the second passes.
        return !answered || ((reply[3] == 0) == check.LeaveWhenModeIsZero);
    }
    return false;
}

int CDialogDeviceRecognition::RunRecognitionRoutes(RecognitionContext& context)
{
    WizardHost& host = *Host();
    bool useVendorHid = ScanHidDevice(host, 1, nullptr, nullptr) != 0;
    // A failed pre-check closes the open HID handles and clears TargetProduct, leaving the choice
    // of device to the DFU path.
    if (VendorHidPreCheckFails(host.TargetProduct)) {
        useVendorHid = false;
        host.CloseHidHandles();
        host.TargetProduct = 0;
    }
    int result = RECOGNITION_NO_DEVICE;
    // Both paths clear Busy, refresh the main dialog and reset the page, but only the vendor-HID
    // path also stops the rescan timer.
    if (useVendorHid) {
        result = RecognizeOverVendorHid(context);
        host.Busy = 0;
        host.RefreshMainDialog();
        ResetRecognitionPage();
        KillRescanTimer(TIMER_HID_RESCAN);
        PendingRescanTimerId = 0;
        return result;
    }
    // Handles from the HID scan are closed before the DFU library opens the device.
    host.CloseHidHandles();
    DfuRecognition dfu(context);
    result = dfu.Run();
    host.Busy = 0;
    host.RefreshMainDialog();
    ResetRecognitionPage();
    // The DFU result is then checked against the number of USB interfaces seen.
    return dfu.CheckUsbConsistency(result);
}

int CDialogDeviceRecognition::RecognizeDevice(const DeviceProfile* savedProfile, int showMessages)
{
    WizardHost* host = Host();
    if (host == nullptr)
        return RECOGNITION_NO_DEVICE;
    // Busy is set and the page reset before the routes run, and each route clears Busy again
    // before ShowResult.
    host->ShowStatusMessage(host->SetActivityStatusTexts(), 0);
    host->Busy = 1;
    host->RefreshMainDialog();
    ResetRecognitionPage();
    // The context carries the host state, the follow-up and the optional saved profile, and its
    // write-back flag is read after the routes.
    RecognitionContext context(*host, RecognitionFollowUp, savedProfile);
    const int result = RunRecognitionRoutes(context);
    ShowResult(result, showMessages, context.SavedSettingsWriteFailed);
    return result;
}

void CDialogDeviceRecognition::ShowResult(int result, int showMessages, bool writeBackFailed)
{
    WizardHost& host = *Host();
    switch (result) {
    case RECOGNITION_OK:
    // OK and management mode always reach the recognised stage, whatever showMessages is.
    case RECOGNITION_MANAGEMENT_MODE: ShowRecognisedResult(result, writeBackFailed); break;
    case RECOGNITION_NO_DEVICE:
    case RECOGNITION_NO_CAMERA_MARKER: StoreFailureTexts(result); break;
    // With showMessages 0, an activated device gets no box and no status text.
    case RECOGNITION_ACTIVATED:
        if (showMessages)
            ShowActivatedBox();
        break;
    case RECOGNITION_FEWER_INTERFACES_OBTAINED:
    case RECOGNITION_MORE_INTERFACES_OBTAINED:
    case RECOGNITION_FEWER_INTERFACES_FOUND:
    case RECOGNITION_MORE_INTERFACES_FOUND:
        // With showMessages 0 these four results change nothing. Otherwise they set the texts,
        // show the box and return to the welcome step.
        if (showMessages) {
            StoreFailureTexts(result);
            ShowInterfaceBox(result);
            host.ShowWelcomeStep();
        }
        break;
    // Odd interfaces and another device always show their box and return to the welcome step,
    // whatever showMessages is.
    case RECOGNITION_ODD_INTERFACES:
        StoreFailureTexts(result);
        ShowInterfaceBox(result);
        host.ShowWelcomeStep();
        break;
    case RECOGNITION_OTHER_DEVICE:
        ShowOtherDeviceBox();
        host.ShowWelcomeStep();
        break;
    // Any other result leaves the texts and the step unchanged.
    default: break;
    }
}

void CDialogDeviceRecognition::StoreFailureTexts(int result)
{
    WizardHost& host = *Host();
    // Step and USB status are read once, so the text in every language describes the same state.
    const int step = host.WizardStep;
    const int usbStatus = host.UsbStatus;
    SetAndShowStatus(
        host,
        [&](int lang) {
            const CString failed = GetTextStepFailed(step, usbStatus, lang);
            switch (result) {
            case RECOGNITION_NO_DEVICE: return JoinWithStop(failed, GetTextCannotOpenUsb(lang));
            case RECOGNITION_NO_CAMERA_MARKER: return JoinWithStop(failed, GetTextCheckSdCard(lang));
            case RECOGNITION_FEWER_INTERFACES_FOUND:
            case RECOGNITION_MORE_INTERFACES_FOUND:
                // The "found" variants end with " [2]", which the "obtained" variants handled by
                // the default case lack.
                return JoinWithStop(failed, GetInterfaceCountTitle(result, lang)) + L" [2]";
            case RECOGNITION_ODD_INTERFACES: return JoinWithStop(failed, GetOddInterfacesTitle(lang));
            default: return JoinWithStop(failed, GetInterfaceCountTitle(result, lang));
            }
        },
        1);
}

void CDialogDeviceRecognition::ShowInterfaceBox(int result)
{
    WizardHost& host = *Host();
    const int lang = host.UiLanguage;
    CString text;
    // Results up to RECOGNITION_MORE_INTERFACES_OBTAINED pass 1 to the message builder and later
    // ones pass 0, so this relies on the order of the result values.
    if (result == RECOGNITION_ODD_INTERFACES)
        text = GetUsbProblemMessage(lang);
    else
        text = GetInterfaceCountMessage(result <= RECOGNITION_MORE_INTERFACES_OBTAINED ? 1 : 0, result, lang);
    CDialogMessageBox box(host.MainWindow());
    const CString ok = GetCaptionOk(lang);
    const CString sendEmail = GetCaptionSendEmail(lang);
    const SIZE size = {520, 180};
    box.SetContent(text, 1, &sendEmail, &ok, &size);
    // The second button carries the send-email caption. A return of IDCANCEL opens a new mail to
    // the maker's support address through the shell.
    if (box.DoModal() == IDCANCEL) {
        const std::wstring mail = std::wstring(L"mailto:") + kMakerSupportEmail;
        ShellSeam::Current().Open(nullptr, nullptr, mail, SW_SHOWNORMAL);
    }
}

void CDialogDeviceRecognition::ShowActivatedBox()
{
    WizardHost& host = *Host();
    // The status line joins the activation text with the prompt for step 2 and is shown as a
    // normal message.
    SetAndShowStatus(
        host, [](int lang) { return JoinWithStop(GetActivatedText(lang), GetTextStepPrompt(2, 1, lang)); }, 0);
    const int lang = host.UiLanguage;
    CString text;
    // The box text is formatted before SetInstructionMode(1), so it uses the instruction mode in
    // effect before the switch.
    text.Format(GetActivatedMessage(lang).GetString(), BuildRecognitionInstructions().GetString());
    CDialogMessageBox box(host.MainWindow());
    const CString ok = GetCaptionOk(lang);
    const SIZE size = {550, 290};
    box.SetContent(text, 0, nullptr, &ok, &size);
    // The page switches to mode 1 and is reset before the modal box opens, so the new instructions
    // sit behind the box.
    SetInstructionMode(1);
    box.DoModal();
}

void CDialogDeviceRecognition::ShowOtherDeviceBox()
{
    WizardHost& host = *Host();
    const int lang = host.UiLanguage;
    CString text;
    // The target product's model name fills the message's placeholder.
    text.Format(GetOtherDeviceMessage(lang).GetString(), GetModelName(host.TargetProduct, 0).GetString());
    CDialogMessageBox box(host.MainWindow());
    const CString ok = GetCaptionOk(lang);
    const SIZE size = {440, 130};
    box.SetContent(text, 1, nullptr, &ok, &size);
    box.DoModal();
}

void CDialogDeviceRecognition::ShowRecognisedResult(int result, bool writeBackFailed)
{
    WizardHost& host = *Host();
    // A recognised device ends any pending rescan.
    KillRescanTimer(TIMER_HID_RESCAN);
    PendingRescanTimerId = 0;
    const int followUp = RecognitionFollowUp;
    // A follow-up of 105 goes to step 5. The success text for that step is written only when the
    // USB status reports management mode, and otherwise the status is left as it was.
    if (followUp > FOLLOW_UP_GO_TO_STEP) {
        host.GoToStep(followUp - FOLLOW_UP_GO_TO_STEP);
        if (host.UsbStatus >= MANAGEMENT_MODE_STATUS) {
            const int step = host.WizardStep;
            const int usbStatus = host.UsbStatus;
            SetAndShowStatus(
                host,
                [&](int lang) {
                    CString text;
                    text.Format(GetTextStepSucceeded(step, usbStatus, lang).GetString(),
                                GetTextStepPrompt(step + 1, usbStatus, lang).GetString());
                    return text;
                },
                1);
        }
        return;
    }
    // Values 3 and 4 follow firmware update and restore, and 5 to 7 follow the settings, FM preset
    // and speed-dial steps. Each returns after its status text.
    if (followUp >= 3 && followUp <= 7) {
        switch (followUp) {
        case 3: host.ShowFirmwareUpdateStep(0); break;
        case 4: host.ShowFirmwareRestoreStep(0); break;
        case 5: host.ShowDeviceSettingStep(0); break;
        case 6: host.ShowFmPresetStep(0); break;
        default: host.ShowSpeedDialStep(0); break;
        }
        const int usbStatus = host.UsbStatus;
        // After a firmware job the saved settings were to go back to the device;
        // the user must not be told all is well when they did not.
        if (writeBackFailed && (followUp == 3 || followUp == 4)) {
            SetAndShowStatus(
                host, [&](int lang) { return GetSettingsNotWrittenBackText(followUp, lang); }, 1);
            return;
        }
        SetAndShowStatus(
            host, [&](int lang) { return GetTextStepSucceeded(followUp, usbStatus, lang); }, 0);
        return;
    }
    const int step = host.WizardStep;
    const int usbStatus = host.UsbStatus;
    // The texts are stored without being shown, because the firmware-update step opens first and
    // the text is shown after it.
    StoreStatus(host, [&](int lang) {
        const CString prompt = GetTextStepPrompt(step + 1, 0, lang);
        CString text;
        if (result == RECOGNITION_OK) {
            text.Format(GetTextStepSucceeded(step, usbStatus, lang).GetString(), prompt.GetString());
        } else {
            CString pattern;
            // The doubled percent sign comes through this Format as a single one, so the second
            // Format inserts the prompt after the management-mode text.
            pattern.Format(L"%s. %%s", GetTextFirmwareManagementMode(lang).GetString());
            text.Format(pattern.GetString(), prompt.GetString());
        }
        return text;
    });
    host.ShowFirmwareUpdateStep(0);
    // The status is shown as an error when it is at or above 0x8000.
    host.ShowStatusMessage(host.GetStatusMessage(), usbStatus >= MANAGEMENT_MODE_STATUS ? 1 : 0);
}
