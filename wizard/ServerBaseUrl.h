#pragma once
// Base address of the firmware server, ending in "nuvalobluetoothmanager/".
// The shipped program keeps the build's address; the demo and the tests
// point it at the loopback server before the main dialog starts.
#include "platform/afx/CString.h"

CString GetServerBaseUrl();
void SetServerBaseUrl(const CString& url);
