#pragma once
// The help boxes of the general page's classic rows and the restart note's
// "..." box: which buttons have one, each box's text with its placeholders
// filled, and its outer size. The page shows them; the fit test measures them.
#include <windows.h>

#include <cstddef>

#include "platform/afx/CString.h"

// The classic help buttons, in the page's order: how many, and the id of one
// (0 past the end).
size_t ClassicHelpButtonCount();
int ClassicHelpButtonAt(size_t index);

bool IsClassicHelpButton(int buttonId);

// The button's help text in the language, its placeholders filled with the
// setting names of the language and the display name of productCode's model.
// Empty for a button without a help box.
CString ClassicHelpText(int buttonId, int language, int productCode);

// The box's outer size in pixels for the language.
SIZE ClassicHelpBoxSize(int buttonId, int language);

// Whether the box offers a mail to technical support beside OK.
bool ClassicHelpBoxHasMailButton(int buttonId);

// The "..." box of the restart note: the step's name in brackets over the
// note, and the box's outer size.
CString RestartNoteBoxText(int step, int language, const CString& note);
SIZE RestartNoteBoxSize();
