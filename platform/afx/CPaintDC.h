// The DC of a WM_PAINT handler: BeginPaint in the constructor, EndPaint in the destructor.
#pragma once

#include "platform/afx/CDC.h"

class CWnd;

class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* wnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps = {};

private:
    HWND m_hWnd = nullptr;
};
