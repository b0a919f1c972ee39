// Every caption, button text and status prompt of the main dialog fits its
// control in every language, and Chinese, Japanese and Korean captions are
// drawn with real glyphs. Measured on the real dialog with each control's own
// font, so the result holds for whatever fonts the machine has.
#include <iterator>
#include <string>
#include <vector>

#include "app/CaptionFit.h"
#include "app/InstallerSignature.h"
#include "device/model/ModelCatalogue.h"
#include "tests/app/MainDialogFixture.h"
#include "tests/guikit/Narrow.h"
#include "tests/guikit/PixelCanvas.h"
#include "texts/Captions.h"
#include "texts/MainDialogCaptions.h"
#include "texts/ManagerUpdateTexts.h"
#include "texts/StepTexts.h"
#include "texts/SubPageCaption.h"
#include "texts/UpdateTexts.h"
#include "texts/Wordings.h"
#include "wizard/WizardSteps.h"

namespace {

constexpr int LANGUAGE_JAPANESE = 4;
constexpr int LANGUAGE_KOREAN = 5;
constexpr int LANGUAGE_CHINESE = 9;

struct Caption
{
    int Id;
    CString Text;
};

std::vector<Caption> CaptionsIn(int lang)
{
    std::vector<Caption> list;
    for (int step = 1; step <= 5; ++step)
        list.push_back({IDC_MAIN_TAB_WELCOME + step - 1, GetStepName(step, lang)});
    list.push_back({IDC_MAIN_BACK, GetBackButtonCaption(lang)});
    list.push_back({IDC_MAIN_NEXT, GetNextButtonCaption(lang)});
    list.push_back({IDC_MAIN_NEXT, GetNewDeviceButtonCaption(lang)});
    list.push_back({IDC_MAIN_UPDATE_LINK, GetUpdateLinkCaption(lang)});
    list.push_back({IDC_MAIN_RESTORE_LINK, GetRestoreLinkCaption(lang)});
    list.push_back({IDC_MAIN_ACTION, GetActionUpdateCaption(lang)});
    list.push_back({IDC_MAIN_ACTION, GetActionRestoreCaption(lang)});
    for (int kind : {SUB_PAGE_BASIC, SUB_PAGE_FM_RADIO, SUB_PAGE_SPEED_DIAL}) {
        list.push_back({IDC_MAIN_SUBPAGE_FIRST, GetSubPageCaption(kind, lang)});
        list.push_back({IDC_MAIN_SUBPAGE_SECOND, GetSubPageCaption(kind, lang)});
    }
    for (int step = 1; step <= 7; ++step) {
        for (int usbStatus : {0, 0x8000})
            list.push_back({IDC_MAIN_STATUS_TEXT, GetTextStepPrompt(step, usbStatus, lang)});
    }
    // The program's self-update tells how its download went on the status line alone.
    for (const CString& text :
         {GetTextManagerUpdateDownloading(lang), GetTextManagerUpdateDownloaded(lang),
          GetTextCannotConnectServer(lang) + L".", GetTextCannotOpenFile(lang) + L".",
          GetTextManagerUpdateIncomplete(lang), GetTextManagerUpdateNotSigned(GetInstallerPublisher(), lang)})
        list.push_back({IDC_MAIN_STATUS_TEXT, text});
    return list;
}

SIZE Extent(HDC dc, HFONT font, const CString& text)
{
    HGDIOBJ old = ::SelectObject(dc, font);
    SIZE size = {};
    ::GetTextExtentPoint32W(dc, text, text.GetLength(), &size);
    ::SelectObject(dc, old);
    return size;
}

int LineHeight(HDC dc, HFONT font)
{
    HGDIOBJ old = ::SelectObject(dc, font);
    TEXTMETRICW metrics = {};
    ::GetTextMetricsW(dc, &metrics);
    ::SelectObject(dc, old);
    return metrics.tmHeight;
}

int FontCharHeight(HFONT font)
{
    LOGFONTW description = {};
    ::GetObjectW(font, sizeof(description), &description);
    return description.lfHeight < 0 ? -description.lfHeight : description.lfHeight;
}

bool FitsOneLine(HDC dc, HFONT font, const CString& text, const RECT& area)
{
    const SIZE size = Extent(dc, font, text);
    return size.cx <= area.right - area.left && size.cy <= area.bottom - area.top;
}

CString SingleBlanks(CString text)
{
    while (text.Replace(L"  ", L" ") > 0) {}
    return text;
}

// Whether the two lines are the text broken at a blank, after a hyphen or
// between two Chinese or Japanese characters, and fit area one above the other.
bool FitsTwoLines(HDC dc, HFONT font, const CString& text, const CaptionFit& fit, const RECT& area)
{
    auto eastAsian = [](wchar_t c) { return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF); };
    const bool betweenCharacters = !fit.First.IsEmpty() && !fit.Second.IsEmpty()
        && eastAsian(fit.First[fit.First.GetLength() - 1]) && eastAsian(fit.Second[0]);
    const CString plain = SingleBlanks(text);
    const bool whole = SingleBlanks(fit.First + (fit.First.Right(1) == L"-" ? L"" : L" ") + fit.Second) == plain
        || (betweenCharacters && SingleBlanks(fit.First + fit.Second) == plain);
    const LONG width = area.right - area.left;
    return whole && 2 * LineHeight(dc, font) <= area.bottom - area.top && Extent(dc, font, fit.First).cx <= width
        && Extent(dc, font, fit.Second).cx <= width;
}

