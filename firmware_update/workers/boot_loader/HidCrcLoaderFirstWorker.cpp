#include "firmware_update/workers/boot_loader/HidCrcLoaderFirstWorker.h"

#include "device/access/VoicePromptWriter.h"
#include "device/model/ModelTable.h"
#include "firmware_update/workers/JobWorkerHost.h"
#include "firmware_update/workers/UpdateProcedureEntries.h"
#include "texts/VoicePrompts.h"

namespace {

constexpr LoaderStepCodes FIRST_LOADER_CODES = {L"[8][50]",     L"[9][1][50]",  L"[10][1][50]", L"[9][2][50]",
                                                L"[10][2][50]", L"[10][3][50]", L"[10][4][50]", L"[11][50]"};
constexpr MainStepCodes MAIN_CODES = {L"[0][50]", L"[1][50]", L"[2][50]", L"[3][50]", L"[4][50]"};
constexpr int MAIN_IMAGES = 2;
constexpr int FIRST_LOADER_IMAGE = 2;
constexpr int SECOND_LOADER_IMAGE = 3;

} // namespace

bool HidCrcLoaderFirstWorker::Transfer()
{
    // The five-word models are told of both main images before the loader starts.
    if (Model(Host.TargetProduct()).HasFiveWordBasicBlock() && !AnnounceImages())
        return false;
    if (!FirstLoaderImage())
        return false;
    if (!EnterLoader(Host.PrimaryHandle(), LOADER_ENTRY_SLEEP_MS, L"[13][50]", L"[14][50]"))
        return false;
    SecondLoaderImage();
    if (!MainTransfer(MAIN_IMAGES, MAIN_CODES))
        return false;
    if (!OpenApplication(APP_RESTART_SLEEP_MS, L"[5][50]"))
        return false;
    WriteLanguage();
    Loader.Close();
    Application.Close();
    return true;
}

bool HidCrcLoaderFirstWorker::AnnounceImages()
{
    const wchar_t* codes[] = {L"[0][50][0]", L"[0][50][1]"};
    for (int i = 0; i < 2; ++i) {
        PackageImage image;
        Package.Image(Table(), i, &image);
        if (!Command(Host.PrimaryHandle(), HID_CMD_BEGIN_IMAGE, static_cast<BYTE>(image.ImageId)))
            return Fail(codes[i]);
    }
    return true;
}

bool HidCrcLoaderFirstWorker::FirstLoaderImage()
{
    if (!EnterLoader(Host.PrimaryHandle(), LOADER_ENTRY_SLEEP_MS, L"[6][50]", L"[7][50]"))
        return false;
    if (!StrictLoaderTransfer(FIRST_LOADER_IMAGE, FIRST_LOADER_CODES))
        return false;
    Pause(NOTICE_SLEEP_MS);
    Command(Host.PrimaryHandle(), HID_CMD_AFTER_LOADER_IMAGE); // its answer does not matter
    Pause(NOTICE_SLEEP_MS);
    if (!Command(Loader.Get(), HID_CMD_RESET))
        return Fail(L"[12][50]", 1);
    Loader.Close();
    Pause(LOADER_RESET_SLEEP_MS); // a cancelled job ends at the next loader entry
    Command(Host.PrimaryHandle(), HID_CMD_AFTER_LOADER_RESET); // its answer does not matter
    return true;
}

void HidCrcLoaderFirstWorker::SecondLoaderImage()
{
    // The job goes on whatever the loader says, but not in silence.
    if (!BestEffortLoaderTransfer(SECOND_LOADER_IMAGE)) {
        CString line;
        line.Format(L"Second boot-loader image: the loader refused its CRC %d times; the update went on without it.",
                    IMAGE_CHECK_FAILURES_ALLOWED + 1);
        Host.LogNote(line);
    }
    Command(Loader.Get(), HID_CMD_AFTER_SECOND_LOADER); // its answer does not matter
}

void HidCrcLoaderFirstWorker::WriteLanguage()
{
    const int language = VoicePromptIndexFromName(Host.FirmwareLanguageName());
    // The results are not examined: the firmware is in, the language is a courtesy.
    if (Model(Host.TargetProduct()).HasFiveWordBasicBlock())
        WriteVoicePromptLanguageType5(Application.Get(), language);
    else
        WriteVoicePromptLanguage(Application.Get(), language);
}

// The procedure's entry (UpdateProcedureTable).
void HidCrcLoaderFirstUpdateThread(const UpdateWorkerContext& context)
{
    JobWorkerHost host(context);
    HidCrcLoaderFirstWorker(host).Run();
}
