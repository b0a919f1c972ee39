#include "app/DemoWalk.h"

#include <windows.h>

#include <cstdio>

#include "app/CUpdaterDlg.h"
#include "app/WindowPicture.h"
#include "platform/afx/CWinApp.h"
#include "resources/MainDialog_rc.h"
#include "texts/Wordings.h"
#include "wizard/WizardSteps.h"

namespace {

constexpr UINT WALK_TICK_MS = 100;
// Bounds on a step: Wine's first start in a fresh prefix may take a while
// before the window shows; a later step that never comes ends the walk.
constexpr int FIRST_STEP_TICKS = 900;
constexpr int STEP_TICKS = 300;
// The last step may not exist for the device (NEXT leads nowhere new).
constexpr int LAST_STEP_TICKS = 50;
constexpr int WALK_STEP_COUNT = 4;
// With all languages, one more stage off the road: FIRMWARE RESTORE, reached
// through its step switcher.
constexpr int RESTORE_STAGE = WALK_STEP_COUNT;

// File name prefixes of the languages, in language-index order.
const wchar_t* const kLanguageCodes[LANGUAGE_COUNT] = {L"en", L"fr", L"de", L"it", L"ja", L"ko", L"es",
                                                       L"nl", L"ru", L"zh", L"fi", L"cs", L"pl"};

struct WalkState
{
    CString Folder;
    bool AllLanguages = false;
    int Stage = 0;
    int Ticks = 0;
    int StepBeforeNext = STEP_NONE;
    UINT_PTR Timer = 0;
    // The stage (0-based) at which the walk stops and holds; -1 walks on.
    int HoldStage = -1;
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

void Finish(CUpdaterDlg* dialog, const CString& outcome)
{
    ::KillTimer(nullptr, Walk.Timer);
    Walk.Timer = 0;
    Log(outcome);
    if (dialog != nullptr && dialog->m_hWnd != nullptr)
        ::PostMessageW(dialog->m_hWnd, WM_CLOSE, 0, 0);
}

// True when the stage's step is on screen and the wizard is idle.
bool StageReached(const CUpdaterDlg& dialog)
{
    if (dialog.Busy != 0 || dialog.WizardStep == STEP_NONE)
        return false;
    if (Walk.Stage == RESTORE_STAGE)
        return dialog.WizardStep == STEP_FIRMWARE_RESTORE;
    switch (Walk.Stage) {
    case 0: return dialog.WizardStep == STEP_WELCOME;
    case 1: return dialog.WizardStep == STEP_DEVICE_RECOGNITION;
    default: return dialog.WizardStep != Walk.StepBeforeNext;
    }
}

int StageTickBound()
{
    if (Walk.Stage == 0)
        return FIRST_STEP_TICKS;
    return Walk.Stage == WALK_STEP_COUNT - 1 ? LAST_STEP_TICKS : STEP_TICKS;
}

// Pictures the main window as it shows now: in its language, or in each of
// the 13 and then in its own again. False with the name of the picture that failed.
bool PictureStep(CUpdaterDlg& dialog, const CString& name, CString& failed)
{
    if (!Walk.AllLanguages) {
        failed = name;
        return SaveWindowPicture(dialog.m_hWnd, Walk.Folder + name + L".bmp");
    }
    const int own = dialog.UiLanguage;
    bool saved = true;
    for (int lang = 0; lang < LANGUAGE_COUNT && saved; ++lang) {
        dialog.ApplyLanguage(lang, dialog.ApplyLanguageToFirmware);
        failed = CString(kLanguageCodes[lang]) + L"-" + name;
        saved = SaveWindowPicture(dialog.m_hWnd, Walk.Folder + failed + L".bmp");
    }
    dialog.ApplyLanguage(own, dialog.ApplyLanguageToFirmware);
    return saved;
}

int StageCount()
{
    return Walk.AllLanguages || Walk.HoldStage == RESTORE_STAGE ? RESTORE_STAGE + 1 : WALK_STEP_COUNT;
}

// The road's last step is passed on the way to FIRMWARE RESTORE.
bool GoesOnToRestore()
{
    return Walk.AllLanguages || Walk.HoldStage == RESTORE_STAGE;
}

void Hold(const CString& name)
{
    ::KillTimer(nullptr, Walk.Timer);
    Walk.Timer = 0;
    Log(L"holding " + name);
    if (Walk.OnHold != nullptr)
        Walk.OnHold();
}

// Leaves for the next stage: NEXT on the road, the step switcher off it.
void GoToNextStage(CUpdaterDlg& dialog)
{
    Walk.Ticks = 0;
    Walk.StepBeforeNext = dialog.WizardStep;
    if (Walk.Stage == RESTORE_STAGE)
        dialog.GoToStep(STEP_FIRMWARE_RESTORE);
    else
        ::SendMessageW(::GetDlgItem(dialog.m_hWnd, IDC_MAIN_NEXT), BM_CLICK, 0, 0);
}

void CALLBACK OnWalkTick(HWND, UINT, UINT_PTR, DWORD)
{
    auto* dialog = dynamic_cast<CUpdaterDlg*>(AfxGetMainWnd());
    if (dialog == nullptr || dialog->m_hWnd == nullptr || !::IsWindowVisible(dialog->m_hWnd)
        || !StageReached(*dialog)) {
        if (++Walk.Ticks < StageTickBound())
            return;
        if (Walk.Stage == 0) {
            Finish(dialog, L"failed: the main window never showed WELCOME");
        } else if (Walk.Stage == WALK_STEP_COUNT - 1 && GoesOnToRestore() && dialog != nullptr) {
            Log(L"NEXT leads to no further step");
            Walk.Stage = RESTORE_STAGE;
            GoToNextStage(*dialog);
        } else if (Walk.Stage == WALK_STEP_COUNT - 1) {
            Finish(dialog, L"done (NEXT leads to no further step)");
        } else if (Walk.Stage == RESTORE_STAGE) {
            Finish(dialog, L"failed: FIRMWARE RESTORE never showed");
        } else {
            Finish(dialog, L"failed: the step after " + CString(StepFileName(Walk.StepBeforeNext)) + L" never showed");
        }
        return;
    }
    CString name;
    name.Format(L"%d-%s", Walk.Stage + 1, StepFileName(dialog->WizardStep));
    CString failed;
    if (!PictureStep(*dialog, name, failed)) {
        Finish(dialog, L"failed: no picture of " + failed);
        return;
    }
    Log(L"saved " + name);
    if (Walk.Stage == Walk.HoldStage) {
        Hold(name);
        return;
    }
    if (++Walk.Stage == StageCount()) {
        Finish(dialog, L"done");
        return;
    }
    GoToNextStage(*dialog);
}

} // namespace

void StartDemoWalk(const CString& folder, bool allLanguages)
{
    Walk = WalkState();
    Walk.Folder = folder;
    Walk.AllLanguages = allLanguages;
    Walk.Timer = ::SetTimer(nullptr, 0, WALK_TICK_MS, &OnWalkTick);
    if (Walk.Timer == 0)
        Log(L"failed: no timer");
}

void StartDemoWalkTo(const CString& folder, int holdStage, void (*onHold)())
{
    Walk = WalkState();
    Walk.Folder = folder;
    Walk.HoldStage = holdStage - 1;
    Walk.OnHold = onHold;
    Walk.Timer = ::SetTimer(nullptr, 0, WALK_TICK_MS, &OnWalkTick);
    if (Walk.Timer == 0)
        Log(L"failed: no timer");
}
