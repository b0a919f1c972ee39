// Thrown (as a pointer) by CFile and CStdioFile when an operation fails after
// the file was opened, and by CFile::Rename / CFile::Remove.
#pragma once

#include "platform/afx/CException.h"
#include "platform/afx/CString.h"

class CFileException : public CException
{
public:
    enum Cause {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        removeCurrentDir,
        directoryFull,
        badSeek,
        hardIO,
        sharingViolation,
        lockViolation,
        diskFull,
        endOfFile,
    };

    explicit CFileException(int cause = none, LONG osError = -1, const wchar_t* fileName = nullptr)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
    {}

    BOOL GetErrorMessage(wchar_t* buffer, UINT maxLength, UINT* helpContext = nullptr) const override;

    int m_cause;
    LONG m_lOsError; // the system's error code, -1 when unknown
    CString m_strFileName;
};
