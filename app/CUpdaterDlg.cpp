// Main dialog: construction, start-up, commands and shut-down.
#include "app/CUpdaterDlg.h"
#include "firmware_update/job/UpdateRouting.h"

#include <clocale>

#include "device/model/ModelCatalogue.h"
#include "device/model/ModelTable.h"
#include "resources/FirmwareRestore_rc.h"
#include "resources/FirmwareUpdate_rc.h"
#include "resources/Bitmaps_rc.h"
#include "resources/MainDialog_rc.h"
#include "resources/Program_rc.h"
#include "settings/list/CListCtrlCellWnd.h"
#include "texts/ProductTexts.h"

namespace {

constexpr UINT LANGUAGE_FLAG_IDS[LANGUAGE_COUNT] = {
    IDB_FLAG_ENGLISH, IDB_FLAG_FRENCH,  IDB_FLAG_GERMAN, IDB_FLAG_ITALIAN, IDB_FLAG_JAPANESE,
    IDB_FLAG_KOREAN,  IDB_FLAG_SPANISH, IDB_FLAG_DUTCH,  IDB_FLAG_RUSSIAN, IDB_FLAG_CHINESE,
    IDB_FLAG_FINNISH, IDB_FLAG_CZECH,   IDB_FLAG_POLISH,
};

// Pictures the WELCOME page's model buttons draw.
constexpr UINT MODEL_PICTURE_IDS[MODEL_PICTURE_COUNT] = {
    177, 178, 179, 180, 181, 192, 193, 195, 199, 200, 211, 215, 216, 219, 222, 223, 224, 230,
};

constexpr UINT STARTUP_DELAY_MS = 100;

// The large pictures as DIB sections: loading them as device bitmaps converts
// every pixel before the first paint, a DIB section is only copied.
HBITMAP LoadPicture(UINT id)
{
    return static_cast<HBITMAP>(
        ::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

} // namespace

CUpdaterDlg::CUpdaterDlg(CWnd* parent) : CDialog(IDD_MAIN_DIALOG, parent)
{
    PrimaryHidHandle = nullptr;
    SecondaryHidHandle = nullptr;
    Icon = static_cast<HICON>(::LoadImageW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME), IMAGE_ICON, 0,
                                           0, LR_DEFAULTSIZE | LR_SHARED));
    WhiteBrush.CreateSolidBrush(RGB(255, 255, 255));
    TabBrush.CreateSolidBrush(RGB(255, 255, 246));
    GreyBrush.CreateSolidBrush(RGB(224, 224, 214));
    StatusBrush.CreateSolidBrush(RGB(181, 213, 255));
    ErrorBrush.CreateSolidBrush(RGB(255, 142, 0));
    FrameBitmap.Attach(LoadPicture(IDB_PAGE_FRAME));

    StepPages[STEP_WELCOME] = &SelectionPage;
    StepPages[STEP_DEVICE_RECOGNITION] = &RecognitionPage;
    StepPages[STEP_FIRMWARE_UPDATE] = &UpdatePage;
    StepPages[STEP_FIRMWARE_RESTORE] = &RestorePage;
    StepPages[STEP_DEVICE_SETTING] = &SettingPage;
    SettingPage.SettingsList.SetInteraction(&SettingListInteraction);
    StepPages[STEP_FM_PRESETS] = &FmPresetPage;
    StepPages[STEP_SPEED_DIAL] = &SpeedDialPage;
    UpdatePage.SetRestoreSide(&RestorePage);
    RestorePage.SetUpdatePage(&UpdatePage);
}

HBITMAP CUpdaterDlg::LanguageFlag(int language)
{
    CBitmap& flag = LanguageFlags[language >= 0 && language < LANGUAGE_COUNT ? language : 0];
    if (flag.m_hObject == nullptr)
        flag.LoadBitmap(LANGUAGE_FLAG_IDS[&flag - LanguageFlags]);
    return flag;
}

HBITMAP CUpdaterDlg::ModelPicture(int index)
{
    if (index < 0 || index >= MODEL_PICTURE_COUNT)
        return nullptr;
    if (ModelPictures[index].m_hObject == nullptr)
        ModelPictures[index].LoadBitmap(MODEL_PICTURE_IDS[index]);
    return ModelPictures[index];
}

