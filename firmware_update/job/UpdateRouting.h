#pragma once
// Which update procedure flashes a product code: the routing table, one row
// per product code in the order the update start tests them. A code without a
// row takes the DFU library route.
#include "platform/afx/CString.h"

enum class UpdateProcedure : unsigned char {
    VersionGatedPackage, // worker: package gated by the device's version
    TwoInterfacePackage, // worker: package over two HID interfaces
    DualModule, // worker: the dual-module device with its external tool
    HidUpdateMode, // worker: HID update mode
    HidLoaderAndApp, // worker: loader, then application
    HidCrcLoaderFirst, // worker: boot loader with CRC-16, loader first
    HidCrcLoaderLast, // worker: boot loader with CRC-16, loader last
    CameraDriveOrHid, // worker: camera drive or HID package
    SwitchThenHidPackage, // switch to update mode on the UI thread, then the HID package worker
    InlineSwitchThenDfu, // switch to update mode on the UI thread, then the DFU library route
    DfuLibrary, // the DFU library route on the UI thread and the library's callbacks
};

constexpr int UPDATE_PROCEDURE_COUNT = static_cast<int>(UpdateProcedure::DfuLibrary) + 1;

struct UpdateRoute
{
    int Code;
    UpdateProcedure Procedure;
};

// The rows, in the order they are tested.
struct UpdateRoutes
{
    const UpdateRoute* Rows;
    int Count;
};
UpdateRoutes AllUpdateRoutes();

// The procedure of a product code (the first matching row; DfuLibrary without one).
UpdateProcedure FindUpdateProcedure(int productCode);

// True for the procedures that hand the job to a worker thread of their own
// (every one but the inline switch and the DFU library route).
bool IsWorkerProcedure(UpdateProcedure procedure);

// The procedure's name, for logs and test messages.
const char* UpdateProcedureName(UpdateProcedure procedure);
