/*
 * Keeps the text in a std::wstring m_text behind a CString-style interface. Null pointers are
 * treated as empty text, and out-of-range indexes and counts are clamped instead of failing.
 * Narrow input is converted with afx::AnsiToWide, and case changes go through afx::ToUpperChar and
 * ToLowerChar. GetBuffer and GetBufferSetLength let C APIs write into m_text directly, and
 * ReleaseBuffer then sets the real length. The afx::MakeFormatArg overloads describe a string to
 * the formatter by pointer and length.
 */
#include "platform/afx/CString.h"

#include "platform/afx/CharCase.h"
#include "platform/afx/CStringA.h"
#include "platform/afx/TextConversion.h"

#include <algorithm>
#include <cwchar>
#include <ostream>

namespace {

// The set the argument-free Trim overloads remove: space, tab, CR, LF, vertical tab and form feed.
constexpr const wchar_t* kWhiteSpace = L" \t\r\n\v\f";

std::size_t SafeLength(const wchar_t* text)
{
    return text ? std::wcslen(text) : 0;
}

// False for a null set and for L'\0', because wcschr would match the terminator of any set.
// Without that check, Contains(L"ab", L'\0') would be true.
bool Contains(const wchar_t* chars, wchar_t ch)
{
    return chars && ch != L'\0' && std::wcschr(chars, ch) != nullptr;
}

// low wins when low > high, because max is applied last: Clamp(5, 3, 1) gives 3.
int Clamp(int value, int low, int high)
{
    return std::max(low, std::min(value, high));
}

} // namespace

CString::CString(const wchar_t* text) : m_text(text ? text : L"") {}

// The text must hold length characters; embedded L'\0' characters are kept. A null text or a
// length of 0 or less gives an empty string.
CString::CString(const wchar_t* text, int length)
{
    if (text && length > 0)
        m_text.assign(text, static_cast<std::size_t>(length));
}

CString::CString(wchar_t ch, int repeat)
{
    if (repeat > 0)
        m_text.assign(static_cast<std::size_t>(repeat), ch);
}

CString::CString(const char* ansiText)
{
    if (ansiText)
        m_text = afx::AnsiToWide(ansiText);
}

CString::CString(const CStringA& ansiText)
    : m_text(afx::AnsiToWide(std::string_view(ansiText.GetString(), static_cast<std::size_t>(ansiText.GetLength()))))
{}

CString::CString(const std::wstring& text) : m_text(text) {}

CString& CString::operator=(const wchar_t* text)
{
    // text may point into this string, so build the copy first.
    std::wstring copy(text ? text : L"");
    m_text.swap(copy);
    return *this;
}

CString& CString::operator=(wchar_t ch)
{
    m_text.assign(1, ch);
    return *this;
}

CString& CString::operator=(const char* ansiText)
{
    m_text = ansiText ? afx::AnsiToWide(ansiText) : std::wstring();
    return *this;
}

// An index outside 0..GetLength()-1 returns L'\0' instead of failing.
wchar_t CString::GetAt(int index) const
{
    if (index < 0 || index >= GetLength())
        return L'\0';
    return m_text[static_cast<std::size_t>(index)];
}

// An index out of range leaves the string unchanged.
void CString::SetAt(int index, wchar_t ch)
{
    if (index >= 0 && index < GetLength())
        m_text[static_cast<std::size_t>(index)] = ch;
}

