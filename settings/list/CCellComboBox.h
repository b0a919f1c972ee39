// A cell whose value is one of a fixed list of texts, chosen in a
// CPopUpScrollList. The cell text is the selected item, or "" without a
// selection.
#pragma once

#include "platform/afx/CStringArray.h"
#include "settings/list/CCellDropDown.h"

class CPopUpScrollList;

class CCellComboBox : public CCellDropDown
{
public:
    // How Init reads its text: the current value followed by the items (the
    // value selects the item it equals), or the items alone with nothing
    // selected until SetCurSel, which keeps items that repeat the first one.
    enum class InitText { ValueAndItems, ItemsOnly };

    explicit CCellComboBox(InitText form = InitText::ValueAndItems);
    ~CCellComboBox() override;

    void Init(HWND list, int* listEnabled, LPCWSTR text) override;
    // 0, and nothing changes, for an index outside the items; else selects it,
    // updates the cell and item texts and returns 1. An open pop-up is left as it is.
    int SetCurSel(int index);
    // The selected index, or -1.
    int GetCurSel() const { return m_selection; }
    int GetItemCount() const { return m_items.GetSize(); }
    // The item, or "" outside the items.
    CString GetItem(int index) const { return m_items.GetAt(index); }
    int GetVisibleRows() const { return m_visibleRows; }
    CPopUpScrollList* GetPopupList() const;

    void SyncPopupToSelection() override;
    void GetPopupRect(RECT* out, BOOL below) override;
    void SelectItem(int index) override;
    virtual void DrawItemText(CDC* dc, RECT* rect, CString* text, BOOL highlighted, BOOL disabled);

    void Draw(CDC* dc, RECT* rect, UINT itemState) override;
    int GetContentWidth() override;
    DWORD GetStyle() override;
    int OnMouseMove(UINT nFlags, int x, int y) override;

    static constexpr DWORD kClassStyle = 0x84;

private:
    InitText m_initText;
    int m_visibleRows = 6;
    int m_selection = 0;
    CStringArray m_items;
};