// The fit as the control draws it.
CaptionFit DrawnFit(HWND main, int id, const CString& text)
{
    HWND control = ::GetDlgItem(main, id);
    RECT client;
    ::GetClientRect(control, &client);
    HDC dc = ::GetDC(control);
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
    const CaptionFit fit = FitCaption(dc, font, text, CUpdaterDlg::CaptionArea(control, client),
                                      CUpdaterDlg::CaptionRoundedEnds(control, client));
    ::ReleaseDC(control, dc);
    return fit;
}

// What is wrong with the caption in control id, or empty when it fits.
std::string Overflow(HWND main, int id, const CString& text)
{
    HWND control = ::GetDlgItem(main, id);
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
    RECT client;
    ::GetClientRect(control, &client);
    const bool ownerDrawn =
        (::GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK) == BS_OWNERDRAW && id != IDC_MAIN_STATUS_TEXT;
    const RECT area = ownerDrawn ? CUpdaterDlg::CaptionArea(control, client) : client;
    HDC dc = ::GetDC(control);
    std::string problem;
    if (!FitsOneLine(dc, font, text, area)) {
        if (!ownerDrawn) {
            problem = "does not fit " + std::to_string(area.right - area.left) + " px";
        } else {
            const CaptionFit fit = FitCaption(dc, font, text, area, CUpdaterDlg::CaptionRoundedEnds(control, client));
            HFONT drawn = CreateCaptionFont(font, fit.CharHeight);
            if (fit.Ellipsis)
                problem = "is cut short even at the smallest size";
            else if (fit.CharHeight < CaptionFloorHeight(FontCharHeight(font)))
                problem = "is drawn below the smallest size";
            else if (fit.Second.IsEmpty() ? !FitsOneLine(dc, drawn, fit.First, area) || fit.First != text
                                          : !FitsTwoLines(dc, drawn, text, fit, area))
                problem = "is laid out larger than its control or loses words";
            ::DeleteObject(drawn);
        }
    }
    ::ReleaseDC(control, dc);
    return problem;
}

