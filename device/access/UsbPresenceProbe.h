#pragma once
// Which of the maker's DFU-library devices the system lists as present USB devices.

// The six product ids of the DFU-library devices: application mode and
// firmware-management mode (the application id plus 0x8000).
constexpr int DFU_USB_PIDS[] = {0x6460, 0xE460, 0x6480, 0xE480, 0x6490, 0xE490};

// The number of present USB devices of the maker's vendor id whose product id
// is one of DFU_USB_PIDS; the first maxPids of those ids go to pids[0..] in
// enumeration order. The count is returned in full even when it exceeds maxPids.
int ProbeUsbPids(int* pids, int maxPids);

// Whether productId is one of DFU_USB_PIDS.
bool IsDfuUsbPid(int productId);
