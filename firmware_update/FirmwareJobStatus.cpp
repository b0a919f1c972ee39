#include "firmware_update/FirmwareJobStatus.h"

#include "app/CDialogMessageBox.h"

void FirmwareJobStatus::Reset(int mode)
{
    if (mode == 3) {
        Stage = 1;
        LatestVersion = L"";
    } else {
        Stage = 0;
        DetailsVisible = 1;
    }
    SelectedFile = L"";
    RevisionCount = 0;
    Progress = -10;
    Ended = 0;
    for (CString& text : ResultTexts)
        text = L"";
    CloseProgressBox();
}

void FirmwareJobStatus::CloseProgressBox()
{
    if (ProgressBox == nullptr)
        return;
    if (ProgressBox->m_hWnd)
        ProgressBox->DestroyWindow();
    delete ProgressBox;
    ProgressBox = nullptr;
}
