// The two-option cell: with two labels a pair of radio buttons side by side,
// one per half of the cell; without labels one box with an optional caption.
// Text character 0 is the state: "0" the first label chosen, "1" the second.
#pragma once

#include "settings/list/CCellButton.h"

class CImageList;

class CCellCheckBox : public CCellButton
{
public:
    CCellCheckBox();

    void Init(HWND list, int* listEnabled, LPCWSTR text) override;
    void SetFirstLabel(const CString& label) { m_firstLabel = label; }
    void SetSecondLabel(const CString& label) { m_secondLabel = label; }
    BOOL GetCheck() const;
    void SetCheck(BOOL check);

    int OnClick(UINT nFlags, int x, int y) override;
    RECT* GetCellRect() override { return &m_buttonRect; }
    void Draw(CDC* dc, RECT* rect, UINT itemState) override;
    int GetContentWidth() override;
    DWORD GetStyle() override;

    // Images of the class: 0 empty, 1 chosen, 2 empty disabled, 3 chosen disabled.
    static constexpr int kImageSize = 20;

private:
    static CImageList* Images();
    int ImageIndex(bool chosen, bool disabled) const { return (chosen ? 1 : 0) + (disabled ? 2 : 0); }
    void DrawTwoLabels(CDC* dc, const RECT& rect, bool disabled);
    void DrawSingleBox(CDC* dc, const RECT& rect, bool disabled);
    void DrawImage(CDC* dc, int index, int x, int y);

    RECT m_cellRect = {};
    CString m_firstLabel;
    CString m_secondLabel;
};
