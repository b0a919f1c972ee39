// The speed-dial page as a user edits it: the character filter, the
// 20-character cut with the caret where the typing left it (one back after
// a rejected character),
// DEFAULT and CANCEL, ACTION following the change test, the language.
#include "tests/settings/pages/SettingsPageFixture.h"

#include "emulator/VendorHidModels.h"
#include "resources/DeviceSettingSpeedDial_rc.h"
#include "texts/Captions.h"
#include "texts/SubPageNames.h"

#include <functional>
#include <string>

namespace {

// Exactly twenty characters, the page's limit, used to start cases that are already full.
constexpr const wchar_t* TWENTY = L"01234567890123456789";

class SpeedDialPageTest : public SettingsPageTest
{
protected:
    void SetUp() override
    {
        SettingsPageTest::SetUp();
        auto device = Bus->PlugHid(MakeVendorHidModel(0x6461));
        // Block 0x37 holds the first speed-dial number, so edit 0 shows "123" as the device value.
        device->SetBlock(0x37, {'1', '2', '3'});
        RecogniseByNext();
        NextToSettings(STEP_SPEED_DIAL);
    }
    HWND PageWindow() const { return Dialog->SpeedDialPage.m_hWnd; }
    // The edits' ids step by two from IDC_SPEED_DIAL_EDIT_1, and k is zero-based: k = 2 gives
    // IDC_SPEED_DIAL_EDIT_1 + 4.
    HWND Edit(int k) const { return ::GetDlgItem(PageWindow(), IDC_SPEED_DIAL_EDIT_1 + 2 * k); }
    std::wstring EditText(int k) const { return guitest::GetText(Edit(k)); }
    void SetEdit(int k, const wchar_t* text) { ::SendMessageW(Edit(k), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)); }
};

struct TypingCase
{
    const char* Name;
    const wchar_t* Before;
    int CaretAt; // -1: at the end
    std::function<void(HWND)> Input;
    const wchar_t* After;
    // Expected caret start after the input.
    int CaretAfter;
};

TEST_F(SpeedDialPageTest, TypingKeepsTheAllowedCharactersAndTheFirstTwenty)
{
    // Example of the cut: "21st after the fifth" puts '#' at caret 5, giving 21 characters. The
    // first 20 are kept, dropping the trailing '9', and the caret ends at 6. In "digit then
    // letter" the rejected 'a' leaves the caret at 1.
    const TypingCase cases[] = {
        {"digit then letter", L"", -1, [](HWND e) { TypeChar(e, L'5'), TypeChar(e, L'a'); }, L"5", 1},
        {"letter in front", L"123", 0, [](HWND e) { TypeChar(e, L'x'); }, L"123", 0},
        {"pasted with a dash", L"", -1, [](HWND e) { Paste(e, L"12-34"); }, L"1234", 4},
        {"signs anywhere", L"", -1, [](HWND e) { Paste(e, L"+49#*"); }, L"+49#*", 5},
        {"21st at the end", TWENTY, -1, [](HWND e) { TypeChar(e, L'9'); }, TWENTY, 20},
        {"21st after the fifth", TWENTY, 5, [](HWND e) { TypeChar(e, L'#'); }, L"01234#56789012345678", 6},
        {"pasted, filtered and cut", L"", -1, [](HWND e) { Paste(e, L"1-2-3-4-5-6-7-8-9-0-1-2-3-4-5-6-7-8-9-0-1-2"); },
         L"12345678901234567890", 20},
    };
    for (const TypingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetEdit(1, c.Before);
        // A CaretAt of -1 becomes the length of the starting text.
        const int caret = c.CaretAt < 0 ? static_cast<int>(wcslen(c.Before)) : c.CaretAt;
        SetCaret(Edit(1), caret, caret);
        c.Input(Edit(1));
        EXPECT_EQ(EditText(1), c.After);
        // The page's working profile must hold the same filtered text as the control.
        EXPECT_EQ(std::wstring(Dialog->SpeedDialPage.WorkingProfile.SpeedDial[1].GetString()), c.After);
        EXPECT_EQ(CaretStart(Edit(1)), c.CaretAfter);
    }
}

