// The program's self-update against the loopback server: the offer, the
// declined offer, a download that is complete and signed by the maker (the
// installer is handed to the shell and the program closes), and downloads
// that are refused with a message while any earlier file stays.
#include "tests/app/MainDialogFixture.h"
#include "tests/afx/TestFileBytes.h"
#include "tests/app/ShellTestSupport.h"
#include "tests/guikit/ScriptedUser.h"

#include <cstdlib>
#include <map>

#include "app/InstallerSignature.h"
#include "app/ManagerDownloadJob.h"
#include "wizard/ServerBaseUrl.h"
#include "platform/afx/CFile.h"
#include "platform/afx/Clock.h"
#include "platform/afx/CStringA.h"
#include "resources/DeviceSelection_rc.h"
#include "resources/MessageBox_rc.h"
#include "texts/Captions.h"
#include "texts/ManagerUpdateTexts.h"
#include "texts/UpdateTexts.h"

namespace {

CString ServerRoot()
{
    const char* root = std::getenv("VELACOR_FWSERVER_ROOT_WIN");
    return CString(root != nullptr ? root : "") + L"\\";
}

CString ServerFolder()
{
    return ServerRoot() + L"nuvalobluetoothmanager\\";
}

// The installers the build signed: by the maker, by someone else, signed and
// then changed, and not signed at all.
CString TestInstaller(const wchar_t* name)
{
    return CString(VELACOR_TEST_INSTALLERS) + L"/" + name;
}

// What the user does in each box, checked every 50 ms.
struct SelfUpdateUser : guitest::ScriptedUser
{
    bool AcceptOffer = true;
    std::wstring SavePath; // empty: cancel the save dialog
    std::wstring OfferText;
    std::wstring OfferThirdCaption;
    std::wstring FailureText;
    int Offers = 0;
    int FileDialogs = 0;
    int FailureBoxes = 0;
    HWND Main = nullptr;
    // Looked at on every tick.
    std::function<void()> Watch;
    // Runs just before the save dialog is answered.
    std::function<void()> BeforeSave;

    void Act() override
    {
        if (Main == nullptr)
            return;
        if (Watch)
            Watch();
        if (HWND box = guitest::FindOwnedDialog(Main)) {
            if (guitest::IsVisible(box, IDC_MSGBOX_THIRD)) {
                ++Offers;
                OfferText = guitest::GetText(box, IDC_MSGBOX_TEXT);
                OfferThirdCaption = guitest::GetText(box, IDC_MSGBOX_THIRD);
                ::SendMessageW(box, WM_COMMAND, AcceptOffer ? IDOK : IDCANCEL, 0);
            } else if (guitest::Exists(box, IDC_MSGBOX_TEXT)) {
                ++FailureBoxes;
                FailureText = guitest::GetText(box, IDC_MSGBOX_TEXT);
                ::SendMessageW(box, WM_COMMAND, IDOK, 0);
            }
            return;
        }
        if (HWND files = FindFileDialog(Main)) {
            AnswerSaveDialog(files, SavePath, [this](HWND) {
                ++FileDialogs;
                if (BeforeSave)
                    BeforeSave();
            });
        }
    }
};

class SelfUpdateTest : public MainDialogTest
{
protected:
    void BeforeCreate() override
    {
        ASSERT_FALSE(ServerRoot() == L"\\") << "runs under the loopback server";
        ::CreateDirectoryW(ServerFolder(), nullptr);
        ::CreateDirectoryW(ServerFolder() + L"x64", nullptr);
        const struct
        {
            const wchar_t* Built;
            const wchar_t* Served;
        } installers[] = {
            {L"signed.exe", L"Setup.exe"},   {L"signed.exe", L"Slow.exe"},  {L"signed.exe", L"Trunc.exe"},
            {L"unsigned.exe", L"Plain.exe"}, {L"other.exe", L"Other.exe"},  {L"tampered.exe", L"Changed.exe"},
            {L"signed.exe", L"Locked.exe"},  {L"signed.exe", L"Stall.exe"},
        };
        for (const auto& i : installers)
            ASSERT_TRUE(::CopyFileW(TestInstaller(i.Built), ServerFolder() + i.Served, FALSE)) << i.Built;
        WriteBytes(ServerRoot() + L".fwserver-rules.json",
                   "{\"/nuvalobluetoothmanager/Slow.exe\": {\"delay_ms\": 2500},"
                   " \"/nuvalobluetoothmanager/Trunc.exe\": {\"drop_after\": 3000},"
                   " \"/nuvalobluetoothmanager/Stall.exe\": {\"stall_ms\": 6000}}");
        // The first showing finds no list; each test then serves its own.
        ::DeleteFileW(ServerFolder() + L"x64\\Software");
        User.Main = nullptr;
        Timer = guitest::ScriptedUser::Start(&User, 50);
    }
    void TearDown() override
    {
        guitest::ScriptedUser::Stop(Timer);
        MainDialogTest::TearDown();
    }

