/*
 * Registers handlers so the dual-module open, CAN begin and CAN end commands keep the reply the
 * device prepared, and identify sets reply byte 3 to 1 only on the leading interface.
 */
#include "emulator/DualModuleCanSide.h"

#include "device/access/HidReports.h"

void AttachDualModuleCanSide(EmulatedHidDevice& device, int leadingInterface)
{
    const auto accept = [](EmulatedHidDevice&, int, const std::vector<uint8_t>&, std::vector<uint8_t>&) {};
    device.SetCommandHandler(HID_CMD_DUAL_OPEN, accept);
    device.SetCommandHandler(HID_CMD_DUAL_CAN_BEGIN, accept);
    device.SetCommandHandler(HID_CMD_DUAL_CAN_END, accept);
    device.SetCommandHandler(
        HID_CMD_DUAL_IDENTIFY,
        [leadingInterface](EmulatedHidDevice&, int iface, const std::vector<uint8_t>&, std::vector<uint8_t>& reply) {
            reply[3] = iface == leadingInterface ? 1 : 0;
        });
}
