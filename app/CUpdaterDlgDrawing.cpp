// Main dialog: colours of the text controls, bold fonts and the owner-drawn
// buttons (rounded navigation buttons, flat step tabs, sub-page tabs).
#include "app/CUpdaterDlg.h"

#include "app/CaptionFit.h"

#include "platform/afx/CDC.h"
#include "resources/MainDialog_rc.h"

namespace {

// The colours used by the owner-drawn buttons and the tabs.
constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF TAB = RGB(255, 255, 246);
constexpr COLORREF GREY = RGB(224, 224, 214);
constexpr COLORREF PRESSED = RGB(236, 236, 216);
constexpr COLORREF DIM = RGB(161, 161, 147);
constexpr COLORREF DARK = RGB(141, 141, 127);
constexpr COLORREF PALE = RGB(244, 244, 234);

// The rounded shape's distance from the button's edge, and the step tabs'
// frame width: captions stay inside both.
constexpr int ROUND_BUTTON_INSET = 3;
// Step tabs and the details button keep their captions this far inside each edge, clear of the
// frame drawn by DrawTabButton.
constexpr int TAB_FRAME = 3;
// A rounded button's caption keeps this far inside the shape's edge, on which
// the 3-pixel outline and the dotted focus line are drawn: clear of both.
constexpr int ROUND_CAPTION_MARGIN = 3;
// The vertical counterpart of ROUND_CAPTION_MARGIN; CaptionArea applies it to the top and bottom.
constexpr int ROUND_CAPTION_MARGIN_Y = 3;

// The corner diameter of a rounded button's shape of this height.
int RoundCorner(int shapeHeight)
{
    // Example: a button 30 pixels high has a shape 24 high after the 3-pixel inset on each side,
    // so its corner diameter is 21.
    return shapeHeight - 3;
}

// Used only to choose the smaller tab font in ApplyBoldFonts.
constexpr int LANGUAGE_FRENCH = 1;
constexpr int LANGUAGE_GERMAN = 2;

// Controls that get the bold font.
constexpr int BOLD_CONTROLS[] = {
    IDC_MAIN_HEADER_NAME,     IDC_MAIN_HEADER_VERSION,
    IDC_MAIN_ABOUT,           IDC_MAIN_CLOSE,
    IDC_MAIN_STATUS_DETAILS,  IDC_MAIN_TAB_WELCOME,
    IDC_MAIN_TAB_RECOGNITION, IDC_MAIN_TAB_UPDATE,
    IDC_MAIN_TAB_RESTORE,     IDC_MAIN_TAB_SETTING,
    IDC_MAIN_SUBPAGE_STRIP,   IDC_MAIN_STATUS_AREA,
    IDC_MAIN_STATUS_TEXT,     IDC_MAIN_PROGRESS_NUMBER,
    IDC_MAIN_PERCENT_SIGN,    IDC_MAIN_BACK,
    IDC_MAIN_UPDATE_LINK,     IDC_MAIN_NEXT,
    IDC_MAIN_RESTORE_LINK,    IDC_MAIN_ACTION,
    IDC_MAIN_SUBPAGE_FIRST,   IDC_MAIN_SUBPAGE_SECOND,
    IDC_MAIN_SUBPAGE_LIST,
};

// These seven buttons are drawn by DrawRoundButton and get rounded caption ends in
// CaptionRoundedEnds.
bool IsRoundButton(int id)
{
    switch (id) {
    case IDC_MAIN_CLOSE:
    case IDC_MAIN_ABOUT:
    case IDC_MAIN_BACK:
    case IDC_MAIN_NEXT:
    case IDC_MAIN_ACTION:
    case IDC_MAIN_UPDATE_LINK:
    case IDC_MAIN_RESTORE_LINK: return true;
    default: return false;
    }
}

// The range test depends on the five step tab ids running from WELCOME to SETTING with no other
// control id between them.
bool IsTabLike(int id)
{
    return (id >= IDC_MAIN_TAB_WELCOME && id <= IDC_MAIN_TAB_SETTING) || id == IDC_MAIN_STATUS_DETAILS;
}

struct ButtonLook
{
    COLORREF Face;
    COLORREF Outline;
    COLORREF Text;
};

// A disabled button has a white face and a white outline, so only its text shows, in DIM or in
// DARK when pressed. ACTION gets a grey filled face; the other round buttons stay white.
ButtonLook RoundButtonLook(bool action, bool pressed, bool enabled)
{
    if (!enabled)
        return {WHITE, WHITE, pressed ? DARK : DIM};
    if (action)
        return pressed ? ButtonLook{DIM, DARK, BLACK} : ButtonLook{GREY, DIM, BLACK};
    return pressed ? ButtonLook{PRESSED, PRESSED, BLACK} : ButtonLook{WHITE, WHITE, BLACK};
}

// Captions longer than 259 characters are cut.
CString WindowText(HWND window)
{
    wchar_t text[260] = {};
    ::GetWindowTextW(window, text, 260);
    return CString(text);
}

// Creates and deletes a brush on every call, so nothing is kept between paints.
void FillSolid(HDC dc, const RECT& rect, COLORREF colour)
{
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(dc, &rect, brush);
    ::DeleteObject(brush);
}

// Draws one-pixel lines: the top and left edges in the first colour, the right and bottom edges in
// the second. The last two lines cover the shared corners.
void Frame3d(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight)
{
    FillSolid(dc, {rect.left, rect.top, rect.right - 1, rect.top + 1}, topLeft);
    FillSolid(dc, {rect.left, rect.top, rect.left + 1, rect.bottom - 1}, topLeft);
    FillSolid(dc, {rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
    FillSolid(dc, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
}

} // namespace

// Example: a round button of 100 by 30 loses 6 pixels on each side (inset plus margin), leaving 88
// by 18. A tab-like control loses 3 pixels on each side.
RECT CUpdaterDlg::CaptionArea(HWND control, const RECT& rect)
{
    const int id = ::GetDlgCtrlID(control);
    RECT area = rect;
    if (IsRoundButton(id))
        ::InflateRect(&area, -(ROUND_BUTTON_INSET + ROUND_CAPTION_MARGIN), -(ROUND_BUTTON_INSET + ROUND_CAPTION_MARGIN_Y));
    else if (IsTabLike(id))
        ::InflateRect(&area, -TAB_FRAME, -TAB_FRAME);
    // NEXT lies over the right end of the restore link: a caption drawn there
    // would be hidden, so it keeps to the part that shows.
    HWND next = ::GetDlgItem(::GetParent(control), IDC_MAIN_NEXT);
    if (id == IDC_MAIN_RESTORE_LINK && next != nullptr && ::IsWindowVisible(next)) {
        RECT over;
        ::GetWindowRect(next, &over);
        ::MapWindowPoints(nullptr, control, reinterpret_cast<POINT*>(&over), 2);
        // This only applies when NEXT overlaps the area. The right edge moves to NEXT's left edge
        // but never left of the area's left edge, so a fully covered link gets an empty area.
        if (over.left < area.right && over.right > area.left)
            area.right = over.left > area.left ? over.left : area.left;
    }
    return area;
}

// Example: a height of 30 gives a shape of 24 and a corner of 21, so both ends are 21/2 - 3 = 7.
// Any control that is not a round button gets the default ends.
CaptionEnds CUpdaterDlg::CaptionRoundedEnds(HWND control, const RECT& rect)
{
    CaptionEnds ends;
    if (!IsRoundButton(::GetDlgCtrlID(control)))
        return ends;
    const int shapeHeight = (rect.bottom - rect.top) - 2 * ROUND_BUTTON_INSET;
    const int radius = RoundCorner(shapeHeight) / 2 - ROUND_CAPTION_MARGIN;
    ends.Left = radius > 0 ? radius : 0;
    // An area cut short by NEXT ends where NEXT begins, not at the rounding.
    const RECT area = CaptionArea(control, rect);
    ends.Right = area.right < rect.right - (ROUND_BUTTON_INSET + ROUND_CAPTION_MARGIN) ? 0 : ends.Left;
    return ends;
}

// --- Colours of the text controls ---

HBRUSH CUpdaterDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    // The base brush is fetched first and returned for any control not listed here.
    HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
    HDC hdc = dc->m_hDC;
    // The dialog's own background is white.
    if (ctlColor == CTLCOLOR_DLG) {
        ::SetBkMode(hdc, TRANSPARENT);
        return WhiteBrush;
    }
    const int id = wnd ? ::GetDlgCtrlID(wnd->m_hWnd) : 0;
    switch (id) {
    case IDC_MAIN_ABOUT:
    case IDC_MAIN_CLOSE:
    case IDC_MAIN_NEXT:
    case IDC_MAIN_RESTORE_LINK:
    case IDC_MAIN_BACK:
    case IDC_MAIN_UPDATE_LINK:
    case IDC_MAIN_ACTION:
    case IDC_MAIN_PROGRESS:
    case IDC_MAIN_PROGRESS_NUMBER:
    case IDC_MAIN_PERCENT_SIGN:
    case IDC_MAIN_SUBPAGE_LIST:
    case IDC_MAIN_STATUS_DETAILS:
    case IDC_MAIN_PAGE_FRAME: ::SetBkMode(hdc, TRANSPARENT); return WhiteBrush;
    case IDC_MAIN_TAB_WELCOME:
    case IDC_MAIN_TAB_RECOGNITION:
    case IDC_MAIN_TAB_UPDATE:
    case IDC_MAIN_TAB_RESTORE:
    case IDC_MAIN_TAB_SETTING: ::SetBkMode(hdc, TRANSPARENT); return TabBrush;
    case IDC_MAIN_SUBPAGE_STRIP:
    case IDC_MAIN_SUBPAGE_FIRST:
    case IDC_MAIN_SUBPAGE_SECOND: ::SetBkMode(hdc, TRANSPARENT); return GreyBrush;
    case IDC_MAIN_STATUS_AREA:
    case IDC_MAIN_STATUS_TEXT:
        ::SetBkMode(hdc, TRANSPARENT);
        ::SetTextColor(hdc, BLACK);
        // Any value of StatusIsNormal other than 1 selects the error brush.
        return StatusIsNormal == 1 ? StatusBrush : ErrorBrush;
    // A stock brush, which is never deleted.
    case IDC_MAIN_BACKGROUND: ::SetBkMode(hdc, TRANSPARENT); return static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH));
    case IDC_MAIN_DEVICE_PICTURE:
    case IDC_MAIN_HEADER_NAME:
    // These three controls are painted with a copy of the background picture that lies under them.
    case IDC_MAIN_HEADER_VERSION: ::SetBkMode(hdc, TRANSPARENT); return HeaderBrush(id);
    default: return brush;
    }
}

