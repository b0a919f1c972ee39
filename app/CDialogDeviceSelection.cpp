/*
 * Runs the WELCOME page. Its owner-drawn picture control sets the default target product and moves
 * on to the recognition step. Each entry into the step refreshes the buttons and focuses the main
 * window's Next button. Until ManagerListFetched is set, each entry also marks the host busy and
 * starts a 100 ms timer whose ticks run the self-update check. OnTimer routes that timer and the
 * download-progress timer. The picture is hidden only while the host is busy with a progress of
 * zero or more, which means a download is running.
 */
#include "app/CDialogDeviceSelection.h"

#include "app/ManagerDownloadJob.h"
#include "platform/afx/CDC.h"
#include "wizard/WizardFrame.h"
#include "wizard/WizardHost.h"
#include "resources/Bitmaps_rc.h"
#include "resources/DeviceSelection_rc.h"
#include "resources/MainDialog_rc.h"

CDialogDeviceSelection::CDialogDeviceSelection() : CWizardPage(IDD_DEVICE_SELECTION) {}

CDialogDeviceSelection::~CDialogDeviceSelection()
{
    // Picture comes from OnInitDialog and belongs to this page alone.
    if (Picture)
        ::DeleteObject(Picture);
}

BOOL CDialogDeviceSelection::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Reset on each creation of the dialog, so the next entry into the step fetches the version
    // list again.
    ManagerListFetched = 0;
    // A DIB section: loading the large picture as a device bitmap would convert
    // every pixel before the first paint.
    Picture = static_cast<HBITMAP>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_WELCOME_LOGO),
                                                IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    // Sizing the control to the bitmap keeps OnDrawItem's copy, taken from the bitmap's origin
    // over the item rectangle, inside the bitmap.
    if (Picture) {
        BITMAP info = {};
        ::GetObjectW(Picture, sizeof(info), &info);
        ::SetWindowPos(::GetDlgItem(m_hWnd, IDC_SELECTION_PICTURE), nullptr, 0, 0, info.bmWidth, info.bmHeight,
                       SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return TRUE;
}

void CDialogDeviceSelection::ActivateSelectionPage()
{
    WizardHost* host = Host();
    if (!host)
        return;
    // -1 means no known progress, so RefreshSelectionButtons shows the picture.
    host->ProgressPercent = -1;
    RefreshSelectionButtons();
    ::SetFocus(::GetDlgItem(host->MainWindow()->m_hWnd, IDC_MAIN_NEXT));
    if (ManagerListFetched == 0) {
        // Busy blocks OnPictureButton until EndManagerUpdateCheck clears it. The picture stays
        // visible, because ProgressPercent is still -1.
        host->Busy = 1;
        host->RefreshMainDialog();
        RefreshSelectionButtons();
        SetTimer(TIMER_CHECK_MANAGER_UPDATE, 100);
    }
}

void CDialogDeviceSelection::RefreshSelectionButtons()
{
    WizardHost* host = Host();
    if (!host)
        return;
    SetRedraw(FALSE);
    // For example, Busy 1 with ProgressPercent 0 (set when a download starts) hides the picture,
    // while Busy 1 with -1 during the list fetch keeps it shown.
    const bool downloading = host->Busy && host->ProgressPercent >= 0;
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_SELECTION_PICTURE), downloading ? SW_HIDE : SW_SHOW);
    // The model buttons and the extra button stay hidden in every state.
    for (int id = IDC_SELECTION_MODEL_FIRST; id <= IDC_SELECTION_MODEL_LAST; ++id)
        ::ShowWindow(::GetDlgItem(m_hWnd, id), SW_HIDE);
    ::ShowWindow(::GetDlgItem(m_hWnd, IDC_SELECTION_MODEL_EXTRA), SW_HIDE);
    // Drawing is switched off while the controls change so that they update in a single repaint,
    // which Invalidate then asks for.
    SetRedraw(TRUE);
    Invalidate();
}

void CDialogDeviceSelection::RefreshStepControls(WizardFrame& frame, bool /*settingsOpen*/)
{
    // Nothing but WELCOME itself until a target is chosen.
    for (int step = STEP_DEVICE_RECOGNITION; step <= STEP_DEVICE_SETTING; ++step)
        frame.EnableStepTab(step, false);
    // The settingsOpen flag plays no part here.
    frame.EnableBackButton(false);
    frame.HideAction();
    frame.ShowStepLink(STEP_NONE);
}

BOOL CDialogDeviceSelection::OnCommand(UINT id, UINT code)
{
    if (id == IDC_SELECTION_PICTURE && code == BN_CLICKED) {
        OnPictureButton();
        return TRUE;
    }
    return CDialog::OnCommand(id, code);
}

void CDialogDeviceSelection::OnPictureButton()
{
    WizardHost* host = Host();
    // The picture stays on screen while the version list is fetched; like
    // every other control it waits until the page is idle, so that the
    // offer of a newer version opens over WELCOME.
    if (!host || host->Busy)
        return;
    // The target is set before the recognition step is shown, so that step starts with the default
    // product already in place.
    host->TargetProduct = DEFAULT_TARGET_PRODUCT;
    host->ShowRecognitionStep(1, nullptr, 0);
    ::SetFocus(::GetDlgItem(host->MainWindow()->m_hWnd, IDC_MAIN_NEXT));
}

void CDialogDeviceSelection::OnDrawItem(int controlId, LPDRAWITEMSTRUCT drawItem)
{
    // Other controls, and this one when the bitmap failed to load, fall back to the default
    // drawing.
    if (controlId != IDC_SELECTION_PICTURE || Picture == nullptr) {
        CDialog::OnDrawItem(controlId, drawItem);
        return;
    }
    HDC memory = ::CreateCompatibleDC(drawItem->hDC);
    // The memory DC's first bitmap is put back before DeleteDC, so Picture is left selected in no
    // DC and the destructor can delete it.
    HGDIOBJ original = ::SelectObject(memory, Picture);
    const RECT& r = drawItem->rcItem;
    ::BitBlt(drawItem->hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, memory, 0, 0, SRCCOPY);
    ::SelectObject(memory, original);
    ::DeleteDC(memory);
}

void CDialogDeviceSelection::OnTimer(UINT_PTR eventId)
{
    if (eventId == TIMER_CHECK_MANAGER_UPDATE)
        OnCheckManagerUpdate();
    else if (eventId == TIMER_MANAGER_DOWNLOAD_PROGRESS)
        OnManagerDownloadProgress();
    // The base class sees every tick, including the two handled above.
    CDialog::OnTimer(eventId);
}
