#pragma once
// The firmware update route from the loopback server through the real main
// dialog, shared by the end-to-end tests of each update procedure: the
// server's images and "Firmware" list, a scripted user for the new-firmware
// question, the save dialog and any box, recognition up to FIRMWARE UPDATE
// and the settings archive the update writes first.
#include "tests/afx/TestFileBytes.h"
#include "tests/app/MainDialogFixture.h"
#include "tests/firmware_update/page/NewFileDialog.h"
#include "tests/guikit/ScriptedUser.h"

#include "device/model/ModelCatalogue.h"
#include "emulator/EmulatorBus.h"
#include "platform/afx/CStringA.h"
#include "resources/MessageBox_rc.h"
#include "resources/NewUpdateFound_rc.h"
#include "texts/StepTexts.h"

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

inline std::string NarrowText(const std::wstring& text)
{
    return std::string(CStringA(CString(text.c_str())).GetString());
}

// The key the server's lists name the model by (its internal id).
inline std::string ServerListKey(int code)
{
    return NarrowText(GetModelName(code, 1).GetString());
}

// One model's route: its product code and the version it comes with, as the
// archive and the header write it.
struct ServerRouteCase
{
    int Code;
    const char* FactoryVersion;
};

// The user: YES to the newer firmware the first time and NO to any later
// offer, so that a device which does not take the new version is not updated
// again and again; the save dialog's OK with a chosen path; OK to any box.
// Acts every 30 ms from the first answer on, also inside the program's modal loops.
class ServerRouteUser : public guitest::ScriptedUser
{
public:
    ServerRouteUser(HWND main, const CString& savePath)
        : main_(main), savePath_(savePath), timer_(Start(this, 30))
    {
    }
    ~ServerRouteUser() override { Stop(timer_); }
    ServerRouteUser(const ServerRouteUser&) = delete;
    ServerRouteUser& operator=(const ServerRouteUser&) = delete;

    // Runs as the first question shows, before it is answered.
    std::function<void()> OnFirstQuestion;
    int Questions = 0;
    std::wstring OfferedVersion;
    int SaveDialogs = 0;
    std::vector<std::wstring> Boxes;

protected:
    void Act() override
    {
        if (HWND question = FindDialogWithControl(IDC_NEWFW_VOICE_LANGUAGES)) {
            if (++Questions == 1) {
                OfferedVersion = guitest::GetText(question, IDC_NEWFW_NEW_VERSION);
                if (OnFirstQuestion)
                    OnFirstQuestion();
            }
            ::SendMessageW(question, WM_COMMAND, Questions == 1 ? IDOK : IDCANCEL, 0);
            return;
        }
        if (HWND files = NewFileDialog(main_)) {
            ++SaveDialogs;
            ::SendMessageW(FileNameBoxOf(files), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(savePath_.GetString()));
            ::PostMessageW(files, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return;
        }
        if (HWND box = FindDialogWithControl(IDC_MSGBOX_TEXT)) {
            Boxes.push_back(guitest::GetText(box, IDC_MSGBOX_TEXT));
            ::SendMessageW(box, WM_COMMAND, IDOK, 0);
        }
    }

private:
    HWND main_;
    CString savePath_;
    UINT_PTR timer_;
};

class ServerRouteTest : public MainDialogTest
{
protected:
    static CString ServerFolder()
    {
        const char* root = std::getenv("VELACOR_FWSERVER_ROOT_WIN");
        return CString(root != nullptr ? root : "") + L"\\nuvalobluetoothmanager\\";
    }

    void TearDown() override
    {
        MainDialogTest::TearDown();
        bus.reset();
    }

    // A fresh bus under the seams for the next case (the dialog has let go of the last one's devices).
    void NewBus()
    {
        bus = std::make_unique<EmulatorBus>();
        bus->Install();
    }

    // From BeforeCreate: each model's image on the server under its file
    // name, the "Firmware" list naming it for the model at version (as
    // "v2.1"), and "IMG" beside the program for the settings archive.
    void Publish(const std::vector<ServerRouteCase>& cases, const std::string& version,
                 const std::function<std::string(int code)>& fileName,
                 const std::function<std::string(int code)>& bytes)
    {
        ASSERT_FALSE(ServerFolder() == L"\\nuvalobluetoothmanager\\") << "runs under the loopback server";
        ::CreateDirectoryW(ServerFolder(), nullptr);
        std::string list;
        for (const ServerRouteCase& c : cases) {
            list += ServerListKey(c.Code) + ":" + version + ":English:" + fileName(c.Code) + "\n";
            WriteBytes(ServerFolder() + CString(fileName(c.Code).c_str()), bytes(c.Code));
        }
        WriteBytes(ServerFolder() + L"Firmware", list);
        ::CreateDirectoryW(ProgramFolder() + L"IMG", nullptr);
    }

    // From WELCOME through recognition of the plugged device to FIRMWARE
    // UPDATE, whose list fetch brings the new-firmware question.
    void RecogniseToUpdateStep()
    {
        Dialog->ShowWelcomeStep();
        WaitForWelcome();
        ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT));
        WaitUntilIdle();
        ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT)); // recognition
        ASSERT_TRUE(guitest::PumpUntil([&] { return Dialog->WizardStep == STEP_FIRMWARE_UPDATE; }, 20000));
    }

    CString ArchivePath(int code) const { return ProgramFolder() + L"IMG\\" + GetModelName(code, 1) + L".qanrtarch"; }
    std::wstring Status() const { return Text(IDC_MAIN_STATUS_TEXT); }
    static std::wstring SuccessText() { return GetTextStepSucceeded(STEP_FIRMWARE_UPDATE, 0, 0).GetString(); }

    std::unique_ptr<EmulatorBus> bus;
};

// The archive as it was before the update touched the device holds the
// settings as recognised: the model and its version as the header wrote it.
inline void ExpectArchiveOfRecognisedDevice(const std::string& archived, int code, const char* version)
{
    EXPECT_NE(archived.find("keyDeviceRecognized=" + std::to_string(code) + "\r\n"), std::string::npos)
        << archived.substr(0, 200);
    EXPECT_NE(archived.find(std::string("keyDeviceVersion=") + version + "\r\n"), std::string::npos)
        << archived.substr(0, 200);
}
