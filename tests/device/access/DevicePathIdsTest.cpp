// Vendor and product ids from HID paths, USB hardware ids and DFU paths.

#include "device/access/DevicePathIds.h"

#include <gtest/gtest.h>

namespace {

struct HidPathCase
{
    const char* name;
    const char* path;
    int vendorId;
    int productId;
};

// ParseHidPathIds looks only for lower-case "vid_" and "pid_" and reads at most four hex digits
// ("3a8e1" gives 0x3A8E). Shorter runs are accepted ("3a" gives 0x3A). A "vid_" at the start of
// the path is not taken, though the pid still is, and a missing part reads as 0.
TEST(DevicePathIdsTest, HidPaths)
{
    const HidPathCase cases[] = {
        {"usual path", "\\\\?\\hid#vid_3a8e&pid_6461&mi_00#7&1a2b&0&0000#{4d1e55b2-f16f-11cf-88cb-001111000030}\n",
         0x3A8E, 0x6461},
        {"pipe path", "\\\\.\\pipe\\velacor-emu-12-3#hid#vid_3a8e&pid_6491&mi_01#3", 0x3A8E, 0x6491},
        {"upper case is not looked for", "\\\\?\\HID#VID_3A8E&PID_6461", 0, 0},
        {"only four digits", "\\\\?\\hid#vid_3a8e1&pid_64612", 0x3A8E, 0x6461},
        {"short digits", "\\\\?\\hid#vid_3a&pid_64", 0x3A, 0x64},
        {"vid before the sixth character", "vid_3a8e&pid_6461", 0, 0x6461},
        {"missing pid", "\\\\?\\hid#vid_3a8e", 0x3A8E, 0},
        {"empty", "", 0, 0},
    };
    for (const HidPathCase& c : cases) {
        DeviceIds ids = ParseHidPathIds(c.path);
        EXPECT_EQ(ids.VendorId, c.vendorId) << c.name;
        EXPECT_EQ(ids.ProductId, c.productId) << c.name;
    }
    // A null path gives zero ids.
    EXPECT_EQ(ParseHidPathIds(nullptr).VendorId, 0);
}

struct UsbIdCase
{
    const char* name;
    const char* hardwareId;
    bool found;
    int vendorId;
    int productId;
};

// Hardware ids are matched in either case and need both VID_ and PID_, otherwise the result is
// false. Unlike HID paths, digits are not cut at four: "3A8E0" reads as 0x3A8E0.
TEST(DevicePathIdsTest, UsbHardwareIds)
{
    const UsbIdCase cases[] = {
        {"usual id", "USB\\VID_3A8E&PID_6460&REV_0100", true, 0x3A8E, 0x6460},
        {"lower case", "usb\\vid_3a8e&pid_e460&rev_0100", true, 0x3A8E, 0xE460},
        {"interface child", "USB\\VID_3A8E&PID_6480&MI_00", true, 0x3A8E, 0x6480},
        {"no pid", "USB\\VID_3A8E", false, 0, 0},
        {"no vid", "USB\\ROOT_HUB20", false, 0, 0},
        {"extra digits make another id", "USB\\VID_3A8E0&PID_6460", true, 0x3A8E0, 0x6460},
    };
    for (const UsbIdCase& c : cases) {
        // The ids are checked only when the parse reports success.
        DeviceIds ids;
        EXPECT_EQ(ParseUsbHardwareIds(c.hardwareId, &ids), c.found) << c.name;
        if (c.found) {
            EXPECT_EQ(ids.VendorId, c.vendorId) << c.name;
            EXPECT_EQ(ids.ProductId, c.productId) << c.name;
        }
    }
}

TEST(DevicePathIdsTest, DfuPaths)
{
    // DFU paths are wide strings and are matched in lower case here.
    DeviceIds ids = ParseDfuPathIds(L"\\\\?\\usb#vid_3a8e&pid_e480#5#{a5dcbf10}");
    EXPECT_EQ(ids.VendorId, 0x3A8E);
    EXPECT_EQ(ids.ProductId, 0xE480);
    ids = ParseDfuPathIds(L"VID_3A8E&PID_6460");
    // A VID_ at index 0 is ignored, as in HID paths.
    EXPECT_EQ(ids.VendorId, 0) << "VID_ at index 0 does not count";
}

} // namespace
