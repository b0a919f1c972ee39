#pragma once
// After the camera model that takes its camera firmware beside a DFU update
// is back, the camera image the update start extracted into the program's
// image folder goes onto the camera's memory card: the first removable drive
// whose root holds the camera's marker file.
#include "platform/afx/CString.h"

class FirmwareJobStatus;

constexpr int CARD_HAND_OVER_PRODUCT = 0x3020;

enum class CardHandOver {
    Done, // the image is on the card; both extracted files are gone
    NoCard, // no removable drive holds the marker; the files stay
    MoveFailed, // the image could not be moved onto the card; the files stay
};

// imageFolder ends with a backslash.
CardHandOver HandOverCameraImage(const CString& imageFolder);

// The hand-over as the end of a job: true when the image is on the card;
// otherwise the job has ended with its failure text, "Check your SD Card."
// without a marked card and "Camera firmware update failed" when the move
// failed (a camera whose card never received its image is not updated).
bool HandOverCameraImageForJob(FirmwareJobStatus& job, int wizardStep, int usbStatus, const CString& imageFolder);
