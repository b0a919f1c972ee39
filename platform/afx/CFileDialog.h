// The system's open and save dialogs. The filter uses the framework's form
// "Name (*.ext)|*.ext|All files (*.*)|*.*||". Set m_ofn.lpstrInitialDir (and
// other OPENFILENAME fields) before DoModal, which returns IDOK or IDCANCEL.
#pragma once

#include "platform/afx/CString.h"
#include "platform/afx/AfxWinIncludes.h"

#include <vector>

class CWnd;

class CFileDialog
{
public:
    CFileDialog(BOOL openFileDialog, LPCWSTR defaultExtension = nullptr, LPCWSTR fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCWSTR filter = nullptr, CWnd* parent = nullptr);
    virtual ~CFileDialog() = default;
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    virtual INT_PTR DoModal();

    // Full path of the chosen file.
    CString GetPathName() const;
    // Name with extension, without the folder.
    CString GetFileName() const;
    // Extension without the dot.
    CString GetFileExt() const;
    // Name without folder and extension.
    CString GetFileTitle() const;
    // The folder of the chosen file, without a trailing backslash.
    CString GetFolderPath() const;

    OPENFILENAMEW m_ofn = {};

private:
    BOOL m_open;
    CString m_defaultExtension;
    std::vector<wchar_t> m_filter;
    std::vector<wchar_t> m_fileBuffer;
    std::vector<wchar_t> m_titleBuffer;
    CWnd* m_parent;
};
