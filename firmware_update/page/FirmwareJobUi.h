#pragma once
// What a firmware job shows on the UI thread, owned by its page beside the
// worker's FirmwareJobStatus: the modeless progress box.
#include <memory>

#include "wizard/CDialogMessageBox.h"

class FirmwareJobUi
{
public:
    FirmwareJobUi() = default;
    FirmwareJobUi(const FirmwareJobUi&) = delete;
    FirmwareJobUi& operator=(const FirmwareJobUi&) = delete;
    ~FirmwareJobUi() { CloseProgressBox(); }

    // Replaces the progress box by `box` (already created, or not yet).
    void SetProgressBox(std::unique_ptr<CDialogMessageBox> box);
    CDialogMessageBox* ProgressBox() const { return Box.get(); }
    // Destroys the modeless progress box, if any.
    void CloseProgressBox();

private:
    std::unique_ptr<CDialogMessageBox> Box;
};
