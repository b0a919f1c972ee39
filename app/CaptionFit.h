#pragma once
// Fitting an owner-drawn caption into its control. Translations run longer
// than English, so a caption that does not fit on one line in the control's
// font is drawn on two lines where the control is tall enough for them, else
// smaller: the largest size down to a floor that stays readable wins. Only
// when even that fails is it cut short with an ellipsis.
#include <windows.h>

#include "platform/afx/CString.h"

struct CaptionFit
{
    // Character height of the font to draw with, in pixels (positive).
    int CharHeight = 0;
    // The line, or the two lines (broken at a blank or after a hyphen).
    CString First;
    CString Second;
    // Even one line at the smallest size is too long: it ends in "...".
    bool Ellipsis = false;
};

// The smallest character height a caption is shrunk to, for a font of this
// character height.
int CaptionFloorHeight(int charHeight);

// The radii with which an area's left and right ends are rounded (a rounded
// button's face); 0: a square end.
struct CaptionEnds
{
    int Left = 0;
    int Right = 0;
};

// How text fits area with font (the control's own). Rounded ends leave a
// block of lines less width the taller it is. A break into two lines never
// leaves a line without a letter or digit (a lone arrow).
CaptionFit FitCaption(HDC dc, HFONT font, const CString& text, const RECT& area, CaptionEnds ends = {});

// Draws text as FitCaption lays it out, vertically centred in area; align is
// DT_LEFT, DT_CENTER or DT_RIGHT. The caller sets colours and background mode.
void DrawFittedCaption(HDC dc, HFONT font, const CString& text, const RECT& area, UINT align,
                       CaptionEnds ends = {});

// The control's font at another character height (the caller deletes it).
HFONT CreateCaptionFont(HFONT font, int charHeight);
