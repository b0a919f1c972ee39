// A static control: text, picture (STM_SETIMAGE) or a frame; with SS_NOTIFY
// its clicks reach the parent as STN_CLICKED commands.
#pragma once

#include "platform/afx/CWnd.h"

class CStatic : public CWnd
{
public:
    BOOL Create(LPCWSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);

    // Returns the previous bitmap; the control does not delete what it is given.
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};
