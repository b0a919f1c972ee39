// Server faults on the route of an update from the server's list, through the
// real main dialog against the loopback server, for all six accepted models:
// the newer firmware is offered, the user says YES and chooses where to save,
// and then the image is missing (404), its download is cut in the middle of
// the body, or the server is not there (nothing listens from the start, or
// the server that gave the list stops before the image is asked for). Every cell must show the failure of
// the download (never a success), leave the wizard idle, send nothing to the
// device, archive nothing, and let the dialog close. The run ends with the
// matrix as a table.
#include "tests/afx/TestFileBytes.h"
#include "tests/firmware_update/page/ServerRouteFixture.h"
#include "tests/firmware_update/page/StoppableListServer.h"
#include "tests/firmware_update/page/UpdateFaultFixture.h"

#include "app/DialogFinders.h"
#include "emulator/DfuImageBuilder.h"
#include "emulator/DfuRecognitionModels.h"
#include "emulator/FirmwarePackageBuilder.h"
#include "emulator/FirmwareReceiver.h"
#include "emulator/VendorHidModels.h"
#include "firmware_update/server/ServerFirmwareModel.h"
#include "platform/afx/CStringA.h"
#include "platform/afx/Clock.h"
#include "resources/FirmwareUpdate_rc.h"
#include "resources/MessageBox_rc.h"
#include "resources/NewUpdateFound_rc.h"
#include "texts/StepTexts.h"
#include "texts/UpdateInstructions.h"
#include "texts/UpdateTexts.h"
#include "wizard/ServerBaseUrl.h"
#include "tests/guikit/Narrow.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

FaultMatrixTable& Matrix = RegisterFaultMatrixTable("Update from the server: fault matrix");

constexpr int CODES[] = {0x6461, 0x6481, 0x6491, 0x6460, 0x6480, 0x6490};

// The DFU library variant of each model has the code that ends in 0.
bool IsDfuModel(int code)
{
    return (code & 0x000F) == 0;
}

// An address where nothing listens: connections are refused at once.
const wchar_t* const NOBODY_LISTENS = L"http://127.0.0.1:1/nuvalobluetoothmanager/";

constexpr size_t IMAGE_SIZE = 120000;

// An image the model takes, so that an update started after a failed
// download by mistake would reach the device.
std::vector<uint8_t> ServedImage(int code)
{
    if (IsDfuModel(code))
        return BuildDfuImage(DfuIdentityOf(code), IMAGE_SIZE, code, code);
    FirmwarePackageBuilder builder(code);
    builder.AddImage(MakeImageBytes(IMAGE_SIZE, code));
    return builder.Build();
}

enum class ServerDown { Never, FromTheStart, AfterTheList };

struct ServerFaultCell
{
    const char* Name;
    bool ImageOnServer;
    // The rule the loopback server applies to the image's path (JSON), or null.
    const char* Rule;
    ServerDown Down;
};

const ServerFaultCell CELLS[] = {
    {"image_missing_404", false, nullptr, ServerDown::Never},
    {"cut_mid_body", true, "{\"drop_after\": 50000}", ServerDown::Never},
    {"reset_mid_body", true, "{\"reset_after\": 50000}", ServerDown::Never},
    {"nothing_listening", true, nullptr, ServerDown::FromTheStart},
    {"server_gone_after_the_list", true, nullptr, ServerDown::AfterTheList},
};

CString ServerRoot()
{
    const char* root = std::getenv("VELACOR_FWSERVER_ROOT_WIN");
    return CString(root != nullptr ? root : "") + L"\\";
}

class ServerUpdateFaultMatrix : public UpdateFaultFixture, public ::testing::WithParamInterface<CellParam>
{
protected:
    int CodeOfCell() const { return std::get<0>(GetParam()); }
    const ServerFaultCell& Cell() const { return CELLS[std::get<1>(GetParam())]; }

    // The server as the cell has it: a list that offers newer firmware for
    // the model, its image (or none) and the image's rule.
    void BeforeCreate() override
    {
        ASSERT_FALSE(ServerRoot() == L"\\") << "runs under the loopback server";
        const CString folder = ServerRoot() + L"nuvalobluetoothmanager\\";
        ::CreateDirectoryW(folder, nullptr);
        const std::string key = Narrow(FirmwareListKey(CodeOfCell()));
        ImageName = key + "_" + Cell().Name + ".img";
        WriteBytes(folder + L"Firmware", key + ":v9.9:" + ImageName + "\n");
        const CString image = folder + CString(ImageName.c_str());
        ::DeleteFileW(image);
        if (Cell().ImageOnServer) {
            const std::vector<uint8_t> bytes = ServedImage(CodeOfCell());
            WriteBytes(image, std::string(bytes.begin(), bytes.end()));
        }
        std::string rules = "{}";
        if (Cell().Rule != nullptr)
            rules = "{\"/nuvalobluetoothmanager/" + ImageName + "\": " + Cell().Rule + "}";
        WriteBytes(ServerRoot() + L".fwserver-rules.json", rules);
        if (Cell().Down == ServerDown::FromTheStart)
            SetServerBaseUrl(NOBODY_LISTENS);
        if (Cell().Down == ServerDown::AfterTheList) {
            // The list comes from a server that the test stops while the program runs.
            StoppingServer = std::make_unique<StoppableListServer>(key + ":v9.9:" + ImageName + "\n");
            ASSERT_TRUE(StoppingServer->Started());
            SetServerBaseUrl(StoppingServer->BaseUrl().c_str());
        }
    }

