#pragma once
// After the camera model that takes its camera firmware beside a DFU update
// is back, the camera image the update start extracted into the program's
// image folder goes onto the camera's memory card: the first removable drive
// whose root holds the camera's marker file.
#include "platform/afx/CString.h"

constexpr int CARD_HAND_OVER_PRODUCT = 0x3020;

enum class CardHandOver {
    Done, // the image is on the card; both extracted files are gone
    NoCard, // no removable drive holds the marker; the files stay
    MoveFailed, // the image could not be moved onto the card; the files stay
};

// imageFolder ends with a backslash.
CardHandOver HandOverCameraImage(const CString& imageFolder);
