#pragma once
// The status and failure texts a firmware job leaves in its record, built for
// every language at once. step is the wizard step of the job (3 update,
// 4 restore), usbStatus the device's USB status word.
#include <functional>

#include "firmware_update/job/FirmwareJobStatus.h"

// A reason text in one language.
using JobReasonText = std::function<CString(int lang)>;

// The opening of a job: "<activity> <checking firmware>" (step 3) or
// "<activity> <checking backup firmware>" (other steps); message state 1,
// progress 0, not ended, no final wait.
void OpenJobMessages(FirmwareJobStatus& job, int step, int usbStatus);

// "<failure title>. <reason><code>" in every language; code may be empty.
void SetJobFailureMessages(FirmwareJobStatus& job, int step, int usbStatus, const JobReasonText& reason,
                           const wchar_t* code);

// "<activity> <about to make backup firmware>" in normal mode (usbStatus below
// 0x8000), "<activity> <without backup firmware>" in firmware-management mode.
void SetBackupStepMessages(FirmwareJobStatus& job, int step, int usbStatus);

// The step's activity text alone.
void SetActivityMessages(FirmwareJobStatus& job, int step, int usbStatus);
