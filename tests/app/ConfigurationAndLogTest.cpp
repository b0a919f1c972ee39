// The configuration file read at start-up and written at close, and the
// diagnostic log saved through the real save dialog, over the real main
// dialog.
#include "tests/app/MainDialogFixture.h"
#include "tests/afx/TestFileBytes.h"
#include "tests/app/ShellTestSupport.h"

#include "app/DiagnosticSystemFacts.h"
#include "emulator/EmulatorBus.h"
#include "emulator/VendorHidModels.h"
#include "platform/afx/CFile.h"
#include "platform/afx/TextConversion.h"
#include "resources/ContextMenu_rc.h"
#include "texts/Captions.h"
#include "texts/MainDialogTexts.h"
#include "texts/StepTexts.h"

namespace {

// Fixture that can set up the program's IMG folder, and a configuration file in it, before the
// main dialog is created.
class ConfigurationTest : public MainDialogTest
{
protected:
    // Derived fixtures set WithImageFolder and FileBytes in their constructors, which run before
    // this hook.
    void BeforeCreate() override
    {
        // Without the folder, no configuration file can be placed either.
        if (!WithImageFolder)
            return;
        // CreateDirectoryW fails if the folder already exists, so this also checks that each test
        // starts without it.
        ASSERT_TRUE(::CreateDirectoryW(ProgramFolder() + L"IMG", nullptr));
        // Empty FileBytes leaves the folder with no configuration file, so start-up uses its
        // defaults.
        if (!FileBytes.empty())
            WriteBytes(ConfigPath(), FileBytes);
    }
    CString ConfigPath() const { return ProgramFolder() + L"IMG\\VelacorDeviceManager.qanrtconf"; }

    bool WithImageFolder = true;
    std::string FileBytes;
};

class ConfigurationReadTest : public ConfigurationTest
{
protected:
    ConfigurationReadTest()
    {
        // The bytes test how loose reading can be: a lower-case language name, blanks around '=',
        // and a path whose value itself holds '='. The device target 25697 is 0x6461.
        FileBytes = "keyManagerVersion=v1.0\r\nkeyManagerLanguage=german\r\nkeyApplyToFirmwareLanguage=0\r\n"
                    "keyDeviceTarget = 25697\r\nkeyFirmwareLanguage=French\r\nkeyCurrentPath=C:\\a=b\\\r\n";
    }
};

TEST_F(ConfigurationReadTest, StartsInTheStoredLanguageAndWritesAtClose)
{
    WaitForWelcome();
    // "german" is read as language 2.
    EXPECT_EQ(Dialog->UiLanguage, 2);
    EXPECT_EQ(Dialog->ApplyLanguageToFirmware, 0);
    EXPECT_EQ(Dialog->FirmwareLanguage, CString(L"French"));
    EXPECT_EQ(Dialog->CurrentPath, CString(L"C:\\a=b\\"));
    EXPECT_EQ(Text(IDC_MAIN_TAB_WELCOME), std::wstring(GetStepName(STEP_WELCOME, 2)));
    EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), std::wstring(GetTextStepPrompt(STEP_WELCOME, 0, 2)));

    // Busy: closing writes nothing and the program stays.
    Dialog->CurrentPath = L"D:\\new\\";
    // While busy, the close command must neither write the file nor end the program, so the bytes
    // stay exactly as first written.
    Dialog->Busy = 1;
    Command(IDOK);
    EXPECT_TRUE(Dialog->IsWindowVisible());
    EXPECT_EQ(ReadBytes(ConfigPath()), FileBytes);
    Dialog->Busy = 0;

    // The target is written back in decimal, 0x4D10 = 19728. The test also expects the version to
    // become v1.1 and the language to be written as "German".
    Dialog->TargetProduct = 0x4D10;
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_CLOSE));
    EXPECT_FALSE(Dialog->IsWindowVisible());
    EXPECT_EQ(ReadBytes(ConfigPath()),
              "keyManagerVersion=v1.1\r\nkeyManagerLanguage=German\r\n"
              "keyApplyToFirmwareLanguage=0\r\nkeyDeviceTarget=19728\r\n"
              "keyFirmwareLanguage=French\r\nkeyCurrentPath=D:\\new\\\r\n");
}

