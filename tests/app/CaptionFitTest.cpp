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

// Whether the two lines are the text broken at a blank or after a hyphen,
// and fit area one above the other.
bool FitsTwoLines(HDC dc, HFONT font, const CString& text, const CaptionFit& fit, const RECT& area)
{
    const CString joined = fit.First + (fit.First.Right(1) == L"-" ? L"" : L" ") + fit.Second;
    CString plain = text;
    while (plain.Replace(L"  ", L" ") > 0) {}
    CString joinedPlain = joined;
    while (joinedPlain.Replace(L"  ", L" ") > 0) {}
    const LONG width = area.right - area.left;
    return joinedPlain == plain && 2 * LineHeight(dc, font) <= area.bottom - area.top
        && Extent(dc, font, fit.First).cx <= width && Extent(dc, font, fit.Second).cx <= width;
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
            const CaptionFit fit = FitCaption(dc, font, text, area);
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
    HDC screen = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = WIDTH;
    info.bmiHeader.biHeight = -HEIGHT;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ oldBitmap = ::SelectObject(dc, bitmap);
    HGDIOBJ oldFont = ::SelectObject(dc, font);
    RECT all = {0, 0, WIDTH, HEIGHT};
    ::FillRect(dc, &all, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    ::SetTextColor(dc, RGB(0, 0, 0));
    ::SetBkMode(dc, TRANSPARENT);
    ::TextOutW(dc, 4, 4, text, text.GetLength());
    ::GdiFlush();
    std::vector<bool> dark;
    const auto* pixels = static_cast<const DWORD*>(bits);
    for (int i = 0; i < WIDTH * HEIGHT; ++i)
        dark.push_back((pixels[i] & 0xFF) < 128);
    ::SelectObject(dc, oldFont);
    ::SelectObject(dc, oldBitmap);
    ::DeleteObject(bitmap);
    ::DeleteDC(dc);
    ::ReleaseDC(nullptr, screen);
    return dark;
}

std::string Utf8(const CString& text)
{
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), nullptr, 0, nullptr, nullptr);
    std::string narrow(size, '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), narrow.data(), size, nullptr, nullptr);
    return narrow;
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
            EXPECT_EQ(problem, "") << "language " << lang << ", control " << caption.Id << ": \"" << Utf8(caption.Text)
                                   << "\"";
        }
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
// font, which the main dialog's template shares.
TEST_F(MainDialogTest, SendEmailFitsTheMessageBoxButtonInEveryLanguage)
{
    constexpr LONG BUTTON_WIDTH = 115;
    constexpr LONG BUTTON_BORDERS = 2 * 3;
    const HFONT font = reinterpret_cast<HFONT>(::SendMessageW(Main(), WM_GETFONT, 0, 0));
    HDC dc = ::GetDC(Main());
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
        const CString caption = GetCaptionSendEmail(lang);
        EXPECT_LE(Extent(dc, font, caption).cx, BUTTON_WIDTH - BUTTON_BORDERS)
            << "language " << lang << ": \"" << Utf8(caption) << "\"";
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
