// Dialog and control numbers of the FIRMWARE RESTORE page.
#pragma once

#define IDD_FIRMWARE_RESTORE 186

#define IDC_RESTORE_VOICE_LANGUAGES 1034
#define IDC_RESTORE_TITLE 1035
