// The new-firmware question over a stand-in main dialog: its texts and
// versions in the user's language, the voice-prompt choice copied from and
// back to the page's combo box, and how each way of closing it answers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "firmware_update/page/CDialogNewUpdateFound.h"
#include "resources/MessageBox_rc.h"
#include "resources/NewUpdateFound_rc.h"
#include "tests/guikit/GuiTestKit.h"
#include "tests/wizard/StubWizardHost.h"
#include "texts/Captions.h"
#include "texts/NewFirmwareTexts.h"
#include "texts/SettingNames.h"

namespace {

constexpr int GERMAN = 2;

// Hosts the dialog over a StubWizardHost made from IDD_MESSAGE_BOX, with a combo box standing for
// the page's voice-prompt choice; each case starts at product 0x6460 with firmware 1.2.
class NewUpdateFoundTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Host.Create(IDD_MESSAGE_BOX, nullptr));
        // The combo is a child of the host without WS_VISIBLE, so it outlives each modal dialog
        // and its selection can be read after the dialog closes.
        PageCombo = ::CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 100, 100, Host.m_hWnd,
                                      nullptr, nullptr, nullptr);
        ASSERT_NE(PageCombo, nullptr);
        Host.TargetProduct = 0x6460;
        Host.MainProfile.Firmware = {1, 2, VERSION_TYPE_PLAIN, 0};
    }
    void TearDown() override
    {
        // SetUp can stop at its first ASSERT before the host exists, so the window is destroyed
        // only if it was made.
        if (Host.m_hWnd)
            Host.DestroyWindow();
    }

    // Entries are appended after what the combo already holds, so a caller filling it twice must
    // empty it first.
    void FillPage(const std::vector<const wchar_t*>& entries, int selected)
    {
        for (const wchar_t* e : entries)
            ::SendMessageW(PageCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(e));
        ::SendMessageW(PageCombo, CB_SETCURSEL, selected, 0);
    }

    // Gives CB_ERR, that is -1, when the combo has no selection.
    int PageSelection() const { return static_cast<int>(::SendMessageW(PageCombo, CB_GETCURSEL, 0, 0)); }

    // Each call builds a new dialog on the host, the page combo and the four-part latest version;
    // the script runs while it is shown and must close it, and its end code is returned.
    INT_PTR Ask(const int latest[4], const std::function<void(HWND)>& script)
    {
        CDialogNewUpdateFound dialog(&Host, PageCombo, latest);
        return guitest::RunModal(dialog, [&](CDialog& shown) { script(shown.m_hWnd); });
    }

    StubWizardHost Host;
    HWND PageCombo = nullptr;
};

