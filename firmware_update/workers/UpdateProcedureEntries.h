#pragma once
// The entries of the update procedures, each defined in the procedure's own
// file. Only the entries that UpdateProcedureTable.cpp names need a definition.
#include "firmware_update/workers/UpdateWorkerContext.h"

// Worker threads.
void VersionGatedPackageUpdateThread(const UpdateWorkerContext& context);

void TwoInterfacePackageUpdateThread(const UpdateWorkerContext& context);

void DualModuleUpdateThread(const UpdateWorkerContext& context);

void HidUpdateModeThread(const UpdateWorkerContext& context);

void HidLoaderAndAppUpdateThread(const UpdateWorkerContext& context);

void HidCrcLoaderFirstUpdateThread(const UpdateWorkerContext& context);

void HidCrcLoaderLastUpdateThread(const UpdateWorkerContext& context);

void CameraDriveOrHidUpdateThread(const UpdateWorkerContext& context);

void HidPackageUpdateThread(const UpdateWorkerContext& context);

// Procedures that start on the UI thread.
void StartSwitchThenHidPackageUpdate(const UpdateStartContext& context);

void StartInlineSwitchThenDfuUpdate(const UpdateStartContext& context);

void StartDfuLibraryUpdate(const UpdateStartContext& context);