// A brush of the background under a header control, made once. The
// background control paints its picture into the copy itself, so the copy
// holds exactly the pixels it shows there whatever was on screen when the
// control first asked (the background does not paint under its siblings).
HBRUSH CUpdaterDlg::HeaderBrush(int id)
{
    // The slot is the id's offset from the picture control, so the name and version ids must lie
    // within two above IDC_MAIN_DEVICE_PICTURE to fit the three slots. The brush is built on the
    // first call and reused after that.
    const int slot = id - IDC_MAIN_DEVICE_PICTURE;
    if (HeaderBrushes[slot])
        return HeaderBrushes[slot];
    HWND control = Item(id);
    HWND background = Item(IDC_MAIN_BACKGROUND);
    RECT rect;
    ::GetClientRect(control, &rect);
    ::MapWindowPoints(control, background, reinterpret_cast<POINT*>(&rect), 2);

    // The rectangle is in the background's coordinates. The viewport offset places the background
    // pixels under the control at 0,0 of the copy. Width and height are at least 1, so the bitmap
    // can always be created.
    HDC screen = ::GetDC(control);
    HDC target = ::CreateCompatibleDC(screen);
    const int width = rect.right - rect.left > 0 ? rect.right - rect.left : 1;
    const int height = rect.bottom - rect.top > 0 ? rect.bottom - rect.top : 1;
    HBITMAP copy = ::CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ oldTarget = ::SelectObject(target, copy);
    ::SetViewportOrgEx(target, -rect.left, -rect.top, nullptr);
    ::SendMessageW(background, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(target), PRF_CLIENT);
    ::SelectObject(target, oldTarget);
    ::DeleteDC(target);
    ::ReleaseDC(control, screen);

    // The device picture's copy is kept, attached to DevicePicture as its background, and the
    // control is repainted over it. The other copies are deleted once their brush is made.
    HeaderBrushes[slot] = ::CreatePatternBrush(copy);
    if (id == IDC_MAIN_DEVICE_PICTURE) {
        DevicePicture.BackgroundBitmap.Attach(copy);
        ::InvalidateRect(control, nullptr, TRUE);
    } else {
        ::DeleteObject(copy);
    }
    return HeaderBrushes[slot];
}

