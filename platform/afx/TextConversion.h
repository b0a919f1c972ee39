// Conversions between the program's wide strings and 8-bit text: the ANSI
// code page of the system (the program's own files are 8-bit ANSI text) and
// UTF-8.
//
// ANSI code page: CP_ACP in the Windows build. The host build has no system
// code page, so it uses Windows-1252 with the five bytes that code page leaves
// undefined (0x81 0x8D 0x8F 0x90 0x9D) mapped to the control characters of the
// same value, as Windows itself does; every byte therefore survives a round
// trip. Characters the code page cannot hold become '?'.
//
// UTF-8: malformed input becomes U+FFFD per bad sequence; lone surrogates in
// wide text are written as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace afx {

std::wstring AnsiToWide(std::string_view text);
// The same into `out`, whose storage is reused: for text converted a piece at
// a time, where a fresh string per piece would cost more than the conversion.
void AnsiToWide(std::string_view text, std::wstring* out);
std::string WideToAnsi(std::wstring_view text);

std::wstring Utf8ToWide(std::string_view text);
std::string WideToUtf8(std::wstring_view text);

} // namespace afx
