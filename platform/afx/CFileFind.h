// Lists the files matching a pattern ("folder\\*.img", "E:\\orbis.bin").
// Usage as in the framework:
//   BOOL more = find.FindFile(pattern);
//   while (more) { more = find.FindNextFile(); ... find.GetFileName() ... }
#pragma once

#include "platform/afx/AfxTypes.h"
#include "platform/afx/CString.h"
#include "platform/afx/NativeFile.h"

#include <vector>

class CFileFind
{
public:
    // TRUE when anything matches; nullptr means "*.*" in the current folder.
    BOOL FindFile(const wchar_t* pattern = nullptr, DWORD flags = 0);
    // Steps to the next match; returns FALSE when that match is the last one
    // (it is still valid to read), and also when there is none left.
    BOOL FindNextFile();
    void Close();

    CString GetFileName() const;
    CString GetFilePath() const; // folder of the pattern + name
    CString GetFileTitle() const; // name without extension
    CString GetRoot() const; // folder of the pattern, with its separator
    ULONGLONG GetLength() const;
    BOOL IsDirectory() const;
    BOOL IsDots() const;
    BOOL IsReadOnly() const;
    BOOL IsHidden() const;

private:
    const afx::native::FoundEntry* Current() const;

    std::vector<afx::native::FoundEntry> m_entries;
    int m_current = -1;
    CString m_root;
};
