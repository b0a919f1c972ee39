/*
 * Wraps the system open and save dialogs. The constructor points m_ofn into buffers that the
 * object owns. DoModal picks an owner and calls the comdlg32 function loaded on first use. The Get
 * members then split the path that the dialog wrote into m_fileBuffer. The vectors are never
 * resized after construction, so the pointers held in m_ofn stay valid.
 */
#include "platform/afx/CFileDialog.h"
#include "platform/afx/CWinApp.h"
#include "platform/afx/CWnd.h"
#include "platform/afx/SystemLibrary.h"

#include <cwchar>

namespace {

// Size of the path buffer in characters; a longer choice makes the system dialog fail, which
// DoModal reports as IDCANCEL.
const size_t kFileBufferSize = 4096;

struct CommonDialogFunctions
{
    decltype(&::GetOpenFileNameW) Open = nullptr;
    decltype(&::GetSaveFileNameW) Save = nullptr;
};

// comdlg32.dll is loaded when the first file dialog opens, not at start-up;
// without it (or either function) a file dialog ends as cancelled.
const CommonDialogFunctions& CommonDialogs()
{
    // The lambda runs once, on the first call. If only part of the binding succeeds, an all-null
    // set replaces it, so DoModal's check of Open also covers Save.
    static const CommonDialogFunctions functions = [] {
        CommonDialogFunctions f;
        const bool complete =
            SystemLibrary(L"comdlg32.dll").BindAll(f.Open, "GetOpenFileNameW", f.Save, "GetSaveFileNameW");
        return complete ? f : CommonDialogFunctions();
    }();
    return functions;
}

} // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, LPCWSTR defaultExtension, LPCWSTR fileName, DWORD flags, LPCWSTR filter,
                         CWnd* parent)
    : m_open(openFileDialog), m_fileBuffer(kFileBufferSize, L'\0'), m_titleBuffer(MAX_PATH, L'\0'), m_parent(parent)
{
    if (defaultExtension != nullptr)
        m_defaultExtension = defaultExtension;
    if (fileName != nullptr)
        wcsncpy(m_fileBuffer.data(), fileName, kFileBufferSize - 1);
    if (filter != nullptr) {
        // "a|b|c|d||" becomes the system's "a\0b\0c\0d\0\0".
        for (const wchar_t* p = filter; *p != L'\0'; ++p)
            m_filter.push_back(*p == L'|' ? L'\0' : *p);
        // The two extra terminators close the list even if the filter lacks the trailing "||":
        // "A|*.a" becomes "A\0*.a\0\0".
        m_filter.push_back(L'\0');
        m_filter.push_back(L'\0');
    }
    m_ofn.lStructSize = sizeof(OPENFILENAMEW);
    m_ofn.Flags = flags | OFN_EXPLORER | OFN_ENABLESIZING;
    m_ofn.lpstrFile = m_fileBuffer.data();
    m_ofn.nMaxFile = static_cast<DWORD>(kFileBufferSize);
    m_ofn.lpstrFileTitle = m_titleBuffer.data();
    m_ofn.nMaxFileTitle = MAX_PATH;
    m_ofn.lpstrFilter = m_filter.empty() ? nullptr : m_filter.data();
    // The filter index counts from 1, so this selects the first name and pattern pair.
    m_ofn.nFilterIndex = 1;
    m_ofn.hInstance = AfxGetInstanceHandle();
}

INT_PTR CFileDialog::DoModal()
{
    HWND owner = m_parent != nullptr ? m_parent->m_hWnd : nullptr;
    // Without a parent: over whatever is open on top of the main window.
    if (owner == nullptr && AfxGetMainWnd() != nullptr && AfxGetMainWnd()->m_hWnd != nullptr)
        owner = ::GetLastActivePopup(AfxGetMainWnd()->m_hWnd);
    m_ofn.hwndOwner = owner;
    m_ofn.lpstrDefExt = m_defaultExtension.IsEmpty() ? nullptr : static_cast<LPCWSTR>(m_defaultExtension);
    const CommonDialogFunctions& dialogs = CommonDialogs();
    // Only Open is checked, because CommonDialogs leaves both functions null or both set.
    if (dialogs.Open == nullptr)
        return IDCANCEL;
    BOOL chosen = m_open ? dialogs.Open(&m_ofn) : dialogs.Save(&m_ofn);
    return chosen ? IDOK : IDCANCEL;
}

CString CFileDialog::GetPathName() const
{
    return CString(m_fileBuffer.data());
}

CString CFileDialog::GetFileName() const
{
    const wchar_t* path = m_fileBuffer.data();
    const wchar_t* last = wcsrchr(path, L'\\');
    // Only backslashes are treated as separators here, as in the paths the system dialog returns.
    return CString(last != nullptr ? last + 1 : path);
}

CString CFileDialog::GetFileExt() const
{
    std::wstring name(static_cast<LPCWSTR>(GetFileName()));
    size_t dot = name.rfind(L'.');
    // "a.tar.gz" gives "gz"; a name without a dot gives an empty string.
    return dot == std::wstring::npos ? CString() : CString(name.substr(dot + 1).c_str());
}

CString CFileDialog::GetFileTitle() const
{
    std::wstring name(static_cast<LPCWSTR>(GetFileName()));
    size_t dot = name.rfind(L'.');
    // Without a dot, rfind gives npos and substr keeps the whole name; "a.tar.gz" gives "a.tar".
    return CString(name.substr(0, dot).c_str());
}

CString CFileDialog::GetFolderPath() const
{
    std::wstring path(m_fileBuffer.data());
    size_t slash = path.rfind(L'\\');
    // "C:\x.txt" gives "C:", since the cut is made just before the last backslash.
    return slash == std::wstring::npos ? CString() : CString(path.substr(0, slash).c_str());
}
