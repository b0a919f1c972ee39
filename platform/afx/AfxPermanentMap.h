// The window objects bound to windows, by handle. Looked up for every
// message a bound window receives, so it lives in the process rather than in
// a window property (under Wine each property read is a round trip to the
// wine server, which made message-heavy work such as filling a list ten
// times slower).
#pragma once

#include "platform/afx/AfxWinIncludes.h"

class CWnd;

void AfxMapPermanent(HWND hwnd, CWnd* wnd);
// Forgets the handle only while it still names this object.
void AfxUnmapPermanent(HWND hwnd, const CWnd* wnd);
CWnd* AfxLookupPermanent(HWND hwnd);
