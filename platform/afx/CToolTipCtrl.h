// A tooltip control. Tools are whole windows (AddTool by window); the owner
// feeds mouse messages to it with RelayEvent from its PreTranslateMessage.
#pragma once

#include "platform/afx/CWnd.h"

class CToolTipCtrl : public CWnd
{
public:
    BOOL Create(CWnd* parent, DWORD style = 0);

    BOOL AddTool(CWnd* tool, LPCWSTR text);
    void DelTool(CWnd* tool);
    void UpdateTipText(LPCWSTR text, CWnd* tool);
    CString GetToolText(CWnd* tool) const;
    int GetToolCount() const { return static_cast<int>(::SendMessageW(m_hWnd, TTM_GETTOOLCOUNT, 0, 0)); }
    void RelayEvent(MSG* msg);
    void Activate(BOOL activate) { ::SendMessageW(m_hWnd, TTM_ACTIVATE, activate, 0); }
    int SetMaxTipWidth(int width) { return static_cast<int>(::SendMessageW(m_hWnd, TTM_SETMAXTIPWIDTH, 0, width)); }
    void SetDelayTime(DWORD duration, int time)
    {
        ::SendMessageW(m_hWnd, TTM_SETDELAYTIME, duration, MAKELPARAM(time, 0));
    }

private:
    TTTOOLINFOW ToolInfo(CWnd* tool, LPCWSTR text) const;
};
