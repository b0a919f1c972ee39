/*
 * Tables that sort product codes for the camera-drive-or-HID worker. FindCameraDriveFiles returns
 * a model's drive-file row from a static table, and PlanCameraDriveOrHid combines the list
 * memberships into a plan.
 */
#include "firmware_update/workers/camera/CameraDriveOrHidModels.h"

#include <cstddef>

namespace {

// Each row is keyed by product code, and FindCameraDriveFiles returns the first match.
constexpr CameraDriveFiles CAMERA_DRIVE_MODELS[] = {
    {0x5510, L"42Q.VER", L"__42q_firmware__.bin", L"DIVODIVI.bin", false},
    {0x5580, L"42qnova.bin", L"__42q_nova_firmware__.bin", L"SD_42QNOVA.bin", true},
    {0x5570, L"MISC/version.conf", L"__42q_arc_firmware__.bin", L"AmbaSysFW_42QARC.bin", false},
    {0x5576, L"MISC/version.conf", L"__rzt_qn6j_firmware__.bin", L"AmbaSysFW_RZT-QN6J.bin", false},
    {0x3060, L"MISC/version.conf", L"__wj2_nova_firmware__.bin", L"AmbaSysFW_WJ2Nova.bin", false},
};

// Cameras first, then the headsets; the two ends of the worker.
constexpr int PLAIN_RESET_MODELS[] = {
    0x5570, 0x5576, 0x3060, 0x5720, 0x3050, 0x6400, 0x6112, 0x6114, 0x5534, 0x6310, 0x5424,
    0x5428, 0x5426, 0x3310, 0x3330, 0x3070, 0x3080, 0x6320, 0x6335, 0x6330, 0x5564, 0x4050,
};
constexpr int READY_POLL_MODELS[] = {
    0x5510, 0x5580, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5520, 0x5560, 0x5562,
    0x5526, 0x5530, 0x5532, 0x5550, 0x5710, 0x5623, 0x5622, 0x5624, 0x5524, 0x5536,
    0x5522, 0x3030, 0x3032, 0x3040, 0x6210, 0x5320, 0x5330, 0x5910, 0x5920,
};

// A linear scan, so a code listed twice is harmless.
template <size_t N> bool Holds(const int (&codes)[N], int code)
{
    for (int each : codes)
        if (each == code)
            return true;
    return false;
}

} // namespace

const CameraDriveFiles* FindCameraDriveFiles(int productCode)
{
    for (const CameraDriveFiles& row : CAMERA_DRIVE_MODELS)
        if (row.ProductCode == productCode)
            return &row;
    // A code with no row gets nullptr, which PlanCameraDriveOrHid reads as no card phase.
    return nullptr;
}

CameraDriveOrHidPlan PlanCameraDriveOrHid(int productCode)
{
    // Routed covers both lists. For example, 0x5510 gives PlainReset false, Routed true and
    // CardPhase true; 0x5570 gives true, true and true; a code found in no list gives all three
    // false.
    CameraDriveOrHidPlan plan;
    plan.PlainReset = Holds(PLAIN_RESET_MODELS, productCode);
    plan.Routed = plan.PlainReset || Holds(READY_POLL_MODELS, productCode);
    plan.CardPhase = FindCameraDriveFiles(productCode) != nullptr;
    return plan;
}
