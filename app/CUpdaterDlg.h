#pragma once
// The main wizard window: a caption-less modal dialog (template 102) that owns
// the shared state and the seven step pages, shows one page at a time inside
// its page frame and carries the frame around it: step tabs, device header,
// status line, progress bar and the BACK, ACTION and NEXT buttons. It reaches
// the page of a step only through the page base (CWizardPage).
#include <vector>

#include "app/CDialogDeviceSelection.h"
#include "app/CMyStatic.h"
#include "app/CaptionFit.h"
#include "wizard/WizardFrame.h"
#include "wizard/WizardHost.h"
#include "firmware_restore/CDialogFirmwareRestore.h"
#include "firmware_update/page/CDialogFirmwareUpdate.h"
#include "platform/afx/CBitmap.h"
#include "platform/afx/CBrush.h"
#include "platform/afx/CDialog.h"
#include "platform/afx/CToolTipCtrl.h"
#include "platform/dfu/DFUEngine.h"
#include "recognition/CDialogDeviceRecognition.h"
#include "settings/pages/CDialogDeviceSetting.h"
#include "settings/pages/CDialogDeviceSettingSecond.h"
#include "settings/pages/CDialogDeviceSettingSpeedDial.h"
#include "settings/interaction/GeneralListInteraction.h"
#include "settings/interaction/GeneralPageListHost.h"

constexpr UINT_PTR TIMER_STARTUP = 1;
// Posted to the main dialog by the OK of the backup-failure box: the update on
// the DFU library route goes on without the settings archive once that OK has
// been handled (the new start closes the box).
constexpr UINT WM_UPDATE_WITHOUT_BACKUP = WM_APP + 0x41;
constexpr int MODEL_PICTURE_COUNT = 18;

// The DFU library's callback interface is a base as well; the main dialog
// keeps its callbacks empty and never registers itself (the update page does).
class CUpdaterDlg : public CDialog, public WizardHost, public WizardFrame, public DFUEngine::Callback
{
public:
    explicit CUpdaterDlg(CWnd* parent = nullptr);
    ~CUpdaterDlg() override;

    // --- Pages ---
    CDialogDeviceSelection SelectionPage;
    CDialogDeviceRecognition RecognitionPage;
    CDialogFirmwareUpdate UpdatePage;
    CDialogFirmwareRestore RestorePage;
    CDialogDeviceSetting SettingPage;
    CDialogDeviceSettingSecond FmPresetPage;
    CDialogDeviceSettingSpeedDial SpeedDialPage;
    // The help boxes and value changes of the general page's settings list.
    GeneralPageListHost SettingListHost{SettingPage};
    GeneralListInteraction SettingListInteraction{SettingListHost};

    // --- Graphic objects ---
    HICON Icon = nullptr;
    CBrush WhiteBrush;
    CBrush TabBrush;
    CBrush GreyBrush;
    CBrush StatusBrush;
    CBrush ErrorBrush;
    CBitmap FrameBitmap;
    // Loaded on first use: a start-up shows one flag and none of the pictures.
    CBitmap LanguageFlags[LANGUAGE_COUNT];
    CBitmap ModelPictures[MODEL_PICTURE_COUNT];
    HBITMAP LanguageFlag(int language);
    HBITMAP ModelPicture(int index);
    // Owned by the main window from start-up; the tools are added with the tips.
    CToolTipCtrl ToolTip;

    // --- WizardHost ---
    CWnd* MainWindow() override { return this; }
    HBRUSH GetWhiteBrush() const override { return WhiteBrush; }
    HBRUSH GetErrorBrush() const override { return ErrorBrush; }
    void RefreshMainDialog() override;
    CString GetStatusMessage() override;
    void SetStatusMessage(const CString& text, int lang) override;
    void ShowStatusMessage(const CString& text, int isError) override;
    CString SetPromptStatusTexts() override;
    CString SetActivityStatusTexts() override;
    void ShowWelcomeStep() override;
    void ShowRecognitionStep(int showStatus, const DeviceProfile* savedProfile, int followUp) override;
    void ShowFirmwareUpdateStep(int showStatus) override;
    void ShowFirmwareRestoreStep(int showStatus) override;
    void ShowDeviceSettingStep(int showStatus) override;
    void ShowFmPresetStep(int showStatus) override;
    void ShowSpeedDialStep(int showStatus) override;
    void GoToStep(int step) override;
    int FindSubPageOfStep(int step) override;
    void CloseHidHandles() override;
    void OnWorkerWaitAcknowledged() override;

    // --- WizardFrame ---
    void EnableStepTab(int step, bool enable) override;
    void EnableBackButton(bool enable) override;
    void ShowAction(StepAction action, bool enable) override;
    void HideAction() override;
    void ShowStepLink(int step) override;
    void ShowSubPageControls(int count, int selected) override;

    // The update page's start of a DFU-library update without the settings
    // archive (what the user's OK after a failed backup runs for such targets,
    // through WM_UPDATE_WITHOUT_BACKUP); only a job that still waits for that
    // answer starts again.
    virtual void StartUpdateWithoutBackup();