class ConfigurationWithoutFolderTest : public ConfigurationTest
{
protected:
    // Runs before SetUp, so BeforeCreate returns early and the folder is never made.
    ConfigurationWithoutFolderTest() { WithImageFolder = false; }
};

TEST_F(ConfigurationWithoutFolderTest, NoFolderMeansDefaultsAndNothingWritten)
{
    WaitForWelcome();
    EXPECT_EQ(Dialog->UiLanguage, 0);
    EXPECT_EQ(Dialog->ApplyLanguageToFirmware, 1);
    EXPECT_EQ(Dialog->FirmwareLanguage, CString(L"English"));
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_CLOSE));
    EXPECT_FALSE(Dialog->IsWindowVisible()) << "closing goes on";
    // Closing must not create the missing folder just to write the file.
    EXPECT_EQ(::GetFileAttributesW(ProgramFolder() + L"IMG"), INVALID_FILE_ATTRIBUTES) << "the folder is not created";
}

class GarbageConfigurationTest : public ConfigurationTest
{
protected:
    // The length 13 is passed explicitly so that the embedded \x00 does not end the string early.
    GarbageConfigurationTest() { FileBytes = std::string("\xff\xfe\x00garbage\n=\n\n", 13); }
};

TEST_F(GarbageConfigurationTest, UnreadableContentLeavesTheDefaults)
{
    WaitForWelcome();
    // Unreadable lines leave language, target and path at their defaults.
    EXPECT_EQ(Dialog->UiLanguage, 0);
    EXPECT_EQ(Dialog->TargetProduct, 0);
    EXPECT_EQ(Dialog->CurrentPath, CString(L""));
}

// The tips of the flag, "X" and "?" are in the language the file names from
// the first moment on, not only after the language dialog was used.
TEST_F(ConfigurationTest, ToolTipsStartInTheStoredLanguage)
{
    struct Case
    {
        const char* Name;
        const char* Stored;
        int Language;
    };
    // Each case pairs the stored name with the expected language index. The lower-case "german"
    // matches the read test above.
    const Case cases[] = {{"French", "French", 1}, {"German", "german", 2}, {"Japanese", "Japanese", 4}};
    for (const Case& c : cases) {
        // The dialog is destroyed and created again for each case, so every start-up reads the
        // file just written.
        Dialog->DestroyWindow();
        WriteBytes(ConfigPath(), std::string("keyManagerLanguage=") + c.Stored + "\r\n");
        Dialog = std::make_unique<TestUpdaterDlg>();
        ASSERT_TRUE(Dialog->Create(IDD_MAIN_DIALOG, nullptr)) << c.Name;
        Dialog->ShowWindow(SW_SHOW);
        WaitForWelcome();
        ASSERT_EQ(Dialog->UiLanguage, c.Language) << c.Name;
        const struct
        {
            int Id;
            const wchar_t* English;
            CString Text;
        } tips[] = {
            {IDC_MAIN_LANGUAGE_FLAG, L"Manager Software Language", GetCaptionManagerLanguage(c.Language)},
            {IDC_MAIN_CLOSE, L"Close", GetCaptionClose(c.Language)},
            {IDC_MAIN_ABOUT, L"About...", GetCaptionAbout(c.Language)},
        };
        for (const auto& tip : tips) {
            const CString shown = Dialog->ToolTip.GetToolText(CWnd::FromHandle(::GetDlgItem(Main(), tip.Id)));
            EXPECT_EQ(shown, tip.Text) << c.Name << ": tip of " << tip.Id;
            // Checked against the English text too, so a tip left in English fails even if a
            // translation is missing.
            EXPECT_NE(shown, CString(tip.English)) << c.Name << ": tip of " << tip.Id << " in English";
        }
        // Exactly the three tips above are registered.
        EXPECT_EQ(Dialog->ToolTip.GetToolCount(), 3) << c.Name;
    }
}