int CString::Find(wchar_t ch, int start) const
{
    if (start < 0)
        start = 0;
    // A negative start counts as 0. A start at or past the end finds nothing.
    if (start >= GetLength())
        return -1;
    const std::size_t at = m_text.find(ch, static_cast<std::size_t>(start));
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const wchar_t* sub, int start) const
{
    if (!sub)
        return -1;
    if (start < 0)
        start = 0;
    // Unlike the character search, start may equal the length, so L"abc".Find(L"", 3) gives 3.
    if (start > GetLength())
        return -1;
    const std::size_t at = m_text.find(sub, static_cast<std::size_t>(start));
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(wchar_t ch) const
{
    const std::size_t at = m_text.rfind(ch);
    return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

// A null or empty set finds nothing, because Contains is false for every character.
int CString::FindOneOf(const wchar_t* chars) const
{
    for (int i = 0; i < GetLength(); ++i) {
        if (Contains(chars, m_text[static_cast<std::size_t>(i)]))
            return i;
    }
    return -1;
}

CString CString::Left(int count) const
{
    return CString(m_text.c_str(), Clamp(count, 0, GetLength()));
}

CString CString::Mid(int first) const
{
    // GetLength as count is clamped to whatever remains after first.
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    first = Clamp(first, 0, GetLength());
    // first is clamped, then count is clamped to what remains: L"hello".Mid(3, 10) gives L"lo" and
    // Mid(-2, 2) gives L"he".
    count = Clamp(count, 0, GetLength() - first);
    return CString(m_text.c_str() + first, count);
}

CString CString::Right(int count) const
{
    count = Clamp(count, 0, GetLength());
    // L"hello".Right(2) gives L"lo"; a count beyond the length gives the whole string.
    return CString(m_text.c_str() + (GetLength() - count), count);
}

CString CString::SpanIncluding(const wchar_t* chars) const
{
    int n = 0;
    while (n < GetLength() && Contains(chars, m_text[static_cast<std::size_t>(n)]))
        ++n;
    return Left(n);
}

CString CString::SpanExcluding(const wchar_t* chars) const
{
    int n = 0;
    while (n < GetLength() && !Contains(chars, m_text[static_cast<std::size_t>(n)]))
        ++n;
    return Left(n);
}

// Runs of separators yield no empty tokens. For L"a,,b" with L"," and start 0: the first call
// gives L"a" with start 2. The second skips the comma at index 2 and gives L"b" with start 4. The
// third finds only the end and sets start to -1.
CString CString::Tokenize(const wchar_t* tokens, int& start) const
{
    if (start < 0 || start > GetLength()) {
        start = -1;
        return CString();
    }
    int first = start;
    while (first < GetLength() && Contains(tokens, m_text[static_cast<std::size_t>(first)]))
        ++first;
    if (first >= GetLength()) {
        start = -1;
        return CString();
    }
    int end = first;
    while (end < GetLength() && !Contains(tokens, m_text[static_cast<std::size_t>(end)]))
        ++end;
    // Steps past the separator, or stays at the end when the token ran to it, so the next call
    // reports the end.
    start = end < GetLength() ? end + 1 : end;
    return Mid(first, end - first);
}

CString& CString::Trim()
{
    return Trim(kWhiteSpace);
}
CString& CString::TrimLeft()
{
    return TrimLeft(kWhiteSpace);
}
CString& CString::TrimRight()
{
    return TrimRight(kWhiteSpace);
}

CString& CString::Trim(wchar_t ch)
{
    const wchar_t set[2] = {ch, L'\0'};
    return Trim(set);
}

CString& CString::TrimLeft(wchar_t ch)
{
    const wchar_t set[2] = {ch, L'\0'};
    return TrimLeft(set);
}

CString& CString::TrimRight(wchar_t ch)
{
    const wchar_t set[2] = {ch, L'\0'};
    return TrimRight(set);
}

CString& CString::Trim(const wchar_t* chars)
{
    // Erasing from the end first leaves fewer characters for the erase at the front to move.
    TrimRight(chars);
    return TrimLeft(chars);
}

CString& CString::TrimLeft(const wchar_t* chars)
{
    std::size_t n = 0;
    while (n < m_text.size() && Contains(chars, m_text[n]))
        ++n;
    m_text.erase(0, n);
    return *this;
}

CString& CString::TrimRight(const wchar_t* chars)
{
    std::size_t n = m_text.size();
    while (n > 0 && Contains(chars, m_text[n - 1]))
        --n;
    // With a null or empty set, n stays at the size and nothing is removed.
    m_text.resize(n);
    return *this;
}

CString& CString::MakeUpper()
{
    for (wchar_t& ch : m_text)
        ch = afx::ToUpperChar(ch);
    return *this;
}

CString& CString::MakeLower()
{
    for (wchar_t& ch : m_text)
        ch = afx::ToLowerChar(ch);
    return *this;
}

CString& CString::MakeReverse()
{
    std::reverse(m_text.begin(), m_text.end());
    return *this;
}

int CString::Compare(const wchar_t* other) const
{
    // Compares only up to the first L'\0', so embedded terminators end the comparison. A null
    // other counts as empty.
    return std::wcscmp(m_text.c_str(), other ? other : L"");
}

// Each pair of characters is lowered before comparing. A shorter string that is a prefix ends on
// L'\0' and compares less: L"abc" against L"ABD" gives -1, L"ab" against L"ABC" gives -1. The
// result is only -1, 0 or 1.
int CString::CompareNoCase(const wchar_t* other) const
{
    const wchar_t* a = m_text.c_str();
    const wchar_t* b = other ? other : L"";
    for (;; ++a, ++b) {
        const wchar_t ca = afx::ToLowerChar(*a);
        const wchar_t cb = afx::ToLowerChar(*b);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == L'\0')
            return 0;
    }
}

int CString::Replace(wchar_t oldChar, wchar_t newChar)
{
    int count = 0;
    for (wchar_t& ch : m_text) {
        if (ch == oldChar) {
            ch = newChar;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText)
{
    const std::size_t oldLength = SafeLength(oldText);
    // An empty pattern would match at every position, so it replaces nothing and returns 0.
    if (oldLength == 0)
        return 0;
    const std::wstring replacement(newText ? newText : L"");
    std::wstring result;
    int count = 0;
    std::size_t from = 0;
    // The search resumes after each match, so matches never overlap and inserted text is never
    // searched again: L"aaa" with L"aa" to L"b" gives L"ba" and a count of 1.
    for (std::size_t at; (at = m_text.find(oldText, from, oldLength)) != std::wstring::npos; from = at + oldLength) {
        result.append(m_text, from, at - from);
        result += replacement;
        ++count;
    }
    result.append(m_text, from, std::wstring::npos);
    m_text.swap(result);
    return count;
}

int CString::Remove(wchar_t ch)
{
    const std::size_t before = m_text.size();
    m_text.erase(std::remove(m_text.begin(), m_text.end(), ch), m_text.end());
    // The count removed is the difference in size.
    return static_cast<int>(before - m_text.size());
}

int CString::Insert(int index, wchar_t ch)
{
    // An index out of range inserts at the start or the end. The new length is returned.
    index = Clamp(index, 0, GetLength());
    m_text.insert(static_cast<std::size_t>(index), 1, ch);
    return GetLength();
}

int CString::Insert(int index, const wchar_t* text)
{
    index = Clamp(index, 0, GetLength());
    // Copied first, as in operator=, because text may point into m_text.
    const std::wstring copy(text ? text : L"");
    m_text.insert(static_cast<std::size_t>(index), copy);
    return GetLength();
}

// For L"hello", Delete(3, 10) removes L"lo" and returns 3. A negative index counts as 0, and a
// count of 0 or less removes nothing.
int CString::Delete(int index, int count)
{
    if (index < 0)
        index = 0;
    if (count > 0 && index < GetLength()) {
        count = std::min(count, GetLength() - index);
        m_text.erase(static_cast<std::size_t>(index), static_cast<std::size_t>(count));
    }
    return GetLength();
}

void CString::Append(const wchar_t* text)
{
    if (text) {
        const std::wstring copy(text);
        m_text += copy;
    }
}

void CString::Append(const wchar_t* text, int length)
{
    if (text && length > 0) {
        const std::wstring copy(text, static_cast<std::size_t>(length));
        m_text += copy;
    }
}

void CString::AppendChar(wchar_t ch)
{
    m_text += ch;
}

wchar_t* CString::GetBuffer()
{
    return GetBuffer(GetLength());
}

// Never shrinks: a minLength below the current length keeps the text. The pointer is valid only
// until the string is changed by any other call.
wchar_t* CString::GetBuffer(int minLength)
{
    // The string's own terminator follows the room, so a caller may write
    // its L'\0' at index minLength.
    m_text.resize(static_cast<std::size_t>(std::max(minLength, GetLength())), L'\0');
    return &m_text[0];
}

wchar_t* CString::GetBufferSetLength(int length)
{
    // Truncates, or pads with L'\0'. A negative length gives an empty string, whose pointer still
    // addresses the terminator.
    m_text.resize(static_cast<std::size_t>(std::max(length, 0)), L'\0');
    return &m_text[0];
}

void CString::ReleaseBuffer(int newLength)
{
    std::size_t length;
    if (newLength < 0) {
        // With -1, the length ends at the first L'\0' a caller wrote: after GetBuffer(260) and a
        // write of "abc" with its terminator, the length becomes 3.
        length = std::find(m_text.begin(), m_text.end(), L'\0') - m_text.begin();
    } else {
        // A given length is clipped to the current size, so this never grows the string.
        length = std::min(static_cast<std::size_t>(newLength), m_text.size());
    }
    m_text.resize(length);
}

#ifdef _WIN32
BOOL CString::LoadString(UINT id)
{
    // A zero buffer size makes LoadStringW hand out the resource text in place.
    const wchar_t* resource = nullptr;
    const int length = ::LoadStringW(::GetModuleHandleW(nullptr), id, reinterpret_cast<LPWSTR>(&resource), 0);
    // A missing resource clears the text and returns FALSE. Otherwise length characters are
    // copied, because the resource text is not terminated.
    if (length <= 0 || !resource) {
        m_text.clear();
        return FALSE;
    }
    m_text.assign(resource, static_cast<std::size_t>(length));
    return TRUE;
}
#endif

CString& CString::operator+=(const CString& text)
{
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(const wchar_t* text)
{
    Append(text);
    return *this;
}

CString& CString::operator+=(wchar_t ch)
{
    m_text += ch;
    return *this;
}

CString& CString::operator+=(const char* ansiText)
{
    if (ansiText)
        m_text += afx::AnsiToWide(ansiText);
    return *this;
}

CString operator+(const CString& a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, const wchar_t* b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(const wchar_t* a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, wchar_t b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(wchar_t a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

bool operator==(const CString& a, const CString& b)
{
    // Compares whole std::wstrings, embedded L'\0' included. The wchar_t* overloads go through
    // Compare and stop at the first terminator.
    return a.StdString() == b.StdString();
}
bool operator==(const CString& a, const wchar_t* b)
{
    return a.Compare(b) == 0;
}
bool operator==(const wchar_t* a, const CString& b)
{
    return b.Compare(a) == 0;
}
bool operator!=(const CString& a, const CString& b)
{
    return !(a == b);
}
bool operator!=(const CString& a, const wchar_t* b)
{
    return !(a == b);
}
bool operator!=(const wchar_t* a, const CString& b)
{
    return !(a == b);
}
bool operator<(const CString& a, const CString& b)
{
    // Orders by code unit values, so case matters: L"Z" sorts before L"a".
    return a.StdString() < b.StdString();
}
bool operator>(const CString& a, const CString& b)
{
    return b < a;
}
bool operator<=(const CString& a, const CString& b)
{
    return !(b < a);
}
bool operator>=(const CString& a, const CString& b)
{
    return !(a < b);
}

// For L"a;b;c" and ';': index 1 gives L"b", index 2 gives L"c", and index 3 returns FALSE with an
// empty field. With L'\0' as separator, only index 0 succeeds, giving the whole text.
BOOL AfxExtractSubString(CString& field, const wchar_t* full, int index, wchar_t separator)
{
    field.Empty();
    if (!full || index < 0)
        return FALSE;
    const wchar_t* p = full;
    for (; index > 0; --index) {
        p = std::wcschr(p, separator);
        if (!p || separator == L'\0')
            return FALSE;
        ++p;
    }
    const wchar_t* end = std::wcschr(p, separator);
    field = CString(p, end ? static_cast<int>(end - p) : static_cast<int>(std::wcslen(p)));
    return TRUE;
}

// Writes the text as UTF-8 between double quotes.
void PrintTo(const CString& text, std::ostream* out)
{
    *out << '"' << afx::WideToUtf8(text.StdString()) << '"';
}

namespace afx {

FormatArg MakeFormatArg(const CString& text)
{
    FormatArg arg;
    arg.kind = FormatArg::Kind::WideText;
    // Stores a pointer into the CString's buffer, so the argument is valid only while that string
    // lives unchanged. knownLength tells the formatter to use length rather than search for a
    // terminator.
    arg.wide = text.GetString();
    arg.length = static_cast<std::size_t>(text.GetLength());
    arg.knownLength = true;
    return arg;
}

FormatArg MakeFormatArg(const std::wstring& text)
{
    FormatArg arg;
    arg.kind = FormatArg::Kind::WideText;
    arg.wide = text.c_str();
    arg.length = text.size();
    arg.knownLength = true;
    return arg;
}

FormatArg MakeFormatArg(const std::string& text)
{
    FormatArg arg;
    arg.kind = FormatArg::Kind::NarrowText;
    arg.narrow = text.c_str();
    arg.length = text.size();
    arg.knownLength = true;
    return arg;
}

} // namespace afx
