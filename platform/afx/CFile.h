// Binary file with the framework's interface. Open reports failure by its
// result; once open, a failing Read, Write or Seek throws a CFileException*.
// Share modes are enforced in the Windows build only; shareCompat lets other
// programs read the file but not write it.
#pragma once

#include "platform/afx/AfxTypes.h"
#include "platform/afx/CString.h"
#include "platform/afx/NativeFile.h"

class CFileException;

class CFile
{
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    CFile() = default;
    // Opens at once; throws a CFileException* when that fails.
    CFile(const wchar_t* fileName, UINT openFlags);
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    virtual ~CFile();

    // FALSE on failure; error (when given) then holds the cause.
    virtual BOOL Open(const wchar_t* fileName, UINT openFlags, CFileException* error = nullptr);
    // Bytes read; 0 at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void Flush();
    // Closes the file; throws when the system reports a failure.
    virtual void Close();
    // Closes the file and ignores any failure.
    virtual void Abort();

    bool IsOpen() const { return m_file != afx::native::kNoFile; }
    CString GetFilePath() const { return m_path; }
    CString GetFileName() const;

    static void Rename(const wchar_t* oldName, const wchar_t* newName);
    static void Remove(const wchar_t* fileName);

protected:
    [[noreturn]] void ThrowLastError(int cause) const;

    afx::native::FileId m_file = afx::native::kNoFile;
    CString m_path;
};