// Fixed facts so the report does not change with the machine or Wine.
class FixedFacts : public DiagnosticSystemFacts
{
public:
    // Registers itself through Install for its whole lifetime, and the destructor clears it with
    // nullptr.
    FixedFacts() { Install(this); }
    ~FixedFacts() override { Install(nullptr); }
    // This time gives the suggested log name prefix 20240131154502, that is year, month, day,
    // hour, minute, second.
    CTime Now() override { return CTime(2024, 1, 31, 15, 45, 2); }
    WindowsFacts QueryWindows() override
    {
        WindowsFacts facts;
        facts.Known = true;
        facts.Major = 10;
        facts.Minor = 0;
        facts.Build = 22631;
        facts.Windows64Bit = true;
        facts.Program64Bit = false;
        // A 32-bit program on 64-bit Windows gives the report's "Windows: 64bits" and "App
        // Installed: 32bit" lines.
        return facts;
    }
};

class DiagnosticLogTest : public ConfigurationTest
{
protected:
    // The emulated bus is installed before the base SetUp creates the dialog, and removed only
    // after the dialog is gone. The extra USB device shows up in the report's USB part.
    void SetUp() override
    {
        Bus.Install();
        Bus.AddUsbDevice("USB\\VID_1D6B&PID_0002&REV_0515");
        ConfigurationTest::SetUp();
    }
    void TearDown() override
    {
        ConfigurationTest::TearDown();
        Bus.Uninstall();
    }
    EmulatorBus Bus;
    // As a member, Facts is installed when the fixture is built, before any test code runs.
    FixedFacts Facts;
};

TEST_F(DiagnosticLogTest, SavedWhereChosenWithGoldenText)
{
    WaitForWelcome();
    // Its product ID later shows up in the USB part as PID_6461.
    auto headset = Bus.PlugHid(MakeVendorHidModel(0x6461));
    // In the report the target appears as hex "4D10", while the configuration file stores it in
    // decimal.
    Dialog->TargetProduct = 0x4D10;
    const CString path = ProgramFolder() + L"log.qanrtlog";
    std::wstring offered;
    // The command opens the save dialog modally, so the answer is scheduled beforehand. It
    // receives the file name the dialog suggests.
    guitest::RunLater(30, [&] { offered = AnswerFileDialog(Main(), path.GetString()); });
    Command(ID_MENU_DIAGNOSTIC_LOG);
    EXPECT_EQ(offered, L"20240131154502_DiagnosticLog.qanrtlog");
    const std::string expected =
        "[Manager Information]\r\nStatus: " + afx::WideToAnsi(GetTextStepPrompt(STEP_WELCOME, 0, 0).GetString())
        + "\r\nVersion: 1.1\r\n\r\n[Device Information]\r\nRecognized: 0\r\nTarget Device: 4D10\r\n"
          "USB Status: 0000\r\nRecognized Device: 0000\r\nBD Address: \r\nHardwareVersion: \r\nDevice Name: \r\n"
          "Device Version: 0.0\r\nSecondary Version Type: 0\r\nSecondary Version: 0\r\n\r\n"
          "[Windows Information]\r\nOS: Windows11\r\nOS Version: 12\r\nMajor Version: 10\r\nMinor Version: 0\r\n"
          "Build Number: 22631\r\nCSD Version: \r\nWindows: 64bits\r\nApp Installed: 32bit\r\n\r\n"
          "[USB Information]\r\n";
    const std::string written = ReadBytes(path);
    // ASSERT stops the test here, so the remainder taken below really follows the fixed header.
    ASSERT_EQ(written.substr(0, expected.size()), expected);
    // The USB part lists the emulated devices as the USB seam reports them.
    std::vector<std::string> ids;
    ASSERT_TRUE(Bus.EnumerateHardwareIds(&ids));
    std::string usb;
    for (const std::string& id : ids)
        usb += id + "\r\n";
    // After the header the file holds only the hardware IDs, each ended by CRLF, in the bus's
    // enumeration order.
    EXPECT_EQ(written.substr(expected.size()), usb);
    EXPECT_NE(usb.find("PID_6461"), std::string::npos) << usb;
    EXPECT_NE(usb.find("USB\\VID_1D6B&PID_0002&REV_0515"), std::string::npos) << usb;
    // The folder of the saved file becomes CurrentPath, with a trailing backslash.
    EXPECT_EQ(Dialog->CurrentPath, ProgramFolder()) << "the chosen folder is kept";
}

