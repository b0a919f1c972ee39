#pragma once
// The record of one firmware job (update or restore): its stage, the chosen
// file, progress, end flag, result message in every language and the job's
// modeless progress box. The job procedures arrive with the update subsystem.
#include "platform/afx/CString.h"

class CDialogMessageBox;

struct FirmwareJobStatus
{
    // Mode 3 (update): stage 1 and no latest version; any other mode: stage 0
    // and details visible. Both clear the file, the revisions, the progress
    // (-10: not started), the end flag and the results, and close the progress box.
    void Reset(int mode);
    // Destroys the modeless progress box, if any.
    void CloseProgressBox();

    int Stage = 0;
    CString LatestVersion;
    CString SelectedFile;
    int RevisionCount = 0;
    int Progress = -10;
    int Ended = 0;
    int DetailsVisible = 0;
    CString ResultTexts[13];
    CDialogMessageBox* ProgressBox = nullptr;

    ~FirmwareJobStatus() { CloseProgressBox(); }
};
