// A plain framework window (CreateEx) whose handlers write what they were
// given into a log, so a test can check how each message is cracked.
#pragma once

#include "platform/afx/CWnd.h"

#include <string>

class HandlerRecorder : public CWnd
{
public:
    BOOL CreatePopup();

    int OnCreate(LPCREATESTRUCTW createStruct) override;
    void OnDestroy() override;
    void PostNcDestroy() override;
    void OnPaint() override;
    void OnTimer(UINT_PTR eventId) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message) override;
    void OnContextMenu(CWnd* wnd, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags) override;
    void OnChar(UINT character, UINT repeatCount, UINT flags) override;
    void OnSetFocus(CWnd* oldWnd) override;
    void OnKillFocus(CWnd* newWnd) override;
    void OnEnable(BOOL enable) override;
    void OnClose() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::string log;
    bool destroyed = false;
    bool ncDestroyed = false;
    int paints = 0;
};
