/*
 * Runs the whole native match once in FindFile, keeps the results in m_entries and remembers the
 * pattern's folder in m_root. FindNextFile only moves the index m_current. Every getter reads
 * through Current(), which yields nullptr before the first FindNextFile and after Close. The
 * getters then return empty strings, 0 or FALSE, so FindNextFile must be called once before the
 * first match can be read.
 */
#include "platform/afx/CFileFind.h"

#include <algorithm>

BOOL CFileFind::FindFile(const wchar_t* pattern, DWORD)
{
    Close();
    // A null or empty pattern is treated as "*.*".
    const CString full = pattern && *pattern ? CString(pattern) : CString(L"*.*");
    // Takes whichever separator kind comes last. With none, slash is -1 and the root is empty.
    // "C:\\img\\*.bin" gives the root "C:\\img\\".
    const int slash = std::max(full.ReverseFind(L'\\'), full.ReverseFind(L'/'));
    m_root = full.Left(slash + 1);
    m_entries = afx::native::FindEntries(full);
    return m_entries.empty() ? FALSE : TRUE;
}

BOOL CFileFind::FindNextFile()
{
    // With one entry, the first call moves m_current from -1 to 0 and returns FALSE. A further
    // call returns FALSE without moving.
    if (m_current + 1 >= static_cast<int>(m_entries.size()))
        return FALSE;
    ++m_current;
    return m_current + 1 < static_cast<int>(m_entries.size()) ? TRUE : FALSE;
}

void CFileFind::Close()
{
    m_entries.clear();
    m_current = -1;
    m_root.Empty();
}

const afx::native::FoundEntry* CFileFind::Current() const
{
    if (m_current < 0 || m_current >= static_cast<int>(m_entries.size()))
        return nullptr;
    return &m_entries[static_cast<std::size_t>(m_current)];
}

CString CFileFind::GetFileName() const
{
    const afx::native::FoundEntry* e = Current();
    return e ? CString(e->name) : CString();
}

CString CFileFind::GetFilePath() const
{
    return Current() ? m_root + GetFileName() : CString();
}

CString CFileFind::GetFileTitle() const
{
    const CString name = GetFileName();
    const int dot = name.ReverseFind(L'.');
    // dot > 0 keeps a name that starts with its only dot, such as ".cfg", whole.
    return dot > 0 ? name.Left(dot) : name;
}

CString CFileFind::GetRoot() const
{
    return m_root;
}

ULONGLONG CFileFind::GetLength() const
{
    const afx::native::FoundEntry* e = Current();
    return e ? e->length : 0;
}

BOOL CFileFind::IsDirectory() const
{
    const afx::native::FoundEntry* e = Current();
    return e && e->directory ? TRUE : FALSE;
}

BOOL CFileFind::IsDots() const
{
    const afx::native::FoundEntry* e = Current();
    return e && e->directory && (e->name == L"." || e->name == L"..") ? TRUE : FALSE;
}

BOOL CFileFind::IsReadOnly() const
{
    const afx::native::FoundEntry* e = Current();
    return e && e->readOnly ? TRUE : FALSE;
}

BOOL CFileFind::IsHidden() const
{
    const afx::native::FoundEntry* e = Current();
    return e && e->hidden ? TRUE : FALSE;
}
