#pragma once
// WELCOME page (step 1, template 182): one picture of the product line that
// starts the recognition, like NEXT does. Each showing tries the program's
// own version list until one fetch has returned data.
#include <memory>

#include "wizard/CWizardPage.h"

struct ManagerDownloadJob;
struct ManagerListJob;
struct SoftwareListEntry;

constexpr UINT_PTR TIMER_CHECK_MANAGER_UPDATE = 101;
constexpr UINT_PTR TIMER_MANAGER_DOWNLOAD_PROGRESS = 102;

class CDialogDeviceSelection : public CWizardPage
{
public:
    CDialogDeviceSelection();
    ~CDialogDeviceSelection() override;

    int ManagerListFetched = 0;
    // The installer's file name on the server; the save dialog's folder, then
    // the chosen path, finally that path in double quotes.
    CString ManagerUpdateFile;
    CString ManagerUpdatePath;
    // The running installer download (its DownloadTotal and DownloadDone are
    // the progress pair); null when none runs.
    std::shared_ptr<ManagerDownloadJob> Download;
    // The version list's fetch while it runs; null otherwise.
    std::shared_ptr<ManagerListJob> ListFetch;

    void ActivateSelectionPage();
    void RefreshSelectionButtons();

    // --- CWizardPage ---
    void OnEnterStep(int /*showStatus*/) override { ActivateSelectionPage(); }
    void OnLanguageChanged(int /*applyToFirmware*/) override { RefreshSelectionButtons(); }
    void RefreshStepControls(WizardFrame& frame, bool settingsOpen) override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(UINT id, UINT code) override;
    void OnDrawItem(int controlId, LPDRAWITEMSTRUCT drawItem) override;
    void OnTimer(UINT_PTR eventId) override;

private:
    void OnPictureButton();

    // Self-update.
    void OnCheckManagerUpdate();
    bool OfferManagerUpdate(const SoftwareListEntry& entry);
    bool ChooseInstallerPath();
    void StartManagerDownload();
    void OnManagerDownloadProgress();
    void FinishManagerDownload(bool succeeded, int failure);
    void EndManagerUpdateCheck();
    unsigned LastProgressTick = 0;
    int LastProgressDone = -1;

    HBITMAP Picture = nullptr;
};