TEST_F(NewUpdateFoundTest, ShowsBothVersionsInTheUsersLanguage)
{
    const int latest[4] = {1, 3, 0, 0};
    // Every language, 9 included, is expected to show exactly what the text getters return for it,
    // so none needs its own expected strings.
    for (int language : {0, GERMAN, 9}) {
        Host.UiLanguage = language;
        std::wstring question, current, offered, currentLabel, newLabel, yes, no;
        bool comboShown = true, labelShown = true;
        const INT_PTR result = Ask(latest, [&](HWND box) {
            question = guitest::GetText(box, IDC_NEWFW_QUESTION);
            currentLabel = guitest::GetText(box, IDC_NEWFW_CURRENT_LABEL);
            newLabel = guitest::GetText(box, IDC_NEWFW_NEW_LABEL);
            current = guitest::GetText(box, IDC_NEWFW_CURRENT_VERSION);
            offered = guitest::GetText(box, IDC_NEWFW_NEW_VERSION);
            yes = guitest::GetText(box, IDOK);
            no = guitest::GetText(box, IDCANCEL);
            comboShown = guitest::IsVisible(box, IDC_NEWFW_VOICE_LANGUAGES);
            labelShown = guitest::IsVisible(box, IDC_NEWFW_VOICE_LABEL);
            guitest::Click(box, IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL) << language;
        EXPECT_EQ(question, std::wstring(GetTextNewFirmwareQuestion(language))) << language;
        EXPECT_EQ(currentLabel, std::wstring(GetTextCurrentVersionLabel(language))) << language;
        EXPECT_EQ(newLabel, std::wstring(GetTextNewVersionLabel(language))) << language;
        EXPECT_EQ(yes, std::wstring(GetCaptionYes(language))) << language;
        EXPECT_EQ(no, std::wstring(GetCaptionNo(language))) << language;
        // Firmware {1, 2, ...} shows as "1.2" and latest {1, 3, 0, 0} as "1.3": only two parts for
        // this product.
        EXPECT_EQ(current, L"1.2") << language;
        EXPECT_EQ(offered, L"1.3") << language;
        // The page combo is still empty here, so the dialog hides both its combo and its label.
        EXPECT_FALSE(comboShown) << "no entries, no choice";
        EXPECT_FALSE(labelShown) << "no entries, no choice";
    }
}

TEST_F(NewUpdateFoundTest, OneVoicePromptEntryOffersNoChoice)
{
    FillPage({L"English"}, 0);
    const int latest[4] = {1, 3, 0, 0};
    bool comboShown = true;
    const INT_PTR result = Ask(latest, [&](HWND box) {
        comboShown = guitest::IsVisible(box, IDC_NEWFW_VOICE_LANGUAGES);
        guitest::Click(box, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_FALSE(comboShown);
    EXPECT_EQ(PageSelection(), 0);
}

TEST_F(NewUpdateFoundTest, ChosenVoicePromptGoesBackToThePageOnYesOnly)
{
    // Each case ties a way of closing to the end code and the page selection it must leave.
    struct Case
    {
        const char* Name;
        std::function<void(HWND)> Close;
        INT_PTR Result;
        int PageSelection;
    };
    // Sends IDCANCEL straight to the dialog as a command without clicking a button, as the Esc key
    // does.
    auto command = [](int id) { return [id](HWND box) { ::SendMessageW(box, WM_COMMAND, id, 0); }; };
    const Case cases[] = {
        {"YES", [](HWND box) { guitest::Click(box, IDOK); }, IDOK, 2},
        {"NO", [](HWND box) { guitest::Click(box, IDCANCEL); }, IDCANCEL, 1},
        {"Esc", command(IDCANCEL), IDCANCEL, 1},
        {"close", [](HWND box) { ::SendMessageW(box, WM_CLOSE, 0, 0); }, IDCANCEL, 1},
    };
    Host.UiLanguage = GERMAN;
    const int latest[4] = {1, 3, 0, 0};
    for (const Case& c : cases) {
        ::SendMessageW(PageCombo, CB_RESETCONTENT, 0, 0);
        FillPage({L"Englisch", L"Französisch", L"Spanisch"}, 1);
        int shownSelection = -1;
        int shownCount = 0;
        std::wstring label;
        bool comboShown = false;
        const INT_PTR result = Ask(latest, [&](HWND box) {
            // With three entries the choice must be both visible and enabled, not merely present.
            comboShown = guitest::IsVisible(box, IDC_NEWFW_VOICE_LANGUAGES)
                && guitest::IsEnabled(box, IDC_NEWFW_VOICE_LANGUAGES);
            shownCount = static_cast<int>(::SendDlgItemMessageW(box, IDC_NEWFW_VOICE_LANGUAGES, CB_GETCOUNT, 0, 0));
            shownSelection = guitest::GetComboSelection(box, IDC_NEWFW_VOICE_LANGUAGES);
            label = guitest::IsVisible(box, IDC_NEWFW_VOICE_LABEL) ? guitest::GetText(box, IDC_NEWFW_VOICE_LABEL)
                                                                   : L"<hidden>";
            // The user moves from index 1 to "Spanisch", index 2; only YES copies that back (page
            // selection 2), while NO, Esc and WM_CLOSE leave the page at 1.
            guitest::SelectComboItem(box, IDC_NEWFW_VOICE_LANGUAGES, L"Spanisch");
            c.Close(box);
        });
        EXPECT_EQ(result, c.Result) << c.Name;
        EXPECT_TRUE(comboShown) << c.Name;
        EXPECT_EQ(shownCount, 3) << c.Name;
        EXPECT_EQ(shownSelection, 1) << c.Name;
        // The label shows the voice-prompt setting name in the host's language, not a text of the
        // dialog's own.
        EXPECT_EQ(label, std::wstring(SettingNameVoicePrompt[GERMAN])) << c.Name;
        EXPECT_EQ(PageSelection(), c.PageSelection) << c.Name;
    }
}

TEST_F(NewUpdateFoundTest, CameraShowsFourParts)
{
    // Product 0x3020 shows four version parts instead of two.
    Host.TargetProduct = 0x3020;
    Host.MainProfile.ProductCode = 0x3020;
    Host.MainProfile.Firmware = {3, 3, 1, 2}; // 1.2.3.3
    const int latest[4] = {3, 4, 1, 2}; // 1.2.3.4
    std::wstring current, offered;
    Ask(latest, [&](HWND box) {
        current = guitest::GetText(box, IDC_NEWFW_CURRENT_VERSION);
        offered = guitest::GetText(box, IDC_NEWFW_NEW_VERSION);
        guitest::Click(box, IDCANCEL);
    });
    EXPECT_EQ(current, L"1.2.3.3");
    EXPECT_EQ(offered, L"1.2.3.4");
}

} // namespace