TEST_F(DiagnosticLogTest, CancelChangesNothingAndTheDialogOpensInTheLastFolder)
{
    WaitForWelcome();
    Dialog->CurrentPath = L"";
    std::wstring offered;
    std::wstring folder;
    // An empty answer cancels the dialog, and the folder it opened in is captured.
    guitest::RunLater(30, [&] { offered = AnswerFileDialog(Main(), L"", 8000, &folder); });
    Command(ID_MENU_DIAGNOSTIC_LOG);
    EXPECT_EQ(offered, L"20240131154502_DiagnosticLog.qanrtlog");
    // CanonicalFolder makes paths that differ only in spelling compare equal.
    EXPECT_EQ(CanonicalFolder(folder), CanonicalFolder((ProgramFolder() + L"IMG").GetString()))
        << "no folder used yet: the program's IMG folder";
    EXPECT_EQ(Dialog->CurrentPath, CString(L""));

    // Saved once in another folder, the next dialog opens there.
    const CString logs = ProgramFolder() + L"logs";
    ASSERT_TRUE(::CreateDirectoryW(logs, nullptr));
    guitest::RunLater(30, [&] { AnswerFileDialog(Main(), (logs + L"\\first.qanrtlog").GetString()); });
    Command(ID_MENU_DIAGNOSTIC_LOG);
    // A successful save stores the folder with a trailing backslash.
    EXPECT_EQ(Dialog->CurrentPath, logs + L"\\");
    folder.clear();
    guitest::RunLater(30, [&] { AnswerFileDialog(Main(), L"", 8000, &folder); });
    Command(ID_MENU_DIAGNOSTIC_LOG);
    EXPECT_EQ(CanonicalFolder(folder), CanonicalFolder(logs.GetString())) << "the last folder used";
    EXPECT_EQ(Dialog->CurrentPath, logs + L"\\") << "cancel changes nothing";
}

TEST(DiagnosticSystemFactsTest, TheSystemReportsItsRealVersionAndBitness)
{
    // The real facts source, with no FixedFacts installed in this test.
    DiagnosticSystemFacts system;
    const WindowsFacts facts = system.QueryWindows();
    ASSERT_TRUE(facts.Known);
    EXPECT_GE(facts.Major, 5);
    // A pointer size of 8 means this is a 64-bit build.
    EXPECT_EQ(facts.Program64Bit, sizeof(void*) == 8);
    // A 64-bit program can only run on 64-bit Windows. The reverse need not hold.
    if (facts.Program64Bit) {
        EXPECT_TRUE(facts.Windows64Bit);
    }
    OSVERSIONINFOW basic{};
    basic.dwOSVersionInfoSize = sizeof(basic);
    // What a compatibility layer may lower; the kernel's answer is never below it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    ASSERT_TRUE(::GetVersionExW(&basic));
#pragma GCC diagnostic pop
    // Versions are combined as major * 1000 + minor so they can be compared as one number: 10.0
    // gives 10000 and 6.2 gives 6002.
    EXPECT_GE(facts.Major * 1000 + facts.Minor, static_cast<int>(basic.dwMajorVersion * 1000 + basic.dwMinorVersion));
}

} // namespace
