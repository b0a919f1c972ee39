#pragma once
// Per-model facts of the camera and headset package worker: which of its
// product codes take their camera firmware through the memory card (and the
// file names on the card), and which end with a plain reset instead of the
// ready poll.

// The names a camera keeps on its card, relative to the drive root.
struct CameraDriveFiles
{
    int ProductCode;
    const wchar_t* VersionFile; // read for the installed camera version
    const wchar_t* CopyName; // the image is written under this name first
    const wchar_t* FinalName; // the name the camera loads
    bool SecondLoad; // after loading, the camera takes its card back and lends it once more
};

// The card names of a camera model; NULL for a code without a card phase.
const CameraDriveFiles* FindCameraDriveFiles(int productCode);

struct CameraDriveOrHidPlan
{
    bool Routed = false; // the code is one of the worker's own
    bool CardPhase = false; // the camera firmware goes through the card first
    bool PlainReset = false; // ends with a plain reset, else with the ready poll and a reset
};

CameraDriveOrHidPlan PlanCameraDriveOrHid(int productCode);
