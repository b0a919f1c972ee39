#include "demo/DemoWalk.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "app/CUpdaterDlg.h"
#include "app/DialogFinders.h"
#include "app/WindowPicture.h"
#include "firmware_update/job/FirmwareJobStatus.h"
#include "platform/afx/CWinApp.h"
#include "resources/DeviceSettingSpeedDial_rc.h"
#include "resources/MainDialog_rc.h"
#include "resources/MessageBox_rc.h"
#include "resources/NewUpdateFound_rc.h"
#include "wizard/WizardSteps.h"

namespace {

constexpr UINT WALK_TICK_MS = 100;
// Bounds on a stage, in ticks: Wine's first start in a fresh prefix may take
// a while before the window shows; any later stage that never comes ends the
// walk, except the optional ones, which the walk then passes by.
constexpr int FIRST_STAGE_TICKS = 900;
constexpr int STAGE_TICKS = 300;
constexpr int OPTIONAL_STAGE_TICKS = 80;
// The update's transfer and the device's return take longest.
constexpr int UPDATE_STAGE_TICKS = 1800;

// The speed dial the walk types in and saves.
constexpr wchar_t WALK_SPEED_DIAL[] = L"+4930123456";

// What the walk pictures when a stage is reached.
enum class Picture {
    None,
    Step, // the main window
    Offer, // the offer of newer firmware, a window of its own
};

struct Stage
{
    const wchar_t* Name; // the picture's name after its number; nullptr: the step's
    Picture Shot;
    int Ticks;
    bool (*Reached)(CUpdaterDlg& dialog);
    void (*Leave)(CUpdaterDlg& dialog); // nullptr: the stage leads on by itself
    // An optional stage not reached within its bound: the walk does Skip (if
    // any) and goes on at stage SkipTo. A stage that is not optional ends the
    // walk as failed.
    bool Optional = false;
    size_t SkipTo = 0;
    void (*Skip)(CUpdaterDlg& dialog) = nullptr;
    // Where the walk goes on after leaving; 0: the stage that follows.
    size_t Next = 0;
    // The stage's number for --idle-at (1-5), 0 if none.
    int HoldNumber = 0;
    // The stage exists for the device only when this holds (nullptr: always);
    // otherwise the walk passes it by at once and goes on at SkipTo.
    bool (*Applies)(CUpdaterDlg& dialog) = nullptr;
    // Done on entering the stage (nullptr: nothing): leads to what it waits for.
    void (*Enter)(CUpdaterDlg& dialog) = nullptr;
};

struct WalkState
{
    CString Folder;
    size_t Stage = 0;
    int Ticks = 0;
    int Pictures = 0;
    int StepBeforeNext = STEP_NONE;
    bool UpdateStarted = false;
    UINT_PTR Timer = 0;
    // The hold number (1-5) of the stage at which the walk stops; 0 walks on.
    int HoldStage = 0;
    void (*OnHold)() = nullptr;
};

WalkState Walk;

const wchar_t* StepFileName(int step)
{
    switch (step) {
    case STEP_WELCOME: return L"welcome";
    case STEP_DEVICE_RECOGNITION: return L"device-recognition";
    case STEP_FIRMWARE_UPDATE: return L"firmware-update";
    case STEP_FIRMWARE_RESTORE: return L"firmware-restore";
    case STEP_DEVICE_SETTING: return L"device-setting";
    case STEP_FM_PRESETS: return L"fm-presets";
    case STEP_SPEED_DIAL: return L"speed-dial";
    default: return L"other";
    }
}

void Log(const CString& line)
{
    FILE* log = _wfopen((Walk.Folder + L"walk.log").GetString(), L"a");
    if (log == nullptr)
        return;
    fwprintf(log, L"%ls\n", line.GetString());
    fclose(log);
}

bool Idle(const CUpdaterDlg& dialog)
{
    return dialog.Busy == 0 && dialog.WizardStep != STEP_NONE;
}

void ClickMain(CUpdaterDlg& dialog, int id)
{
    ::SendMessageW(::GetDlgItem(dialog.m_hWnd, id), BM_CLICK, 0, 0);
}

void PressNext(CUpdaterDlg& dialog)
{
    Walk.StepBeforeNext = dialog.WizardStep;
    ClickMain(dialog, IDC_MAIN_NEXT);
}

// --- the stages ---

bool OnWelcome(CUpdaterDlg& d)
{
    return Idle(d) && d.WizardStep == STEP_WELCOME;
}
bool OnRecognition(CUpdaterDlg& d)
{
    return Idle(d) && d.WizardStep == STEP_DEVICE_RECOGNITION;
}
bool PastTheLastStep(CUpdaterDlg& d)
{
    return Idle(d) && d.WizardStep != Walk.StepBeforeNext;
}

bool OnUpdateStep(CUpdaterDlg& d)
{
    return Idle(d) && d.WizardStep == STEP_FIRMWARE_UPDATE;
}

// Newer firmware on the server: recognition offers it in a box, or the
// update page asks in its own question.
HWND OfferWindow()
{
    if (HWND question = FindDialogWithControl(IDC_NEWFW_VOICE_LANGUAGES))
        return question;
    return FindDialogWithControl(IDC_MSGBOX_TEXT);
}
bool OfferShown(CUpdaterDlg&)
{
    return OfferWindow() != nullptr;
}
void AcceptOffer(CUpdaterDlg&)
{
    if (HWND offer = OfferWindow())
        ::SendMessageW(offer, WM_COMMAND, IDOK, 0);
}

// The download is saved under the name and in the folder the dialog offers.
bool SaveDialogShown(CUpdaterDlg& d)
{
    return FindFileDialog(d.m_hWnd) != nullptr;
}
void SaveOffered(CUpdaterDlg& d)
{
    if (HWND files = FindFileDialog(d.m_hWnd))
        ::PostMessageW(files, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    // The download starts the update by itself once it is complete.
    Walk.UpdateStarted = true;
}

// Mid-transfer: the update job sends the image and its progress shows. The
// estimate of a vendor-HID transfer starts at a few percent and the demo's
// transfer is over within seconds, so any shown percent counts.
bool Transferring(CUpdaterDlg& d)
{
    const int percent = d.ProgressPercent;
    return d.Busy != 0 && d.WizardStep == STEP_FIRMWARE_UPDATE && d.UpdatePage.Job.Stage == JOB_STAGE_DOWNLOADING
        && percent > 0 && percent < 100;
}

// Done: recognition has read the device again and shows the update step.
bool Updated(CUpdaterDlg& d)
{
    return Walk.UpdateStarted && OnUpdateStep(d);
}

bool OnDeviceSettings(CUpdaterDlg& d)
{
    return Idle(d) && d.WizardStep != STEP_FIRMWARE_UPDATE && d.WizardStep != Walk.StepBeforeNext;
}

bool OnSpeedDial(CUpdaterDlg& d)
{
    return Idle(d) && d.WizardStep == STEP_SPEED_DIAL;
}
void TypeSpeedDial(CUpdaterDlg& d)
{
    if (d.WizardStep != STEP_SPEED_DIAL)
        return;
    // As typed: the edit's change notification updates the page's copy.
    ::SetDlgItemTextW(d.SpeedDialPage.m_hWnd, IDC_SPEED_DIAL_EDIT_1, WALK_SPEED_DIAL);
}
bool SpeedDialTyped(CUpdaterDlg& d)
{
    return OnSpeedDial(d);
}
void SaveSpeedDial(CUpdaterDlg& d)
{
    ClickMain(d, IDC_MAIN_ACTION);
}
// Saved: recognition has read the device again and shows the page once more.
bool SpeedDialSaved(CUpdaterDlg& d)
{
    wchar_t shown[64] = {};
    ::GetDlgItemTextW(d.SpeedDialPage.m_hWnd, IDC_SPEED_DIAL_EDIT_1, shown, 64);
    return OnSpeedDial(d) && lstrcmpW(shown, WALK_SPEED_DIAL) == 0 && !d.SpeedDialPage.HasUnsavedChanges();
}

// The general settings page, for the models whose DEVICE SETTING step has one.
bool HasGeneralSettings(CUpdaterDlg& d)
{
    return d.FindSubPageOfStep(STEP_DEVICE_SETTING) >= 0;
}
void OpenGeneralSettings(CUpdaterDlg& d)
{
    if (d.WizardStep != STEP_DEVICE_SETTING)
        d.GoToStep(STEP_DEVICE_SETTING);
}
bool OnGeneralSettings(CUpdaterDlg& d)
{
    return Idle(d) && d.WizardStep == STEP_DEVICE_SETTING;
}

void OpenRestore(CUpdaterDlg& d)
{
    d.GoToStep(STEP_FIRMWARE_RESTORE);
}
bool OnRestore(CUpdaterDlg& d)
{
    return Idle(d) && d.WizardStep == STEP_FIRMWARE_RESTORE;
}

void NextStep(CUpdaterDlg& d)
{
    PressNext(d);
}

// The route: recognition, the update from the server, the speed dials edited
// and saved, the general settings page, the settings archive on FIRMWARE
// RESTORE. Stages that a device does not have (no newer firmware, no
// speed-dial page, no general settings page) are passed by.
enum : size_t {
    AT_WELCOME,
    AT_RECOGNITION,
    AT_OFFER,
    AT_SAVE_DIALOG,
    AT_TRANSFER,
    AT_UPDATED,
    AT_STEP_AFTER,
    AT_DEVICE_SETTINGS,
    AT_SPEED_DIAL_TYPED,
    AT_SPEED_DIAL_SAVED,
    AT_GENERAL_SETTINGS,
    AT_RESTORE,
};

const Stage kStages[] = {
    {nullptr, Picture::Step, FIRST_STAGE_TICKS, OnWelcome, NextStep, false, 0, nullptr, 0, 1},
    {nullptr, Picture::Step, STAGE_TICKS, OnRecognition, NextStep, false, 0, nullptr, 0, 2},
    // No newer firmware on the server: the step recognition leads to.
    {L"new-firmware-offered", Picture::Offer, STAGE_TICKS, OfferShown, AcceptOffer, true, AT_STEP_AFTER},
    {nullptr, Picture::None, STAGE_TICKS, SaveDialogShown, SaveOffered},
    // A transfer too quick to be caught midway is still waited for.
    {L"firmware-update-transfer", Picture::Step, UPDATE_STAGE_TICKS, Transferring, nullptr, true, AT_UPDATED},
    {L"firmware-updated", Picture::Step, UPDATE_STAGE_TICKS, Updated, NextStep, false, 0, nullptr, AT_DEVICE_SETTINGS,
     3},
    {nullptr, Picture::Step, STAGE_TICKS, PastTheLastStep, NextStep, false, 0, nullptr, 0, 3},
    // NEXT leads nowhere new: on to the general settings or FIRMWARE RESTORE.
    {nullptr, Picture::Step, OPTIONAL_STAGE_TICKS, OnDeviceSettings, TypeSpeedDial, true, AT_GENERAL_SETTINGS, nullptr,
     0, 4},
    // Not the speed-dial page: nothing to type and save.
    {L"speed-dial-edited", Picture::Step, OPTIONAL_STAGE_TICKS, SpeedDialTyped, SaveSpeedDial, true,
     AT_GENERAL_SETTINGS},
    {L"speed-dial-saved", Picture::Step, UPDATE_STAGE_TICKS, SpeedDialSaved, nullptr},
    // Settings closed to the page's own tab: FIRMWARE RESTORE all the same.
    {L"general-settings", Picture::Step, OPTIONAL_STAGE_TICKS, OnGeneralSettings, nullptr, true, AT_RESTORE, nullptr,
     0, 0, HasGeneralSettings, OpenGeneralSettings},
    {nullptr, Picture::Step, STAGE_TICKS, OnRestore, nullptr, false, 0, nullptr, 0, 5, nullptr, OpenRestore},
};
constexpr size_t STAGE_COUNT = sizeof(kStages) / sizeof(kStages[0]);

void Finish(CUpdaterDlg* dialog, const CString& outcome)
{
    ::KillTimer(nullptr, Walk.Timer);
    Walk.Timer = 0;
    Log(outcome);
    if (dialog != nullptr && dialog->m_hWnd != nullptr)
        ::PostMessageW(dialog->m_hWnd, WM_CLOSE, 0, 0);
}

// A walk that went wrong may leave a box or a dialog of the program open,
// which would keep it from closing: it ends at once.
void Fail(const CString& reason)
{
    ::KillTimer(nullptr, Walk.Timer);
    Walk.Timer = 0;
    Log(L"failed: " + reason);
    ::ExitProcess(1);
}

bool PictureStage(CUpdaterDlg& dialog, const Stage& stage, CString& name, CString& failed)
{
    name.Format(L"%d-%s", ++Walk.Pictures, stage.Name != nullptr ? stage.Name : StepFileName(dialog.WizardStep));
    switch (stage.Shot) {
    case Picture::None:
        --Walk.Pictures;
        name.Empty();
        return true;
    case Picture::Step: failed = name; return SaveWindowPicture(dialog.m_hWnd, Walk.Folder + name + L".bmp");
    case Picture::Offer: failed = name; return SaveWindowPicture(OfferWindow(), Walk.Folder + name + L".bmp");
    }
    return false;
}

void Hold(const CString& name)
{
    ::KillTimer(nullptr, Walk.Timer);
    Walk.Timer = 0;
    Log(L"holding " + name);
    if (Walk.OnHold != nullptr)
        Walk.OnHold();
}

void LogPassedBy(size_t stage)
{
    CString line;
    line.Format(L"stage %d passed by", static_cast<int>(stage) + 1);
    Log(line);
}

// Enters the stage, or passes by the stages the device does not have.
void EnterStage(CUpdaterDlg& dialog, size_t stage)
{
    while (kStages[stage].Applies != nullptr && !kStages[stage].Applies(dialog)) {
        LogPassedBy(stage);
        stage = kStages[stage].SkipTo;
    }
    Walk.Stage = stage;
    Walk.Ticks = 0;
    if (kStages[stage].Enter != nullptr)
        kStages[stage].Enter(dialog);
}

void SkipStage(CUpdaterDlg& dialog, const Stage& stage)
{
    LogPassedBy(Walk.Stage);
    if (stage.Skip != nullptr)
        stage.Skip(dialog);
    EnterStage(dialog, stage.SkipTo);
}

// The walk answers the boxes a job shows on its way (the settings archive's
// notes, a result), as a user reading them would.
void AnswerBoxes()
{
    if (HWND box = FindDialogWithControl(IDC_MSGBOX_TEXT)) {
        wchar_t text[512] = {};
        ::GetDlgItemTextW(box, IDC_MSGBOX_TEXT, text, 512);
        Log(CString(L"box: ") + text);
        ::SendMessageW(box, WM_COMMAND, IDOK, 0);
    }
}

void CALLBACK OnWalkTick(HWND, UINT, UINT_PTR, DWORD)
{
    auto* dialog = dynamic_cast<CUpdaterDlg*>(AfxGetMainWnd());
    const Stage& stage = kStages[Walk.Stage];
    const bool visible = dialog != nullptr && dialog->m_hWnd != nullptr && ::IsWindowVisible(dialog->m_hWnd);
    if (visible && Walk.Stage > 0 && stage.Shot != Picture::Offer)
        AnswerBoxes();
    if (!visible || !stage.Reached(*dialog)) {
        if (++Walk.Ticks < stage.Ticks)
            return;
        if (Walk.Stage == 0)
            Fail(L"the main window never showed WELCOME");
        else if (!stage.Optional || !visible)
            Fail(L"stage " + CString(std::to_wstring(Walk.Stage + 1).c_str()) + L" never came");
        else
            SkipStage(*dialog, stage);
        return;
    }
    CString name, failed;
    if (!PictureStage(*dialog, stage, name, failed)) {
        Fail(L"no picture of " + failed);
        return;
    }
    if (!name.IsEmpty())
        Log(L"saved " + name);
    if (stage.HoldNumber != 0 && stage.HoldNumber == Walk.HoldStage) {
        Hold(name);
        return;
    }
    if (Walk.Stage + 1 == STAGE_COUNT) {
        Finish(dialog, L"done");
        return;
    }
    if (stage.Leave != nullptr)
        stage.Leave(*dialog);
    EnterStage(*dialog, stage.Next != 0 ? stage.Next : Walk.Stage + 1);
}

void Start(const CString& folder)
{
    Walk.Folder = folder;
    Walk.Timer = ::SetTimer(nullptr, 0, WALK_TICK_MS, &OnWalkTick);
    if (Walk.Timer == 0)
        Log(L"failed: no timer");
}

} // namespace

void StartDemoWalk(const CString& folder)
{
    Walk = WalkState();
    Start(folder);
}

void StartDemoWalkTo(const CString& folder, int holdStage, void (*onHold)())
{
    Walk = WalkState();
    Walk.HoldStage = holdStage;
    Walk.OnHold = onHold;
    Start(folder);
}