// --- Fonts ---

void CUpdaterDlg::ApplyBoldFonts()
{
    // Every call creates new fonts and adds them to Fonts. The bold font goes to every control in
    // BOLD_CONTROLS.
    CFont bold;
    bold.CreateBoldOf(m_hWnd);
    BoldFont = static_cast<HFONT>(bold.Detach());
    Fonts.push_back(BoldFont);
    for (int id : BOLD_CONTROLS)
        ::SendMessageW(Item(id), WM_SETFONT, reinterpret_cast<WPARAM>(BoldFont), TRUE);

    // In French the recognition and restore tabs get the smaller font; in German only the setting
    // tab does.
    if (UiLanguage == LANGUAGE_FRENCH || UiLanguage == LANGUAGE_GERMAN) {
        // Longer step names: one unit smaller (the height is negative).
        CFont smallerFont;
        smallerFont.CreateBoldOf(m_hWnd, 1);
        HFONT smaller = static_cast<HFONT>(smallerFont.Detach());
        Fonts.push_back(smaller);
        if (UiLanguage == LANGUAGE_FRENCH) {
            ::SendMessageW(Item(IDC_MAIN_TAB_RECOGNITION), WM_SETFONT, reinterpret_cast<WPARAM>(smaller), TRUE);
            ::SendMessageW(Item(IDC_MAIN_TAB_RESTORE), WM_SETFONT, reinterpret_cast<WPARAM>(smaller), TRUE);
        } else {
            ::SendMessageW(Item(IDC_MAIN_TAB_SETTING), WM_SETFONT, reinterpret_cast<WPARAM>(smaller), TRUE);
        }
    }
}

