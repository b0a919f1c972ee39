/*
 * Asks an installable callback for the UI language and answers 0 until one is set.
 */
#include "texts/CurrentLanguage.h"

namespace {
int (*g_languageSource)() = nullptr;
}

int GetCurrentUiLanguage()
{
    return g_languageSource ? g_languageSource() : 0;
}

void SetCurrentUiLanguageSource(int (*source)())
{
    g_languageSource = source;
}
