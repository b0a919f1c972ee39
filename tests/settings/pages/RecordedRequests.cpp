/*
 * Turns the trace of an emulated HID device into text lines, one per mode query, block write or
 * commit, and plugs in and opens a two-interface device so that a test can hold both of its
 * handles itself. OpenBothHandles fills both handles of a connection. CloseBothHandles closes only
 * the handles that are non-null and then nulls both, so a second call does nothing.
 */
#include "tests/settings/pages/RecordedRequests.h"

#include "device/access/DevicePathIds.h"
#include "device/access/HidChannel.h"
#include "device/access/HidReports.h"
#include "platform/afx/TextConversion.h"
#include "platform/hid/HidEnumerator.h"

#include <cstdio>

std::vector<std::string> Requests(const EmulatedHidDevice& device)
{
    std::vector<std::string> lines;
    for (const HidTraceEntry& entry : device.Trace()) {
        char line[256];
        int used = 0;
        const bool commit = entry.Command() == HID_CMD_COMMIT_BLOCK;
        if (entry.Command() == HID_CMD_QUERY_MODE) {
            std::snprintf(line, sizeof line, "%d query", entry.Interface);
            lines.push_back(line);
            continue;
        }
        // Any command other than a query, a block write or a commit leaves no line.
        if (entry.Command() != HID_CMD_WRITE_BLOCK && !commit)
            continue;
        used = std::snprintf(line, sizeof line, "%d %s%02X %d:", entry.Interface, commit ? "commit " : "",
                             entry.Byte(2), entry.Byte(3));
        // Each word adds five characters, and the used < 240 guard stops before the 256-byte
        // buffer fills, so a long block gives a cut-off line.
        for (int i = 0; i < entry.Byte(3) && used < 240; ++i) {
            // Commit words are built from payload bytes 4 onward, low byte first: bytes 0x34, 0x12
            // give 0x1234. Write words come from WireWord instead.
            const int word = commit ? entry.Byte(4 + 2 * i) | (entry.Byte(5 + 2 * i) << 8) : entry.WireWord(i);
            used += std::snprintf(line + used, sizeof line - used, " %04X", word);
        }
        lines.push_back(line);
    }
    return lines;
}

std::shared_ptr<EmulatedHidDevice> PlugTwoInterfaceHid(EmulatorBus& bus, int productCode)
{
    return bus.PlugHid(std::make_shared<EmulatedHidDevice>(
        productCode, std::vector<EmulatedHidInterface>{EmulatedHidInterface{}, EmulatedHidInterface{}}));
}

bool OpenBothHandles(DeviceConnection& connection, int productCode)
{
    connection.PrimaryHidHandle = OpenHidPath(InterfacePath(productCode, 0).c_str());
    connection.SecondaryHidHandle = OpenHidPath(InterfacePath(productCode, 1).c_str());
    // A handle that did open stays in the connection even when the other fails, so
    // CloseBothHandles is still needed.
    return connection.PrimaryHidHandle != nullptr && connection.SecondaryHidHandle != nullptr;
}

void CloseBothHandles(DeviceConnection& connection)
{
    for (HANDLE* h : {&connection.PrimaryHidHandle, &connection.SecondaryHidHandle}) {
        if (*h != nullptr)
            ::CloseHandle(*h);
        *h = nullptr;
    }
}