// --- Owner drawing ---

void CUpdaterDlg::OnDrawItem(int controlId, LPDRAWITEMSTRUCT drawItem)
{
    // Buttons are dispatched by their shape. Any other owner-drawn control falls back to the base
    // class.
    if (IsRoundButton(controlId))
        DrawRoundButton(controlId, *drawItem);
    else if (IsTabLike(controlId))
        DrawTabButton(controlId, *drawItem);
    else if (controlId == IDC_MAIN_SUBPAGE_FIRST || controlId == IDC_MAIN_SUBPAGE_SECOND)
        DrawSubPageButton(*drawItem);
    else
        CDialog::OnDrawItem(controlId, drawItem);
}

// Despite the name, align can be left, centre or right. The transparent mode keeps the face colour
// already painted. The control's own font is used, so the bold fonts set earlier apply.
void CUpdaterDlg::DrawCentredText(HDC dc, HWND control, const RECT& rect, UINT align, COLORREF textColour,
                                  COLORREF ground)
{
    const CString text = WindowText(control);
    ::SetTextColor(dc, textColour);
    ::SetBkColor(dc, ground);
    ::SetBkMode(dc, TRANSPARENT);
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
    DrawFittedCaption(dc, font, text, CaptionArea(control, rect), align, CaptionRoundedEnds(control, rect));
}