    // What the cell's end is told by: the failed download (or, with no server
    // at all, the page's line that it cannot be reached); any success of the
    // download or of an update.
    CellVerdictTexts VerdictTexts() const
    {
        CellVerdictTexts texts;
        if (Cell().Down == ServerDown::FromTheStart)
            texts.Failures.push_back(GetTextCannotConnectServer(0).GetString());
        else
            texts.Failures.push_back(std::wstring(GetTextDownloadLatestFailed(0).GetString()) + L". "
                                     + GetTextCannotConnectServer(0).GetString());
        texts.Successes = {GetTextPressUpdate(0).GetString(),
                           GetTextStepSucceeded(STEP_FIRMWARE_UPDATE, 0, 0).GetString()};
        return texts;
    }

    std::string ImageName;
    std::unique_ptr<StoppableListServer> StoppingServer;
};

TEST_P(ServerUpdateFaultMatrix, DownloadFailsAndNothingReachesTheDevice)
{
    const int code = CodeOfCell();
    const ServerFaultCell& cell = Cell();
    std::shared_ptr<EmulatedHidDevice> headset;
    std::shared_ptr<FirmwareReceiver> receiver;
    std::shared_ptr<EmulatedDfuDevice> dfu;
    if (IsDfuModel(code)) {
        dfu = bus->PlugDfu(MakeDfuRecognitionModel(code));
    } else {
        headset = bus->PlugHid(MakeVendorHidModel(code));
        receiver = AttachFirmwareReceiver(*headset, FirmwareReceiverOptions());
    }
    const CString savePath = Folder->Path(L"downloaded.img");
    std::function<void()> beforeYes;
    if (cell.Down == ServerDown::AfterTheList)
        beforeYes = [this] { StoppingServer->Stop(); };
    ServerRouteUser user(Main(), savePath);
    user.OnFirstQuestion = beforeYes;

    WaitForWelcome();
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT));
    WaitUntilIdle();
    // Recognition runs within the click and shows FIRMWARE UPDATE; it is the
    // last the device hears of the program in these cells.
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT));
    ASSERT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE) << "the device was recognised";
    const size_t heardBefore = dfu ? dfu->Trace().size() : headset->RequestCount();
    // The page's one-shot list timer, the question and the download.
    guitest::PumpFor(Clock::Scaled(500) * 10);

    const FaultCellResult result = WaitForTheEnd(Matrix, CellTitle(code, cell.Name), VerdictTexts(), user.Boxes);
    ExpectFailureEnd(result, user.Boxes);
    guitest::PumpFor(300);
    EXPECT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE) << "the wizard stays where the user can try again";
    if (cell.Down == ServerDown::FromTheStart) {
        EXPECT_EQ(user.Questions, 0) << "nothing is offered without the list";
        EXPECT_FALSE(guitest::IsEnabled(Dialog->UpdatePage.m_hWnd, IDC_UPDATE_DOWNLOAD));
    } else {
        EXPECT_EQ(user.Questions, 1);
        if (StoppingServer) {
            EXPECT_EQ(StoppingServer->ListsServed(), 1) << "the list came from the server that stopped";
        }
        EXPECT_EQ(user.SaveDialogs, 1);
        EXPECT_EQ(Dialog->StatusIsNormal, 0) << "in the error colour";
    }
    EXPECT_EQ(Dialog->ProgressPercent.load(), -1);
    EXPECT_EQ(Dialog->UpdatePage.NewFirmwareDownload.load(), 0) << "no update is left pending";
    EXPECT_EQ(guitest::GetText(Dialog->UpdatePage.m_hWnd, IDC_UPDATE_FILE_PATH), L"") << "no file to flash";
    EXPECT_EQ(Dialog->UpdatePage.Job.Stage.load(), JOB_STAGE_IDLE);
    EXPECT_EQ(ReadBytes(savePath), "<missing>") << "no part of the image is left to be flashed later";
    EXPECT_EQ(ReadBytes(savePath + L".part"), "<missing>");
    if (dfu) {
        EXPECT_EQ(dfu->Trace().size(), heardBefore) << "nothing was sent to the device";
        EXPECT_TRUE(dfu->FlashedImage().empty());
    } else {
        EXPECT_EQ(headset->RequestCount(), heardBefore) << "nothing was sent to the device";
        EXPECT_TRUE(receiver->CompleteImages().empty());
    }
    EXPECT_EQ(ReadArchive(code), "") << "no update started, so nothing was archived";
    ExpectClosesNormally();
}

INSTANTIATE_TEST_SUITE_P(FromTheServer, ServerUpdateFaultMatrix,
                         ::testing::Combine(::testing::ValuesIn(CODES), ::testing::Range<size_t>(0, std::size(CELLS))),
                         CellTestNames(CELLS));

} // namespace