    // --- Navigation ---
    void OnNext();
    void OnBack();
    void OnAction();
    void OnWelcomeTab();
    void OnRecognitionTab();
    void OnFirmwareUpdateTab();
    void OnFirmwareRestoreTab();
    void OnDeviceSettingTab();
    void OnSubPageButton1();
    void OnSubPageButton2();
    void OnSubPageListSelChange();
    void ShowStepPage();
    int MatchesTargetProduct(int productCode);

    // --- Status line and header ---
    void ComposeStepStatus();
    void ReshowStatusMessage();
    void SetStepTabCaptions();
    void ShowDeviceInfo();
    int GetDevicePictureId();

    // --- Look and language ---
    void ApplyBoldFonts();
    void ApplyLanguage(int language, int applyToFirmware);

    // --- Context menu, about box, language dialog, tool tips, diagnostic log ---
    void OnAbout();
    void OnMenuAbout();
    void OnMenuClose();
    void OnOnlineHelp();
    void OnManagerLanguage();
    void SetupToolTips();
    void OnShowMessageDetails();
    void WriteDiagnosticLog();

    // --- State and shut-down ---
    void LoadConfig();
    // 0 while busy or while the sub-page list is open; otherwise closes the
    // device handles, writes the configuration and returns 1.
    int SaveConfig();
    void ResetHidHandles();
    void ResetSubPages();

    // The DEVICE SETTING page of a step (5, 6, 7) as the save question sees it.
    SettingsStepPage* SettingsPageOfStep(int step);
    // Replaces the page the save question asks for a step; null restores the
    // member page. Lets a test stand a page in that reports changes.
    void SetSettingsPageForStep(int step, SettingsStepPage* page);

    // --- Owner-drawn captions ---
    // The part of an owner-drawn control's rectangle its caption is drawn in.
    static RECT CaptionArea(HWND control, const RECT& rect);
    // How that area's ends are rounded (the shape of a rounded button).
    static CaptionEnds CaptionRoundedEnds(HWND control, const RECT& rect);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnClose() override;
    void OnTimer(UINT_PTR eventId) override;
    BOOL OnCommand(UINT id, UINT code) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor) override;
    void OnDrawItem(int controlId, LPDRAWITEMSTRUCT drawItem) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The "?" button, the language flag, the details button and the menu's commands.
    BOOL OnShellCommand(UINT id, UINT code);

    // Navigation helpers.
    bool IsNavigationBlocked() const { return Busy || SubPageListOpen; }
    bool AskToSaveBeforeLeaving(int switcherStep);
    void ShowSettingsSubStep(int step, int showStatus);
    // The page of a step (1..7); null for any other.
    CWizardPage* PageOfStep(int step) const;
    // The page whose sub-pages the buttons and the list work on: the current step's.
    CWizardPage* CurrentSubPageOwner() const { return PageOfStep(WizardStep); }
    // The sub-pages the buttons and the list show: the current page's own
    // (`own` true) or the wizard's DEVICE SETTING sub-pages.
    SubPageSet CurrentSubPages(bool& own) const;
    void GoToSubPageKind(int kind);
    void ToggleSubPageList();
    void SnapshotPageIntoFrame();
    void ShowFrameImage();
    void ForgetDevice();

    // Refresh helpers.
    HWND Item(int id) const { return ::GetDlgItem(m_hWnd, id); }
    void ShowItem(int id, bool show) const;
    void EnableItem(int id, bool enable) const;
    void SetItemText(int id, const CString& text) const;
    void RefreshSubPageCaptions(int count, const int* kinds, int selected);
    void RefreshStepControls(bool settingsOpen);
    void RefreshProgress() override;
    void SetHeaderPicture(HBITMAP picture);

    // Drawing helpers.
    HBRUSH HeaderBrush(int id);
    void DrawRoundButton(int id, const DRAWITEMSTRUCT& item);
    void DrawTabButton(int id, const DRAWITEMSTRUCT& item);
    void DrawSubPageButton(const DRAWITEMSTRUCT& item);
    void DrawCentredText(HDC dc, HWND control, const RECT& rect, UINT align, COLORREF textColour, COLORREF ground);

    CMyStatic DevicePicture;
    HBITMAP BackgroundPicture = nullptr;
    HBITMAP GenericDevicePicture = nullptr;
    HBITMAP CurrentHeaderPicture = nullptr;
    bool OwnsHeaderPicture = false;
    // Resource number of the model picture shown; 0 for the generic one.
    int HeaderPictureId = 0;
    HBRUSH HeaderBrushes[3] = {nullptr, nullptr, nullptr};
    std::vector<HFONT> Fonts;
    HFONT BoldFont = nullptr;
    SettingsStepPage* SettingsPageOverrides[3] = {nullptr, nullptr, nullptr};
    // The member pages by step, for the calls through the page base.
    CWizardPage* StepPages[STEP_SPEED_DIAL + 1] = {};
};
