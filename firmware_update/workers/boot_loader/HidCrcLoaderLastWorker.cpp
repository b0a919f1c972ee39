#include "firmware_update/workers/boot_loader/HidCrcLoaderLastWorker.h"

#include "device/access/VoicePromptWriter.h"
#include "firmware_update/workers/JobWorkerHost.h"
#include "firmware_update/workers/UpdateProcedureEntries.h"
#include "firmware_update/package/VoicePromptFileCode.h"
#include "texts/VoicePrompts.h"

namespace {

// Models with a single main image.
constexpr int SINGLE_MAIN_IMAGE[] = {0x3500, 0x3540, 0x3550, 0x3560, 0x3570};
// Models whose settings block also takes the language chosen on the page.
constexpr int SETTINGS_LANGUAGE[] = {0x3116, 0x3118, 0x3124, 0x3126, 0x3130, 0x3140, 0x3142, 0x3144};
// This one takes it from firmware version 2.1 on.
constexpr int VERSION_GATED_SETTINGS_LANGUAGE = 0x3110;

template <size_t N> bool Contains(const int (&codes)[N], int code)
{
    for (int c : codes)
        if (c == code)
            return true;
    return false;
}

constexpr LoaderStepCodes LAST_LOADER_CODES = {L"[8]",     L"[9][1]",  L"[10][1]", L"[9][2]",
                                               L"[10][2]", L"[10][3]", L"[10][4]", L"[11]"};
constexpr MainStepCodes MAIN_CODES = {L"[0]", L"[1]", L"[2]", L"[3]", L"[4]"};

} // namespace

int HidCrcLoaderLastWorker::MainImageCount(int productCode)
{
    return Contains(SINGLE_MAIN_IMAGE, productCode) ? 1 : 2;
}

bool HidCrcLoaderLastWorker::HeaderAccepted() const
{
    if (!FirmwareWorker::HeaderAccepted())
        return false;
    for (int i = 0; i < MainImageCount(Host.TargetProduct()); ++i) {
        PackageImage image;
        if (Package.Image(Table(), i, &image) && image.Target != TARGET_PRIMARY
            && image.Target != TARGET_PRIMARY_NO_RESET)
            return false;
    }
    return true;
}

bool HidCrcLoaderLastWorker::Transfer()
{
    if (!MainTransfer(MainImageCount(Host.TargetProduct()), MAIN_CODES))
        return false;
    if (!OpenApplication(APP_RESTART_SLEEP_MS, L"[5]"))
        return false;
    if (!LoaderImage())
        return false;
    // The loader coming up once more shows that it took its image; nothing is sent to it.
    if (!EnterLoader(Application.Get(), LOADER_CHECK_SLEEP_MS, L"[13]", L"[14]"))
        return false;
    SetVoicePrompt();
    WriteSettingsLanguage();
    Loader.Close();
    Application.Close();
    return true;
}

bool HidCrcLoaderLastWorker::LoaderImage()
{
    if (!EnterLoader(Application.Get(), LOADER_ENTRY_SLEEP_MS, L"[6]", L"[7]"))
        return false;
    if (!StrictLoaderTransfer(MainImageCount(Host.TargetProduct()), LAST_LOADER_CODES))
        return false;
    Pause(NOTICE_SLEEP_MS);
    Command(Application.Get(), HID_CMD_AFTER_LOADER_IMAGE); // its answer does not matter
    Pause(NOTICE_SLEEP_MS);
    if (!Command(Loader.Get(), HID_CMD_RESET))
        return Fail(L"[12]", 1);
    Loader.Close();
    Pause(LOADER_RESET_SLEEP_MS); // a cancelled job ends at the next loader entry
    Command(Application.Get(), HID_CMD_AFTER_LOADER_RESET); // its answer does not matter
    return true;
}

void HidCrcLoaderLastWorker::SetVoicePrompt()
{
    const int index = VoicePromptIndexFromCode(VoicePromptCodeFromPath(Host.FirmwarePath()));
    if (!Command(Application.Get(), HID_CMD_SET_VOICE_PROMPT, static_cast<BYTE>(RemapVoicePromptIndex(index))))
        Command(Application.Get(), HID_CMD_SET_VOICE_PROMPT, 0); // the device's first language, whatever it says
}

void HidCrcLoaderLastWorker::WriteSettingsLanguage()
{
    const int code = Host.TargetProduct();
    bool write = Contains(SETTINGS_LANGUAGE, code);
    if (code == VERSION_GATED_SETTINGS_LANGUAGE) {
        BYTE reply[HID_REPLY_SIZE] = {};
        write = Command(Application.Get(), HID_CMD_GET_VERSION, 0, reply) && reply[3] >= 2 && reply[4] >= 1;
    }
    // The result is not examined: the firmware is in, the language is a courtesy.
    if (write)
        WriteVoicePromptLanguage(Application.Get(), VoicePromptIndexFromName(Host.FirmwareLanguageName()));
}

// The procedure's entry (UpdateProcedureTable).
void HidCrcLoaderLastUpdateThread(const UpdateWorkerContext& context)
{
    JobWorkerHost host(context);
    HidCrcLoaderLastWorker(host).Run();
}
