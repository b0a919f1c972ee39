#include "tests/app/TextFit.h"

#include <string>

namespace text_fit {

std::string Utf8(const std::wstring& text)
{
    const int size =
        ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(size, '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), narrow.data(), size, nullptr,
                          nullptr);
    return narrow;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    ::GetClassNameW(window, name, 64);
    return name;
}

namespace {

// How a control lays out its text: the room it has and whether it wraps.
// False for a control whose text is not drawn as plain text (pictures,
// owner-drawn buttons, which the caption test measures, and edit fields).
bool TextLayout(HWND control, RECT& room, UINT& format)
{
    const std::wstring kind = ClassOf(control);
    const LONG style = ::GetWindowLongW(control, GWL_STYLE);
    ::GetClientRect(control, &room);
    format = DT_CALCRECT | DT_EXPANDTABS;
    if (_wcsicmp(kind.c_str(), L"Static") == 0) {
        const LONG type = style & SS_TYPEMASK;
        if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_LEFTNOWORDWRAP && type != SS_SIMPLE)
            return false;
        if ((style & SS_ELLIPSISMASK) != 0)
            return false; // cut short by design
        format |= (type == SS_LEFTNOWORDWRAP || type == SS_SIMPLE) ? DT_SINGLELINE : DT_WORDBREAK;
        format |= (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
        return true;
    }
    if (_wcsicmp(kind.c_str(), L"Button") != 0)
        return false;
    const LONG type = style & BS_TYPEMASK;
    // Room left inside a push button's focus rectangle (three pixels in from
    // its edge, one wide), or by the box and its gap.
    constexpr int PUSH_FRAME = 4;
    constexpr int CHECK_BOX_AND_GAP = 13 + 4;
    constexpr int GROUP_FRAME = 8;
    switch (type) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON: ::InflateRect(&room, -PUSH_FRAME, -PUSH_FRAME); break;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE: room.left += CHECK_BOX_AND_GAP; break;
    case BS_GROUPBOX: ::InflateRect(&room, -GROUP_FRAME, 0); break;
    default: return false;
    }
    format |= (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
    return true;
}

} // namespace

std::string Overflow(HWND control)
{
    RECT room;
    UINT format = 0;
    const int length = ::GetWindowTextLengthW(control);
    if (length == 0 || !TextLayout(control, room, format))
        return "";
    std::wstring text(length + 1, L'\0');
    text.resize(::GetWindowTextW(control, text.data(), length + 1));
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
    HDC dc = ::GetDC(control);
    HGDIOBJ old = ::SelectObject(dc, font != nullptr ? font : ::GetStockObject(DEFAULT_GUI_FONT));
    const LONG width = room.right - room.left;
    const LONG height = room.bottom - room.top;
    RECT needed = {0, 0, width, 0};
    ::DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed, format);
    ::SelectObject(dc, old);
    ::ReleaseDC(control, dc);
    if (needed.right > width || needed.bottom > height) {
        return "needs " + std::to_string(needed.right) + " x " + std::to_string(needed.bottom) + " px of "
            + std::to_string(width) + " x " + std::to_string(height) + ": \"" + Utf8(text) + "\"";
    }
    return "";
}

} // namespace text_fit
