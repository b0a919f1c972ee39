#pragma once
// The connection instructions of the DEVICE RECOGNITION page and its boxes, in
// the 13 UI languages (an index outside 1..12 gives English).
#include "platform/afx/CString.h"

// "n. Press the [NEXT >] button." with the NEXT caption of the language.
CString FormatPressNextStep(int n, int lang);
// The page at rest: power off and connect, then follow the matching instruction.
CString BuildConnectInstructions(int lang);
// For the box after activation; instructionMode chooses line 1.
CString BuildRecognitionInstructions(int instructionMode, int lang);
// The long per-product instructions, with the download pages of the camera products.
CString BuildProductInstructions(int lang);
CString BuildOemProductInstructions(int lang);