    void SetList(const wchar_t* installer, const char* version, int build)
    {
        std::string list = "Other:v9.0:Other.exe\r\nVelacorDeviceManagerForWindows:" + std::string(version) + ":"
            + CStringA(installer).GetString() + "\r\n";
        if (build > 0)
            list += "VelacorDeviceManagerForWindows:" + std::to_string(build) + "\r\n";
        WriteBytes(ServerFolder() + L"x64\\Software", list);
    }

    // The first showing of WELCOME is over; the user now answers the boxes.
    void Start()
    {
        WaitForWelcome();
        User.Main = Main();
    }

    // Shows WELCOME again as a fresh run would, so the list is fetched again.
    void FetchAgain()
    {
        Dialog->SelectionPage.ManagerListFetched = 0;
        Dialog->ShowWelcomeStep();
    }

    // Waits until the page is idle again (or the program has closed).
    bool WaitForUpdateEnd()
    {
        return guitest::PumpUntil([this] { return !Dialog->IsWindowVisible() || Dialog->Busy == 0; }, 20000);
    }

    SelfUpdateUser User;
    UINT_PTR Timer = 0;
    RecordingShell Shell;
};

TEST_F(SelfUpdateTest, NewerVersionIsOfferedAndCanBeDeclined)
{
    Start();
    User.AcceptOffer = false;
    SetList(L"Setup.exe", "v1.2", 3);
    FetchAgain();
    WaitForWelcome();
    ASSERT_EQ(User.Offers, 1);
    EXPECT_EQ(User.OfferText, std::wstring(GetTextManagerUpdatePrompt(1, 2, 3, 0)));
    EXPECT_NE(User.OfferText.find(L"v1.2.3?"), std::wstring::npos);
    EXPECT_EQ(User.OfferThirdCaption, L"Release Notes");
    EXPECT_EQ(User.FileDialogs, 0);
    EXPECT_EQ(Dialog->SelectionPage.ManagerListFetched, 1);
    EXPECT_TRUE(Shell.Opened.empty());

    // No second offer in this run.
    Dialog->ShowWelcomeStep();
    guitest::PumpFor(400);
    EXPECT_EQ(User.Offers, 1);
    EXPECT_EQ(Dialog->Busy, 0);

    // Not newer: no offer at all.
    SetList(L"Setup.exe", "v1.1", 0);
    FetchAgain();
    WaitForWelcome();
    guitest::PumpFor(300);
    EXPECT_EQ(User.Offers, 1);
    EXPECT_EQ(Dialog->SelectionPage.ManagerListFetched, 1);
}

TEST_F(SelfUpdateTest, NoListMeansNoOfferAndATryAtTheNextShowing)
{
    Start();
    FetchAgain();
    WaitForWelcome();
    EXPECT_EQ(Dialog->SelectionPage.ManagerListFetched, 0);
    SetList(L"Setup.exe", "v1.1", 1);
    User.AcceptOffer = false;
    Dialog->ShowWelcomeStep();
    WaitForWelcome();
    EXPECT_EQ(Dialog->SelectionPage.ManagerListFetched, 1);
    EXPECT_EQ(User.Offers, 1) << "1.1 build 1 is newer than 1.1 build 0";
}

TEST_F(SelfUpdateTest, SignedCompleteInstallerIsStartedAndTheProgramCloses)
{
    for (const wchar_t* served : {L"Setup.exe", L"Slow.exe"}) {
        const std::string name = CStringA(served).GetString();
        if (!Dialog->IsWindowVisible()) {
            ::DeleteFileW(ServerFolder() + L"x64\\Software");
            Dialog->DestroyWindow();
            Dialog = std::make_unique<TestUpdaterDlg>();
            ASSERT_TRUE(Dialog->Create(IDD_MAIN_DIALOG, nullptr));
            Dialog->ShowWindow(SW_SHOW);
        }
        const CString path = ProgramFolder() + served;
        WriteBytes(path, "an earlier file");
        User = SelfUpdateUser();
        Start();
        User.SavePath = path.GetString();
        // While the installer downloads: busy, the picture hidden, the progress bar shown.
        bool sawDownloadLook = false;
        User.Watch = [&] {
            if (Dialog->Busy && Dialog->ProgressPercent >= 0 && Dialog->IsWindowVisible()
                && !guitest::IsVisible(Dialog->SelectionPage.m_hWnd, IDC_SELECTION_PICTURE)
                && guitest::IsVisible(Main(), IDC_MAIN_PROGRESS)
                && Text(IDC_MAIN_STATUS_TEXT) == std::wstring(GetTextManagerUpdateDownloading(0).GetString()))
                sawDownloadLook = true;
        };
        SetList(served, "v2.0", 0);
        FetchAgain();
        ASSERT_TRUE(WaitForUpdateEnd()) << name;
        User.Watch = nullptr;
        EXPECT_TRUE(sawDownloadLook || std::string(name) == "Setup.exe") << name;
        EXPECT_EQ(User.Offers, 1) << name;
        EXPECT_EQ(User.FailureBoxes, 0) << name << ": " << CStringA(User.FailureText.c_str()).GetString();
        ASSERT_FALSE(Shell.Opened.empty()) << name;
        EXPECT_EQ(Shell.Opened.back().Verb, L"open") << name;
        EXPECT_EQ(Shell.Opened.back().File, L"\"" + std::wstring(path.GetString()) + L"\"") << name;
        EXPECT_EQ(Shell.Opened.back().ShowCommand, SW_SHOWNORMAL) << name;
        EXPECT_EQ(ReadBytes(path), ReadBytes(TestInstaller(L"signed.exe"))) << name;
        EXPECT_EQ(ReadBytes(PartialDownloadPath(path)), "<missing>") << name;
        EXPECT_FALSE(Dialog->IsWindowVisible()) << name << ": the program closes";
        EXPECT_EQ(Dialog->StatusMessages[0], GetTextManagerUpdateDownloaded(0)) << name;
    }
}

// A refused download says why on the status line alone, in the error colour:
// no box interrupts the user.
TEST_F(SelfUpdateTest, RefusedDownloadsSayWhyAndKeepTheEarlierFile)
{
    const CString publisher = GetInstallerPublisher();
    const CString server = L"Cannot connect to the server.";
    struct Case
    {
        const char* Name;
        const wchar_t* Served;
        CString Status;
        bool ServerGoesDown = false;
    };
    const Case cases[] = {
        {"server down once the list is read", L"Setup.exe", server, true},
        {"unsigned", L"Plain.exe", GetTextManagerUpdateNotSigned(publisher, 0)},
        {"signed by someone else", L"Other.exe", GetTextManagerUpdateNotSigned(publisher, 0)},
        {"changed after signing", L"Changed.exe", GetTextManagerUpdateNotSigned(publisher, 0)},
        {"truncated", L"Trunc.exe", GetTextManagerUpdateIncomplete(0)},
        {"missing on the server", L"Gone.exe", server},
        {"file cannot be written", L"Locked.exe", L"Cannot open file."},
    };
    // The partial file of this one cannot be created: a folder has its name.
    ASSERT_TRUE(::CreateDirectoryW(PartialDownloadPath(ProgramFolder() + L"Locked.exe"), nullptr));
    Start();
    for (const Case& c : cases) {
        const CString path = ProgramFolder() + c.Served;
        WriteBytes(path, "an earlier file");
        User.SavePath = path.GetString();
        User.FailureBoxes = 0;
        const size_t offers = User.Offers;
        SetList(c.Served, "v1.5", 0);
        // The installer's address then points at a port where nobody answers.
        User.BeforeSave = [&] {
            if (c.ServerGoesDown)
                SetServerBaseUrl(L"http://127.0.0.1:1/nuvalobluetoothmanager/");
        };
        FetchAgain();
        ASSERT_TRUE(WaitForUpdateEnd()) << c.Name;
        User.BeforeSave = nullptr;
        SetServerBaseUrl(TestServerBaseUrl());
        // Long enough for the user's timer to have met a box, were there one.
        guitest::PumpFor(300);
        EXPECT_EQ(User.Offers, static_cast<int>(offers) + 1) << c.Name;
        EXPECT_EQ(User.FailureBoxes, 0) << c.Name << ": " << CStringA(User.FailureText.c_str()).GetString();
        EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), std::wstring(c.Status.GetString())) << c.Name;
        EXPECT_EQ(Dialog->StatusIsNormal, 0) << c.Name << ": shown as an error";
        EXPECT_TRUE(Shell.Opened.empty()) << c.Name << ": nothing started";
        EXPECT_TRUE(Dialog->IsWindowVisible()) << c.Name << ": the program stays open";
        EXPECT_EQ(Dialog->Busy, 0) << c.Name;
        EXPECT_EQ(Dialog->ProgressPercent, -1) << c.Name;
        EXPECT_EQ(ReadBytes(path), "an earlier file") << c.Name;
        if (std::string(c.Name) != "file cannot be written") {
            EXPECT_EQ(ReadBytes(PartialDownloadPath(path)), "<missing>") << c.Name;
        }
    }
}

