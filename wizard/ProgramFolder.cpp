/*
 * A function-local static holds an optional folder override. While it is empty, the folder comes
 * from the executable's path, cut just after its last backslash.
 */
#include "wizard/ProgramFolder.h"

#include <windows.h>

namespace {

CString& FolderOverride()
{
    static CString folder;
    return folder;
}

} // namespace

bool GetProgramFolder(CString* folder)
{
    if (!FolderOverride().IsEmpty()) {
        *folder = FolderOverride();
        return true;
    }
    wchar_t path[MAX_PATH + 1] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    // A length of MAX_PATH means the path may have been cut short, so it is refused.
    if (length == 0 || length >= MAX_PATH)
        return false;
    CString full(path);
    const int slash = full.ReverseFind(L'\\');
    if (slash < 0)
        return false;
    *folder = full.Left(slash + 1);
    return true;
}

CString GetProgramImageFolder()
{
    CString folder;
    if (!GetProgramFolder(&folder))
        return CString(L"\\");
    return folder + L"IMG\\";
}

void SetProgramFolder(const CString& folder)
{
    FolderOverride() = folder;
}
