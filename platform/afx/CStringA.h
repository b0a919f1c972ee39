// 8-bit string for the program's ANSI text files, device hardware ids and
// other byte text. Conversions to and from CString go through the ANSI code
// page (see TextConversion.h).
#pragma once

#include "platform/afx/AfxTypes.h"
#include "platform/afx/FormatArg.h"

#include <string>
#include <type_traits>

class CString;

class CStringA
{
public:
    CStringA() = default;
    CStringA(const char* text); // nullptr gives an empty string
    CStringA(const char* text, int length); // exactly length bytes
    CStringA(char ch, int repeat = 1);
    explicit CStringA(const wchar_t* text); // through the ANSI code page
    explicit CStringA(const CString& text); // through the ANSI code page
    explicit CStringA(const std::string& text);

    CStringA& operator=(const char* text);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    char GetAt(int index) const; // '\0' out of range
    void SetAt(int index, char ch);
    template <class I, class = std::enable_if_t<std::is_integral_v<I>>> char operator[](I index) const
    {
        return GetAt(static_cast<int>(index));
    }

    operator const char*() const { return m_text.c_str(); }
    const char* GetString() const { return m_text.c_str(); }

    int Find(char ch, int start = 0) const;
    int Find(const char* sub, int start = 0) const;
    int ReverseFind(char ch) const;

    CStringA Left(int count) const;
    CStringA Mid(int first) const;
    CStringA Mid(int first, int count) const;
    CStringA Right(int count) const;

    CStringA& Trim(); // blanks, tabs, CR, LF, VT, FF
    CStringA& TrimLeft();
    CStringA& TrimRight();
    CStringA& MakeUpper(); // ASCII letters only
    CStringA& MakeLower();

    int Compare(const char* other) const;
    int CompareNoCase(const char* other) const; // ASCII letters only

    char* GetBuffer(int minLength);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    // The pattern is interpreted as CString::Format does and the result is
    // converted to the ANSI code page.
    template <class... Args> void Format(const char* pattern, const Args&... args)
    {
        const afx::FormatArg list[] = {afx::MakeFormatArg(args)..., afx::FormatArg()};
        AssignFormatted(pattern, list, sizeof...(Args));
    }

    CStringA& operator+=(const CStringA& text);
    CStringA& operator+=(const char* text);
    CStringA& operator+=(char ch);

    const std::string& StdString() const { return m_text; }

private:
    void AssignFormatted(const char* pattern, const afx::FormatArg* args, std::size_t count);

    std::string m_text;
};

CStringA operator+(const CStringA& a, const CStringA& b);
CStringA operator+(const CStringA& a, const char* b);
CStringA operator+(const char* a, const CStringA& b);

bool operator==(const CStringA& a, const CStringA& b);
bool operator==(const CStringA& a, const char* b);
bool operator==(const char* a, const CStringA& b);
bool operator!=(const CStringA& a, const CStringA& b);
bool operator!=(const CStringA& a, const char* b);
bool operator!=(const char* a, const CStringA& b);
bool operator<(const CStringA& a, const CStringA& b);
