#pragma once
// The vendor-HID requests the settings write-backs send, and the check that
// the device on the channel is the recognised one.
#include "device/access/DeviceConnection.h"
#include "device/access/HidReports.h"
#include "device/model/VersionQuad.h"

// A block write: report id, HID_CMD_WRITE_BLOCK, the block id, the word count
// and the words high byte first; every other byte 0. At most
// HID_REQUEST_MAX_WORDS words are taken.
void BuildWriteBlockRequest(BYTE request[HID_REQUEST_SIZE], int block, const WORD* words, int count);

// The commit of a block write just sent: the same buffer with the command
// HID_CMD_COMMIT_BLOCK, the given block id and the words low byte first again.
void TurnIntoCommitRequest(BYTE request[HID_REQUEST_SIZE], int block);

// One transaction on the handle; 1 when the device took it.
int SendSettingRequest(HANDLE* handle, const BYTE request[HID_REQUEST_SIZE]);

// HID_CMD_QUERY_MODE on the primary handle: 1 when answered with mode 0.
int DeviceReportsNormalMode(DeviceConnection& main);

// 1 when the vendor-HID device present is the recognised one: a scan finds a
// device whose product id is the target's, and the primary interface reports
// primaryReference as its version (the secondary interface
// secondaryReference, when given). The versions are read over the main
// handles; an unreadable version counts as 1.0. The scan's own handle is
// closed again.
int VerifyHidDeviceVersion(DeviceConnection& main, const VersionQuad& primaryReference,
                           const VersionQuad* secondaryReference);