// A text's pixels drawn in font: black on white, one bit per pixel's darkness.
std::vector<bool> Drawing(HFONT font, const CString& text)
{
    constexpr int WIDTH = 64;
    constexpr int HEIGHT = 48;
    guitest::PixelCanvas canvas(WIDTH, HEIGHT);
    HDC dc = canvas.Dc();
    HGDIOBJ oldFont = ::SelectObject(dc, font);
    RECT all = {0, 0, WIDTH, HEIGHT};
    ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::SetTextColor(dc, RGB(0, 0, 0));
    ::SetBkMode(dc, TRANSPARENT);
    ::TextOutW(dc, 4, 4, text, text.GetLength());
    std::vector<bool> dark;
    const DWORD* pixels = canvas.Pixels();
    for (int i = 0; i < WIDTH * HEIGHT; ++i)
        dark.push_back((pixels[i] & 0xFF) < 128);
    ::SelectObject(dc, oldFont);
    return dark;
}

bool IsEastAsian(wchar_t c)
{
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3);
}

TEST_F(MainDialogTest, EveryCaptionFitsItsControlInEveryLanguage)
{
    WaitForWelcome();
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
        Dialog->ApplyLanguage(lang, Dialog->ApplyLanguageToFirmware);
        for (const Caption& caption : CaptionsIn(lang)) {
            const std::string problem = Overflow(Main(), caption.Id, caption.Text);
            EXPECT_EQ(problem, "") << "language " << lang << ", control " << caption.Id << ": \"" << Narrow(caption.Text)
                                   << "\"";
        }
    }
}

// A round button drawn pressed and with the focus into a bitmap of its size,
// showing `text`: one colour per pixel, row by row.
struct ButtonPixels
{
    int Width = 0;
    int Height = 0;
    std::vector<DWORD> Colours;
    DWORD At(int x, int y) const { return Colours[static_cast<size_t>(y) * Width + x]; }
};

ButtonPixels DrawnButton(HWND main, int id, const CString& text)
{
    HWND control = ::GetDlgItem(main, id);
    ::SendMessageW(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.GetString()));
    RECT client;
    ::GetClientRect(control, &client);
    ButtonPixels pixels;
    pixels.Width = client.right;
    pixels.Height = client.bottom;
    guitest::PixelCanvas canvas(pixels.Width, pixels.Height);
    DRAWITEMSTRUCT item = {};
    item.CtlType = ODT_BUTTON;
    item.CtlID = id;
    item.itemAction = ODA_DRAWENTIRE;
    item.itemState = ODS_FOCUS | ODS_SELECTED;
    item.hwndItem = control;
    item.hDC = canvas.Dc();
    item.rcItem = client;
    ::SendMessageW(main, WM_DRAWITEM, id, reinterpret_cast<LPARAM>(&item));
    const DWORD* colours = canvas.Pixels();
    pixels.Colours.assign(colours, colours + static_cast<size_t>(pixels.Width) * pixels.Height);
    return pixels;
}

// How many of the caption's pixels come within `margin` pixels of the
// button's outline, its focus line or the ground around its face: the
// caption's pixels are those that differ from the button drawn without it,
// its face the colour at the button's centre.
int PixelsOffTheFace(HWND main, int id, const CString& text, int margin)
{
    const ButtonPixels blank = DrawnButton(main, id, CString());
    const ButtonPixels drawn = DrawnButton(main, id, text);
    const DWORD face = blank.At(blank.Width / 2, blank.Height / 2);
    int off = 0;
    for (int y = 0; y < drawn.Height; ++y) {
        for (int x = 0; x < drawn.Width; ++x) {
            if (drawn.At(x, y) == blank.At(x, y))
                continue;
            bool clear = true;
            for (int dy = -margin; dy <= margin && clear; ++dy) {
                for (int dx = -margin; dx <= margin && clear; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    clear = nx >= 0 && ny >= 0 && nx < blank.Width && ny < blank.Height && blank.At(nx, ny) == face;
                }
            }
            off += clear ? 0 : 1;
        }
    }
    return off;
}

