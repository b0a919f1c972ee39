/*
 * Implements the 8-bit string as a wrapper over one std::string, where reads and slices clamp
 * positions instead of failing. Slices are built through the (pointer, length) constructor after
 * clamping. Case changes and the case-blind compare touch ASCII letters only. Conversions to or
 * from wide text and formatting go through afx::WideToAnsi, afx::AnsiToWide and
 * afx::FormatPattern. GetBuffer or GetBufferSetLength and then ReleaseBuffer work as a pair: the
 * first resizes the string and hands out its storage, and the second cuts the size back to what
 * was written.
 */
#include "platform/afx/CStringA.h"

#include "platform/afx/CString.h"
#include "platform/afx/TextConversion.h"

#include <algorithm>
#include <cstring>

namespace {

// The six characters that Trim, TrimLeft and TrimRight strip from the ends.
constexpr const char* kWhiteSpace = " \t\r\n\v\f";

// Requires low <= high; Mid keeps that by clamping first against the length before clamping count
// against what remains.
int Clamp(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

char AsciiLower(char c)
{
    // Only 'A' to 'Z' map; code-page letters above 127 pass through unchanged.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

char AsciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

} // namespace

CStringA::CStringA(const char* text) : m_text(text ? text : "") {}

CStringA::CStringA(const char* text, int length)
{
    if (text && length > 0)
        m_text.assign(text, static_cast<std::size_t>(length));
}

CStringA::CStringA(char ch, int repeat)
{
    if (repeat > 0)
        m_text.assign(static_cast<std::size_t>(repeat), ch);
}

CStringA::CStringA(const wchar_t* text)
{
    if (text)
        m_text = afx::WideToAnsi(text);
}

CStringA::CStringA(const CString& text) : m_text(afx::WideToAnsi(text.StdString())) {}

CStringA::CStringA(const std::string& text) : m_text(text) {}

// Copying before the swap keeps the result right even when text points into this string's own
// buffer.
CStringA& CStringA::operator=(const char* text)
{
    std::string copy(text ? text : "");
    m_text.swap(copy);
    return *this;
}

char CStringA::GetAt(int index) const
{
    if (index < 0 || index >= GetLength())
        return '\0';
    return m_text[static_cast<std::size_t>(index)];
}

void CStringA::SetAt(int index, char ch)
{
    if (index >= 0 && index < GetLength())
        m_text[static_cast<std::size_t>(index)] = ch;
}

int CStringA::Find(char ch, int start) const
{
    if (start < 0)
        start = 0;
    // A start at or past the end finds nothing, so Find('a', 3) on "abc" gives -1.
    if (start >= GetLength())
        return -1;
    const std::size_t at = m_text.find(ch, static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CStringA::Find(const char* sub, int start) const
{
    if (!sub)
        return -1;
    if (start < 0)
        start = 0;
    // A start equal to the length is allowed, so an empty sub is found at the end: Find("", 3) on
    // "abc" gives 3.
    if (start > GetLength())
        return -1;
    const std::size_t at = m_text.find(sub, static_cast<std::size_t>(start));
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

int CStringA::ReverseFind(char ch) const
{
    const std::size_t at = m_text.rfind(ch);
    return at == std::string::npos ? -1 : static_cast<int>(at);
}

CStringA CStringA::Left(int count) const
{
    return CStringA(m_text.c_str(), Clamp(count, 0, GetLength()));
}

CStringA CStringA::Mid(int first) const
{
    // Passing the full length as count is safe because Mid(first, count) clamps it to what remains
    // after first.
    return Mid(first, GetLength());
}

CStringA CStringA::Mid(int first, int count) const
{
    // For "hello", Mid(3, 10) keeps first at 3 and clamps count to 2, giving "lo"; Mid(-2, 2)
    // starts at 0 and gives "he".
    first = Clamp(first, 0, GetLength());
    count = Clamp(count, 0, GetLength() - first);
    return CStringA(m_text.c_str() + first, count);
}

CStringA CStringA::Right(int count) const
{
    count = Clamp(count, 0, GetLength());
    // Right(9) on "abc" clamps count to 3 and so starts at 0.
    return CStringA(m_text.c_str() + (GetLength() - count), count);
}

CStringA& CStringA::Trim()
{
    TrimRight();
    return TrimLeft();
}

CStringA& CStringA::TrimLeft()
{
    const std::size_t first = m_text.find_first_not_of(kWhiteSpace);
    // An all-blank string has no non-blank byte, so the whole string is erased.
    m_text.erase(0, first == std::string::npos ? m_text.size() : first);
    return *this;
}

CStringA& CStringA::TrimRight()
{
    const std::size_t last = m_text.find_last_not_of(kWhiteSpace);
    m_text.resize(last == std::string::npos ? 0 : last + 1);
    return *this;
}

CStringA& CStringA::MakeUpper()
{
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), AsciiUpper);
    return *this;
}

CStringA& CStringA::MakeLower()
{
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), AsciiLower);
    return *this;
}

int CStringA::Compare(const char* other) const
{
    return std::strcmp(m_text.c_str(), other ? other : "");
}

int CStringA::CompareNoCase(const char* other) const
{
    const unsigned char* a = reinterpret_cast<const unsigned char*>(m_text.c_str());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(other ? other : "");
    // Each byte is lowered and compared as unsigned, so bytes above 127 sort after ASCII; "abc"
    // against "ABD" gives -1 at the third byte. The loop ends at the first mismatch or at the
    // shared terminator.
    for (;; ++a, ++b) {
        const unsigned char ca = static_cast<unsigned char>(AsciiLower(static_cast<char>(*a)));
        const unsigned char cb = static_cast<unsigned char>(AsciiLower(static_cast<char>(*b)));
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

// Keeps the current text and pads with '\0'. It never shrinks, so a minLength below the current
// length keeps that length. Call ReleaseBuffer after writing to set the real length.
char* CStringA::GetBuffer(int minLength)
{
    // The string's own terminator follows the room (see CString::GetBuffer).
    m_text.resize(static_cast<std::size_t>(std::max(minLength, GetLength())), '\0');
    return &m_text[0];
}

char* CStringA::GetBufferSetLength(int length)
{
    // A negative length gives an empty string, and a shorter length drops the tail.
    m_text.resize(static_cast<std::size_t>(std::max(length, 0)), '\0');
    return &m_text[0];
}

void CStringA::ReleaseBuffer(int newLength)
{
    std::size_t length;
    if (newLength < 0) {
        // With -1 the length is the first '\0' in the buffer. For example, GetBuffer(10) on "ab",
        // writing "abc" and releasing leaves "abc".
        length = std::find(m_text.begin(), m_text.end(), '\0') - m_text.begin();
    } else {
        // A length beyond the buffer is capped at its size.
        length = std::min(static_cast<std::size_t>(newLength), m_text.size());
    }
    m_text.resize(length);
}

void CStringA::AssignFormatted(const char* pattern, const afx::FormatArg* args, std::size_t count)
{
    // The pattern is widened through the ANSI code page so the wide formatter does the work, and
    // the result is narrowed back the same way.
    const std::wstring widePattern = afx::AnsiToWide(pattern ? pattern : "");
    m_text = afx::WideToAnsi(afx::FormatPattern(widePattern.c_str(), args, count));
}

CStringA& CStringA::operator+=(const CStringA& text)
{
    m_text += text.m_text;
    return *this;
}

CStringA& CStringA::operator+=(const char* text)
{
    // A nullptr appends nothing; the copy keeps text valid even when it points into this string.
    if (text) {
        const std::string copy(text);
        m_text += copy;
    }
    return *this;
}

CStringA& CStringA::operator+=(char ch)
{
    m_text += ch;
    return *this;
}

CStringA operator+(const CStringA& a, const CStringA& b)
{
    CStringA r(a);
    r += b;
    return r;
}

CStringA operator+(const CStringA& a, const char* b)
{
    CStringA r(a);
    r += b;
    return r;
}

CStringA operator+(const char* a, const CStringA& b)
{
    CStringA r(a);
    r += b;
    return r;
}

// Compares the whole std::string, so embedded '\0' bytes count. The char* forms use Compare, where
// a nullptr equals an empty string.
bool operator==(const CStringA& a, const CStringA& b)
{
    return a.StdString() == b.StdString();
}
bool operator==(const CStringA& a, const char* b)
{
    return a.Compare(b) == 0;
}
bool operator==(const char* a, const CStringA& b)
{
    return b.Compare(a) == 0;
}
bool operator!=(const CStringA& a, const CStringA& b)
{
    return !(a == b);
}
bool operator!=(const CStringA& a, const char* b)
{
    return !(a == b);
}
bool operator!=(const char* a, const CStringA& b)
{
    return !(a == b);
}
bool operator<(const CStringA& a, const CStringA& b)
{
    return a.StdString() < b.StdString();
}

namespace afx {

FormatArg MakeFormatArg(const CStringA& text)
{
    FormatArg arg;
    arg.kind = FormatArg::Kind::NarrowText;
    // The argument points into text's own storage and carries its length, so text must stay alive
    // and unchanged until the formatting call returns.
    arg.narrow = text.GetString();
    arg.length = static_cast<std::size_t>(text.GetLength());
    arg.knownLength = true;
    return arg;
}

} // namespace afx