TEST_F(SpeedDialPageTest, ActionFollowsTheChangeTestAndDefaultAndCancelRefill)
{
    ASSERT_EQ(EditText(0), L"123");
    EXPECT_FALSE(Enabled(IDC_MAIN_ACTION));
    SetEdit(0, L"1234");
    EXPECT_TRUE(Enabled(IDC_MAIN_ACTION));
    SetEdit(0, L"123");
    EXPECT_FALSE(Enabled(IDC_MAIN_ACTION)) << "edited back to the device value";

    // DEFAULT empties the number, which differs from the device value, so ACTION is enabled.
    ASSERT_TRUE(guitest::Click(PageWindow(), IDC_SPEED_DIAL_DEFAULT));
    EXPECT_EQ(EditText(0), L"");
    EXPECT_TRUE(Enabled(IDC_MAIN_ACTION));
    ASSERT_TRUE(guitest::Click(PageWindow(), IDC_SPEED_DIAL_CANCEL));
    EXPECT_EQ(EditText(0), L"123");
    EXPECT_FALSE(Enabled(IDC_MAIN_ACTION));

    // While busy DEFAULT does nothing; CANCEL still brings the device values back.
    SetEdit(2, L"99");
    // Busy is set directly, without starting any device work.
    Dialog->Busy = 1;
    ::SendMessageW(PageWindow(), WM_COMMAND, MAKEWPARAM(IDC_SPEED_DIAL_DEFAULT, BN_CLICKED), 0);
    EXPECT_EQ(EditText(0), L"123");
    // Edit 2 keeps "99" because DEFAULT was ignored while busy.
    EXPECT_EQ(EditText(2), L"99");
    ::SendMessageW(PageWindow(), WM_COMMAND, MAKEWPARAM(IDC_SPEED_DIAL_CANCEL, BN_CLICKED), 0);
    // CANCEL restores the device value of edit 2, which is empty because SetUp only filled block
    // 0x37.
    EXPECT_EQ(EditText(2), L"");
    Dialog->Busy = 0;
    // Busy is cleared and the main dialog refreshed, so the test does not end in the busy state.
    Dialog->RefreshMainDialog();
}

TEST_F(SpeedDialPageTest, LabelsFollowTheLanguageAndTheEditsKeepTheirNumbers)
{
    SetEdit(1, L"#31");
    // The loop ends on language 0, leaving the dialog in the language it started in.
    for (int lang : {2, 9, 0}) {
        SCOPED_TRACE(lang);
        Dialog->ApplyLanguage(lang, Dialog->ApplyLanguageToFirmware);
        EXPECT_EQ(guitest::GetText(PageWindow(), IDC_SPEED_DIAL_LABEL_3),
                  std::wstring(PickWordingText(SubPageNameSpeedDial, lang)) + L" 3");
        EXPECT_EQ(guitest::GetText(PageWindow(), IDC_SPEED_DIAL_DEFAULT),
                  std::wstring(GetCaptionDefault(lang).GetString()));
        // Relabelling must not touch the edit's contents.
        EXPECT_EQ(EditText(1), L"#31");
    }
}

TEST_F(SpeedDialPageTest, ReenteringThePageShowsTheDeviceValuesAgain)
{
    SetEdit(0, L"777");
    {
        // Edit 0 was changed, so leaving asks the save question once; IDCANCEL answers NO.
        guitest::MessageBoxCloser no(Main(), IDCANCEL);
        ClickAndSettle(IDC_MAIN_BACK);
        EXPECT_EQ(no.Boxes().size(), 1u);
    }
    ASSERT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE);
    NextToSettings(STEP_SPEED_DIAL);
    // The typed "777" was discarded, and re-entry shows the device value.
    EXPECT_EQ(EditText(0), L"123");
    EXPECT_TRUE(guitest::IsEnabled(PageWindow(), IDC_SPEED_DIAL_EDIT_1));
}

} // namespace
