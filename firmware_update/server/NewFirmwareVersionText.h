#pragma once
// The two versions the new-firmware question shows. Portable.
#include "device/model/VersionQuad.h"
#include "platform/afx/CString.h"

// The server's latest version (FirmwareListSelection::LatestVersion): a.b with
// its fourth number when named; the camera's four parts in the list's order.
CString FormatOfferedVersion(int productCode, const int latest[4]);
// The device's version: a.b, a.brc<build>, a.b.<build>, or the camera's four parts.
CString FormatDeviceVersion(int productCode, const VersionQuad& version);