CUpdaterDlg::~CUpdaterDlg()
{
    if (OwnsHeaderPicture && CurrentHeaderPicture)
        ::DeleteObject(CurrentHeaderPicture);
    if (GenericDevicePicture)
        ::DeleteObject(GenericDevicePicture);
    if (BackgroundPicture)
        ::DeleteObject(BackgroundPicture);
    for (HBRUSH brush : HeaderBrushes) {
        if (brush)
            ::DeleteObject(brush);
    }
    for (HFONT font : Fonts)
        ::DeleteObject(font);
}

BOOL CUpdaterDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    DevicePicture.SubclassDlgItem(IDC_MAIN_DEVICE_PICTURE, this);
    ToolTip.Create(this, 0);

    // The system-menu item has no handler; it is kept for the window's look.
    if (HMENU systemMenu = ::GetSystemMenu(m_hWnd, FALSE)) {
        wchar_t about[128] = {};
        if (::LoadStringW(::GetModuleHandleW(nullptr), IDS_ABOUTBOX, about, 128) > 0) {
            ::AppendMenuW(systemMenu, MF_SEPARATOR, 0, nullptr);
            ::AppendMenuW(systemMenu, MF_STRING, IDM_ABOUTBOX, about);
        }
    }
    SetWindowText(GetTextProductName());
    SetIcon(Icon, TRUE);
    SetIcon(Icon, FALSE);
    // The 8-bit files the program writes follow the user's code page.
    std::setlocale(LC_ALL, "");

    BackgroundPicture = LoadPicture(IDB_BACKGROUND);
    HBITMAP old = reinterpret_cast<HBITMAP>(SendDlgItemMessage(IDC_MAIN_BACKGROUND, STM_SETIMAGE, IMAGE_BITMAP,
                                                               reinterpret_cast<LPARAM>(BackgroundPicture)));
    if (old && old != BackgroundPicture)
        ::DeleteObject(old);
    // The template names a small placeholder for both large pictures, so that
    // creating the dialog does not load them a second time.
    ShowFrameImage();
    GenericDevicePicture = ::LoadBitmapW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDB_GENERIC_DEVICE));

    CWnd* frame = CWnd::FromHandle(Item(IDC_MAIN_PAGE_FRAME));
    for (int step = STEP_WELCOME; step <= STEP_SPEED_DIAL; ++step)
        StepPages[step]->Create(StepPages[step]->m_templateId, frame);

    LoadConfig();
    // The tips speak the language the configuration names.
    SetupToolTips();
    SetTimer(TIMER_STARTUP, STARTUP_DELAY_MS);
    return TRUE;
}

void CUpdaterDlg::OnTimer(UINT_PTR eventId)
{
    if (eventId == TIMER_STARTUP) {
        KillTimer(TIMER_STARTUP);
        ApplyBoldFonts();
        ShowWelcomeStep();
    }
    CDialog::OnTimer(eventId);
}

void CUpdaterDlg::OnOK()
{
    if (SaveConfig())
        CDialog::OnOK();
}

void CUpdaterDlg::OnClose()
{
    // Alt+F4 and the system close command end the program as the close
    // button does, with the same refusal while busy or while the sub-page
    // list is open.
    OnOK();
}

void CUpdaterDlg::OnCancel()
{
    // Esc and the cancel command never close the wizard.
}

void CUpdaterDlg::CloseHidHandles()
{
    for (HANDLE* handle : {&PrimaryHidHandle, &SecondaryHidHandle}) {
        if (*handle != nullptr) {
            ::CloseHandle(*handle);
            *handle = nullptr;
        }
    }
}

void CUpdaterDlg::ResetHidHandles()
{
    CloseHidHandles();
    PrimaryHidHandle = nullptr;
    SecondaryHidHandle = nullptr;
}

void CUpdaterDlg::ResetSubPages()
{
    ClearSettingSubPages(&SubPageCount, SubPageKinds, &SelectedSubPage);
    SubPageListOpen = 0;
}

void CUpdaterDlg::OnWorkerWaitAcknowledged()
{
    // A worker-thread update goes on by itself once released. An update on the
    // DFU library route (the inline-switch models too: their device is in update
    // mode by now) starts again without the settings archive. That start closes
    // and deletes the box whose OK runs this, so it runs after the OK returns.
    if (!IsWorkerProcedure(FindUpdateProcedure(TargetProduct)))
        PostMessage(WM_UPDATE_WITHOUT_BACKUP);
}