bool IsRoundButtonCaption(int id)
{
    return id == IDC_MAIN_BACK || id == IDC_MAIN_NEXT || id == IDC_MAIN_ACTION || id == IDC_MAIN_UPDATE_LINK
        || id == IDC_MAIN_RESTORE_LINK;
}

// Every caption a rounded button can show, in every language, stays inside
// the button's face and keeps a pixel's margin from its outline and focus
// line; a caption on two lines never leaves an arrow alone on one.
TEST_F(MainDialogTest, RoundButtonCaptionsKeepInsideTheirFaceInEveryLanguage)
{
    WaitForWelcome();
    constexpr int MARGIN = 2;
    int measured = 0;
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
        Dialog->ApplyLanguage(lang, Dialog->ApplyLanguageToFirmware);
        for (const Caption& caption : CaptionsIn(lang)) {
            if (!IsRoundButtonCaption(caption.Id))
                continue;
            ++measured;
            const std::string name = "language " + std::to_string(lang) + ", control " + std::to_string(caption.Id)
                + ": \"" + Narrow(caption.Text) + "\"";
            EXPECT_EQ(PixelsOffTheFace(Main(), caption.Id, caption.Text, MARGIN), 0)
                << name << ": pixels on or next to the outline, the focus line or the ground";
            const CaptionFit fit = DrawnFit(Main(), caption.Id, caption.Text);
            for (const CString& line : {fit.First, fit.Second}) {
                CString bare = line;
                bare.Trim();
                EXPECT_FALSE(!fit.Second.IsEmpty() && bare.GetLength() == 1 && !::IsCharAlphaNumericW(bare[0]))
                    << name << ": \"" << Narrow(bare) << "\" alone on a line";
            }
        }
    }
    EXPECT_GT(measured, 13 * 6);
}

// Japanese captions on two lines break between words: a katakana word stays
// whole, and no line starts with a small kana or the length mark.
TEST_F(MainDialogTest, JapaneseCaptionsBreakBetweenWords)
{
    WaitForWelcome();
    Dialog->ApplyLanguage(LANGUAGE_JAPANESE, Dialog->ApplyLanguageToFirmware);
    const std::wstring smallKana = L"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー";
    auto katakana = [](wchar_t c) { return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC; };
    for (const Caption& caption : CaptionsIn(LANGUAGE_JAPANESE)) {
        if (caption.Id == IDC_MAIN_STATUS_TEXT)
            continue;
        const CaptionFit fit = DrawnFit(Main(), caption.Id, caption.Text);
        if (fit.Second.IsEmpty())
            continue;
        const std::string name = "control " + std::to_string(caption.Id) + ": \"" + Narrow(fit.First) + "\" / \""
            + Narrow(fit.Second) + "\"";
        EXPECT_EQ(smallKana.find(fit.Second[0]), std::wstring::npos) << name;
        const bool atBlank = caption.Text.Find(fit.First + L" ") >= 0;
        EXPECT_FALSE(!atBlank && katakana(fit.First[fit.First.GetLength() - 1]) && katakana(fit.Second[0])) << name;
    }
    for (int id : {IDC_MAIN_TAB_UPDATE, IDC_MAIN_UPDATE_LINK}) {
        const CString text = id == IDC_MAIN_TAB_UPDATE ? GetStepName(STEP_FIRMWARE_UPDATE, LANGUAGE_JAPANESE)
                                                       : GetUpdateLinkCaption(LANGUAGE_JAPANESE);
        const CaptionFit fit = DrawnFit(Main(), id, text);
        EXPECT_EQ(fit.First.Right(7), CString(L"ファームウェア")) << "control " << id << ": " << Narrow(fit.First);
        EXPECT_EQ(fit.Second, CString(L"アップデート")) << "control " << id;
    }
}

