// Text file in the program's 8-bit ANSI code page. Lines are written with
// CR LF; reading accepts CR LF and LF, and a last line without an end.
// Opened with typeBinary the line ends are written as given.
#pragma once

#include "platform/afx/CFile.h"
#include "platform/afx/TextLineReader.h"

class CStdioFile : public CFile
{
public:
    CStdioFile();
    // Opens at once; throws a CFileException* when that fails.
    CStdioFile(const wchar_t* fileName, UINT openFlags);

    BOOL Open(const wchar_t* fileName, UINT openFlags, CFileException* error = nullptr) override;

    // The next line without its end, converted from the ANSI code page;
    // FALSE (and an empty line) at the end of the file.
    virtual BOOL ReadString(CString& line);
    // Writes text in the ANSI code page; each LF becomes CR LF in text mode.
    virtual void WriteString(const wchar_t* text);

    UINT Read(void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;
    void Close() override;
    void Abort() override;

protected:
    // Reads bytes from what lies under the text layer; a file by default,
    // a server's answer in CInternetFile.
    virtual UINT ReadRaw(void* buffer, UINT count);

private:
    afx::TextLineReader m_reader;
    bool m_binary = false;
};