TEST_F(SelfUpdateTest, StalledDownloadIsGivenUpAndPutsNothingInPlace)
{
    Start();
    // The program's two-minute patience passes in about a second.
    Clock::SetSpeedup(100);
    const CString path = ProgramFolder() + L"Stall.exe";
    WriteBytes(path, "an earlier file");
    User.SavePath = path.GetString();
    SetList(L"Stall.exe", "v1.5", 0);
    FetchAgain();
    ASSERT_TRUE(WaitForUpdateEnd());
    guitest::PumpFor(300);
    EXPECT_EQ(User.FailureBoxes, 0) << "the status line alone says why";
    EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), L"Cannot connect to the server.");
    EXPECT_EQ(Dialog->StatusIsNormal, 0);
    // The thread ends once the server sends the rest; it must not put the
    // installer in place or start it.
    guitest::PumpUntil([&] { return ReadBytes(PartialDownloadPath(path)) == "<missing>"; }, 15000);
    guitest::PumpFor(500);
    EXPECT_EQ(ReadBytes(PartialDownloadPath(path)), "<missing>");
    EXPECT_EQ(ReadBytes(path), "an earlier file");
    EXPECT_TRUE(Shell.Opened.empty());
}

TEST_F(SelfUpdateTest, CancelledSaveDialogStartsNothing)
{
    Start();
    User.SavePath.clear();
    SetList(L"Setup.exe", "v1.2", 0);
    FetchAgain();
    WaitForWelcome();
    EXPECT_EQ(User.Offers, 1);
    EXPECT_EQ(User.FileDialogs, 1);
    EXPECT_EQ(Dialog->ProgressPercent, -1);
    EXPECT_TRUE(Shell.Opened.empty());
}

TEST(InstallerSignatureTest, OnlyTheMakersValidSignatureCounts)
{
    const CString publisher = GetInstallerPublisher();
    EXPECT_EQ(CheckInstallerSignature(TestInstaller(L"signed.exe"), publisher), INSTALLER_SIGNED_BY_PUBLISHER);
    EXPECT_EQ(CheckInstallerSignature(TestInstaller(L"other.exe"), publisher), INSTALLER_OTHER_SIGNER);
    EXPECT_EQ(CheckInstallerSignature(TestInstaller(L"signed.exe"), L"Someone Else"), INSTALLER_OTHER_SIGNER);
    EXPECT_EQ(CheckInstallerSignature(TestInstaller(L"unsigned.exe"), publisher), INSTALLER_NOT_SIGNED);
    EXPECT_EQ(CheckInstallerSignature(TestInstaller(L"tampered.exe"), publisher), INSTALLER_NOT_SIGNED);
    EXPECT_EQ(CheckInstallerSignature(TestInstaller(L"absent.exe"), publisher), INSTALLER_NOT_SIGNED);
}

} // namespace
