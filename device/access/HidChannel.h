#pragma once
// The vendor HID command channel: finding and opening the maker's vendor-defined
// HID interface, and request/reply transactions on it.
//
// A transaction writes one request and reads replies until the status byte is no
// longer busy. Unlike the devices' own description, the channel never waits for
// ever: one read waits at most HID_READ_TIMEOUT_MS, and a transaction gives up
// after HID_BUSY_LIMIT_MS of busy replies. A read that times out is cancelled, and
// input that arrived late is flushed before the next request, so a late reply is
// never taken for the next request's. The flush is made wherever unread input may
// wait (see HidChannel.cpp), not before every request.

#include "device/access/HidReports.h"

#include <windows.h>

constexpr DWORD HID_READ_TIMEOUT_MS = 5000;
constexpr DWORD HID_BUSY_LIMIT_MS = 30000;
// Device paths are handled in buffers of this many characters.
constexpr int HID_PATH_SIZE = 260;

struct HidChannelLimits
{
    DWORD ReadTimeoutMs = HID_READ_TIMEOUT_MS;
    DWORD BusyLimitMs = HID_BUSY_LIMIT_MS;
};

// For tests: shorter limits, so a silent or always-busy device fails quickly.
void SetHidChannelLimits(const HidChannelLimits& limits);
HidChannelLimits GetHidChannelLimits();

// 1 when a present HID interface of the maker's vendor id, the product id
// (low 16 bits of productId) and usage page 0xFF00 / usage 1 exists; its path
// goes to pathOut when not NULL. A path is taken only when it fits pathSize
// characters (and HID_PATH_SIZE) with its terminator; an interface whose path
// would not fit is passed over, and a pathSize below 1 with a buffer finds nothing.
int FindHidInterfacePath(wchar_t* pathOut, int pathSize, int productId);

// Opens an interface path for overlapped reading and writing with read and
// write sharing; NULL when it cannot be opened. The caller closes the handle.
HANDLE OpenHidPath(const wchar_t* path);

// FindHidInterfacePath, then OpenHidPath; NULL when absent or not openable.
HANDLE OpenHidDevice(int productId);

// One transaction on the standard channel (1023-byte request, 67-byte replies);
// 1 when the final status is 0. On failure reply[2] is the last status read,
// or 0xFF when no complete reply arrived.
int HidTransact(HANDLE* handle, const BYTE request[HID_REQUEST_SIZE], BYTE reply[HID_REPLY_SIZE]);

// The same on a boot loader's channel (65-byte request and replies).
int HidTransactShort(HANDLE* handle, const BYTE request[HID_SHORT_REPORT_SIZE], BYTE reply[HID_SHORT_REPORT_SIZE]);

// The two halves of a transaction, for senders that stream data and only need
// the status: write returns 1 when the report was written; wait reads the replies
// into a buffer of its own and returns 1 when the final status is 0.
int HidWriteReport(HANDLE* handle, const BYTE request[HID_REQUEST_SIZE]);
int HidWaitReply(HANDLE* handle);
int HidWriteReportShort(HANDLE* handle, const BYTE request[HID_SHORT_REPORT_SIZE]);
int HidWaitReplyShort(HANDLE* handle);