// A caption is drawn only where its control shows: the bottom row's buttons,
// left to right, each show over the one before where they overlap (NEXT over
// the restore link), so no caption reaches under a visible button to its right.
TEST_F(MainDialogTest, CaptionsKeepClearOfTheButtonsOverThem)
{
    RecogniseAndShow(0x4D10, 0x4D10, 1, 0, STEP_FIRMWARE_UPDATE);
    const int row[] = {IDC_MAIN_BACK, IDC_MAIN_UPDATE_LINK, IDC_MAIN_ACTION, IDC_MAIN_RESTORE_LINK, IDC_MAIN_NEXT};
    ASSERT_TRUE(Visible(IDC_MAIN_RESTORE_LINK) && Visible(IDC_MAIN_NEXT));
    for (std::size_t i = 0; i < std::size(row); ++i) {
        const int id = row[i];
        HWND control = ::GetDlgItem(Main(), id);
        if (!::IsWindowVisible(control))
            continue;
        RECT client;
        ::GetClientRect(control, &client);
        RECT area = CUpdaterDlg::CaptionArea(control, client);
        ::MapWindowPoints(control, Main(), reinterpret_cast<POINT*>(&area), 2);
        for (std::size_t j = i + 1; j < std::size(row); ++j) {
            const int other = row[j];
            HWND over = ::GetDlgItem(Main(), other);
            RECT covered;
            ::GetWindowRect(over, &covered);
            ::MapWindowPoints(nullptr, Main(), reinterpret_cast<POINT*>(&covered), 2);
            RECT both;
            EXPECT_FALSE(::IsWindowVisible(over) && ::IntersectRect(&both, &area, &covered))
                << "the caption of " << id << " reaches under " << other;
        }
    }
}

// The message boxes' buttons are 115 x 24 pixels in the dialogs' regular
// font, which the main dialog's template shares; the caption keeps inside the
// focus rectangle (three pixels in, one wide).
TEST_F(MainDialogTest, SendEmailFitsTheMessageBoxButtonInEveryLanguage)
{
    constexpr LONG BUTTON_WIDTH = 115;
    constexpr LONG BUTTON_BORDERS = 2 * 4;
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageW(Main(), WM_GETFONT, 0, 0));
    HDC dc = ::GetDC(Main());
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
        const CString caption = GetCaptionSendEmail(lang);
        EXPECT_LE(Extent(dc, font, caption).cx, BUTTON_WIDTH - BUTTON_BORDERS)
            << "language " << lang << ": \"" << Narrow(caption) << "\"";
    }
    ::ReleaseDC(Main(), dc);
}

TEST_F(MainDialogTest, ChineseJapaneseAndKoreanCaptionsHaveRealGlyphs)
{
    WaitForWelcome();
    for (int lang : {LANGUAGE_JAPANESE, LANGUAGE_KOREAN, LANGUAGE_CHINESE}) {
        Dialog->ApplyLanguage(lang, Dialog->ApplyLanguageToFirmware);
        const HFONT font =
            reinterpret_cast<HFONT>(::SendMessageW(::GetDlgItem(Main(), IDC_MAIN_TAB_RECOGNITION), WM_GETFONT, 0, 0));
        // An unassigned code point: no font has a glyph for it.
        const std::vector<bool> missing = Drawing(font, CString(L"\x0378"));
        int checked = 0;
        for (const Caption& caption : CaptionsIn(lang)) {
            for (int i = 0; i < caption.Text.GetLength(); ++i) {
                const wchar_t c = caption.Text[i];
                if (!IsEastAsian(c))
                    continue;
                ++checked;
                const bool drawn = Drawing(font, CString(c)) != missing;
                EXPECT_TRUE(drawn) << "language " << lang << ": U+" << std::hex << static_cast<int>(c) << " in control "
                                   << std::dec << caption.Id << " is drawn as a missing glyph";
                if (!drawn)
                    break;
            }
        }
        EXPECT_GT(checked, 20) << "language " << lang << ": too few East Asian characters found to check";
    }
}

} // namespace