// First the white ground is painted, then the rounded shape with a 3-pixel outline, then a dotted
// focus outline when enabled and focused, and finally the caption. BACK and the update link are
// left-aligned; NEXT and the restore link are right-aligned.
void CUpdaterDlg::DrawRoundButton(int id, const DRAWITEMSTRUCT& item)
{
    HDC dc = item.hDC;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    const bool enabled = (item.itemState & ODS_DISABLED) == 0;
    const bool focused = (item.itemState & ODS_FOCUS) != 0;
    const ButtonLook look = RoundButtonLook(id == IDC_MAIN_ACTION, pressed, enabled);

    // The ground around the rounded shape is the window's white.
    ::FillRect(dc, &item.rcItem, WhiteBrush);
    RECT shape = item.rcItem;
    ::InflateRect(&shape, -ROUND_BUTTON_INSET, -ROUND_BUTTON_INSET);
    const int corner = RoundCorner(shape.bottom - shape.top);

    HPEN pen = ::CreatePen(PS_SOLID, 3, look.Outline);
    HBRUSH face = ::CreateSolidBrush(look.Face);
    HGDIOBJ oldPen = ::SelectObject(dc, pen);
    HGDIOBJ oldBrush = ::SelectObject(dc, face);
    ::RoundRect(dc, shape.left, shape.top, shape.right, shape.bottom, corner, corner);
    // The null brush leaves the face already drawn intact while the dotted line is traced over the
    // outline.
    if (enabled && focused) {
        HPEN dotted = ::CreatePen(PS_DOT, 1, BLACK);
        ::SelectObject(dc, dotted);
        ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
        ::RoundRect(dc, shape.left, shape.top, shape.right, shape.bottom, corner, corner);
        ::SelectObject(dc, pen);
        ::DeleteObject(dotted);
    }
    ::SelectObject(dc, oldPen);
    ::SelectObject(dc, oldBrush);
    ::DeleteObject(pen);
    ::DeleteObject(face);

    UINT align = DT_CENTER;
    if (id == IDC_MAIN_BACK || id == IDC_MAIN_UPDATE_LINK)
        align = DT_LEFT;
    else if (id == IDC_MAIN_NEXT || id == IDC_MAIN_RESTORE_LINK)
        align = DT_RIGHT;
    DrawCentredText(dc, item.hwndItem, item.rcItem, align, look.Text, look.Face);
}

// There are four looks: pressed and enabled, pressed and disabled, enabled, and disabled (pale
// with dim text). The details button gets a white face instead of the tab colour.
void CUpdaterDlg::DrawTabButton(int id, const DRAWITEMSTRUCT& item)
{
    HDC dc = item.hDC;
    const bool pressed = (item.itemState & ODS_SELECTED) != 0;
    const bool enabled = (item.itemState & ODS_DISABLED) == 0;
    const bool focused = (item.itemState & ODS_FOCUS) != 0;
    RECT rect = item.rcItem;
    COLORREF face = PALE;
    COLORREF text = DIM;
    if (pressed && enabled) {
        face = PRESSED;
        text = BLACK;
    } else if (pressed) {
        face = GREY;
        text = DARK;
    } else if (enabled) {
        face = id == IDC_MAIN_STATUS_DETAILS ? WHITE : TAB;
        text = BLACK;
    }
    FillSolid(dc, rect, face);
    // Only enabled tabs get a frame and a raised or sunken edge; disabled ones stay flat.
    if (enabled) {
        Frame3d(dc, rect, WHITE, BLACK);
        RECT inner = rect;
        ::InflateRect(&inner, -1, -1);
        ::DrawEdge(dc, &inner, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    }
    DrawCentredText(dc, item.hwndItem, rect, DT_CENTER, text, face);
    if (enabled && focused) {
        RECT focus = rect;
        ::InflateRect(&focus, -3, -3);
        ::DrawFocusRect(dc, &focus);
    }
}

// An enabled button is white with black text. A disabled button, which is the current sub-page, is
// grey with dark text.
void CUpdaterDlg::DrawSubPageButton(const DRAWITEMSTRUCT& item)
{
    HDC dc = item.hDC;
    const bool enabled = (item.itemState & ODS_DISABLED) == 0;
    const RECT& rect = item.rcItem;
    const COLORREF face = enabled ? WHITE : GREY;
    FillSolid(dc, rect, face);
    DrawCentredText(dc, item.hwndItem, rect, DT_CENTER, enabled ? BLACK : DARK, face);
    // The current sub-page (disabled) stays open towards the page below.
    FillSolid(dc, {rect.left, rect.top, rect.left + 2, rect.bottom}, DARK);
    FillSolid(dc, {rect.right - 2, rect.top, rect.right, rect.bottom}, DARK);
    FillSolid(dc, {rect.left, rect.top, rect.right, rect.top + 2}, DARK);
    // Only enabled buttons get a bottom line, which leaves the current sub-page open towards the
    // page below.
    if (enabled)
        FillSolid(dc, {rect.left, rect.bottom - 2, rect.right, rect.bottom}, DARK);
}
