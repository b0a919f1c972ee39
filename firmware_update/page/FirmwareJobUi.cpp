/*
 * Holds at most one modeless progress box; setting a new one destroys the previous one first.
 */
#include "firmware_update/page/FirmwareJobUi.h"

void FirmwareJobUi::SetProgressBox(std::unique_ptr<CDialogMessageBox> box)
{
    CloseProgressBox();
    Box = std::move(box);
}

void FirmwareJobUi::CloseProgressBox()
{
    if (!Box)
        return;
    if (Box->m_hWnd)
        Box->DestroyWindow();
    Box.reset();
}
