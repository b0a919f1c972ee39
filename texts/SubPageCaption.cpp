// The caption of a DEVICE SETTING sub-page kind in a UI language.
#include "texts/SubPageCaption.h"

#include "device/model/ModelCatalogue.h"
#include "texts/SubPageNames.h"

CString GetSubPageCaption(int kind, int language)
{
    if (language < 0 || language >= LANGUAGE_COUNT)
        return CString();
    switch (kind) {
    case SUB_PAGE_BASIC: return CString(SubPageNameBasic[language]);
    case SUB_PAGE_SPEED_DIAL: return CString(SubPageNameSpeedDial[language]);
    case SUB_PAGE_FM_RADIO: return CString(SubPageNameFmRadio[language]);
    default: return CString();
    }
}
