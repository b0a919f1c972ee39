#pragma once
// The main dialog's UI language as the one remaining text without a language
// argument (GetHelpTextVideoMode()) reads it. Every other text takes the
// language explicitly. The application installs the source at start-up; until
// then (and in tests that set none) the language is English.

int GetCurrentUiLanguage();
void SetCurrentUiLanguageSource(int (*source)());
