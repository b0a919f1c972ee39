#pragma once
// The real main dialog, created modeless from its template for a test, with
// helpers to bring the wizard into a state and to wait until it is idle.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/CUpdaterDlg.h"
#include "resources/MainDialog_rc.h"
#include "tests/afx/TempFolder.h"
#include "tests/guikit/GuiTestKit.h"

// The main dialog with the calls the tests watch: the update without backup
// that the message box's OK starts, and the hand-over to recognition.
class TestUpdaterDlg : public CUpdaterDlg
{
public:
    int UpdatesWithoutBackup = 0;
    void StartUpdateWithoutBackup() override
    {
        ++UpdatesWithoutBackup;
        CUpdaterDlg::StartUpdateWithoutBackup();
    }
    // The follow-up of the last hand-over to DEVICE RECOGNITION (0: none yet).
    int LastFollowUp = 0;
    void ShowRecognitionStep(int showStatus, const DeviceProfile* savedProfile, int followUp) override
    {
        LastFollowUp = followUp;
        CUpdaterDlg::ShowRecognitionStep(showStatus, savedProfile, followUp);
    }
};

// A settings page stand-in that reports changes and records the answers.
class StubSettingsPage : public SettingsStepPage
{
public:
    explicit StubSettingsPage(CUpdaterDlg& main) : Main(main) {}

    int Changed = 1;
    int Asked = 0;
    int Writes = 0;
    int Discards = 0;
    int PendingAtAnswer = 0;

    int HasUnsavedChanges() override
    {
        ++Asked;
        return Changed;
    }
    // A successful write: the device values follow and recognition re-reads
    // the device before the pending step.
    void WritePageToDevice() override
    {
        ++Writes;
        PendingAtAnswer = PendingStep;
        Changed = 0;
        Main.ShowRecognitionStep(0, nullptr, PendingStep + 100);
    }
    void DiscardPageChanges() override
    {
        ++Discards;
        PendingAtAnswer = PendingStep;
        Changed = 0;
        Main.WizardStep = PendingStep;
        Main.GoToStep(PendingStep > 100 ? PendingStep - 100 : PendingStep);
    }

    CUpdaterDlg& Main;
};

// How much faster than real time the program's clock runs in these tests.
constexpr unsigned MAIN_DIALOG_TEST_SPEEDUP = 20;

class MainDialogTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs after the program folder and the server are set, before the dialog exists.
    virtual void BeforeCreate() {}

    HWND Main() const { return Dialog->m_hWnd; }
    std::wstring Text(int id) const { return guitest::GetText(Main(), id); }
    bool Visible(int id) const { return guitest::IsVisible(Main(), id); }
    bool Enabled(int id) const { return guitest::IsEnabled(Main(), id); }
    bool Pushed(int id) const;

    // Waits (bounded) until the first step shows and the wizard is idle.
    void WaitForWelcome();
    void WaitUntilIdle();
    // A recognised device of this model and firmware, then the given step.
    void RecogniseAndShow(int productCode, int usbStatus, int major, int minor, int step);
    // A recognised FM model (0x3030) on WELCOME with all three sub-pages (general, FM, speed dial).
    void RecogniseWithAllThreeSubPages();
    // Sends a button's command directly, as a click would if the button were enabled.
    void Command(int id, UINT code = BN_CLICKED);

    // The program folder the dialog sees (ends in a backslash), fresh and
    // without "IMG" unless a test makes one, so that no configuration file of
    // another run is read or written.
    CString ProgramFolder() const { return Folder->Folder() + L"\\"; }

    std::unique_ptr<TempFolder> Folder;
    std::unique_ptr<TestUpdaterDlg> Dialog;
};

// The loopback server's base address when the test runs under it; otherwise
// an address that refuses at once, so the WELCOME page's list fetch fails fast.
CString TestServerBaseUrl();

// Opens the real language dialog with a mouse click on the main dialog's
// flag and runs `script` in it; waits (bounded) for it to close. False when
// it never showed.
bool WithLanguageDialog(HWND main, const std::function<void(HWND)>& script);

// Chooses `language` in the real language dialog, opened with a mouse click
// on the main dialog's flag: the language's radio button, then OK. False
// when the dialog never showed or never closed.
bool ChooseLanguageInDialog(HWND main, int language);

// Runs `look` each time a WM_TIMER of `window` with `timerId` is about to be
// dispatched, while it exists: what the user sees just before the timer works.
class BeforeTimer
{
public:
    BeforeTimer(HWND window, UINT_PTR timerId, std::function<void()> look);
    ~BeforeTimer();
    int Seen() const { return Count; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM remove, LPARAM lParam);
    static BeforeTimer* Active;
    HWND Window;
    UINT_PTR TimerId;
    std::function<void()> Look;
    HHOOK Handle = nullptr;
    int Count = 0;
};
