/*
 * Builds the status texts a job record carries, for every language index below LANGUAGE_COUNT, by
 * joining step texts with a clause and storing each through SetMessageText. Only OpenJobMessages
 * also resets progress, end and final-wait fields; the other functions replace texts alone, so
 * callers such as the job watcher set MessageState themselves.
 */
#include "firmware_update/job/UpdateJobMessages.h"

#include "texts/StepTexts.h"
#include "texts/UpdateTexts.h"

namespace {

constexpr int FIRMWARE_MANAGEMENT_MODE = 0x8000;

// pattern must hold exactly two %s; both strings are passed as wide C strings.
CString Joined(const wchar_t* pattern, const CString& first, const CString& second)
{
    CString text;
    text.Format(pattern, first.GetString(), second.GetString());
    return text;
}

} // namespace

void OpenJobMessages(FirmwareJobStatus& job, int step, int usbStatus)
{
    // The record reads as having no message while every language and counter is rewritten, and
    // turns to JOB_MESSAGE_TEXT only at the end.
    job.MessageState = JOB_MESSAGE_NONE;
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
        const CString checking = step == 3 ? GetTextCheckingFirmware(lang) : GetTextCheckingBackupFirmware(lang);
        job.SetMessageText(lang, Joined(L"%s %s", GetTextStepActivity(step, usbStatus, lang), checking));
    }
    job.Progress = 0;
    job.Ended = 0;
    job.FinalWait = 0;
    job.MessageState = JOB_MESSAGE_TEXT;
}

void SetJobFailureMessages(FirmwareJobStatus& job, int step, int usbStatus, const JobReasonText& reason,
                           const wchar_t* code)
{
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
        CString text = Joined(L"%s. %s", GetTextStepFailed(step, usbStatus, lang), reason(lang));
        // The code follows the reason with no separator, e.g. the reason text directly followed by
        // "[26]"; nullptr leaves only title and reason.
        if (code != nullptr)
            text += code;
        job.SetMessageText(lang, text);
    }
}

void SetBackupStepMessages(FirmwareJobStatus& job, int step, int usbStatus)
{
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
        // Signed compare: 0x7FFF gets the about-to-make-backup clause, 0x8000 and above the
        // without-backup one.
        const CString clause =
            usbStatus < FIRMWARE_MANAGEMENT_MODE ? GetTextAboutToMakeBackup(lang) : GetTextWithoutBackupFirmware(lang);
        job.SetMessageText(lang, Joined(L"%s %s", GetTextStepActivity(step, usbStatus, lang), clause));
    }
}

void SetActivityMessages(FirmwareJobStatus& job, int step, int usbStatus)
{
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
        job.SetMessageText(lang, GetTextStepActivity(step, usbStatus, lang));
}
