/*
 * Draws the two-option cell and flips its state when clicked. Init makes the first text character
 * the state digit, and GetCheck and SetCheck read and write only that digit. Draw picks the
 * two-label layout when the first label is set and the single box otherwise. Each layout rebuilds
 * m_buttonRect, which CCellButton::OnLButtonDown tests before calling OnClick. Init clears both
 * labels, so labels set before Init are lost. All images come from one class-wide image list that
 * is made on first use.
 */
#include "settings/list/CCellCheckBox.h"

#include "platform/afx/CBrush.h"
#include "platform/afx/CDC.h"
#include "platform/afx/CImageList.h"
#include "resources/Bitmaps_rc.h"
#include "settings/list/CellStyles.h"

namespace {

// Labels sit on the bottom line of their half and end in an ellipsis when they do not fit.
constexpr UINT kLabelFormat = DT_END_ELLIPSIS | DT_BOTTOM | DT_SINGLELINE;
constexpr UINT kCaptionFormat = DT_END_ELLIPSIS | DT_BOTTOM | DT_CENTER | DT_SINGLELINE;

} // namespace

CCellCheckBox::CCellCheckBox()
{
    // A new cell lays out as a single box centred in its sub-item.
    m_style = CELL_STYLE_ALIGN_CENTER;
}

// One image list for the whole class, kept until the program ends.
CImageList* CCellCheckBox::Images()
{
    static CImageList* images = nullptr;
    if (images == nullptr) {
        images = new CImageList;
        // Pixels of RGB(255, 0, 255) in the bitmap are the mask colour and draw as transparent.
        images->Create(IDB_CHECKBOX_IMAGES, kImageSize, kImageSize, RGB(255, 0, 255));
    }
    return images;
}

void CCellCheckBox::Init(HWND list, int* listEnabled, LPCWSTR text)
{
    CCellCtrl::Init(list, listEnabled, text);
    // A text that does not start with a state digit gets "0" in front: "Enabled" becomes
    // "0Enabled", an empty text becomes "0", and "1Enabled" stays as it is. A caption that itself
    // starts with 0 or 1 is read as state plus caption.
    if (m_text.IsEmpty() || (m_text[0] != L'0' && m_text[0] != L'1'))
        m_text = CString(L"0") + m_text;
    m_firstLabel = L"";
    m_secondLabel = L"";
    // Makes the shared image list now, so it exists before the first Draw.
    Images();
}

BOOL CCellCheckBox::GetCheck() const
{
    // Only '1' reads as checked; '0', any other character and an empty text read as unchecked.
    return !m_text.IsEmpty() && m_text[0] == L'1';
}

void CCellCheckBox::SetCheck(BOOL check)
{
    if (m_text.IsEmpty())
        m_text = L"0";
    // Only the state digit changes; the caption after it is kept.
    m_text.SetAt(0, check ? L'1' : L'0');
}

int CCellCheckBox::OnClick(UINT, int, int)
{
    // Returning 1 lets the list view process the press as well.
    SetCheck(!GetCheck());
    return 1;
}

int CCellCheckBox::GetContentWidth()
{
    // Image width plus the caption without its state digit, with "i" as a margin: caption "On"
    // gives 20 plus the width of "Oni".
    return kImageSize + TextWidth(m_text.Mid(1) + L"i");
}

DWORD CCellCheckBox::GetStyle()
{
    return 0 | m_style;
}

void CCellCheckBox::Draw(CDC* dc, RECT* rect, UINT)
{
    int saved = dc->SaveDC();
    ::SetRectEmpty(&m_buttonRect);
    m_cellRect = *rect;
    bool disabled = IsDisabledLook();
    CBrush background;
    background.CreateSolidBrush(::GetSysColor(COLOR_WINDOW));
    dc->FillRect(rect, &background);
    dc->SetTextColor(::GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    dc->SetBkMode(TRANSPARENT);
    dc->SelectObject(&m_font);
    if (!m_firstLabel.IsEmpty())
        DrawTwoLabels(dc, *rect, disabled);
    else
        DrawSingleBox(dc, *rect, disabled);
    dc->RestoreDC(saved);
}

// The half that is not chosen is the button: a click there chooses it.
void CCellCheckBox::DrawTwoLabels(CDC* dc, const RECT& rect, bool disabled)
{
    // The second label is chosen while the state digit is '1'.
    bool second = GetCheck() != FALSE;
    int half = (rect.right - rect.left) / 2;

    RECT left = rect;
    left.right = rect.left + half;
    // Example: a cell 200 wide has half 100; with state "1" the left half (0 to 100) becomes the
    // button, and a click there calls SetCheck(FALSE).
    if (second)
        m_buttonRect = left;
    DrawImage(dc, ImageIndex(!second, disabled), rect.left, rect.top + 1);
    // The label starts after the image and 3 pixels lower, to line up with it.
    left.left += kImageSize;
    left.top += 3;
    dc->DrawText(m_firstLabel, &left, kLabelFormat);

    RECT right = rect;
    right.left = rect.left + half;
    if (!second)
        m_buttonRect = right;
    DrawImage(dc, ImageIndex(second, disabled), rect.left + half, rect.top + 1);
    right.left += kImageSize;
    right.top += 3;
    dc->DrawText(m_secondLabel, &right, kLabelFormat);
}

void CCellCheckBox::DrawSingleBox(CDC* dc, const RECT& rect, bool disabled)
{
    CString caption = m_text.Mid(1);
    CSize extent = dc->GetTextExtent(caption);
    int width = rect.right - rect.left;
    int w = extent.cx + kImageSize;
    RECT r = rect;
    int imageX = rect.left;
    // When caption and image are wider than the cell, the image goes at the left edge and the
    // ellipsis cuts the caption.
    if (w > width) {
        r.left = rect.left + kImageSize;
    } else if (m_style & CELL_STYLE_ALIGN_CENTER) {
        // Centred example: width 100 and w 60 put the image at left+20 and the text from left+40
        // to left+81.
        imageX = rect.left + (width - w) / 2;
        r.left = imageX + kImageSize;
        r.right = imageX + w + 1;
    } else if (m_style & CELL_STYLE_ALIGN_RIGHT) {
        // With a nonzero text height the text rectangle ends at the right edge and the image goes
        // before it; otherwise the text rectangle is empty and the image sits at the right edge.
        if (extent.cy != 0) {
            r.right = rect.right;
            r.left = rect.right - w - 1;
            imageX = r.left - kImageSize;
        } else {
            r.left = r.right = 0;
            imageX = rect.right - kImageSize;
        }
    } else {
        r.left = imageX + kImageSize;
        r.right = imageX + w + 1;
    }
    int imageY = rect.top;
    // In a cell narrower than the image, only the shifted caption is drawn and m_buttonRect stays
    // empty, so a press there does not toggle.
    if (width < kImageSize) {
        r.left -= kImageSize;
        dc->DrawText(caption, &r, kCaptionFormat);
        return;
    }
    // Only the image square becomes the button: a press on the caption activates the cell but does
    // not toggle it.
    DrawImage(dc, ImageIndex(GetCheck() != FALSE, disabled), imageX, imageY);
    dc->DrawText(caption, &r, kCaptionFormat);
    ::SetRect(&m_buttonRect, imageX, imageY, imageX + kImageSize, imageY + kImageSize);
}

void CCellCheckBox::DrawImage(CDC* dc, int index, int x, int y)
{
    Images()->Draw(dc, index, CPoint(x, y), ILD_NORMAL);
}
