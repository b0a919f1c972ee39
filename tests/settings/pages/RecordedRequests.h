#pragma once
// What an emulated vendor-HID device received, as one line per request, and
// the interface paths with which a test opens its handles directly.
#include "device/access/DeviceConnection.h"
#include "emulator/EmulatorBus.h"
#include "tests/device/access/PluggedInterfacePath.h"

#include <string>
#include <vector>

// "iface block count: wire words" of every block write, "iface commit block
// count: host-order words" of every commit, "iface query" of every mode query.
std::vector<std::string> Requests(const EmulatedHidDevice& device);

// A vendor-HID device of this model with two interfaces.
std::shared_ptr<EmulatedHidDevice> PlugTwoInterfaceHid(EmulatorBus& bus, int productCode);

// Opens both interfaces of the device as the connection's handles; false when one fails.
bool OpenBothHandles(DeviceConnection& connection, int productCode);
void CloseBothHandles(DeviceConnection& connection);
