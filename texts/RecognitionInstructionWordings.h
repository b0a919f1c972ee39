/*
 * Declares the wording tables for the recognition page's instruction lines and product steps
 * without defining them; being extern, each must be defined in one translation unit, and every
 * file that includes this header reads that same shared table.
 */
#pragma once
// Wording tables of the recognition page's instructions (English first; nullptr: English).
#include "texts/Wordings.h"

namespace recognition_instructions {
extern Wordings ConnectLine1;
extern Wordings ConnectLine2;
extern Wordings UnplugLine;
extern Wordings DisconnectBluetoothLine;
extern Wordings PowerOffConnectLine;
extern Wordings PowerOnLine;
extern Wordings PressNext;
extern Wordings OemText;
extern Wordings ProductStep2;
extern Wordings ProductLeaveOff;
extern Wordings ProductHoldMinus;
extern Wordings ProductHoldPhone;
extern Wordings ProductPowerOn;
extern Wordings ProductSdCard;
extern Wordings ProductOtherProducts;
extern Wordings ProductCamera;
extern Wordings ProductGuide;
extern Wordings ProductStrale;
extern Wordings ProductStep1;
extern Wordings ProductPowerOnAfterSd;
} // namespace recognition_instructions
