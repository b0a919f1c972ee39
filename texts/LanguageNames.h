#pragma once
// Names of the 13 user-interface languages, and lookups between them.
#include "platform/afx/CString.h"

// English name of language i ("English" for i outside 0..12); the
// configuration file stores this name.
CString GetLanguageName(int i);
// Name of language i written in language j. j outside 0..12 writes in
// English; i outside 0..12 names English.
CString GetLanguageNameIn(int i, int j);
// Index of the language whose English name equals name, ignoring case.
// No match gives -1, or 0 (English) when zeroIfUnknown is non-zero.
int FindLanguageIndex(const CString& name, int zeroIfUnknown);
// englishName written in language uiLang; a name that is not one of the 13
// English names comes back unchanged.
CString TranslateLanguageName(const CString& englishName, int uiLang);
