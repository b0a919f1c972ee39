// A control hosted in one sub-item of a CConfigListCtrl. A cell is not a
// window: it draws into the list's device context, invalidates parts of the
// list window and receives the input the list forwards to its current cell.
// For the input operations a nonzero result means the cell did not handle the
// input, so the list lets the list view process the message itself.
#pragma once

#include "platform/afx/AfxWinIncludes.h"
#include "platform/afx/CFont.h"
#include "platform/afx/CString.h"

class CDC;
class CScrollBar;
class CWnd;

class CCellCtrl
{
public:
    CCellCtrl() = default;
    virtual ~CCellCtrl();
    CCellCtrl(const CCellCtrl&) = delete;
    CCellCtrl& operator=(const CCellCtrl&) = delete;

    // Called once by the list when the cell is stored, before the first Draw.
    virtual void Init(HWND list, int* listEnabled, LPCWSTR text);
    virtual RECT* GetCellRect() = 0;
    virtual void Draw(CDC* dc, RECT* rect, UINT itemState) = 0;
    virtual int GetContentWidth() = 0;
    virtual void Deactivate();
    virtual void Activate();
    virtual void OnLayoutChanged();
    virtual void Reposition(RECT rect);
    virtual void SetCellRect(RECT* rect);
    virtual int OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual int OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual int OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual int OnLButtonDown(UINT nFlags, int x, int y);
    virtual int OnLButtonUp(UINT nFlags, int x, int y);
    virtual int OnTimer(UINT_PTR nIDEvent);
    virtual int OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* bar);
    virtual int OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* bar);
    virtual int OnMouseWheel(UINT nFlags, short zDelta, int x, int y);
    virtual int OnMouseMove(UINT nFlags, int x, int y);
    virtual int OnRButtonDown(UINT nFlags, int x, int y);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual void OnKillFocus(CWnd* newWindow);
    virtual void OnSetFocus(CWnd* oldWindow);
    virtual void OnAfterClick(UINT nFlags, int x, int y);
    virtual void OnPopupClosed(WPARAM wParam, LPARAM lParam);
    virtual DWORD GetStyle() = 0;
    virtual void OnThemeChanged();

    CString GetText() const { return m_text; }
    void AddStyleBits(DWORD bits) { m_style |= bits; }
    void RemoveStyleBits(DWORD bits) { m_style &= ~bits; }
    int IsActive() const { return m_active; }

protected:
    // Disabled look: the list window is disabled or the cell carries CELL_STYLE_DISABLED.
    bool IsDisabledLook() const;
    // Width in pixels of text in the cell's font on the list window's device context.
    int TextWidth(const CString& text);
    void InvalidateList(const RECT* rect, BOOL erase);

    CString m_text;
    HWND m_listWindow = nullptr;
    int m_active = 0;
    DWORD m_style = 0;
    CFont m_font;
    int* m_listEnabled = nullptr;
};
