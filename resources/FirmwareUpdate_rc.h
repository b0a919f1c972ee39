// Dialog and control numbers of the FIRMWARE UPDATE page.
#pragma once

#define IDD_FIRMWARE_UPDATE 185

#define IDC_UPDATE_FILE_PATH 1028
#define IDC_UPDATE_VOICE_LANGUAGES 1032
#define IDC_UPDATE_INSTRUCTION 1207
