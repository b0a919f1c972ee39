// Kept apart from the other instructions because it alone needs the model
// catalogue of the device library.
#include "texts/UpdateInstructions.h"

#include "device/model/ModelCatalogue.h"
#include "texts/Wordings.h"

namespace {

// en, fr, de, it, ja, ko, es, nl, ru, zh, fi, cs, pl; "%s" is the model name.
const Wordings kFirmwareNotFor = {L"Firmware not for %s",
                                  L"Micrologiciel non destiné à %s",
                                  L"Keine %s Firmware",
                                  L"Firmware non per %s",
                                  L"ファームウェアが%sに対応していません",
                                  L"%s용 펌웨어 아님",
                                  L"Firmware no válido para %s",
                                  L"Firmware niet voor %s",
                                  L"Прошивка не для %s",
                                  L"固件不适用于 %s",
                                  L"Laiteohjelmisto ei ole laitteelle %s",
                                  L"Firmware není určen pro %s",
                                  L"Firmware nie jest przeznaczony dla %s"};

} // namespace

CString GetTextFirmwareNotFor(int productCode, int lang)
{
    CString text;
    text.Format(PickWordingText(kFirmwareNotFor, lang), GetModelName(productCode, 0));
    return text;
}
