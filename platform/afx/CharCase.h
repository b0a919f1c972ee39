// Letter case of single characters, the same on every platform (the C
// library's wide case functions differ between Windows and the host).
#pragma once

namespace afx {

// Covers ASCII, Latin-1, Latin Extended-A, basic Greek and basic Cyrillic;
// other characters are returned unchanged.
wchar_t ToUpperChar(wchar_t ch);
wchar_t ToLowerChar(wchar_t ch);

} // namespace afx
