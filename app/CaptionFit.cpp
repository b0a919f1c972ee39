#include "app/CaptionFit.h"

#include <algorithm>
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

// The two lines of text broken at position i (a blank, which goes, or just
// after a hyphen, which stays), or false when i is no break.
bool SplitAt(const CString& text, int i, CString& first, CString& second)
{
    if (text[i] == L' ') {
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
    return !first.IsEmpty() && !second.IsEmpty();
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

CaptionFit FitCaption(HDC dc, HFONT font, const CString& text, const RECT& area)
{
    const int full = CharHeightOf(font ? font : static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT)));
    const int floor = CaptionFloorHeight(full);
    const LONG width = area.right - area.left;
    const LONG height = area.bottom - area.top;
    // The largest size that fits wins, on one line if it can.
    for (int size = full; size >= floor; --size) {
        LineMeter meter(dc, font, size);
        if (meter.Width(text) <= width && meter.LineHeight <= height)
            return {size, text, CString(), false};
        CaptionFit fit{size, CString(), CString(), false};
        if (2 * meter.LineHeight <= height && BreakInTwo(meter, text, width, fit))
            return fit;
    }
    return {floor, text, CString(), true};
}

void DrawFittedCaption(HDC dc, HFONT font, const CString& text, const RECT& area, UINT align)
{
    const CaptionFit fit = FitCaption(dc, font, text, area);
    LineMeter meter(dc, font, fit.CharHeight);
    const UINT format = align | DT_SINGLELINE | DT_NOPREFIX | (fit.Ellipsis ? DT_END_ELLIPSIS : 0);
    RECT place = area;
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
