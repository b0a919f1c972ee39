#pragma once
// Texts that take no language index follow the main dialog's UI language.
// The application installs the source at start-up; until then (and in
// tests that set none) the language is English.

int GetCurrentUiLanguage();
void SetCurrentUiLanguageSource(int (*source)());
