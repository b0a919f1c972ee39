/*
 * Holds the combo's items and its selection and plugs them into the drop-down machinery of
 * CCellDropDown. Init parses the text into items and a selection in the form chosen at
 * construction. The base class calls GetPopupRect, SyncPopupToSelection and SelectItem to open the
 * pop-up and to apply a choice made in it. SetCurSel changes the selection from code and sends the
 * new text to the owning CConfigListCtrl. The cell creates the pop-up object in its constructor
 * and deletes it in its destructor.
 */
#include "settings/list/CCellComboBox.h"

#include "platform/afx/CBrush.h"
#include "platform/afx/CDC.h"
#include "settings/list/CConfigListCtrl.h"
#include "settings/list/CPopUpScrollList.h"
#include "settings/list/CellStyles.h"
#include "settings/list/ComboItems.h"

CCellComboBox::CCellComboBox(InitText form) : m_initText(form)
{
    m_popup = new CPopUpScrollList;
    // The whole cell is the click target: SetCellRect then sets m_buttonRect to the full cell
    // instead of the drop button only.
    m_wholeCellTarget = 1;
}

CCellComboBox::~CCellComboBox()
{
    delete m_popup;
    m_popup = nullptr;
}

CPopUpScrollList* CCellComboBox::GetPopupList() const
{
    // m_popup is always the CPopUpScrollList made in the constructor, so the cast holds.
    return static_cast<CPopUpScrollList*>(m_popup);
}

void CCellComboBox::Init(HWND list, int* listEnabled, LPCWSTR text)
{
    CCellCtrl::Init(list, listEnabled, text);
    ComboItems parsed =
        m_initText == InitText::ItemsOnly ? ParseComboItemsOnly(m_text) : ParseComboValueAndItems(m_text);
    // Starts from a fresh array, so a second Init drops the old items.
    m_items = CStringArray();
    for (const CString& item : parsed.items)
        m_items.Add(item);
    m_selection = parsed.selection;
    // The cell text is the selected item, or the empty text when nothing is selected (-1).
    m_text = m_items.GetAt(m_selection);
    // The pop-up window comes with the first opening (CCellDropDown::OnClick).
    if (m_popup->GetSafeHwnd() != nullptr)
        GetPopupList()->UpdateScrollInfo();
}

int CCellComboBox::SetCurSel(int index)
{
    // An out-of-range index returns 0 and leaves the selection and text unchanged.
    if (index < 0 || index >= m_items.GetSize())
        return 0;
    m_selection = index;
    m_text = m_items.GetAt(index);
    // Recomputes the text area and repaints the list with erase, so the old text disappears.
    ComputeTextRect();
    InvalidateList(nullptr, TRUE);
    // The list's stored text is updated only when a CConfigListCtrl object is attached to the list
    // handle.
    if (auto* list = dynamic_cast<CConfigListCtrl*>(CWnd::FromHandlePermanent(m_listWindow)))
        list->UpdateCellText(this, m_text);
    return 1;
}

// Called when an item is chosen in the pop-up. It does not repaint; ClosePopupAndRefocus
// invalidates the cell right after.
void CCellComboBox::SelectItem(int index)
{
    if (index < 0 || index >= m_items.GetSize())
        return;
    m_selection = index;
    m_text = m_items.GetAt(index);
}

void CCellComboBox::SyncPopupToSelection()
{
    // Gets the highlighted row and scroll position that show the selection within the visible
    // rows.
    PopupListState state = PopupStateForSelection(m_selection, m_visibleRows);
    CPopUpScrollList* popup = GetPopupList();
    popup->SetHighlightedRow(state.highlighted);
    popup->SetScrollPosition(state.position);
    // Repaints the scroll bar so it shows the new position at once.
    popup->GetScrollBar().RedrawWindow();
}

void CCellComboBox::GetPopupRect(RECT* out, BOOL below)
{
    *out = m_cellRect;
    int n = m_items.GetSize();
    int rows = PopupRowCount(n, m_visibleRows);
    int h = 0;
    if (HDC dc = ::GetDC(m_listWindow)) {
        SIZE size = {};
        ::GetTextExtentPoint32W(dc, L"M", 1, &size);
        h = size.cy;
        ::ReleaseDC(m_listWindow, dc);
    }
    // With no items the height is one thumb height; otherwise rows times row height plus two
    // borders, for example 6 rows × 16 + 2 × 1 = 98.
    int height = n == 0 ? ::GetSystemMetrics(SM_CYVTHUMB) : h * rows + 2 * ::GetSystemMetrics(SM_CYBORDER);
    // The rectangle is in list client coordinates; OnClick maps it to the screen.
    if (below) {
        out->top = m_cellRect.bottom;
        out->bottom = m_cellRect.bottom + height;
    } else {
        out->bottom = m_cellRect.top;
        out->top = m_cellRect.top - height;
    }
}

void CCellComboBox::DrawItemText(CDC* dc, RECT* rect, CString* text, BOOL, BOOL disabled)
{
    dc->SetTextColor(::GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    // Centre alignment wins over right alignment when both style bits are set.
    UINT align = DT_LEFT;
    if (m_style & CELL_STYLE_ALIGN_CENTER)
        align = DT_CENTER;
    else if (m_style & CELL_STYLE_ALIGN_RIGHT)
        align = DT_RIGHT;
    dc->DrawText(*text, rect, DT_END_ELLIPSIS | DT_BOTTOM | DT_SINGLELINE | align);
}

void CCellComboBox::Draw(CDC* dc, RECT* rect, UINT itemState)
{
    int saved = dc->SaveDC();
    bool disabled = IsDisabledLook();
    CBrush background;
    background.CreateSolidBrush(::GetSysColor(disabled ? COLOR_BTNFACE : COLOR_WINDOW));
    dc->FillRect(rect, &background);
    RECT area = *rect;
    // Keeps the text inside the dialog frame on every side and clear of the scroll-bar-wide drop
    // button on the right.
    area.left += ::GetSystemMetrics(SM_CXDLGFRAME);
    area.right -= ::GetSystemMetrics(SM_CXDLGFRAME) + ::GetSystemMetrics(SM_CXVSCROLL);
    area.top += ::GetSystemMetrics(SM_CYDLGFRAME);
    area.bottom -= ::GetSystemMetrics(SM_CYDLGFRAME);
    dc->SelectObject(&m_font);
    dc->SetBkMode(TRANSPARENT);
    DrawItemText(dc, &area, &m_text, (itemState & ODS_SELECTED) != 0, disabled);
    // The base draws the edge or frame and the drop button on top of the filled background.
    CCellDropDown::Draw(dc, rect, itemState);
    // Set after the first Draw. From then on the base shows the tracked pressed state, and OnClick
    // starts the press watch.
    m_pressTracking = 1;
    dc->RestoreDC(saved);
}

int CCellComboBox::GetContentWidth()
{
    // Text width with an "i" margin, plus the drop button.
    return TextWidth(m_text + L"i") + m_buttonWidth;
}

DWORD CCellComboBox::GetStyle()
{
    // The class bits kClassStyle are always included along with the cell's own bits.
    return kClassStyle | m_style;
}

int CCellComboBox::OnMouseMove(UINT, int x, int y)
{
    // Returns 1, so the list view also processes the move.
    TrackPressed(x, y);
    return 1;
}
