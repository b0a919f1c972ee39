// A device's reply can carry any count byte: swapping must stay inside the report.
#include "device/access/HidWordOrder.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (int reportSize : {HID_REPLY_SIZE, HID_SHORT_REPORT_SIZE}) {
        // Exactly the report's size, so that AddressSanitizer sees any overrun.
        std::vector<BYTE> reply(reportSize, 0);
        std::memcpy(reply.data(), data, size < reply.size() ? size : reply.size());
        SwapReplyWords(reply.data(), reportSize);
        int count = HidReplyWordCount(reply.data(), reportSize);
        for (int i = 0; i < count; ++i)
            (void)HidReplyWord(reply.data(), i);
        std::vector<BYTE> request(reportSize == HID_REPLY_SIZE ? HID_REQUEST_SIZE : HID_SHORT_REPORT_SIZE, 0);
        std::memcpy(request.data(), data, size < request.size() ? size : request.size());
        SwapRequestWords(request.data(), static_cast<int>(request.size()));
    }
    return 0;
}
