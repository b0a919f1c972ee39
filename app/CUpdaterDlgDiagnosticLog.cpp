// Main dialog: the diagnostic log, written where the user chooses.
#include "app/CUpdaterDlg.h"

#include "app/DiagnosticLogText.h"
#include "app/DiagnosticSystemFacts.h"
#include "wizard/ProgramFolder.h"
#include "platform/afx/CException.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CFileDialog.h"
#include "platform/usb/UsbEnumerator.h"
#include "resources/MainDialog_rc.h"

namespace {

// False when the file cannot be created or written; nothing is reported.
bool WriteLogFile(const CString& path, const std::string& bytes)
{
    // modeCreate empties any existing file of that name before writing.
    CFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        return false;
    // Errors from Write or Close arrive as exceptions. Each one is deleted, and the file is
    // aborted so its handle is released; the function then returns false.
    try {
        file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        file.Close();
    } catch (CException* error) {
        error->Delete();
        file.Abort();
        return false;
    }
    return true;
}

} // namespace

// Not offered while busy. The save dialog starts in the folder of the last log, or in the
// program's folder when none has been saved. The proposed file name is built from the current
// time.
void CUpdaterDlg::WriteDiagnosticLog()
{
    if (IsNavigationBlocked())
        return;
    DiagnosticSystemFacts& system = DiagnosticSystemFacts::Current();
    const CString folder = CurrentPath.IsEmpty() ? GetProgramImageFolder() : CurrentPath;
    CFileDialog save(FALSE, nullptr, DiagnosticLogFileName(system.Now()),
                     OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT | OFN_LONGNAMES,
                     L"Diagnostic Log Files(*.qanrtlog)|", this);
    save.m_ofn.lpstrInitialDir = folder;
    if (save.DoModal() != IDOK)
        return;
    const CString path = save.GetPathName();

    DiagnosticLogFacts facts;
    GetDlgItemText(IDC_MAIN_STATUS_TEXT, facts.StatusText);
    facts.Recognized = DeviceRecognized;
    facts.TargetProduct = TargetProduct;
    facts.UsbStatus = UsbStatus;
    facts.Profile = &MainProfile;
    facts.Windows = system.QueryWindows();
    // UsbListed records whether the enumeration succeeded; the ids go into UsbHardwareIds.
    facts.UsbListed = UsbEnumerator::Current().EnumerateHardwareIds(&facts.UsbHardwareIds);
    WriteLogFile(path, EncodeDiagnosticLog(BuildDiagnosticLogText(facts)));
    // The folder is kept even when the file could not be written.
    CurrentPath = path.Left(path.ReverseFind(L'\\') + 1);
}
