// The program's string: wide characters (UTF-16 on Windows), value semantics,
// with the framework's member names. Indexes and counts are ints; a position
// out of range is clamped instead of asserting.
#pragma once

#include "platform/afx/AfxTypes.h"
#include "platform/afx/FormatArg.h"

#include <iosfwd>
#include <string>
#include <type_traits>

class CStringA;

class CString
{
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(const wchar_t* text); // nullptr gives an empty string
    CString(const wchar_t* text, int length); // exactly length characters
    CString(wchar_t ch, int repeat = 1);
    CString(const char* ansiText); // 8-bit text in the ANSI code page
    explicit CString(const CStringA& ansiText);
    explicit CString(const std::wstring& text);

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const wchar_t* text);
    CString& operator=(wchar_t ch);
    CString& operator=(const char* ansiText);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }

    // Out-of-range positions read as L'\0' and writes to them are ignored.
    wchar_t GetAt(int index) const;
    void SetAt(int index, wchar_t ch);
    template <class I, class = std::enable_if_t<std::is_integral_v<I>>> wchar_t operator[](I index) const
    {
        return GetAt(static_cast<int>(index));
    }

    operator const wchar_t*() const { return m_text.c_str(); }
    const wchar_t* GetString() const { return m_text.c_str(); }

    // Searches return the index found, or -1.
    int Find(wchar_t ch, int start = 0) const;
    int Find(const wchar_t* sub, int start = 0) const;
    int ReverseFind(wchar_t ch) const;
    int FindOneOf(const wchar_t* chars) const;

    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const wchar_t* chars) const;
    CString SpanExcluding(const wchar_t* chars) const;
    // Next token delimited by any of tokens, starting at start; start becomes -1 at the end.
    CString Tokenize(const wchar_t* tokens, int& start) const;

    // Without an argument these remove white space (space, tab, CR, LF, VT, FF).
    CString& Trim();
    CString& Trim(wchar_t ch);
    CString& Trim(const wchar_t* chars);
    CString& TrimLeft();
    CString& TrimLeft(wchar_t ch);
    CString& TrimLeft(const wchar_t* chars);
    CString& TrimRight();
    CString& TrimRight(wchar_t ch);
    CString& TrimRight(const wchar_t* chars);

    // Case maps cover ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic,
    // the same on every platform.
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // <0, 0, >0 like wcscmp; CompareNoCase folds case as MakeLower does.
    int Compare(const wchar_t* other) const;
    int CompareNoCase(const wchar_t* other) const;

    int Replace(wchar_t oldChar, wchar_t newChar);
    int Replace(const wchar_t* oldText, const wchar_t* newText);
    int Remove(wchar_t ch);
    int Insert(int index, wchar_t ch);
    int Insert(int index, const wchar_t* text);
    int Delete(int index, int count = 1);

    void Append(const wchar_t* text);
    void Append(const wchar_t* text, int length);
    void AppendChar(wchar_t ch);

    // A writable buffer of at least minLength characters (plus a terminator);
    // ReleaseBuffer(-1) takes the length up to the first L'\0'.
    wchar_t* GetBuffer();
    wchar_t* GetBuffer(int minLength);
    wchar_t* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    // Type-checked printf: see afx::FormatPattern.
    template <class... Args> void Format(const wchar_t* pattern, const Args&... args)
    {
        const afx::FormatArg list[] = {afx::MakeFormatArg(args)..., afx::FormatArg()};
        m_text = afx::FormatPattern(pattern, list, sizeof...(Args));
    }

    template <class... Args> void AppendFormat(const wchar_t* pattern, const Args&... args)
    {
        const afx::FormatArg list[] = {afx::MakeFormatArg(args)..., afx::FormatArg()};
        m_text += afx::FormatPattern(pattern, list, sizeof...(Args));
    }

#ifdef _WIN32
    // The string resource id of the program's module; FALSE leaves the string empty.
    BOOL LoadString(UINT id);
#endif

    CString& operator+=(const CString& text);
    CString& operator+=(const wchar_t* text);
    CString& operator+=(wchar_t ch);
    CString& operator+=(const char* ansiText);

    const std::wstring& StdString() const
    {
        return m_text;
    }

private:
    std::wstring m_text;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const wchar_t* b);
CString operator+(const wchar_t* a, const CString& b);
CString operator+(const CString& a, wchar_t b);
CString operator+(wchar_t a, const CString& b);

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const wchar_t* b);
bool operator==(const wchar_t* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const wchar_t* b);
bool operator!=(const wchar_t* a, const CString& b);
bool operator<(const CString& a, const CString& b);
bool operator>(const CString& a, const CString& b);
bool operator<=(const CString& a, const CString& b);
bool operator>=(const CString& a, const CString& b);

// Field index of full split at separator; FALSE when there are fewer fields.
BOOL AfxExtractSubString(CString& field, const wchar_t* full, int index, wchar_t separator);

// Lets test frameworks print a CString (as UTF-8).
void PrintTo(const CString& text, std::ostream* out);