void CUpdaterDlg::StartUpdateWithoutBackup()
{
    if (UpdatePage.CurrentJob().Stage == JOB_STAGE_BACKUP_FAILED)
        UpdatePage.OnActionWithoutBackup();
}

LRESULT CUpdaterDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_UPDATE_WITHOUT_BACKUP) {
        StartUpdateWithoutBackup();
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CUpdaterDlg::OnCommand(UINT id, UINT code)
{
    if (code == BN_CLICKED) {
        switch (id) {
        case IDC_MAIN_NEXT: OnNext(); return TRUE;
        case IDC_MAIN_BACK: OnBack(); return TRUE;
        case IDC_MAIN_ACTION: OnAction(); return TRUE;
        case IDC_MAIN_TAB_WELCOME: OnWelcomeTab(); return TRUE;
        case IDC_MAIN_TAB_RECOGNITION: OnRecognitionTab(); return TRUE;
        case IDC_MAIN_TAB_UPDATE: OnFirmwareUpdateTab(); return TRUE;
        case IDC_MAIN_UPDATE_LINK: OnFirmwareUpdateTab(); return TRUE;
        case IDC_MAIN_TAB_RESTORE: OnFirmwareRestoreTab(); return TRUE;
        case IDC_MAIN_RESTORE_LINK: OnFirmwareRestoreTab(); return TRUE;
        case IDC_MAIN_TAB_SETTING: OnDeviceSettingTab(); return TRUE;
        case IDC_MAIN_SUBPAGE_FIRST: OnSubPageButton1(); return TRUE;
        case IDC_MAIN_SUBPAGE_SECOND: OnSubPageButton2(); return TRUE;
        case IDC_MAIN_HEADER_VERSION: return TRUE;
        default: break;
        }
    }
    if (id == IDC_MAIN_SUBPAGE_LIST && code == LBN_SELCHANGE) {
        OnSubPageListSelChange();
        return TRUE;
    }
    if (id == IDC_MAIN_HEADER_VERSION)
        return TRUE;
    if (OnShellCommand(id, code))
        return TRUE;
    return CDialog::OnCommand(id, code);
}

BOOL CUpdaterDlg::PreTranslateMessage(MSG* msg)
{
    if (ToolTip.m_hWnd != nullptr)
        ToolTip.RelayEvent(msg);
    if (SubPageListOpen == 1 && msg->message == WM_LBUTTONDOWN && msg->hwnd != Item(IDC_MAIN_SUBPAGE_SECOND)
        && msg->hwnd != Item(IDC_MAIN_SUBPAGE_LIST)) {
        // A click outside the open sub-page list only closes the list.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MAIN_SUBPAGE_SECOND, BN_CLICKED),
                    reinterpret_cast<LPARAM>(Item(IDC_MAIN_SUBPAGE_SECOND)));
        ::SendMessageW(Item(IDC_MAIN_ABOUT), WM_KILLFOCUS, 0, 0);
        ::SendMessageW(Item(IDC_MAIN_CLOSE), WM_KILLFOCUS, 0, 0);
        return TRUE;
    }
    if (msg->message == WM_LBUTTONDOWN && SettingPage.CellPopupOpen && SettingPage.SettingsList.m_hWnd != nullptr
        && !CListCtrlCellWnd::IsCellPopupWindow(msg->hwnd)) {
        // A press outside an open cell pop-up of the settings list only
        // closes the pop-up; presses inside it are its own.
        SettingPage.SettingsList.CancelCellEdit();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
}

void CUpdaterDlg::OnLButtonDown(UINT flags, CPoint point)
{
    CDialog::OnLButtonDown(flags, point);
    // The window has no caption bar: a press on its own ground drags it.
    SendMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
}

BOOL CUpdaterDlg::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    if (Busy) {
        ::SetCursor(::LoadCursorW(nullptr, IDC_WAIT));
        return TRUE;
    }
    return CDialog::OnSetCursor(wnd, hitTest, message);
}

void CUpdaterDlg::ApplyLanguage(int language, int applyToFirmware)
{
    if (language == UiLanguage && applyToFirmware == ApplyLanguageToFirmware)
        return;
    UiLanguage = language;
    ApplyLanguageToFirmware = applyToFirmware;
    ApplyBoldFonts();
    RefreshMainDialog();
    ReshowStatusMessage();
    if (CWizardPage* page = PageOfStep(WizardStep))
        page->OnLanguageChanged(applyToFirmware);
}
