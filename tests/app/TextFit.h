#pragma once
// Whether a control's text fits it: measured with the control's own font and
// its own wrapping rule (a static's word wrap or single line, a button's frame
// or check box), as the control will draw it.
#include <windows.h>

#include <string>

namespace text_fit {

// What is wrong with the control's text ("needs W x H px of ..."), or empty
// when it fits or is not drawn as plain text (pictures, owner-drawn buttons,
// edit fields, texts cut short by design).
std::string Overflow(HWND control);

std::wstring ClassOf(HWND window);
std::string Utf8(const std::wstring& text);

} // namespace text_fit
