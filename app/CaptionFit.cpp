#include "app/CaptionFit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

int CharHeightOf(HFONT font)
{
    LOGFONTW description = {};
    ::GetObjectW(font, sizeof(description), &description);
    return std::abs(description.lfHeight);
}

// Measures lines in one font size.
class LineMeter
{
public:
    LineMeter(HDC dc, HFONT font, int charHeight)
        : Dc(dc), Font(CreateCaptionFont(font, charHeight)), Old(::SelectObject(dc, Font))
    {
        TEXTMETRICW metrics = {};
        ::GetTextMetricsW(dc, &metrics);
        LineHeight = metrics.tmHeight;
    }
    ~LineMeter()
    {
        ::SelectObject(Dc, Old);
        ::DeleteObject(Font);
    }
    LineMeter(const LineMeter&) = delete;
    LineMeter& operator=(const LineMeter&) = delete;

    LONG Width(const CString& line) const
    {
        SIZE size = {};
        ::GetTextExtentPoint32W(Dc, line, line.GetLength(), &size);
        return size.cx;
    }

    int LineHeight = 0;

private:
    HDC Dc;
    HFONT Font;
    HGDIOBJ Old;
};

// Whether a line holds a letter or a digit: an arrow alone is no line.
bool HasWord(const CString& line)
{
    for (int i = 0; i < line.GetLength(); ++i) {
        if (::IsCharAlphaNumericW(line[i]))
            return true;
    }
    return false;
}

// How far in from each end of an area with rounded ends a block of lines
// `height` high, centred, must keep to stay inside the rounding.
LONG RoundingInset(int radius, int height)
{
    if (radius <= 0)
        return 0;
    const double half = std::min(static_cast<double>(radius), height / 2.0);
    return static_cast<LONG>(std::ceil(radius - std::sqrt(static_cast<double>(radius) * radius - half * half)));
}

bool IsEastAsian(wchar_t c)
{
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3);
}

// Katakana and its length mark, without the middle dot that parts words.
bool IsKatakana(wchar_t c)
{
    return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC;
}

// The small kana and the length mark, which never start a line.
bool StartsNoLine(wchar_t c)
{
    static const wchar_t kSmall[] = L"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶー";
    for (const wchar_t* s = kSmall; *s != 0; ++s) {
        if (*s == c)
            return true;
    }
    return false;
}

// The two lines of text broken at position i (a blank, which goes, just
// after a hyphen, which stays, or between two Chinese or Japanese
// characters), or false when i is no break.
bool SplitAt(const CString& text, int i, CString& first, CString& second)
{
    if (i > 0 && IsEastAsian(text[i - 1]) && IsEastAsian(text[i])) {
        // Chinese and Japanese break between characters, but never inside a
        // katakana word (a blank parts two of them) nor before a small kana
        // or a length mark; Korean words are kept whole by their blanks.
        if (text[i] >= 0xAC00 || StartsNoLine(text[i]) || (IsKatakana(text[i - 1]) && IsKatakana(text[i])))
            return false;
        first = text.Left(i);
        second = text.Mid(i);
    } else if (text[i] == L' ') {
        first = text.Left(i);
        second = text.Mid(i + 1);
    } else if (text[i] == L'-' && i + 1 < text.GetLength()) {
        first = text.Left(i + 1);
        second = text.Mid(i + 1);
    } else {
        return false;
    }
    // The blanks at the break go; those that place an arrow at an end stay.
    first.TrimRight();
    second.TrimLeft();
    return HasWord(first) && HasWord(second);
}

// The most even break of text into two lines no wider than width, if any.
bool BreakInTwo(const LineMeter& meter, const CString& text, LONG width, CaptionFit& fit)
{
    LONG best = width + 1;
    for (int i = 0; i < text.GetLength(); ++i) {
        CString first;
        CString second;
        if (!SplitAt(text, i, first, second))
            continue;
        const LONG wider = std::max(meter.Width(first), meter.Width(second));
        if (wider < best) {
            best = wider;
            fit.First = first;
            fit.Second = second;
        }
    }
    return best <= width;
}

} // namespace

int CaptionFloorHeight(int charHeight)
{
    return (charHeight * 3 + 3) / 4;
}

HFONT CreateCaptionFont(HFONT font, int charHeight)
{
    LOGFONTW description = {};
    ::GetObjectW(font ? font : ::GetStockObject(DEFAULT_GUI_FONT), sizeof(description), &description);
    description.lfHeight = -charHeight;
    description.lfWidth = 0;
    return ::CreateFontIndirectW(&description);
}

CaptionFit FitCaption(HDC dc, HFONT font, const CString& text, const RECT& area, CaptionEnds ends)
{
    const int full = CharHeightOf(font ? font : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
    const int floor = CaptionFloorHeight(full);
    const LONG width = area.right - area.left;
    const LONG height = area.bottom - area.top;
    // The largest size that fits wins, on one line if it can.
    for (int size = full; size >= floor; --size) {
        LineMeter meter(dc, font, size);
        const LONG oneLine =
            width - RoundingInset(ends.Left, meter.LineHeight) - RoundingInset(ends.Right, meter.LineHeight);
        if (meter.Width(text) <= oneLine && meter.LineHeight <= height)
            return {size, text, CString(), false};
        CaptionFit fit{size, CString(), CString(), false};
        const LONG twoLines =
            width - RoundingInset(ends.Left, 2 * meter.LineHeight) - RoundingInset(ends.Right, 2 * meter.LineHeight);
        if (2 * meter.LineHeight <= height && BreakInTwo(meter, text, twoLines, fit))
            return fit;
    }
    return {floor, text, CString(), true};
}

void DrawFittedCaption(HDC dc, HFONT font, const CString& text, const RECT& area, UINT align, CaptionEnds ends)
{
    const CaptionFit fit = FitCaption(dc, font, text, area, ends);
    LineMeter meter(dc, font, fit.CharHeight);
    const UINT format = align | DT_SINGLELINE | DT_NOPREFIX | (fit.Ellipsis ? DT_END_ELLIPSIS : 0);
    RECT place = area;
    const int block = (fit.Second.IsEmpty() ? 1 : 2) * meter.LineHeight;
    place.left += RoundingInset(ends.Left, block);
    place.right -= RoundingInset(ends.Right, block);
    if (fit.Second.IsEmpty()) {
        ::DrawTextW(dc, fit.First, fit.First.GetLength(), &place, format | DT_VCENTER);
        return;
    }
    place.top += ((area.bottom - area.top) - 2 * meter.LineHeight) / 2;
    place.bottom = place.top + meter.LineHeight;
    ::DrawTextW(dc, fit.First, fit.First.GetLength(), &place, format);
    ::OffsetRect(&place, 0, meter.LineHeight);
    ::DrawTextW(dc, fit.Second, fit.Second.GetLength(), &place, format);
}
